#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/Application.h"
#include "support/MessageBoxes.h"
#include "support/TestMain.h"
#include "tst_ContestHelpers.h"

using namespace contesttest;

namespace {
const QString NA = AnyValue;
const QStringList Letters = [] {
    QStringList letters;
    for (char l = 'A'; l <= 'Z'; ++l) letters << QString(QChar(l));
    return letters;
}();

}  // namespace

class ContestMoveDexTest : public QObject {
    Q_OBJECT

private slots:
    void design_data() {
        AddControlColumn();
        auto row = [](const char* name, const char* caption, QRect place, double points = 9.75, bool bold = true,
                      bool border = false, bool centred = false) {
            // The caption of an image or a drop-down list is not compared; points 0: not a text control.
            const bool captioned = QByteArray(name).startsWith("lbl") || QByteArray(name).startsWith("cmd");
            AddControlRow({.name = name,
                           .place = place,
                           .caption = captioned ? std::optional<QString>(caption) : std::nullopt,
                           .font = points > 0 ? ControlFont(Verdana{points, bold}) : ControlFont(),
                           .border = border,
                           .centred = centred,
                           .shown = true});
        };
        row("lblMoves", "Select your search criteria", PixelRect(240, 360, 5175, 255), 9.75, true, false, true);
        row("cmdExit", "Back to navigation", PixelRect(6000, 240, 1335, 615));
        row("lblT", "TYPE", PixelRect(240, 1080, 1695, 255), 9.75, true, false, true);
        row("cboType", "", PixelRect(2160, 1080, 1575, 360));
        row("lblC", "COUNTER POINTS", PixelRect(3840, 1080, 1935, 255), 9.75, true, false, true);
        row("cboCounter", "", PixelRect(5760, 1080, 1575, 360));
        row("lblA", "APPEAL POINTS", PixelRect(240, 1680, 1695, 255), 9.75, true, false, true);
        row("cboAppeal", "", PixelRect(2160, 1680, 1575, 360));
        row("lblAZ", "Alphabetical", PixelRect(3840, 1680, 1815, 255), 9.75, true, false, true);
        row("cboAZ", "", PixelRect(5760, 1680, 1575, 360));
        row("cmdFind", "Find Move", PixelRect(3000, 2160, 1695, 495));
        row("cmdReset", "Reset", PixelRect(4800, 2160, 1695, 495));
        row("cboMoves", "", PixelRect(120, 2280, 2655, 360));
        row("cmdContestMoves", "Go to this move's battle information", PixelRect(4800, 2760, 2535, 495));
        row("lblMove", "", PixelRect(120, 2880, 2655, 375), 12, true, true);
        row("imgType1", "", PixelRect(3000, 2880, 1485, 405), 0);
        row("lblAppeal", "", PixelRect(120, 3480, 2655, 615), 9.75, true, true);
        row("lblCounter", "", PixelRect(3000, 3480, 2415, 615), 9.75, true, true);
        row("cmdCombos", "Move Combos", PixelRect(5520, 3480, 1815, 495));
        row("lblDescription", "", PixelRect(120, 4200, 7215, 975), 9.75, false, true);
    }
    void design() {
        TestProgram p;
        OpenContest(p);
        QFETCH(ControlRow, control);
        CheckControl(p.contestMoveDex.Form(), control);
    }

    void windowAndFocus() {
        TestProgram p;
        OpenContest(p);
        QWidget* form = p.contestMoveDex.Form();
        QCOMPARE(form->windowTitle(), QString("MoveDex"));
        QCOMPARE(form->size(), QSize(shell::Pixels(7485), shell::Pixels(5385)));
        QCOMPARE(TabOrder(form->findChild<QWidget*>("cboType"), 10),
                 QStringList({"cboType", "cboCounter", "cboAppeal", "cboAZ", "cmdFind", "cmdContestMoves", "cmdCombos",
                              "cmdReset", "cmdExit", "cboMoves"}));
        QCOMPARE(form->focusWidget()->objectName(), QString("cboType"));
        for (QPushButton* button : form->findChildren<QPushButton*>()) QVERIFY(!button->isDefault());
    }

    void loadFillsTheCriteria_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("condition") << "cboType" << QStringList{NA, "Cool", "Cute", "Beauty", "Smart", "Tough"};
        QTest::newRow("appeal, no 8") << "cboAppeal" << QStringList{NA, "1", "2", "3", "4", "6"};
        QTest::newRow("counter") << "cboCounter" << QStringList{NA, "0", "1", "2", "3", "4"};
        QTest::newRow("letter") << "cboAZ" << QStringList{NA} + Letters;
    }
    void loadFillsTheCriteria() {
        TestProgram p;
        OpenContest(p);
        QFETCH(QString, list);
        auto* combo = p.contestMoveDex.Form()->findChild<QComboBox*>(list);
        const QStringList shown = ListItems(combo);
        QFETCH(QStringList, items);
        QCOMPARE(shown, items);
        QCOMPARE(combo->currentText(), NA);
    }

    void afterLoadNothingIsShown() {
        TestProgram p;
        ContestMoveDexControls& c = OpenContest(p);
        QCOMPARE(c.cboMoves.ListCount(), 0);
        CompareDetail(Shown(c), {"", "", "", "", false});
        QVERIFY(c.imgType1.Visible());
        QVERIFY(!HasPicture(c.imgType1));
    }

    // clang-format off
    void search_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("appeal");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("names");  // empty: only the count is checked
        QTest::newRow("all N/A") << NA << NA << NA << NA << 354 << QStringList();
        QTest::newRow("appeal 6") << NA << "6" << NA << NA << 9
                                  << QStringList{"Double-Edge", "Hi Jump Kick", "Jump Kick", "Overheat", "Psycho Boost",
                                                 "Submission", "Superpower", "Take Down", "Volt Tackle"};
        QTest::newRow("counter 2") << NA << NA << "2" << NA << 5
                                   << QStringList{"Bubble", "Dream Eater", "Leech Seed", "Thunder", "Tri-Attack"};
        QTest::newRow("counter 0") << NA << NA << "0" << NA << 242 << QStringList();
        QTest::newRow("counter 4") << NA << NA << "4" << NA << 29 << QStringList();
        QTest::newRow("Cute, counter 4") << "Cute" << NA << "4" << NA << 1 << QStringList{"Teeter Dance"};
        QTest::newRow("letter X") << NA << NA << NA << "X" << 0 << QStringList();
        QTest::newRow("letter J") << NA << NA << NA << "J" << 1 << QStringList{"Jump Kick"};
        QTest::newRow("letter Q") << NA << NA << NA << "Q" << 1 << QStringList{"Quick Attack"};
        QTest::newRow("letter U") << NA << NA << NA << "U" << 1 << QStringList{"Uproar"};
        QTest::newRow("letter Y") << NA << NA << NA << "Y" << 1 << QStringList{"Yawn"};
        QTest::newRow("letter Z") << NA << NA << NA << "Z" << 1 << QStringList{"Zap Cannon"};
        QTest::newRow("C, Tough") << "Tough" << NA << NA << "C" << 8
                                  << QStringList{"Clamp", "Comet Punch", "Constrict", "Counter", "Crab Hammer", "Crunch",
                                                 "Curse", "Curse (N)"};
        QTest::newRow("all four criteria") << "Smart" << "2" << "3" << "C" << 1 << QStringList{"Confusion"};
    }
    // clang-format on
    void search() {
        TestProgram p;
        ContestMoveDexControls& c = OpenContest(p);
        QFETCH(QString, condition);
        QFETCH(QString, appeal);
        QFETCH(QString, counter);
        QFETCH(QString, letter);
        const QStringList found = Search(c, condition, appeal, counter, letter);
        QFETCH(int, count);
        QCOMPARE(found.size(), count);
        QFETCH(QStringList, names);
        if (!names.isEmpty()) QCOMPARE(found, names);
        QCOMPARE(c.cboMoves.ListIndex(), -1);
        QCOMPARE(Search(c, condition, appeal, counter, letter), found);  // twice gives the same list
    }

    void allNamesSortedWithoutRegardToCase() {
        TestProgram p;
        ContestMoveDexControls& c = OpenContest(p);
        const QStringList found = Search(c, NA, NA, NA, NA);
        QStringList sorted = found;
        std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(found, sorted);
        QCOMPARE(QSet<QString>(found.begin(), found.end()).size(), 354);
        QVERIFY(!found.contains("Struggle"));
    }

    void eightAppealOnlyUnderAnyValue_data() {
        QTest::addColumn<QString>("appeal");
        QTest::addColumn<bool>("listed");
        QTest::newRow("N/A") << NA << true;
        for (const char* value : {"1", "2", "3", "4", "6"}) QTest::newRow(value) << QString(value) << false;
    }
    void eightAppealOnlyUnderAnyValue() {
        TestProgram p;
        ContestMoveDexControls& c = OpenContest(p);
        QFETCH(QString, appeal);
        QFETCH(bool, listed);
        const QStringList found = Search(c, NA, appeal, NA, NA);
        for (const char* name : {"Memento", "Selfdestruct", "Destiny Bond", "Explosion"})
            QVERIFY2(found.contains(name) == listed, name);
    }

    // clang-format off
    void choosingAMoveShowsIt_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("appeal");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("description");
        QTest::newRow("Tackle") << "Tackle" << "Appeal Points = 4" << "Counter Points = 0" << "No additional effect";
        QTest::newRow("Memento, 8 points")
            << "Memento" << "Appeal Points = 8" << "Counter Points = 0"
            << "For the rest of the turns you can not paticipate in appeals. During that time you cannot be "
               "influenced by counter appeals";
        QTest::newRow("Confusion")
            << "Confusion" << "Appeal Points = 2" << "Counter Points = 3"
            << "Subtracts 3 appeal points from the Pokémon who appealed right before you.";
        QTest::newRow("Curse (N)") << "Curse (N)" << "Appeal Points = 3" << "Counter Points = 0"
                                   << "Turns the next round into the fourth round of appeals";
        QTest::newRow("Curse") << "Curse" << "Appeal Points = 3" << "Counter Points = 0"
                               << "Turns the next round into the fourth round of appeals";
        QTest::newRow("Façade") << "Façade" << "Appeal Points = 2" << "Counter Points = 0"
                                << "Works best as the final appeal of a round.";
    }
    // clang-format on
    void choosingAMoveShowsIt() {
        TestProgram p;
        ContestMoveDexControls& c = OpenContest(p);
        Search(c, NA, NA, NA, NA);
        QFETCH(QString, move);
        c.cboMoves.SetText(move);
        QFETCH(QString, appeal);
        QFETCH(QString, counter);
        QFETCH(QString, description);
        CompareDetail(Shown(c), {move, appeal, counter, description, true});
    }

    void pictureIsTheConditionsFile_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Tackle") << "Tackle"
                                << "Tough";
        QTest::newRow("Confuse Ray") << "Confuse Ray"
                                     << "Smart";
        QTest::newRow("Teeter Dance") << "Teeter Dance"
                                      << "Cute";
        QTest::newRow("Flamethrower") << "Flamethrower"
                                      << "Beauty";
        QTest::newRow("Peck") << "Peck"
                              << "Cool";
    }
    void pictureIsTheConditionsFile() {
        // Only the one picture is there, so only its move can show anything.
        QFETCH(QString, move);
        QFETCH(QString, picture);
        const QImage original(App::Path() + "/Images/Types/" + picture + ".bmp");
        PictureFolder folder;
        folder.Put(picture, original);
        TestProgram p(folder.Path());
        ContestMoveDexControls& c = OpenContest(p);
        Search(c, NA, NA, NA, NA);
        c.cboMoves.SetText(move);
        QVERIFY(HasPicture(c.imgType1));
        c.cboMoves.SetText(move == "Tackle" ? "Peck" : "Tackle");
        QVERIFY(!HasPicture(c.imgType1));
    }

    void missingPictureStillShowsTheMove() {
        PictureFolder empty;
        MessageBoxes boxes;
        TestProgram p(empty.Path());
        ContestMoveDexControls& c = OpenContest(p);
        Search(c, NA, NA, NA, "T");
        c.cboMoves.SetText("Tackle");
        CompareDetail(Shown(c), {"Tackle", "Appeal Points = 4", "Counter Points = 0", "No additional effect", false});
        QVERIFY(boxes.Seen().isEmpty());
        c.cmdFind.Click();  // still usable
        QCOMPARE(c.cboMoves.ListCount(), 23);
    }

    void searchKeepsTheShownMove() {
        TestProgram p;
        ContestMoveDexControls& c = OpenContest(p);
        Search(c, NA, NA, NA, "T");
        c.cboMoves.SetText("Tackle");
        const Detail before = Shown(c);
        const QStringList found = Search(c, "Tough", "4", NA, "T");
        QVERIFY(found.contains("Tackle"));
        QCOMPARE(c.cboMoves.ListIndex(), -1);
        CompareDetail(Shown(c), before);
        Search(c, NA, NA, NA, "X");  // an empty result leaves it too
        CompareDetail(Shown(c), before);
    }

    // Only the battle MoveDex's link calls it; the list, the criteria and the loaded picture stay.
    void clearEmptiesOnlyTheDetailView() {
        TestProgram p;
        ContestMoveDexControls& c = OpenContest(p);
        const QStringList found = Search(c, "Tough", NA, NA, "T");
        c.cboMoves.SetText("Tackle");
        p.contestMoveDex.Clear();
        CompareDetail(Shown(c), {"", "", "", "", false});
        QVERIFY(!c.imgType1.Visible());
        QVERIFY(HasPicture(c.imgType1));
        QCOMPARE(ListItems(c.cboMoves), found);
        QCOMPARE(c.cboMoves.Text(), QString("Tackle"));
        QCOMPARE(c.cboType.Text(), QString("Tough"));
        QCOMPARE(c.cboAZ.Text(), QString("T"));
    }

    void aNameTheTableLacksChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Struggle") << "Struggle";
        QTest::newRow("other letter case") << "tackle";
        QTest::newRow("trailing space") << "Tackle ";
        QTest::newRow("without the accent") << "Facade";
        QTest::newRow("empty") << "";
    }
    void aNameTheTableLacksChangesNothing() {
        TestProgram p;
        ContestMoveDexControls& c = OpenContest(p);
        Search(c, NA, NA, NA, "T");
        c.cboMoves.SetText("Tackle");
        QFETCH(QString, name);
        c.lblMove.SetText(name);
        MessageBoxes boxes;
        p.contestMoveDex.Moves();
        CompareDetail(Shown(c), {name, "Appeal Points = 4", "Counter Points = 0", "No additional effect", true});
        QVERIFY(boxes.Seen().isEmpty());
    }

    void resetOnlyTouchesTheCriteria() {
        TestProgram p;
        ContestMoveDexControls& c = OpenContest(p);
        const QStringList found = Search(c, "Cute", "2", "0", "S");
        c.cboMoves.SetText(found.first());
        const Detail before = Shown(c);
        c.cmdReset.Click();
        for (shell::ComboBox* list : {&c.cboType, &c.cboAppeal, &c.cboCounter, &c.cboAZ}) QCOMPARE(list->Text(), NA);
        QCOMPARE(ListItems(c.cboMoves), found);
        QCOMPARE(c.cboMoves.Text(), found.first());
        CompareDetail(Shown(c), before);
    }

    void throughRealEvents() {
        TestProgram p;
        ContestMoveDexControls& c = OpenContest(p);
        auto* condition = static_cast<QComboBox*>(c.cboType.Widget());
        condition->setFocus();
        QTest::keyClick(condition, Qt::Key_Down);  // "Cool"
        QTest::mouseClick(c.cmdFind.Widget(), Qt::LeftButton);
        QCOMPARE(c.cboMoves.ListCount(), 84);
        auto* moves = static_cast<QComboBox*>(c.cboMoves.Widget());
        moves->setFocus();
        QTest::keyClick(moves, Qt::Key_Down);  // the first name in sorted order
        QCOMPARE(c.lblMove.Text(), QString("Aerial Ace"));
        QCOMPARE(c.lblAppeal.Text(), QString("Appeal Points = 2"));
        QTest::mouseClick(c.cmdReset.Widget(), Qt::LeftButton);
        QCOMPARE(c.cboType.Text(), NA);
    }
};

CORVANTA_TEST_MAIN(ContestMoveDexTest)
#include "tst_ContestMoveDex.moc"
