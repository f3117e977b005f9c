#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QtEndian>

#include "moves/Tables.h"
#include "shell/Application.h"
#include "support/ControlTable.h"
#include "support/MessageBoxes.h"
#include "support/Tables.h"
#include "support/TestMain.h"
#include "tst_MoveDex.h"

namespace {

QImage Picture(const shell::ImageBox& box) { return static_cast<QLabel*>(box.Widget())->pixmap().toImage(); }

QImage Solid(QColor colour) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QStringList Sorted(QStringList names) {
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return names;
}

QList<RecordText> MoveRecords() {
    const RecordTable table = FilledTable(MoveTableRows());
    QList<RecordText> rows;
    for (int r = 1; r <= table.Rows(); ++r) rows << table(r);
    return rows;
}

}  // namespace

class MoveDexWindowTest : public QObject {
    Q_OBJECT

private slots:
    void windowDesign() {
        MoveDexFixture dex;
        QWidget* form = dex.p.moveDex.Form();
        QCOMPARE(form->objectName(), QString("frmMoveDex"));
        QCOMPARE(form->windowTitle(), QString("MoveDex"));
        QCOMPARE(form->size(), QSize(shell::Pixels(7485), shell::Pixels(8370)));
        QVERIFY(form->isVisible());
    }

    void controlDesign_data() {
        AddControlColumn();
        // An image box has no text of its own; a drop-down list shows no caption here and is never typed in.
        const auto row = [](const char* name, const char* caption, QRect place, double points = 9.75, bool bold = true,
                            bool border = false, bool centred = false) {
            const QByteArray kind = QByteArray(name).left(3);
            ControlRow control{.name = name, .place = place};
            if (kind == "img") return AddControlRow(control);
            control.font = Verdana{points, bold};
            if (kind == "cbo") {
                control.editable = false;
            } else {
                control.caption = QString::fromUtf8(caption);
                if (kind != "cmd") {
                    control.border = border;
                    control.centred = centred;
                }
            }
            AddControlRow(control);
        };
        row("lblMoves", "Select your search criteria", PixelRect(240, 360, 5175, 255), 9.75, true, false, true);
        row("cmdExit", "Back to navigation", PixelRect(6000, 240, 1335, 615));
        row("lblT", "TYPE", PixelRect(240, 1080, 1695, 255), 9.75, true, false, true);
        row("cboType", "", PixelRect(2160, 1080, 1575, 360));
        row("lblS", "STRENGTH", PixelRect(240, 1680, 1695, 255), 9.75, true, false, true);
        row("cboStrength", "", PixelRect(2160, 1680, 1575, 360));
        row("lblP", "PP", PixelRect(240, 2280, 1695, 255), 9.75, true, false, true);
        row("cboPP", "", PixelRect(2160, 2280, 1575, 360));
        row("Label1", "Category", PixelRect(240, 2880, 1695, 255), 9.75, true, false, true);
        row("cboCat", "", PixelRect(2160, 2880, 1575, 360));
        row("lblD", "DIRECT ATTACK?", PixelRect(3840, 1080, 1815, 255), 9.75, true, false, true);
        row("cboDA", "", PixelRect(5760, 1080, 1575, 360));
        row("lblTM", "TM/HM?", PixelRect(3840, 1680, 1815, 255), 9.75, true, false, true);
        row("cboTMHM", "", PixelRect(5760, 1680, 1575, 360));
        row("lblAZ", "Alphabetical", PixelRect(3840, 2280, 1815, 255), 9.75, true, false, true);
        row("cboAZ", "", PixelRect(5760, 2280, 1575, 360));
        row("cmdFind", "Find Move", PixelRect(3840, 2760, 1695, 495));
        row("cmdReset", "Reset", PixelRect(5640, 2760, 1695, 495));
        row("cmdContestMoves", "Go to this move's contest information", PixelRect(3000, 3480, 2535, 495));
        row("cboMoves", "", PixelRect(120, 3600, 2655, 360));
        row("lblMove", "", PixelRect(120, 4200, 2655, 375), 12, true, true);
        row("imgType1", "", PixelRect(3000, 4200, 1485, 405));
        row("lblCat", "", PixelRect(4680, 4080, 2655, 615), 9.75, true, true);
        row("lblStrength", "", PixelRect(120, 4800, 2655, 615), 9.75, true, true);
        row("lblRange", "", PixelRect(3000, 4800, 2415, 615), 9.75, true, true);
        row("lblDA", "", PixelRect(5640, 4800, 1695, 615), 9.75, true, true);
        row("lblAccuracy", "", PixelRect(120, 5640, 2655, 615), 9.75, true, true);
        row("lblPP", "", PixelRect(3000, 5640, 2415, 615), 9.75, true, true);
        row("lblTMHM", "", PixelRect(5640, 5640, 1695, 615), 9.75, true, true);
        row("lblDescription", "", PixelRect(120, 6480, 7215, 975), 9.75, false, true);
    }
    void controlDesign() {
        QFETCH(ControlRow, control);
        MoveDexFixture dex;
        CheckControl(dex.p.moveDex.Form(), control);
    }

    void loadBuildsTheCriteriaLists_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("cboType") << "cboType"
                                 << QStringList{"N/A",   "Normal", "Bug",      "Dragon", "Dark",   "Electric",
                                                "Water", "Fire",   "Grass",    "Ghost",  "Rock",   "Ground",
                                                "Steel", "Flying", "Fighting", "Ice",    "Poison", "Psychic"};
        QTest::newRow("cboStrength") << "cboStrength"
                                     << QStringList{"N/A", "250", "200", "150", "140", "120", "100", "95", "90", "85",
                                                    "80",  "75",  "70",  "65",  "60",  "55",  "50",  "40", "35", "30",
                                                    "25",  "20",  "18",  "15",  "14",  "10",  "2",   "0"};
        QTest::newRow("cboPP") << "cboPP" << QStringList{"N/A", "1", "5", "10", "15", "20", "25", "30", "35", "40"};
        QTest::newRow("cboDA") << "cboDA" << QStringList{"N/A", "Yes", "No"};
        QTest::newRow("cboTMHM") << "cboTMHM" << QStringList{"N/A", "Yes", "No"};
        QStringList letters{"N/A"};
        for (char letter = 'A'; letter <= 'Z'; ++letter) letters << QString(QChar(letter));
        QTest::newRow("cboAZ") << "cboAZ" << letters;
        QTest::newRow("cboCat") << "cboCat" << QStringList{"N/A", "Attack", "Defence", "Support"};
    }
    void loadBuildsTheCriteriaLists() {
        QFETCH(QString, list);
        QFETCH(QStringList, items);
        MoveDexFixture dex;
        QCOMPARE(ListItems(dex.List(list)), items);
        QCOMPARE(dex.List(list).Text(), AnyValue);
    }

    // Every value a criteria list offers is held by some row, and every value held is offered.
    void criteriaListsMatchTheTable_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("field");
        QTest::newRow("type") << "cboType" << 1;
        QTest::newRow("strength") << "cboStrength" << 2;
        QTest::newRow("PP") << "cboPP" << 4;
        QTest::newRow("category") << "cboCat" << 9;
    }
    void criteriaListsMatchTheTable() {
        QFETCH(QString, list);
        QFETCH(int, field);
        MoveDexFixture dex;
        QStringList offered = ListItems(dex.List(list));
        QCOMPARE(offered.takeFirst(), AnyValue);
        QSet<QString> held;
        for (const RecordText& row : MoveRecords()) held.insert(row.Field(field));
        QCOMPARE(QSet<QString>(offered.begin(), offered.end()), held);
    }

    void loadLeavesTheDetailViewEmpty() {
        MoveDexFixture dex;
        QCOMPARE(dex.c.cboMoves.ListCount(), 0);
        QCOMPARE(dex.Details(), QStringList(9, QString()));
        QVERIFY(!HasPicture(dex.c.imgType1));
    }

    void search_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("letter X") << QStringList{"cboAZ=X"} << QStringList{};
        QTest::newRow("strength 250") << QStringList{"cboStrength=250"} << QStringList{"Explosion"};
        QTest::newRow("strength 250, Fire") << QStringList{"cboStrength=250", "cboType=Fire"} << QStringList{};
        QTest::newRow("PP 1") << QStringList{"cboPP=1"} << QStringList{"Sketch", "Struggle"};
        QTest::newRow("Dragon") << QStringList{"cboType=Dragon"}
                                << QStringList{"Dragon Claw",  "Dragon Dance", "Dragon Rage",
                                               "Dragonbreath", "Outrage",      "Twister"};
        QTest::newRow("Fire, direct attack")
            << QStringList{"cboType=Fire", "cboDA=Yes"} << QStringList{"Blaze Kick", "Flame Wheel", "Overheat"};
        QTest::newRow("strength 2 is not 20") << QStringList{"cboStrength=2"} << QStringList{"Lick"};
        QTest::newRow("letter J") << QStringList{"cboAZ=J"} << QStringList{"Jump Kick"};
        QTest::newRow("letter F, Normal, strength 70")
            << QStringList{"cboAZ=F", "cboType=Normal", "cboStrength=70"} << QStringList{QString::fromUtf8("Façade")};
        QTest::newRow("all seven criteria") << QStringList{"cboAZ=S",   "cboType=Normal", "cboStrength=50", "cboPP=1",
                                                           "cboDA=Yes", "cboTMHM=No",     "cboCat=Defence"}
                                            << QStringList{"Struggle"};
        QTest::newRow("seven criteria, TM/HM wrong")
            << QStringList{"cboAZ=S",   "cboType=Normal", "cboStrength=50", "cboPP=1",
                           "cboDA=Yes", "cboTMHM=Yes",    "cboCat=Defence"}
            << QStringList{};
        QTest::newRow("Defence through the damage moves")
            << QStringList{"cboCat=Defence", "cboDA=Yes"} << QStringList{"Bide", "Counter", "Protect", "Struggle"};
    }
    void search() {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, names);
        MoveDexFixture dex;
        MessageBoxes boxes;
        dex.Search(settings);
        QCOMPARE(dex.Found(), names);
        QCOMPARE(dex.c.cboMoves.ListIndex(), -1);
        QVERIFY(boxes.Seen().isEmpty());
    }

    void searchCounts_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<int>("count");
        QTest::newRow("every criterion at N/A") << QStringList{} << 355;
        QTest::newRow("strength 0") << QStringList{"cboStrength=0"} << 161;
        QTest::newRow("strength 10") << QStringList{"cboStrength=10"} << 6;
        QTest::newRow("direct attack") << QStringList{"cboDA=Yes"} << 110;
        QTest::newRow("no direct attack") << QStringList{"cboDA=No"} << 245;
        QTest::newRow("TM/HM") << QStringList{"cboTMHM=Yes"} << 58;
        QTest::newRow("TM/HM, direct attack") << QStringList{"cboTMHM=Yes", "cboDA=Yes"} << 19;
        QTest::newRow("letter S") << QStringList{"cboAZ=S"} << 68;
        QTest::newRow("Normal") << QStringList{"cboType=Normal"} << 137;
        QTest::newRow("PP 20") << QStringList{"cboPP=20"} << 86;
        QTest::newRow("Support") << QStringList{"cboCat=Support"} << 74;
    }
    void searchCounts() {
        QFETCH(QStringList, settings);
        QFETCH(int, count);
        MoveDexFixture dex;
        dex.Search(settings);
        QCOMPARE(dex.c.cboMoves.ListCount(), count);
    }

    void everyCriterionAtAnyValueListsAllInAlphabeticalOrder() {
        MoveDexFixture dex;
        dex.Search();
        QStringList names;
        for (const RecordText& row : MoveRecords()) names << row.Field(0);
        QCOMPARE(dex.Found(), Sorted(names));
        QCOMPARE(dex.Found().first(), QString("Absorb"));
        QCOMPARE(dex.Found().last(), QString("Zap Cannon"));
    }

    void sameSearchTwiceGivesTheSameList() {
        MoveDexFixture dex;
        dex.Search({"cboType=Water", "cboDA=No"});
        const QStringList first = dex.Found();
        dex.Search();
        QCOMPARE(dex.Found(), first);
    }

    // clang-format off
    void chosenMoveShowsItsRecord_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("details");
        QTest::newRow("Tackle") << "Tackle" << "Normal"
                                << QStringList{"Tackle", "Strength = 35", "Range = 1 Enemy", "Accuracy = 95%", "PP = 35",
                                               "Normal attack", "Direct Attack? - Yes", "TM/HM? - No",
                                               "Move Cat - Attack"};
        QTest::newRow("Curse (N)") << "Curse (N)" << "Normal"
                                   << QStringList{"Curse (N)", "Strength = 0", "Range = Self", "Accuracy = 0%", "PP = 10",
                                                  QString::fromUtf8("Raises the Pokémon's Attack and Defence and lowers "
                                                                    "the Pokémon's speed"),
                                                  "Direct Attack? - No", "TM/HM? - No", "Move Cat - Support"};
        QTest::newRow("Frustration") << "Frustration" << "Normal"
                                     << QStringList{"Frustration", "Strength = 0", "Range = 1 Enemy", "Accuracy = 100%",
                                                    "PP = 20",
                                                    QString::fromUtf8("The more Pokémon dislikes you, the higher the "
                                                                      "move's attack strength"),
                                                    "Direct Attack? - Yes", "TM/HM? - Yes", "Move Cat - Attack"};
        QTest::newRow("Explosion") << "Explosion" << "Normal"
                                   << QStringList{"Explosion", "Strength = 250", "Range = 2 Enemies & 1 Ally",
                                                  "Accuracy = 100%", "PP = 5",
                                                  QString::fromUtf8("The user Pokémon faints after the attack is finished"),
                                                  "Direct Attack? - No", "TM/HM? - No", "Move Cat - Attack"};
    }
    // clang-format on
    void chosenMoveShowsItsRecord() {
        QFETCH(QString, move);
        QFETCH(QString, type);
        QFETCH(QStringList, details);
        MoveDexFixture dex;
        dex.ShowMove(move);
        QCOMPARE(dex.Details(), details);
        QVERIFY(dex.c.imgType1.Visible());
        QCOMPARE(Picture(dex.c.imgType1), QPixmap(App::Path() + "/Images/Types/" + type + ".bmp").toImage());
    }

    void typePictureIsTheRecordsType_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("type");
        QTest::newRow("Curse (N)") << "Curse (N)"
                                   << "Normal";
        QTest::newRow("Curse") << "Curse"
                               << "Ghost";
        QTest::newRow("Psychic") << "Psychic"
                                 << "Psychic";
        QTest::newRow("Ember") << "Ember"
                               << "Fire";
    }
    void typePictureIsTheRecordsType() {
        QFETCH(QString, move);
        QFETCH(QString, type);
        PictureFolder folder;
        const QStringList types = {"Normal", "Ghost", "Psychic", "Fire"};
        for (int i = 0; i < types.size(); ++i) folder.Put(types[i], Solid(QColor::fromHsv(i * 80, 255, 255)));
        MoveDexFixture dex(folder.Path());
        dex.ShowMove(move);
        QCOMPARE(Picture(dex.c.imgType1), QImage(folder.File(type)).convertToFormat(Picture(dex.c.imgType1).format()));
    }

    // clang-format off
    void flagsShowAsYesOrNo_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("count");
        QTest::newRow("direct attack Yes") << "cboDA" << "Yes" << "Direct Attack? - Yes" << 110;
        QTest::newRow("direct attack No") << "cboDA" << "No" << "Direct Attack? - No" << 245;
        QTest::newRow("TM/HM Yes") << "cboTMHM" << "Yes" << "TM/HM? - Yes" << 58;
        QTest::newRow("TM/HM No") << "cboTMHM" << "No" << "TM/HM? - No" << 297;
    }
    // clang-format on
    void flagsShowAsYesOrNo() {
        QFETCH(QString, list);
        QFETCH(QString, choice);
        QFETCH(QString, shown);
        QFETCH(int, count);
        MoveDexFixture dex;
        dex.Search({list + "=" + choice});
        const QStringList found = dex.Found();
        QCOMPARE(found.size(), count);
        shell::Label& label = list == "cboDA" ? dex.c.lblDA : dex.c.lblTMHM;
        for (const QString& move : found) {
            dex.c.cboMoves.SetText(move);
            QCOMPARE(dex.c.lblMove.Text(), move);
            QCOMPARE(label.Text(), shown);
        }
    }

    void searchBlanksTheShownMove() {
        MoveDexFixture dex;
        dex.ShowMove("Tackle");
        dex.Search({"cboType=Normal"});  // Tackle is among the results
        QVERIFY(dex.Found().contains("Tackle"));
        QCOMPARE(dex.Details(), QStringList(9, QString()));
        QVERIFY(!dex.c.imgType1.Visible());
        QCOMPARE(dex.c.cboMoves.ListIndex(), -1);
        QCOMPARE(dex.c.cboMoves.Text(), QString());
    }

    void resetLeavesResultsAndDetail() {
        MoveDexFixture dex;
        dex.Search(
            {"cboType=Fire", "cboDA=Yes", "cboAZ=B", "cboPP=10", "cboStrength=85", "cboTMHM=No", "cboCat=Attack"});
        QCOMPARE(dex.Found(), QStringList{"Blaze Kick"});
        dex.c.cboMoves.SetText("Blaze Kick");
        const QStringList details = dex.Details();
        dex.c.cmdReset.Click();
        for (const char* list : {"cboType", "cboStrength", "cboPP", "cboCat", "cboDA", "cboTMHM", "cboAZ"})
            QCOMPARE(dex.List(list).Text(), AnyValue);
        QCOMPARE(dex.Found(), QStringList{"Blaze Kick"});
        QCOMPARE(dex.c.cboMoves.Text(), QString("Blaze Kick"));
        QCOMPARE(dex.Details(), details);
        QVERIFY(dex.c.imgType1.Visible());
    }

    void unknownNameChangesNothing() {
        MoveDexFixture dex;
        dex.ShowMove("Tackle");
        const QImage picture = Picture(dex.c.imgType1);
        dex.c.lblMove.SetText("tackle");
        dex.p.moveDex.Moves();
        QCOMPARE(dex.Details(),
                 QStringList({"tackle", "Strength = 35", "Range = 1 Enemy", "Accuracy = 95%", "PP = 35",
                              "Normal attack", "Direct Attack? - Yes", "TM/HM? - No", "Move Cat - Attack"}));
        QCOMPARE(Picture(dex.c.imgType1), picture);
    }

    void clearEmptiesOnlyTheDetailView() {
        MoveDexFixture dex;
        dex.Search({"cboType=Ice"});
        dex.c.cboMoves.SetText("Ice Beam");
        dex.p.moveDex.Clear();
        QCOMPARE(dex.Details(), QStringList(9, QString()));
        QVERIFY(!dex.c.imgType1.Visible());
        QCOMPARE(dex.c.cboType.Text(), QString("Ice"));
        QCOMPARE(dex.c.cboMoves.ListCount(), 12);
    }

    // A picture that cannot be read leaves the box empty; the move is still shown and nothing is said.
    void unreadablePicture_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing file") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("not a bitmap") << QByteArray("this is not a picture at all") << true;
        QTest::newRow("cut-off bitmap") << QByteArray("BM\x46\0\0\0\0\0\0\0\x36\0\0\0", 14) << true;
        // Pictures whose header is whole but whose pixels are not all in the file.
        QByteArray whole;
        QBuffer buffer(&whole);
        buffer.open(QIODevice::WriteOnly);
        Solid(Qt::red).save(&buffer, "BMP");
        QTest::newRow("cut after the header") << whole.left(whole.size() / 2) << true;
        QTest::newRow("cut at the last byte") << whole.chopped(1) << true;
        QByteArray pastTheEnd = whole;
        qToLittleEndian(quint32(whole.size()), pastTheEnd.data() + 10);
        QTest::newRow("pixel data past the end") << pastTheEnd << true;
    }
    void unreadablePicture() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        PictureFolder folder;
        if (present) folder.PutBytes("Normal", bytes);
        folder.Put("Water", Solid(Qt::blue));
        MoveDexFixture dex(folder.Path());
        MessageBoxes boxes;
        dex.ShowMove("Tackle");
        QCOMPARE(dex.c.lblMove.Text(), QString("Tackle"));
        QCOMPARE(dex.c.lblStrength.Text(), QString("Strength = 35"));
        QCOMPARE(dex.c.lblCat.Text(), QString("Move Cat - Attack"));
        QVERIFY(!HasPicture(dex.c.imgType1));
        dex.c.cboMoves.SetText("Surf");
        QCOMPARE(dex.c.lblMove.Text(), QString("Surf"));
        QVERIFY(HasPicture(dex.c.imgType1));
        dex.c.cboMoves.SetText("Pound");
        QVERIFY(!HasPicture(dex.c.imgType1));
        QVERIFY(boxes.Seen().isEmpty());
    }

    void pictureIsReadAnewEachTime() {
        PictureFolder folder;
        folder.Put("Normal", Solid(Qt::red));
        MoveDexFixture dex(folder.Path());
        dex.ShowMove("Tackle");
        QCOMPARE(Picture(dex.c.imgType1).pixelColor(0, 0), QColor(Qt::red));
        folder.Put("Normal", Solid(Qt::green));
        dex.c.cboMoves.SetText("Pound");
        QCOMPARE(Picture(dex.c.imgType1).pixelColor(0, 0), QColor(Qt::green));
        QFile::remove(folder.File("Normal"));
        dex.c.cboMoves.SetText("Tackle");
        QVERIFY(!HasPicture(dex.c.imgType1));
    }

    // The same road through real mouse and keyboard events.
    void realClicksAndKeys() {
        MoveDexFixture dex;
        auto* type = dex.p.moveDex.Form()->findChild<QComboBox*>("cboType");
        type->setFocus();
        QTest::keyClick(type, Qt::Key_End);  // the last type, "Psychic"
        QCOMPARE(dex.c.cboType.Text(), QString("Psychic"));
        QTest::mouseClick(dex.p.moveDex.Form()->findChild<QPushButton*>("cmdFind"), Qt::LeftButton);
        QCOMPARE(dex.c.cboMoves.ListCount(), 27);
        auto* moves = dex.p.moveDex.Form()->findChild<QComboBox*>("cboMoves");
        moves->setFocus();
        QTest::keyClick(moves, Qt::Key_Down);
        QCOMPARE(dex.c.lblMove.Text(), dex.c.cboMoves.List(0));
        QCOMPARE(dex.c.lblMove.Text(), QString("Agility"));
        QCOMPARE(dex.c.lblRange.Text(), QString("Range = Self"));
        QTest::mouseClick(dex.p.moveDex.Form()->findChild<QPushButton*>("cmdReset"), Qt::LeftButton);
        QCOMPARE(dex.c.cboType.Text(), AnyValue);
        QTest::mouseClick(dex.p.moveDex.Form()->findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
        QVERIFY(!dex.p.moveDex.Shown());
    }

    // A picture of the window with a move shown, for a person to compare with the design.
    void renderWithAMoveShown() {
        MoveDexFixture dex;
        dex.ShowMove("Struggle");
        QVERIFY(RenderToPng(dex.p.moveDex, App::Path() + "/window-pictures/shown-move"));
    }
};

CORVANTA_TEST_MAIN(MoveDexWindowTest)
#include "tst_MoveDexWindow.moc"
