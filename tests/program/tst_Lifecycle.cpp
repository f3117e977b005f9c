#include <QPushButton>
#include <QTest>
#include <functional>

#include "berries/BerryFixture.h"
#include "moves/tst_ContestHelpers.h"
#include "moves/tst_MoveDex.h"
#include "routes/RoutesFixture.h"
#include "shell/Application.h"
#include "support/Controls.h"
#include "support/Fixture.h"
#include "support/TestMain.h"
#include "typecalc/Bonuses.h"

// Every window's back button only hides it and keeps what it shows; a title-bar close ends it,
// and the next Load starts it afresh. One row a window; each row carries the window's own choices
// and checks.

namespace {
using Step = std::function<void(TestProgram&)>;
using Texts = std::function<QStringList(TestProgram&)>;
using Which = shell::Window& (*)(Program&);

struct Hiding {
    Which window;
    Step open;         // opens the window as the user does and makes its choices
    Texts shown;       // what must outlive the hiding
    Step hide;         // hides it, mostly by its back button
    Step whileHidden;  // the window's own checks while it is hidden, if any
    Step reopen;       // shows it again
    Step check;        // the window's own checks once shown again, if any
};

struct Closing {
    Which window;
    Step open;            // opens the window as the user does and makes its choices
    Step closed;          // the window's own checks once closed, if any
    Step reopen;          // creates it again
    bool reopenedHidden;  // another tool's button creates it without showing it
    Step fresh;           // what the new Load shows
};
}  // namespace

Q_DECLARE_METATYPE(Hiding)
Q_DECLARE_METATYPE(Closing)

// A row's step can fail; the test stops there, as it would at a failing QCOMPARE of its own.
#define RUN_STEP(step, program)                 \
    do {                                        \
        if (step) step(program);                \
        if (QTest::currentTestFailed()) return; \
    } while (0)

namespace {
// Clicks a navigation button, showing the navigation window first if it is not there yet.
Step Click(const char* button) {
    return [button](TestProgram& p) { ClickNavigation(p, button); };
}
Step Then(Step first, Step second) {
    return [first, second](TestProgram& p) {
        first(p);
        if (!QTest::currentTestFailed()) second(p);
    };
}

// Which controls a window shows, so that shown again it is seen to show the same ones.
template <class Controls>
QString SameControls(const Controls& c) {
    return QStringLiteral("controls at %1").arg(quintptr(&c), 0, 16);
}

// What the battle MoveDex shows: the criterion, the list, the choice and the nine details.
QStringList MoveDexShown(TestProgram& p) {
    MoveDexControls& c = ControlsOf(p.moveDex);
    return QStringList{c.cboType.Text(), c.cboMoves.Text()} + MoveDexFixture::DetailsOf(c) + ListItems(c.cboMoves);
}
void MoveDexChoice(TestProgram& p) {
    MoveDexControls& c = MoveDexFixture::Open(p);
    c.cboType.SetText("Grass");
    c.cmdFind.Click();
    c.cboMoves.SetText("Spore");
}

QStringList ContestShown(TestProgram& p) {
    ContestMoveDexControls& c = ControlsOf(p.contestMoveDex);
    return QStringList{c.cboType.Text()} + contesttest::Shown(c).Texts() + ListItems(c.cboMoves);
}
void ContestChoice(TestProgram& p) {
    ContestMoveDexControls& c = contesttest::OpenContest(p);
    contesttest::Search(c, "Beauty", AnyValue, AnyValue, AnyValue);
    c.cboMoves.SetText("Surf");
}

CombosControls& OpenCombos(TestProgram& p) {
    contesttest::OpenContest(p).cmdCombos.Click();
    return ControlsOf(p.combos);
}

QStringList TypeCalculatorShown(TestProgram& p) {
    auto& c = ControlsOf(p.typeCalculator);
    return QStringList{c.cboType1.Text(), c.cboType2.Text(), c.lblType1.Text(), c.lblType2.Text()} + BonusTexts(c);
}
void TypeCalculatorChoice(TestProgram& p, const QString& type1, const QString& type2) {
    ClickNavigation(p, "cmdTypeCalculator");
    auto& c = ControlsOf(p.typeCalculator);
    c.cboType1.SetText(type1);
    c.cboType2.SetText(type2);
    c.cmdCalculate.Click();
}
void TypeCalculatorFresh(TestProgram& p) {
    auto& c = ControlsOf(p.typeCalculator);
    QCOMPARE(ListItems(c.cboType1), ShownTypes);
    QCOMPARE(c.cboType2.ListCount(), TypeCount + 1);
    QCOMPARE(TypeCalculatorShown(p), QStringList(4, QString()) + AllX);
    c.cmdCalculate.Click();
    QCOMPARE(TypeCalculatorShown(p), QStringList(4, QString()) + AllX);
}

QStringList BerryDexShown(TestProgram& p) {
    auto& c = ControlsOf(p.berryDex);
    return QStringList{c.cboBerrys.Text(), c.lblName.Text()} + BerryValues(p.berryDex);
}
void BerryDexChoice(TestProgram& p) {
    ClickNavigation(p, "cmdBerryDex");
    ControlsOf(p.berryDex).cboBerrys.SetText("#20 Pinap Berry");
}

QStringList PokeblockShown(TestProgram& p) {
    auto& c = ControlsOf(p.pokeblock);
    return QStringList{c.cboBerrys.Text()} + BerryHalf(p.pokeblock) + ColourHalf(p.pokeblock);
}

QStringList NaturesShown(TestProgram& p) {
    return QStringList{ControlsOf(p.natures).cboNature.Text()} + NatureValues(p.natures);
}
void NaturesChoice(TestProgram& p) {
    ClickNavigation(p, "cmdNatures");
    ControlsOf(p.natures).cboNature.SetText("Jolly");
}

QStringList BreedingShown(TestProgram& p) {
    auto& c = ControlsOf(p.breeding);
    return QStringList{c.cboGroups[0].Text(), c.cboGroups[1].Text(), c.cboGame.Text(), c.lblGamePokemon.Text(),
                       SameControls(c)} +
           ListItems(c.lstPokemon[0]) + QStringList{"|"} + ListItems(c.lstPokemon[1]);
}
void BreedingChoice(TestProgram& p) {
    ClickNavigation(p, "cmdBreedingInfo");
    auto& c = ControlsOf(p.breeding);
    c.cboGame.SetText("Colosseum Obtainables");
    c.cboGroups[0].SetText("Group 04");
    c.cboGroups[1].SetText("Group 12");
}

void OpenRules(TestProgram& p) {
    ClickNavigation(p, "cmdBreedingInfo");
    ControlsOf(p.breeding).cmdBreedingRules.Click();
}
QStringList RulesShown(TestProgram& p) {
    auto& c = ControlsOf(p.breedingRules);
    QStringList shown;
    for (const shell::Label& label : c.lblBasicBreeding) shown << (label.Visible() ? "shown" : "hidden");
    for (const shell::OptionButton* option : {&c.optBasics, &c.optMoves, &c.optEggMoves})
        shown << (option->Value() ? "chosen" : "-");
    return shown;
}

QStringList RoutesShown(TestProgram& p) {
    auto& c = ControlsOf(p.routes);
    return QStringList{c.cboGame.Text(), c.cboRoute.Text(), QString::number(c.cboRoute.ListCount()), SameControls(c)} +
           ListItems(c.lstPokemon);
}
void RoutesChoice(TestProgram& p, const QString& game, const QString& place) {
    ClickNavigation(p, "cmdRoutes");
    auto& c = ControlsOf(p.routes);
    c.cboGame.SetText(game);
    c.cboRoute.SetText(place);
}
void RoutesKept(TestProgram& p) {
    auto& c = ControlsOf(p.routes);
    QCOMPARE(c.cboGame.Text(), QString("Leaf Green"));
    QCOMPARE(c.cboRoute.Text(), QString("Route 24"));
    QCOMPARE(c.cboRoute.ListCount(), 283);
    QCOMPARE(c.lstPokemon.ListCount(), 7);
    QVERIFY(ListItems(c.lstPokemon).contains("069 - Bellsprout"));
}
void RoutesFresh(TestProgram& p) {
    auto& c = ControlsOf(p.routes);
    ExpectFresh(c);
    if (QTest::currentTestFailed()) return;
    c.cboGame.SetText("Pokémon Colosseum");
    QCOMPARE(c.cboRoute.ListCount(), 11);
    // The new Load wrote all 556 places afresh, not on top of the earlier ones.
    for (const auto& [game, places] : {std::pair{"Ruby", 248}, {"Emerald", 262}, {"Fire Red", 283}}) {
        c.cboGame.SetText(game);
        QCOMPARE(c.cboRoute.ListCount(), places);
    }
}
}  // namespace

class LifecycleTest : public QObject {
    Q_OBJECT

private slots:
    void hiddenAndShownAgainKeepsEverything_data() {
        QTest::addColumn<Hiding>("row");
        QTest::newRow("MoveDex") << Hiding{[](Program& p) -> shell::Window& { return p.moveDex; },
                                           MoveDexChoice,
                                           MoveDexShown,
                                           [](TestProgram& p) { ControlsOf(p.moveDex).cmdExit.Click(); },
                                           {},
                                           Click("cmdMoveDex"),
                                           [](TestProgram& p) {
                                               MoveDexControls& c = ControlsOf(p.moveDex);
                                               QCOMPARE(c.cboType.Text(), QString("Grass"));
                                               QCOMPARE(c.cboMoves.Text(), QString("Spore"));
                                               QVERIFY(c.imgType1.Visible() && HasPicture(c.imgType1));
                                           }};
        QTest::newRow("Contest MoveDex") << Hiding{
            [](Program& p) -> shell::Window& { return p.contestMoveDex; },
            ContestChoice,
            ContestShown,
            [](TestProgram& p) { ControlsOf(p.contestMoveDex).cmdExit.Click(); },
            [](TestProgram& p) { QVERIFY(p.navigation.Shown()); },
            [](TestProgram& p) { contesttest::OpenContest(p); },
            [](TestProgram& p) { QCOMPARE(ControlsOf(p.contestMoveDex).cboType.Text(), QString("Beauty")); }};
        QTest::newRow("Move Combos") << Hiding{
            [](Program& p) -> shell::Window& { return p.combos; },
            [](TestProgram& p) { OpenCombos(p).cboStandby.SetText("Sunny Day"); },
            [](TestProgram& p) {
                auto& c = ControlsOf(p.combos);
                return QStringList{c.cboStandby.Text(), c.lblStandby.Text(), c.lblTarget.Text()};
            },
            [](TestProgram& p) { ControlsOf(p.combos).cmdExit.Click(); },
            // the back button leaves the Contest MoveDex alone
            [](TestProgram& p) { QVERIFY(p.contestMoveDex.Shown()); },
            [](TestProgram& p) { ControlsOf(p.contestMoveDex).cmdCombos.Click(); },
            [](TestProgram& p) {
                auto& c = ControlsOf(p.combos);
                QCOMPARE(c.cboStandby.ListCount(), 62);
                QCOMPARE(c.cboStandby.Text(), QString("Sunny Day"));
                QCOMPARE(c.lblStandby.Text(), QString("Sunny Day"));
            }};
        QTest::newRow("Type Calculator") << Hiding{
            [](Program& p) -> shell::Window& { return p.typeCalculator; },
            [](TestProgram& p) { TypeCalculatorChoice(p, "Normal", "Flying"); },
            TypeCalculatorShown,
            [](TestProgram& p) { ControlsOf(p.typeCalculator).cmdExit.Click(); },
            {},
            Click("cmdTypeCalculator"),
            [](TestProgram& p) {
                QCOMPARE(TypeCalculatorShown(p).mid(0, 4), (QStringList{"Normal", "Flying", "Normal", "Flying"}));
            }};
        QTest::newRow("BerryDex") << Hiding{
            [](Program& p) -> shell::Window& { return p.berryDex; },
            BerryDexChoice,
            BerryDexShown,
            [](TestProgram& p) { ControlsOf(p.berryDex).cmdExit.Click(); },
            {},
            Then(Click("cmdNatures"), Click("cmdBerryDex")),
            [](TestProgram& p) {
                QCOMPARE(ControlsOf(p.berryDex).cboBerrys.Text(), QString("#20 Pinap Berry"));
                QCOMPARE(ControlsOf(p.berryDex).lblName.Text(), QString("#20 Pinap Berry"));
            }};
        QTest::newRow("Pokéblock") << Hiding{
            [](Program& p) -> shell::Window& { return p.pokeblock; },
            [](TestProgram& p) {
                ClickNavigation(p, "cmdPokéblock");
                ControlsOf(p.pokeblock).cboBerrys.SetText("#33 Watmel Berry");
                ControlsOf(p.pokeblock).cboBlocks.SetText("Olive");
            },
            PokeblockShown,
            [](TestProgram& p) { ControlsOf(p.pokeblock).cmdExit.Click(); },
            {},
            Click("cmdPokéblock"),
            [](TestProgram& p) { QCOMPARE(ControlsOf(p.pokeblock).cboBerrys.Text(), QString("#33 Watmel Berry")); }};
        QTest::newRow("Natures") << Hiding{
            [](Program& p) -> shell::Window& { return p.natures; },
            NaturesChoice,
            NaturesShown,
            [](TestProgram& p) { ControlsOf(p.natures).cmdExit.Click(); },
            {},
            Click("cmdNatures"),
            [](TestProgram& p) { QCOMPARE(ControlsOf(p.natures).cboNature.Text(), QString("Jolly")); }};
        QTest::newRow("Breeding, by a real click") << Hiding{
            [](Program& p) -> shell::Window& { return p.breeding; },
            BreedingChoice,
            BreedingShown,
            [](TestProgram& p) { QTest::mouseClick(ControlsOf(p.breeding).cmdExit.Widget(), Qt::LeftButton); },
            {},
            Then(Click("cmdTypeCalculator"), Click("cmdBreedingInfo")),
            [](TestProgram& p) {
                QCOMPARE(BreedingShown(p).mid(0, 4),
                         (QStringList{"Group 04", "Group 12", "Colosseum Obtainables",
                                      "Include those which can be bred from traded Colosseum Pokémon"}));
            }};
        QTest::newRow("Breeding Rules, by real clicks") << Hiding{
            [](Program& p) -> shell::Window& { return p.breedingRules; },
            [](TestProgram& p) {
                OpenRules(p);
                QTest::mouseClick(ControlsOf(p.breedingRules).optMoves.Widget(), Qt::LeftButton);
            },
            RulesShown,
            [](TestProgram& p) { QTest::mouseClick(ControlsOf(p.breedingRules).cmdExit.Widget(), Qt::LeftButton); },
            [](TestProgram& p) { QVERIFY(p.breeding.Shown()); },
            [](TestProgram& p) { ControlsOf(p.breeding).cmdBreedingRules.Click(); },
            [](TestProgram& p) {
                QCOMPARE(RulesShown(p), (QStringList{"hidden", "hidden", "shown", "hidden", "-", "chosen", "-"}));
            }};
        QTest::newRow("Routes, Back to navigation")
            << Hiding{[](Program& p) -> shell::Window& { return p.routes; },
                      [](TestProgram& p) { RoutesChoice(p, "Leaf Green", "Route 24"); },
                      RoutesShown,
                      [](TestProgram& p) { ControlsOf(p.routes).cmdExit.Click(); },
                      {},
                      Click("cmdRoutes"),
                      RoutesKept};
        QTest::newRow("Routes, another tool opened")
            << Hiding{[](Program& p) -> shell::Window& { return p.routes; },
                      [](TestProgram& p) { RoutesChoice(p, "Leaf Green", "Route 24"); },
                      RoutesShown,
                      Click("cmdItemdex"),
                      {},
                      Click("cmdRoutes"),
                      RoutesKept};
        QTest::newRow("ItemDex") << Hiding{[](Program& p) -> shell::Window& { return p.itemDex; },
                                           Click("cmdItemdex"),
                                           [](TestProgram&) { return QStringList(); },
                                           [](TestProgram& p) {
                                               QPushButton* back = p.itemDex.Form()->findChild<QPushButton*>("cmdExit");
                                               QCOMPARE(back->text(), QString("Back to navigation"));
                                               back->click();
                                           },
                                           {},
                                           Click("cmdItemdex"),
                                           {}};
    }
    void hiddenAndShownAgainKeepsEverything() {
        QFETCH(Hiding, row);
        TestProgram p;
        RUN_STEP(row.open, p);
        shell::Window& window = row.window(p);
        QVERIFY(window.Shown());
        QWidget* form = window.Form();
        const QStringList shown = row.shown(p);
        RUN_STEP(row.hide, p);
        QVERIFY(window.Created());
        QVERIFY(!window.Shown());
        QCOMPARE(window.Form(), form);
        RUN_STEP(row.whileHidden, p);
        RUN_STEP(row.reopen, p);
        QVERIFY(window.Shown());
        QCOMPARE(window.Form(), form);  // the same controls, shown again
        QCOMPARE(row.shown(p), shown);
        RUN_STEP(row.check, p);
    }

    void titleBarCloseStartsAfresh_data() {
        QTest::addColumn<Closing>("row");
        QTest::newRow("MoveDex") << Closing{
            [](Program& p) -> shell::Window& { return p.moveDex; },
            MoveDexChoice,
            {},
            Click("cmdTypeCalculator"),
            true,
            [](TestProgram& p) {
                MoveDexControls& c = ControlsOf(p.moveDex);
                QCOMPARE(c.cboType.ListCount(), 18);
                QCOMPARE(c.cboType.Text(), AnyValue);
                QCOMPARE(c.cboMoves.ListCount(), 0);
                QCOMPARE(c.lblMove.Text(), QString());
                QVERIFY(!HasPicture(c.imgType1));
                c.cmdFind.Click();  // the Load filled the table afresh, not on top of the old rows
                QCOMPARE(c.cboMoves.ListCount(), 355);
            }};
        QTest::newRow("Contest MoveDex, after hiding")
            << Closing{[](Program& p) -> shell::Window& { return p.contestMoveDex; },
                       [](TestProgram& p) {
                           ContestChoice(p);
                           ControlsOf(p.contestMoveDex).cmdExit.Click();
                           contesttest::OpenContest(p);
                       },
                       {},
                       [](TestProgram& p) { contesttest::OpenContest(p); },
                       false,
                       [](TestProgram& p) {
                           ContestMoveDexControls& c = ControlsOf(p.contestMoveDex);
                           for (shell::ComboBox* list : {&c.cboType, &c.cboAppeal, &c.cboCounter, &c.cboAZ}) {
                               QCOMPARE(list->Text(), AnyValue);
                               QCOMPARE(list->ListIndex(), 0);
                           }
                           QCOMPARE(c.cboType.ListCount(), 6);
                           QCOMPARE(c.cboMoves.ListCount(), 0);
                           contesttest::CompareDetail(contesttest::Shown(c), {"", "", "", "", false});
                           // the table is written once again, not twice
                           QCOMPARE(contesttest::Search(c, AnyValue, AnyValue, AnyValue, AnyValue).size(), 354);
                       }};
        QTest::newRow("Move Combos") << Closing{[](Program& p) -> shell::Window& { return p.combos; },
                                                [](TestProgram& p) { OpenCombos(p).cboStandby.SetText("Taunt"); },
                                                [](TestProgram& p) { QVERIFY(p.contestMoveDex.Shown()); },
                                                [](TestProgram& p) { ControlsOf(p.contestMoveDex).cmdCombos.Click(); },
                                                false,
                                                [](TestProgram& p) {
                                                    auto& c = ControlsOf(p.combos);
                                                    QCOMPARE(c.cboStandby.ListCount(), 62);
                                                    QCOMPARE(c.cboStandby.ListIndex(), -1);
                                                    QCOMPARE(c.lblStandby.Text(), QString());
                                                    QCOMPARE(c.lblTarget.Text(), QString());
                                                }};
        QTest::newRow("Type Calculator, its own button")
            << Closing{[](Program& p) -> shell::Window& { return p.typeCalculator; },
                       [](TestProgram& p) { TypeCalculatorChoice(p, "Steel", "Steel"); },
                       {},
                       Click("cmdTypeCalculator"),
                       false,
                       TypeCalculatorFresh};
        QTest::newRow("Type Calculator, another tool button")
            << Closing{[](Program& p) -> shell::Window& { return p.typeCalculator; },
                       [](TestProgram& p) { TypeCalculatorChoice(p, "Steel", "Steel"); },
                       {},
                       Click("cmdRoutes"),
                       true,
                       TypeCalculatorFresh};
        QTest::newRow("BerryDex") << Closing{[](Program& p) -> shell::Window& { return p.berryDex; },
                                             BerryDexChoice,
                                             {},
                                             Click("cmdTypeCalculator"),
                                             true,
                                             [](TestProgram& p) {
                                                 auto& c = ControlsOf(p.berryDex);
                                                 QCOMPARE(c.cboBerrys.ListCount(), 43);
                                                 QCOMPARE(c.cboBerrys.ListIndex(), -1);
                                                 QCOMPARE(BerryDexShown(p), QStringList(11, QString()));
                                             }};
        QTest::newRow("Natures") << Closing{[](Program& p) -> shell::Window& { return p.natures; },
                                            NaturesChoice,
                                            {},
                                            Click("cmdBerryDex"),
                                            true,
                                            [](TestProgram& p) {
                                                QCOMPARE(ControlsOf(p.natures).cboNature.ListCount(), 25);
                                                QCOMPARE(NaturesShown(p), QStringList(10, QString()));
                                            }};
        QTest::newRow("Breeding") << Closing{
            [](Program& p) -> shell::Window& { return p.breeding; },
            BreedingChoice,
            {},
            Click("cmdRoutes"),
            true,
            [](TestProgram& p) {
                BreedingControls& c = ControlsOf(p.breeding);
                QCOMPARE(c.cboGroups[0].ListIndex(), -1);
                QCOMPARE(c.cboGroups[1].ListIndex(), -1);
                QCOMPARE(c.cboGroups[0].ListCount(), 16);
                QCOMPARE(c.cboGame.ListCount(), 4);
                QCOMPARE(c.cboGame.Text(), QString("All Pokémon"));
                QCOMPARE(c.lstPokemon[0].ListCount(), 0);
                QCOMPARE(c.lstPokemon[1].ListCount(), 0);
                QCOMPARE(c.lblGamePokemon.Text(), QString());
                int listed = 0;  // written again with the same 496 rows: each group lists its own once
                for (const QString& group : ListItems(c.cboGroups[1])) {
                    c.cboGroups[1].SetText(group);
                    listed += c.lstPokemon[1].ListCount();
                }
                QCOMPARE(listed, 496);
                c.cboGroups[0].SetText("Group 15");
                QCOMPARE(ListItems(c.lstPokemon[0]), QStringList{"132 Ditto"});
            }};
        QTest::newRow("Breeding Rules") << Closing{
            [](Program& p) -> shell::Window& { return p.breedingRules; },
            [](TestProgram& p) {
                OpenRules(p);
                ControlsOf(p.breedingRules).optEggMoves.SetValue(true);
            },
            [](TestProgram& p) { QVERIFY(p.breeding.Shown()); },
            [](TestProgram& p) { ControlsOf(p.breeding).cmdBreedingRules.Click(); },
            false,
            [](TestProgram& p) {
                QCOMPARE(RulesShown(p), (QStringList{"shown", "shown", "hidden", "hidden", "-", "-", "-"}));
            }};
        QTest::newRow("Routes, its own tool button")
            << Closing{[](Program& p) -> shell::Window& { return p.routes; },
                       [](TestProgram& p) { RoutesChoice(p, "Pokémon Colosseum", "Realgam Tower"); },
                       {},
                       Click("cmdRoutes"),
                       false,
                       RoutesFresh};
        QTest::newRow("Routes, another tool button")
            << Closing{[](Program& p) -> shell::Window& { return p.routes; },
                       [](TestProgram& p) { RoutesChoice(p, "Pokémon Colosseum", "Realgam Tower"); },
                       {},
                       Click("cmdBerryDex"),
                       true,
                       Then(Click("cmdRoutes"), RoutesFresh)};
        QTest::newRow("Routes, nothing chosen") << Closing{[](Program& p) -> shell::Window& { return p.routes; },
                                                           Click("cmdRoutes"),
                                                           {},
                                                           Click("cmdTypeCalculator"),
                                                           true,
                                                           [](TestProgram& p) { QVERIFY(p.typeCalculator.Shown()); }};
    }
    void titleBarCloseStartsAfresh() {
        QFETCH(Closing, row);
        TestProgram p;
        RUN_STEP(row.open, p);
        shell::Window& window = row.window(p);
        TestProgram::CloseByTitleBar(window);
        QVERIFY(!window.Created());
        QVERIFY(p.navigation.Shown());
        QVERIFY(!p.Ended());
        RUN_STEP(row.closed, p);
        p.loads.clear();
        RUN_STEP(row.reopen, p);
        QCOMPARE(p.loads, QStringList{QString::fromUtf8(window.ClassName())});  // only the closed window loads
        QVERIFY(window.Created());
        QCOMPARE(window.Shown(), !row.reopenedHidden);
        RUN_STEP(row.fresh, p);
    }
};

CORVANTA_TEST_MAIN(LifecycleTest)
#include "tst_Lifecycle.moc"
