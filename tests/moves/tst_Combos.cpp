#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/TestMain.h"
#include "tst_ContestHelpers.h"

using namespace contesttest;

namespace {
// Opens Move Combos from the Contest MoveDex, as the user does.
CombosControls& OpenCombos(Program& p) {
    OpenContest(p).cmdCombos.Click();
    return ControlsOf(p.combos);
}

int ShownComboWindows() {
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) shown += w->objectName() == "frmCombos" && w->isVisible();
    return shown;
}
}  // namespace

class CombosTest : public QObject {
    Q_OBJECT

private slots:
    void design_data() {
        AddControlColumn();
        // The explanation's text is checked on its own below; every label wraps.
        auto label = [](const char* name, std::optional<QString> caption, QRect place, double points, bool border) {
            AddControlRow({.name = name,
                           .place = place,
                           .caption = caption,
                           .font = Verdana{points, true},
                           .border = border,
                           .centred = false,
                           .wordWrap = true,
                           .shown = true});
        };
        label("lblCombo", std::nullopt, PixelRect(360, 240, 5535, 1695), 8.25, true);
        AddControlRow({.name = "cboStandby",
                       .place = PixelRect(360, 2160, 3255, 360),
                       .font = Verdana{9.75, true},
                       .border = false,
                       .centred = false,
                       .shown = true});
        label("lblStandby", "", PixelRect(360, 2640, 3255, 375), 12.0, true);
        AddControlRow({.name = "cmdExit",
                       .place = PixelRect(4440, 2640, 1455, 735),
                       .caption = "Back to Contest MoveDex",
                       .font = Verdana{9.75, true},
                       .border = false,
                       .centred = false,
                       .shown = true});
        label("Label2", "Target Moves:-", PixelRect(360, 3120, 2175, 375), 12.0, true);
        label("lblTarget", "", PixelRect(360, 3600, 5535, 1695), 12.0, true);
    }
    void design() {
        TestProgram p;
        OpenCombos(p);
        QFETCH(ControlRow, control);
        CheckControl(p.combos.Form(), control);
    }

    void windowAndFocus() {
        TestProgram p;
        OpenCombos(p);
        QWidget* form = p.combos.Form();
        QCOMPARE(form->windowTitle(), QString("Move Combos"));
        QCOMPARE(form->size(), QSize(shell::Pixels(6210), shell::Pixels(5430)));
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(TabOrder(form->findChild<QWidget*>("cboStandby"), 2), QStringList({"cboStandby", "cmdExit"}));
        QCOMPARE(form->focusWidget()->objectName(), QString("cboStandby"));
        QVERIFY(!form->findChild<QPushButton*>("cmdExit")->isDefault());
    }

    void explanation() {
        TestProgram p;
        const QString text = OpenCombos(p).lblCombo.Text();
        QVERIFY(
            text.startsWith("In a Pokémon contest it is possible to use two moves in combination over two rounds "
                            "to gain extra appeal points. "));
        QCOMPARE(text.size(), 395);
        QCOMPARE(text.count(". "), 4);
        QVERIFY(text.endsWith('.'));
        for (const char* words : {"Combo Standby move", "Target Move", "twice"}) QVERIFY2(text.contains(words), words);
    }

    void loadListsTheStandbyMoves() {
        TestProgram p;
        CombosControls& c = OpenCombos(p);
        const QStringList items = ListItems(c.cboStandby);
        QCOMPARE(items.size(), 62);
        QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), 62);
        QStringList sorted = items;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(items, sorted);
        QCOMPARE(items.first(), QString("Belly Drum"));
        QCOMPARE(items.last(), QString("Yawn"));
        for (const char* misspelt : {"Clam Mind", "Sword Dance", "Defense Curl"})
            QVERIFY2(items.contains(misspelt), misspelt);
        QCOMPARE(c.cboStandby.ListIndex(), -1);
        QCOMPARE(c.lblStandby.Text(), QString());
        QCOMPARE(c.lblTarget.Text(), QString());
    }

    // clang-format off
    void choosingShowsTheTargets_data() {
        QTest::addColumn<QString>("standby");
        QTest::addColumn<QString>("targets");
        QTest::newRow("first row") << "Belly Drum" << "Rest";
        QTest::newRow("Surf") << "Surf" << "Dive";
        QTest::newRow("Dive") << "Dive" << "Surf";
        QTest::newRow("Rain Dance, 19 targets")
            << "Rain Dance"
            << "Bubble, Bubblebeam, Clamp, Crabhammer, Dive, Hydro Cannon, Hydro Pump, Muddy Water, Octazooka, Surf, "
               "Thunder, Water Gun, Water Pulse, Water Spout, Water Sport, Waterfall, Weather Ball, Whirlpool, Withdraw";
        QTest::newRow("Clam Mind") << "Clam Mind"
                                   << "Confusion, Dream Eater, Future Sight, Light Screen, Luster Purge, Meditate, Mist "
                                      "Ball, Psybeam, Psychic, Psycho Boost, Psywave, Reflect";
        QTest::newRow("Sword Dance") << "Sword Dance" << "Crab Hammer, Crush Claw, Cut, Flase Swipe, Fury Cutter, Slash";
        QTest::newRow("Defense Curl") << "Defense Curl" << "Rollout, Tackle";
        QTest::newRow("Charge") << "Charge"
                                << "Shockwave, Spark, Thunder, Thunderbolt, Thunderpunch, Thundershock, Thunder Wave, "
                                   "Volt Tackle, Zap Cannon";
        QTest::newRow("Focus Energy")
            << "Focus Energy"
            << "Arm Thrust, Bone Rush, Brick Break, Cross Chop, Double-Edge, Dynamic Punch, Focus Punch, Headbutt, "
               "Karate Chop, Mega Kick, Mega Punch, Sky Uppercut, Take Down, Triple Kick";
        QTest::newRow("Dragonbreath") << "Dragonbreath" << "Dragon Dance, Dragon Claw, Dragon Rage";
        QTest::newRow("Bonemerang") << "Bonemerang" << "Bone Rush, Bone Club";
        QTest::newRow("last row") << "String Shot" << "Spider Web";
    }
    // clang-format on
    void choosingShowsTheTargets() {
        TestProgram p;
        CombosControls& c = OpenCombos(p);
        QFETCH(QString, standby);
        QFETCH(QString, targets);
        c.cboStandby.SetText(standby);
        QCOMPARE(c.lblStandby.Text(), standby);
        QCOMPARE(c.lblTarget.Text(), targets);
    }

    void everyStandbyMoveHasItsOwnTargets() {
        TestProgram p;
        CombosControls& c = OpenCombos(p);
        QSet<QString> targets;
        for (const QString& standby : ListItems(c.cboStandby)) {
            c.cboStandby.SetText(standby);
            QVERIFY2(!c.lblTarget.Text().isEmpty() && !c.lblTarget.Text().contains(",,"), qPrintable(standby));
            targets.insert(standby + "|" + c.lblTarget.Text());
        }
        QCOMPARE(targets.size(), 62);
    }

    // clang-format off
    void aNameTheTableLacksShowsTheLastTargetsAgain_data() {
        QTest::addColumn<QString>("earlier");  // the standby move chosen before; empty: none
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("before any lookup") << "" << "Calm Mind" << "";  // the table spells it "Clam Mind"
        QTest::newRow("after Hail") << "Hail" << "Swords Dance" << "Blizzard, Powder Snow, Weather Ball";
        QTest::newRow("other letter case") << "Surf" << "belly drum" << "Dive";
        QTest::newRow("trailing space") << "Surf" << "Belly Drum " << "Dive";
        QTest::newRow("British spelling") << "Dive" << "Defence Curl" << "Surf";
    }
    // clang-format on
    void aNameTheTableLacksShowsTheLastTargetsAgain() {
        TestProgram p;
        CombosControls& c = OpenCombos(p);
        QFETCH(QString, earlier);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        if (!earlier.isEmpty()) c.cboStandby.SetText(earlier);
        c.lblStandby.SetText(name);
        p.combos.Combo();
        QCOMPARE(c.lblTarget.Text(), shown);
    }

    void openingWhileShownKeepsOneWindow() {
        TestProgram p;
        CombosControls& c = OpenCombos(p);
        c.cboStandby.SetText("Rest");
        QTest::mouseClick(ControlsOf(p.contestMoveDex).cmdCombos.Widget(), Qt::LeftButton);
        QCOMPARE(ShownComboWindows(), 1);
        QCOMPARE(c.cboStandby.ListCount(), 62);
        QCOMPARE(c.lblTarget.Text(), QString("Sleep Talk, Snore"));
        QVERIFY(p.contestMoveDex.Shown());
    }

    void staysShownWhenTheContestMoveDexIsHidden_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Back to navigation") << "back";
        QTest::newRow("a navigation button") << "navigation";
        QTest::newRow("Back to Contest MoveDex afterwards") << "both";
    }
    void staysShownWhenTheContestMoveDexIsHidden() {
        TestProgram p;
        CombosControls& c = OpenCombos(p);
        QFETCH(QString, how);
        if (how == "navigation") ControlsOf(p.navigation).cmdRoutes.Click();
        else ControlsOf(p.contestMoveDex).cmdExit.Click();
        QVERIFY(!p.contestMoveDex.Shown());
        QVERIFY(p.combos.Shown());
        c.cboStandby.SetText("Yawn");  // still usable
        QCOMPARE(c.lblTarget.Text(), QString("Rest, Slack Off"));
        if (how == "both") {
            c.cmdExit.Click();
            QVERIFY(!p.combos.Shown());
            QVERIFY(!p.contestMoveDex.Shown());  // going back does not show it
        }
    }

    void throughRealEvents() {
        TestProgram p;
        CombosControls& c = OpenCombos(p);
        auto* list = static_cast<QComboBox*>(c.cboStandby.Widget());
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(c.lblStandby.Text(), QString("Bone Club"));
        QCOMPARE(c.lblTarget.Text(), QString("Bone Rush, Bonemerang"));
        QTest::mouseClick(c.cmdExit.Widget(), Qt::LeftButton);
        QVERIFY(!p.combos.Shown());
    }
};

CORVANTA_TEST_MAIN(CombosTest)
#include "tst_Combos.moc"
