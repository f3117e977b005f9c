#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

#include "shell/Application.h"
#include "shell/Controls.h"
#include "shell/MessageBox.h"
#include "support/Controls.h"
#include "support/MessageBoxes.h"
#include "support/TestMain.h"

using namespace shell;

namespace {
// The rows of a picture that hold something darker than the background.
std::pair<int, int> InkRows(const QImage& image, int fromColumn = 0, int toColumn = -1) {
    int first = -1, last = -1;
    if (toColumn < 0) toColumn = image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromColumn; x < toColumn; ++x)
            if (qGray(image.pixel(x, y)) < 80) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

}  // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> form;

private slots:
    void init() {
        form = std::make_unique<QWidget>();
        form->resize(600, 400);
    }
    void cleanup() { form.reset(); }

    void sortedInsert_data() {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("numbers as text") << QStringList{"Route 2", "Route 10", "Route 1"}
                                         << QStringList{"Route 1", "Route 10", "Route 2"};
        QTest::newRow("without regard to case") << QStringList{"banana", "Apple", "cherry", "apricot"}
                                                << QStringList{"Apple", "apricot", "banana", "cherry"};
        QTest::newRow("equal texts kept")
            << QStringList{"Abra", "Zubat", "Abra"} << QStringList{"Abra", "Abra", "Zubat"};
    }
    void sortedInsert() {
        QFETCH(QStringList, added);
        ComboBox sorted(form.get(), "sorted", {0, 0, 1500, 360}, ComboBox::Sorted);
        ComboBox inOrder(form.get(), "inOrder", {0, 400, 1500, 360}, ComboBox::InOrderAdded);
        ListBox list(form.get(), "list", {0, 800, 3000, 1500}, 1);
        for (const QString& text : added) {
            sorted.AddItem(text);
            inOrder.AddItem(text);
            list.AddItem(text);
        }
        QFETCH(QStringList, shown);
        QCOMPARE(ListItems(sorted), shown);
        QCOMPARE(ListItems(inOrder), added);
        QCOMPARE(ListItems(list), ListItems(sorted));
    }

    void comboChoiceAndClick() {
        ComboBox box(form.get(), "cbo", {0, 0, 1500, 360}, ComboBox::InOrderAdded);
        int clicks = 0;
        box.OnClick([&] { ++clicks; });
        box.AddItem("N/A");
        box.AddItem("Fire");
        QCOMPARE(box.ListIndex(), -1);  // adding chooses nothing
        QCOMPARE(box.Text(), QString());
        QCOMPARE(clicks, 0);

        box.SetText("Fire");
        QCOMPARE(box.Text(), QString("Fire"));
        QCOMPARE(clicks, 1);

        box.SetText("Water");  // not an item: nothing changes
        QCOMPARE(box.Text(), QString("Fire"));
        QCOMPARE(clicks, 1);

        box.Clear();
        QCOMPARE(box.ListCount(), 0);
        QCOMPARE(box.ListIndex(), -1);
        QCOMPARE(box.Text(), QString());
        QCOMPARE(clicks, 1);

        box.AddItem("Grass");  // a refilled list still has nothing chosen
        QCOMPARE(box.Text(), QString());
    }

    void userChoiceRaisesClick() {
        form->show();
        ComboBox box(form.get(), "cbo", {0, 0, 1500, 360}, ComboBox::Sorted);
        for (const char* text : {"Bug", "Dark", "Fire"}) box.AddItem(text);
        QStringList chosen;
        box.OnClick([&] { chosen << box.Text(); });
        auto* combo = static_cast<QComboBox*>(box.Widget());
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(chosen, QStringList{"Bug"});

        combo->showPopup();
        QAbstractItemView* view = combo->view();
        QTRY_VERIFY(view->isVisible());
        const QRect item = view->visualRect(view->model()->index(2, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(chosen, QStringList({"Bug", "Fire"}));
    }

    void labelShowsAmpersandAndWraps() {
        form->show();
        Label withAmpersand(form.get(), "a", "R&B", {0, 0, 1500, 300});
        Label without(form.get(), "b", "RB", {0, 0, 1500, 300});
        QCOMPARE(withAmpersand.Text(), QString("R&B"));
        QVERIFY(withAmpersand.Widget()->grab().toImage() != without.Widget()->grab().toImage());

        Label narrow(form.get(), "c", "alpha beta gamma delta", {0, 0, 900, 900});
        const int lineHeight = narrow.Widget()->fontMetrics().height();
        const auto [top, bottom] = InkRows(narrow.Widget()->grab().toImage());
        QVERIFY2(bottom - top > lineHeight, "the text should wrap onto more lines");

        narrow.SetVisible(false);
        QVERIFY(!narrow.Visible());
    }

    // Texts of the windows that Verdana's wider stand-in would cut off in their designed boxes.
    void tightTextsShowWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("border");
        QTest::newRow("contest appeal caption") << "APPEAL POINTS" << 1695 << 255 << false;
        QTest::newRow("natures title") << "Select a Pokémon nature to see its information" << 5175 << 255 << false;
        QTest::newRow("berry powder caption") << "Max Berry Powder" << 2055 << 375 << true;
    }
    void tightTextsShowWhole() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, border);
        Label label(form.get(), "lbl", text, {0, 0, width, height}, {.border = border});
        auto* widget = static_cast<QLabel*>(label.Widget());
        const QRect box = widget->contentsRect();
        const QFont drawn = FittedFont(widget);
        const QRect need = QFontMetrics(drawn).boundingRect(box, int(widget->alignment()) | Qt::TextWordWrap, text);
        QVERIFY2(need.height() <= box.height() && need.width() <= box.width(), "the whole text fits its box");
        QCOMPARE(drawn.family(), QString("Verdana"));
        QVERIFY(drawn.bold());
        QCOMPARE(drawn.pointSizeF(), widget->font().pointSizeF());
        QCOMPARE(widget->font(), VerdanaFont({}));  // the label's own font stays as designed

        label.SetText("Short");  // a text that fits is drawn as designed
        QCOMPARE(FittedFont(widget), widget->font());
        label.SetText(QString("far too long for this box ").repeated(8));  // narrowing cannot help
        QCOMPARE(FittedFont(widget), widget->font());
    }

    // A text that fits is drawn exactly as a plain QLabel draws it.
    void labelDrawsAsQLabel_data() {
        QTest::addColumn<bool>("border");
        QTest::addColumn<int>("align");
        QTest::newRow("plain") << false << int(Align::Left);
        QTest::newRow("framed") << true << int(Align::Left);
        QTest::newRow("centred") << false << int(Align::Centre);
        QTest::newRow("framed, right") << true << int(Align::Right);
    }
    void labelDrawsAsQLabel() {
        QFETCH(bool, border);
        QFETCH(int, align);
        form->show();
        const QString text = "Strength = 35";
        Label label(form.get(), "lbl", text, {0, 0, 2655, 615}, {.border = border, .align = Align(align)});
        QLabel plain(form.get());
        auto* ours = static_cast<QLabel*>(label.Widget());
        plain.setGeometry(ours->geometry());
        plain.setFont(ours->font());
        plain.setFrameStyle(ours->frameStyle());
        plain.setAlignment(ours->alignment());
        plain.setWordWrap(true);
        plain.setTextFormat(Qt::PlainText);
        plain.setText(text);
        QCOMPARE(ours->grab().toImage(), plain.grab().toImage());
    }

    void tightListTextShowsWhole() {
        ComboBox box(form.get(), "cboGame", {0, 0, 2775, 360}, ComboBox::InOrderAdded);
        for (const char* game : {"Ruby/Sapphire/Emerald", "Fire Red/Leaf Green", "Pokémon Colosseum"})
            box.AddItem(game);
        auto* combo = static_cast<QComboBox*>(box.Widget());
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const int room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        box.SetText("Ruby/Sapphire/Emerald");
        QVERIFY(QFontMetrics(FittedFont(combo)).horizontalAdvance("Ruby/Sapphire/Emerald") <= room);
        box.SetText("Pokémon Colosseum");
        QCOMPARE(FittedFont(combo), combo->font());
    }

    void buttonCaptionWraps() {
        form->show();
        CommandButton wide(form.get(), "wide", "Find Move", {0, 0, 3000, 600});
        CommandButton narrow(form.get(), "narrow", "Go to this move's contest information", {0, 0, 1500, 900});
        const int lineHeight = narrow.Widget()->fontMetrics().height();
        const QImage one = wide.Widget()->grab().toImage();
        const QImage two = narrow.Widget()->grab().toImage();
        // Ink of the caption only, away from the bevel at the edges.
        const auto [top1, bottom1] = InkRows(one, 8, one.width() - 8);
        const auto [top2, bottom2] = InkRows(two, 8, two.width() - 8);
        QVERIFY(bottom1 - top1 <= lineHeight);
        QVERIFY2(bottom2 - top2 > lineHeight, "a long caption should wrap onto a second line");
        QCOMPARE(CaptionOf(narrow), QString("Go to this move's contest information"));
    }

    void listBoxNewspaperColumns_data() {
        QTest::addColumn<int>("columns");
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
    }
    void listBoxNewspaperColumns() {
        QFETCH(int, columns);
        form->show();
        ListBox list(form.get(), "lst", {0, 0, 4500, 1500}, columns);
        for (int i = 0; i < 60; ++i) list.AddItem(QString("Pokémon %1").arg(i, 2, 10, QLatin1Char('0')));
        auto* view = static_cast<QListWidget*>(list.Widget());
        QTest::qWait(1);
        const int firstX = view->visualItemRect(view->item(0)).x();
        int columnStarts = 1;
        int lastX = firstX;
        for (int i = 1; i < view->count(); ++i) {
            const QRect r = view->visualItemRect(view->item(i));
            if (r.x() > lastX) {
                ++columnStarts;
                lastX = r.x();
                if (columnStarts == columns + 1) {
                    QVERIFY2(r.x() >= view->viewport()->width() - 2, "the next column lies beyond the visible ones");
                    break;
                }
            }
            QVERIFY(r.x() >= lastX);
        }
        QCOMPARE(columnStarts, columns + 1);
        QVERIFY(view->horizontalScrollBar()->maximum() > 0);
        list.Clear();
        QCOMPARE(list.ListCount(), 0);
    }

    void imageBox() {
        QTemporaryDir dir;
        QImage red(10, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString good = dir.filePath("Fire.bmp");
        QVERIFY(red.save(good, "BMP"));
        QFile::copy(good, dir.filePath("whole.bmp"));
        QFile truncated(dir.filePath("Truncated.bmp"));
        QVERIFY(truncated.open(QIODevice::WriteOnly));
        QFile source(good);
        QVERIFY(source.open(QIODevice::ReadOnly));
        truncated.write(source.read(40));
        truncated.close();
        QFile empty(dir.filePath("Empty.bmp"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QFile text(dir.filePath("Text.bmp"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture at all\n");
        text.close();
        // A bitmap header that claims 60000 x 60000 pixels, with almost no pixels behind it.
        {
            QFile original(good);
            QVERIFY(original.open(QIODevice::ReadOnly));
            QByteArray huge = original.readAll();
            const qint32 side = 60000;
            memcpy(huge.data() + 18, &side, 4);  // width
            memcpy(huge.data() + 22, &side, 4);  // height
            QFile out(dir.filePath("Huge.bmp"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(huge);
        }

        form->show();
        ImageBox image(form.get(), "img", {0, 0, 1485, 405});
        image.LoadPicture(good);
        QVERIFY(HasPicture(image));
        const QImage shown = image.Widget()->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), QColor(Qt::red));  // stretched

        for (const char* bad : {"Missing.bmp", "Truncated.bmp", "Empty.bmp", "Text.bmp", "Huge.bmp"}) {
            image.LoadPicture(good);
            QElapsedTimer timer;
            timer.start();
            image.LoadPicture(dir.filePath(bad));
            QVERIFY2(!HasPicture(image), bad);
            QVERIFY2(timer.elapsed() < 1000, bad);
        }
    }

    void optionButtonsExclusive() {
        OptionButton basics(form.get(), "optBasics", "Basics", {0, 0, 1500, 300});
        OptionButton eggs(form.get(), "optEggs", "Eggs", {0, 400, 1500, 300});
        QStringList clicks;
        basics.OnClick([&] { clicks << "basics"; });
        eggs.OnClick([&] { clicks << "eggs"; });
        basics.SetValue(true);
        eggs.SetValue(true);
        QVERIFY(!basics.Value());
        QVERIFY(eggs.Value());
        QCOMPARE(clicks, QStringList({"basics", "eggs"}));
        form->show();
        QTest::mouseClick(basics.Widget(), Qt::LeftButton, {}, QPoint(5, basics.Widget()->height() / 2));
        QVERIFY(basics.Value());
        QVERIFY(!eggs.Value());
    }

    void messageBoxes_data() {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("title");
        QTest::newRow("error") << true << "Error!";
        QTest::newRow("notice") << false << "Corvanta";
    }
    void messageBoxes() {
        QFETCH(bool, error);
        MessageBoxes boxes;
        if (error) ErrorBox("Please select a move!");
        else NoticeBox("The move struggle can never be used in a contest.");
        QCOMPARE(boxes.Seen().size(), 1);
        const MessageBoxes::Box& box = boxes.Seen().first();
        QFETCH(QString, title);
        QCOMPARE(box.title, title);
        QVERIFY(!box.hasIcon);
        QVERIFY(box.onlyOk);
        QVERIFY(box.applicationModal);
    }

    void applicationFacts() {
        QVERIFY(!App::Path().endsWith('/'));
        QCOMPARE(QString(App::Title), QString("Corvanta"));
        QCOMPARE(QString("%1.%2.%3").arg(App::Major).arg(App::Minor).arg(App::Revision), QString("1.1.0"));
        QCOMPARE(ArrayName("cboGroups", 1), QByteArray("cboGroups(1)"));
        QCOMPARE(Pixels(1455), 97);
    }
};

CORVANTA_TEST_MAIN(ToolkitTest)
#include "tst_Toolkit.moc"
