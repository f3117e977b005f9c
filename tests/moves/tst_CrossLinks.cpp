#include <QPushButton>
#include <QTest>

#include "moves/Tables.h"
#include "shell/Application.h"
#include "support/MessageBoxes.h"
#include "support/Tables.h"
#include "support/TestMain.h"
#include "tst_ContestHelpers.h"

using namespace contesttest;

namespace {
const QString NA = AnyValue;

MoveDexControls& OpenBattle(Program& p) {
    p.navigation.Show();
    ControlsOf(p.navigation).cmdMoveDex.Click();
    return ControlsOf(p.moveDex);
}

void ShowBattleMove(MoveDexControls& c, const QString& move) {
    c.cmdReset.Click();
    c.cmdFind.Click();
    c.cboMoves.SetText(move);
}

void ShowContestMove(ContestMoveDexControls& c, const QString& move) {
    Search(c, NA, NA, NA, NA);
    c.cboMoves.SetText(move);
}

bool BattleCriteriaAtAnyValue(MoveDexControls& c) {
    for (shell::ComboBox* list : {&c.cboType, &c.cboStrength, &c.cboPP, &c.cboCat, &c.cboDA, &c.cboTMHM, &c.cboAZ})
        if (list->Text() != AnyValue) return false;
    return true;
}

bool ContestCriteriaAtAnyValue(ContestMoveDexControls& c) {
    for (shell::ComboBox* list : {&c.cboType, &c.cboAppeal, &c.cboCounter, &c.cboAZ})
        if (list->Text() != AnyValue) return false;
    return true;
}

// Records the order in which the watched windows are shown and hidden.
class ShowHideLog : public QObject {
public:
    QStringList events;
    void Watch(QWidget* form) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) events << "show " + watched->objectName();
        if (event->type() == QEvent::Hide) events << "hide " + watched->objectName();
        return false;
    }
};

}  // namespace

class CrossLinksTest : public QObject {
    Q_OBJECT

private slots:
    void tablesShareTheirNames() {
        const RecordTable battle = FilledTable(MoveTableRows());
        const RecordTable contest = FilledTable(ContestMoveTableRows());
        // The contest rows are the battle rows less four, with three of them put back further down.
        QStringList expected;
        for (int r = 1; r <= battle.Rows(); ++r) {
            const QString name = battle(r).Field(0);
            if (name != "Curse" && name != "Struggle" && name != "Double-Edge" && name != "Psycho Boost")
                expected << name;
        }
        expected.insert(expected.indexOf("Iron Defence") + 1, "Double-Edge");
        expected.insert(expected.indexOf("Aeroblast") + 1, "Psycho Boost");
        expected.insert(expected.indexOf("Frenzy Plant") + 1, "Curse");
        QStringList names;
        for (int r = 1; r <= contest.Rows(); ++r) names << contest(r).Field(0);
        QCOMPARE(names, expected);
    }

    void withoutAMoveShowsTheErrorBox_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("before");
        for (const char* from : {"battle", "contest"})
            for (const char* before : {"just opened", "a search", "a title-bar close"})
                QTest::addRow("%s, %s", from, before) << from << before;
    }
    void withoutAMoveShowsTheErrorBox() {
        TestProgram p;
        QFETCH(QString, from);
        QFETCH(QString, before);
        const bool battle = from == "battle";
        shell::Window& own = battle ? static_cast<shell::Window&>(p.moveDex) : p.contestMoveDex;
        shell::Window& twin = battle ? static_cast<shell::Window&>(p.contestMoveDex) : p.moveDex;
        if (battle) {
            MoveDexControls& c = OpenBattle(p);
            if (before != "just opened") ShowBattleMove(c, "Tackle");
            if (before == "a search") c.cmdFind.Click();  // the battle search empties lblMove
        } else {
            ContestMoveDexControls& c = OpenContest(p);
            if (before == "a search") c.cmdFind.Click();  // nothing was chosen since the load
            if (before == "a title-bar close") ShowContestMove(c, "Tackle");
        }
        if (before == "a title-bar close") {
            TestProgram::CloseByTitleBar(own);
            battle ? (void)OpenBattle(p) : (void)OpenContest(p);
        }
        MessageBoxes boxes;
        static_cast<QPushButton*>(own.Form()->findChild<QWidget*>("cmdContestMoves"))->click();
        QCOMPARE(boxes.Seen().size(), 1);
        const MessageBoxes::Box box = boxes.Seen().first();
        QCOMPARE(box.title, QString("Error!"));
        QCOMPARE(box.text, QString("Please select a move!"));
        QVERIFY(box.onlyOk && !box.hasIcon && box.applicationModal);
        QVERIFY(own.Shown());
        QVERIFY(!twin.Shown());
    }

    void struggleIsRefused() {
        TestProgram p;
        MoveDexControls& c = OpenBattle(p);
        ShowBattleMove(c, "Struggle");
        const QString strength = c.lblStrength.Text();
        MessageBoxes boxes;
        c.cmdContestMoves.Click();
        QCOMPARE(boxes.Seen().size(), 1);
        QCOMPARE(boxes.Seen().first().title, QString(App::Title));
        QCOMPARE(boxes.Seen().first().text, QString("The move struggle can never be used in a contest."));
        QVERIFY(boxes.Seen().first().onlyOk);
        QVERIFY(p.moveDex.Shown());
        QVERIFY(!p.contestMoveDex.Shown());
        QCOMPARE(c.lblMove.Text(), QString("Struggle"));
        QCOMPARE(c.lblStrength.Text(), strength);
        QCOMPARE(c.cboMoves.ListCount(), 355);
    }

    // clang-format off
    void battleCarriesItsMove_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("appeal");
        QTest::addColumn<QString>("description");
        QTest::newRow("Tackle") << "Tackle" << "Appeal Points = 4" << "No additional effect";
        QTest::newRow("Curse (N)") << "Curse (N)" << "Appeal Points = 3"
                                   << "Turns the next round into the fourth round of appeals";
        QTest::newRow("Curse") << "Curse" << "Appeal Points = 3" << "Turns the next round into the fourth round of appeals";
        QTest::newRow("Façade") << "Façade" << "Appeal Points = 2" << "Works best as the final appeal of a round.";
        QTest::newRow("Explosion") << "Explosion" << "Appeal Points = 8"
                                   << "Earns a huge number of appeal points, after which your Pokémon can make no more "
                                      "appeals until the contest ends";
    }
    // clang-format on
    void battleCarriesItsMove() {
        TestProgram p;
        ContestMoveDexControls& contest = OpenContest(p);
        Search(contest, "Cool", "2", NA, "S");  // earlier state of the twin, all of it replaced
        contest.cboMoves.SetText(ListItems(contest.cboMoves).first());
        MoveDexControls& battle = OpenBattle(p);
        QFETCH(QString, move);
        battle.cboAZ.SetText(move.left(1));
        battle.cmdFind.Click();
        battle.cboMoves.SetText(move);
        const QStringList battleList = ListItems(battle.cboMoves);
        battle.cmdContestMoves.Click();

        QVERIFY(p.contestMoveDex.Shown());
        QVERIFY(!p.moveDex.Shown());
        QVERIFY(p.navigation.Shown());
        QVERIFY(ContestCriteriaAtAnyValue(contest));
        QCOMPARE(contest.cboMoves.ListCount(), 0);
        QCOMPARE(contest.lblMove.Text(), move);
        QFETCH(QString, appeal);
        QCOMPARE(contest.lblAppeal.Text(), appeal);
        QFETCH(QString, description);
        QCOMPARE(contest.lblDescription.Text(), description);
        QVERIFY(contest.imgType1.Visible() && HasPicture(contest.imgType1));
        // The battle window is only hidden.
        QCOMPARE(battle.cboAZ.Text(), move.left(1));
        QCOMPARE(ListItems(battle.cboMoves), battleList);
        QCOMPARE(battle.lblMove.Text(), move);
    }

    void contestCarriesItsMove_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("range");
        QTest::newRow("Tackle") << "Tackle"
                                << "Range = 1 Enemy";
        QTest::newRow("Curse (N)") << "Curse (N)"
                                   << "Range = Self";
        QTest::newRow("Curse") << "Curse"
                               << "Range = Self & Enemy";
        QTest::newRow("Surf") << "Surf"
                              << "Range = All Enemies";
    }
    void contestCarriesItsMove() {
        TestProgram p;
        MoveDexControls& battle = OpenBattle(p);
        battle.cboDA.SetText("Yes");
        battle.cmdFind.Click();
        battle.cboMoves.SetText("Pound");
        ContestMoveDexControls& contest = OpenContest(p);
        QFETCH(QString, move);
        ShowContestMove(contest, move);
        contest.cboType.SetText("Tough");
        contest.cmdContestMoves.Click();

        QVERIFY(p.moveDex.Shown());
        QVERIFY(!p.contestMoveDex.Shown());
        QVERIFY(BattleCriteriaAtAnyValue(battle));
        QCOMPARE(battle.cboMoves.ListCount(), 0);
        QCOMPARE(battle.cboMoves.ListIndex(), -1);
        QCOMPARE(battle.lblMove.Text(), move);
        QFETCH(QString, range);
        QCOMPARE(battle.lblRange.Text(), range);
        QVERIFY(battle.imgType1.Visible() && HasPicture(battle.imgType1));
        QCOMPARE(contest.cboType.Text(), QString("Tough"));  // kept while hidden
        QCOMPARE(contest.lblMove.Text(), move);
    }

    void thereAndStraightBack() {
        TestProgram p;
        MoveDexControls& battle = OpenBattle(p);
        battle.cboType.SetText("Fire");
        battle.cmdFind.Click();
        battle.cboMoves.SetText("Flamethrower");
        const QString description = battle.lblDescription.Text();
        QTest::mouseClick(battle.cmdContestMoves.Widget(), Qt::LeftButton);
        ContestMoveDexControls& contest = ControlsOf(p.contestMoveDex);
        QCOMPARE(contest.lblMove.Text(), QString("Flamethrower"));
        QTest::mouseClick(contest.cmdContestMoves.Widget(), Qt::LeftButton);
        QVERIFY(p.moveDex.Shown());
        QVERIFY(!p.contestMoveDex.Shown());
        QCOMPARE(battle.lblMove.Text(), QString("Flamethrower"));
        QCOMPARE(battle.lblDescription.Text(), description);
        QVERIFY(BattleCriteriaAtAnyValue(battle));
        QCOMPARE(battle.cboMoves.ListCount(), 0);  // the results of the earlier search are gone
    }

    void theTwinIsShownBeforeTheOwnWindowHides_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("battle") << "battle";
        QTest::newRow("contest") << "contest";
    }
    void theTwinIsShownBeforeTheOwnWindowHides() {
        TestProgram p;
        QFETCH(QString, from);
        if (from == "battle") ShowBattleMove(OpenBattle(p), "Tackle");
        else ShowContestMove(OpenContest(p), "Tackle");
        ShowHideLog log;
        log.Watch(p.moveDex.Form());
        log.Watch(p.contestMoveDex.Form());
        if (from == "battle") {
            ControlsOf(p.moveDex).cmdContestMoves.Click();
            QCOMPARE(log.events, QStringList({"show frmContestMoveDex", "hide frmMoveDex"}));
        } else {
            ControlsOf(p.contestMoveDex).cmdContestMoves.Click();
            QCOMPARE(log.events, QStringList({"show frmMoveDex", "hide frmContestMoveDex"}));
        }
        QVERIFY(p.navigation.Shown());
    }

    void contestSearchLeavesTheMoveToCarry() {
        TestProgram p;
        ContestMoveDexControls& contest = OpenContest(p);
        ShowContestMove(contest, "Surf");
        Search(contest, NA, NA, NA, "X");
        QCOMPARE(contest.cboMoves.ListCount(), 0);
        contest.cmdContestMoves.Click();
        QCOMPARE(ControlsOf(p.moveDex).lblMove.Text(), QString("Surf"));
        QCOMPARE(ControlsOf(p.moveDex).lblRange.Text(), QString("Range = All Enemies"));
    }

    void linkCreatesTheTwinAfterATitleBarClose_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("battle to contest") << "battle";
        QTest::newRow("contest to battle") << "contest";
    }
    void linkCreatesTheTwinAfterATitleBarClose() {
        TestProgram p;
        QFETCH(QString, from);
        const bool battle = from == "battle";
        shell::Window& twin = battle ? static_cast<shell::Window&>(p.contestMoveDex) : p.moveDex;
        p.navigation.Show();
        p.navigation.Hideall();
        TestProgram::CloseByTitleBar(twin);
        QVERIFY(!twin.Created());
        p.loads.clear();
        if (battle) {
            MoveDexControls& c = ControlsOf(p.moveDex);
            p.moveDex.Show();
            ShowBattleMove(c, "Hail");
            c.cmdContestMoves.Click();
            QCOMPARE(ControlsOf(p.contestMoveDex).lblMove.Text(), QString("Hail"));
            QCOMPARE(ControlsOf(p.contestMoveDex).lblAppeal.Text(), QString("Appeal Points = 1"));
            QCOMPARE(ControlsOf(p.contestMoveDex).cboType.ListCount(), 6);
        } else {
            ContestMoveDexControls& c = ControlsOf(p.contestMoveDex);
            p.contestMoveDex.Show();
            ShowContestMove(c, "Hail");
            c.cmdContestMoves.Click();
            QCOMPARE(ControlsOf(p.moveDex).lblMove.Text(), QString("Hail"));
            QCOMPARE(ControlsOf(p.moveDex).cboType.ListCount(), 18);
        }
        QCOMPARE(p.loads, QStringList{twin.ClassName()});
        QVERIFY(twin.Shown());
    }
};

CORVANTA_TEST_MAIN(CrossLinksTest)
#include "tst_CrossLinks.moc"
