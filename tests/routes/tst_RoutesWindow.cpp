/*
 * Drives the routes window through its controls and compares the filled lists with expected texts.
 * Most tests open it from the navigation window of a whole program held in p, which is built anew
 * for every test and data row, so no choice carries over. The path is the same throughout: a game
 * fills the place list, and a place then fills the Pokémon list, so the game has to be set first.
 * Tests on the program's own tables pin real counts and entries, while the fixture tests build a
 * separate window on a few small rows made to be nearly alike.
 */
#include <QComboBox>
#include <QSet>
#include <QTest>
#include <iterator>
#include <memory>

#include "RoutesFixture.h"
#include "routes/frmRoutes.h"
#include "shell/Application.h"
#include "support/Controls.h"
#include "support/Fixture.h"
#include "support/TestMain.h"

namespace {
// Moves the choice of a drop-down list one item down by the keyboard, as the user does.
void ChooseNextByKey(shell::ComboBox& box) { QTest::keyClick(box.Widget(), Qt::Key_Down); }

// Places that equal each other, or differ by a letter, by case or by a trailing space.
const char* const FixtureRoutes[] = {
    "Lake (Surf)@RSE", "Lake (Surf)@RSE", "Lakee (Surf)@RSE", "lake (surf)@RSE", "Cove@E", "Tower@PC",
};
// Number, name, place, then six flags in which 0 lists the Pokémon and -1 leaves it out. The first
// three flags stand for Ruby, Sapphire and Emerald and the sixth for Pokémon Colosseum; the fourth
// and fifth are -1 in every row here. Goldeen's 0@0@0 puts it in the Lake for three games,
// Psyduck's single 0 only for Ruby. Tentacool's place ends in a space, so no Lake (Surf) list may
// show it.
const char* const FixtureEncounters[] = {
    "118@Goldeen@Lake (Surf)@0@0@0@-1@-1@-1",    "054@Psyduck@Lake (Surf)@0@-1@-1@-1@-1@-1",
    "054@Psyduck@Lake (Surf)@0@-1@-1@-1@-1@-1",  "079@Slowpoke@Lake (Surf)@-1@0@-1@-1@-1@-1",
    "060@Poliwag@Lakee (Surf)@0@0@0@-1@-1@-1",   "129@Magikarp@lake (surf)@0@0@0@-1@-1@-1",
    "072@Tentacool@Lake (Surf) @0@0@0@-1@-1@-1", "010@Caterpie@Cove@-1@-1@0@-1@-1@-1",
    "359@Absol@Tower@-1@-1@-1@-1@-1@0",
};
// Pairs the two tables for the frmRoutes constructor. The suffix after a place picks its games:
// RSE places show under Ruby and Emerald, E under Emerald but not Ruby, PC under Pokémon
// Colosseum.
const RouteRows Fixture{FixtureRoutes, FixtureEncounters};
}  // namespace

// Qt Test calls the private slots by name and feeds each test from the slot with the same name
// plus _data, so the two must be renamed together.
class RoutesWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> p;

    // Goes through the navigation button, so each test that calls it also checks that way into the
    // window. The returned controls belong to p's window and must not be used after cleanup().
    RoutesControls& Open() {
        ControlsOf(p->navigation).cmdRoutes.Click();
        return ControlsOf(p->routes);
    }
    // Sets the game before the place, because a change of game refills the place list and drops
    // the choice in it. An empty place leaves the window with a game chosen and no place.
    RoutesControls& Choose(const QString& game, const QString& place = {}) {
        RoutesControls& c = Open();
        c.cboGame.SetText(game);
        if (!place.isEmpty()) c.cboRoute.SetText(place);
        return c;
    }

private slots:
    // Runs before each test and again before each data row, so a row can't pass on what an earlier
    // row left in the lists.
    void init() {
        p = std::make_unique<TestProgram>();
        p->navigation.Show();
    }
    // Runs after a failed check too, so the next row starts from a new program either way.
    void cleanup() { p.reset(); }

    void freshAfterLoad() {
        RoutesControls& c = Open();
        QVERIFY(p->routes.Shown());
        QCOMPARE(CaptionOf(p->routes), QString("Pokémon By Route"));
        ExpectFresh(c);
        QCOMPARE(c.lblExplain.Text(), QString("Find a pokémon located in a route you select!"));
        QCOMPARE(CaptionOf(c.cmdReset), QString("Reset"));
        QCOMPARE(CaptionOf(c.cmdExit), QString("Back to navigation"));
    }

    void placeList_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("entries");
        // Counted apart from the entries so that a doubled place shows up as the difference
        // between the two numbers.
        QTest::addColumn<int>("distinct");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("notListed");
        QTest::newRow("Ruby") << "Ruby" << 248 << 248 << "Victory Road (1F)"
                              << "Mirage Tower (4F)";
        QTest::newRow("Sapphire") << "Sapphire" << 248 << 248 << "Cave Of Origin (Entrance)"
                                  << "Altering Cave";
        QTest::newRow("Emerald") << "Emerald" << 262 << 262 << "Mirage Tower (4F)"
                                 << "Route 24";
        // One place stands twice in this game's list, hence 283 entries but 282 different texts;
        // doubledPlace() names it.
        QTest::newRow("Fire Red") << "Fire Red" << 283 << 282 << "Victory Road (1F)"
                                  << "Route 101";
        QTest::newRow("Leaf Green") << "Leaf Green" << 283 << 282 << "Altering Cave"
                                    << "Agate Village";
        QTest::newRow("Pokémon Colosseum") << "Pokémon Colosseum" << 11 << 11 << "Agate Village"
                                           << "Altering Cave";
    }
    void placeList() {
        QFETCH(QString, game);
        QFETCH(int, entries);
        QFETCH(int, distinct);
        QFETCH(QString, listed);
        QFETCH(QString, notListed);
        RoutesControls& c = Choose(game);
        const QStringList places = ListItems(c.cboRoute);
        QCOMPARE(places.size(), entries);
        QCOMPARE(QSet<QString>(places.begin(), places.end()).size(), distinct);
        QVERIFY(places.contains(listed));
        QVERIFY(!places.contains(notListed));
        // Compares neighbours without regard to case. Equal neighbours are allowed, since the
        // doubled place gives a comparison of 0.
        for (int i = 1; i < places.size(); ++i)
            QVERIFY2(places[i - 1].compare(places[i], Qt::CaseInsensitive) <= 0, qPrintable(places[i]));
        QCOMPARE(c.cboGame.Text(), game);
        // Filling the place list must not choose a place by itself, and without a place the
        // Pokémon list stays empty.
        QCOMPARE(c.cboRoute.ListIndex(), -1);
        QCOMPARE(c.lstPokemon.ListCount(), 0);
    }

    void emeraldPlacesGoOnRuby() {
        RoutesControls& c = Choose("Emerald");
        const QStringList onlyEmerald{"Altering Cave",
                                      "Aqua Hideout (Poké Ball)",
                                      "Desert Underpass",
                                      "Sootopolis City (Surf)",
                                      "Mirage Tower (Ground Floor)",
                                      "Mirage Tower (4F)",
                                      "Safari Zone (New Area South) (Old Rod)",
                                      "Magma Hideout (Room 1 - 8)"};
        for (const QString& place : onlyEmerald) QVERIFY2(ListItems(c.cboRoute).contains(place), qPrintable(place));
        // The new game's places have to replace the old ones. If they were added instead, the
        // count would be 262 + 248 and Emerald's places would still be found.
        c.cboGame.SetText("Ruby");
        QCOMPARE(c.cboRoute.ListCount(), 248);
        for (const QString& place : onlyEmerald) QVERIFY2(!ListItems(c.cboRoute).contains(place), qPrintable(place));
    }

    // The doubled place stands twice, side by side, and both entries list the same Pokémon.
    void doubledPlace_data() {
        QTest::addColumn<QString>("game");
        QTest::newRow("Fire Red") << "Fire Red";
        QTest::newRow("Leaf Green") << "Leaf Green";
    }
    void doubledPlace() {
        QFETCH(QString, game);
        const QString place = "Cerulean Cave (1F) (Good Rod)";
        RoutesControls& c = Choose(game, place);
        // SetText() takes the first of two equal texts: had it taken the second, the entry after
        // it would be another place and the next check would fail.
        const int first = c.cboRoute.ListIndex();
        QCOMPARE(c.cboRoute.List(first + 1), place);
        QCOMPARE(ListItems(c.cboRoute).count(place), 2);
        const QStringList entries{"060 - Poliwag", "118 - Goldeen", "129 - Magikarp"};
        QCOMPARE(ListItems(c.lstPokemon), entries);
        // Choosing by text would land on the first entry again, so the second can only be reached
        // by moving the choice.
        ChooseNextByKey(c.cboRoute);
        QCOMPARE(c.cboRoute.ListIndex(), first + 1);
        // Three entries again, not six, shows that the second choice emptied the list before
        // filling it.
        QCOMPARE(ListItems(c.lstPokemon), entries);
    }

    // clang-format off
    void entries_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("entries");
        // What both games share on this route. Each row appends its own two, giving seven entries,
        // the count that gameAfterPlace() relies on.
        const QStringList route24{"010 - Caterpie", "011 - Metapod", "013 - Weedle", "014 - Kakuna", "016 - Pidgey"};
        const QStringList victoryRoad{"041 - Zubat", "042 - Golbat", "066 - Machop", "067 - Machoke",
                                      "074 - Geodude", "095 - Onix", "105 - Marowak"};
        QTest::newRow("Route 24, Fire Red") << "Fire Red" << "Route 24"
                                            << route24 + QStringList{"043 - Oddish", "063 - Abra"};
        QTest::newRow("Route 24, Leaf Green") << "Leaf Green" << "Route 24"
                                              << route24 + QStringList{"063 - Abra", "069 - Bellsprout"};
        // The game's own Pokémon goes in front here because the lists run by number, and 024 comes
        // before 041.
        QTest::newRow("Victory Road (1F), Fire Red") << "Fire Red" << "Victory Road (1F)"
                                                     << QStringList{"024 - Arbok"} + victoryRoad;
        QTest::newRow("Victory Road (1F), Leaf Green") << "Leaf Green" << "Victory Road (1F)"
                                                       << QStringList{"028 - Sandslash"} + victoryRoad;
        QTest::newRow("Victory Road (1F), Ruby")
            << "Ruby" << "Victory Road (1F)"
            << QStringList{"041 - Zubat", "042 - Golbat", "293 - Whismur", "294 - Loudred",
                           "296 - Makuhita", "297 - Hariyama", "304 - Aron", "305 - Lairon"};
        QTest::newRow("Altering Cave, Emerald") << "Emerald" << "Altering Cave" << QStringList{"041 - Zubat"};
        QTest::newRow("Altering Cave, Leaf Green") << "Leaf Green" << "Altering Cave" << QStringList{"041 - Zubat"};
        QTest::newRow("Altering Cave, Fire Red") << "Fire Red" << "Altering Cave" << QStringList{"041 - Zubat"};
        QTest::newRow("Emerald place") << "Emerald" << "Mirage Tower (4F)"
                                       << QStringList{"027 - Sandshrew", "328 - Trapinch"};
        QTest::newRow("Mirage Tower's one table, ground floor")
            << "Emerald" << "Mirage Tower (Ground Floor)" << QStringList{"027 - Sandshrew", "328 - Trapinch"};
        // Icefall Cave's back cave has no text of its own; its water is filed under the cave's water texts.
        QTest::newRow("Icefall Cave back cave, Surf, Fire Red")
            << "Fire Red" << "Four Island Icefall Cave (1F) (Surf)"
            << QStringList{"072 - Tentacool", "073 - Tentacruel", "131 - Lapras"};
        QTest::newRow("Icefall Cave back cave, Surf, Leaf Green")
            << "Leaf Green" << "Four Island Icefall Cave (1F) (Surf)"
            << QStringList{"072 - Tentacool", "073 - Tentacruel", "131 - Lapras"};
        QTest::newRow("Icefall Cave back cave, Old Rod") << "Leaf Green" << "Four Island Icefall Cave (B1F) (Old Rod)"
                                                         << QStringList{"129 - Magikarp"};
        QTest::newRow("Icefall Cave back cave, Good Rod, 1F")
            << "Fire Red" << "Four Island Icefall Cave (1F) (Good Rod)" << QStringList{"116 - Horsea", "129 - Magikarp"};
        QTest::newRow("Icefall Cave back cave, Good Rod, B1F")
            << "Leaf Green" << "Four Island Icefall Cave (B1F) (Good Rod)" << QStringList{"098 - Krabby", "129 - Magikarp"};
        QTest::newRow("Icefall Cave back cave, Super Rod, Fire Red")
            << "Fire Red" << "Four Island Icefall Cave (1F) (Super Rod)"
            << QStringList{"054 - Psyduck", "090 - Shellder", "116 - Horsea", "117 - Seadra", "130 - Gyarados"};
        QTest::newRow("Icefall Cave back cave, Super Rod, Leaf Green")
            << "Leaf Green" << "Four Island Icefall Cave (1F) (Super Rod)"
            << QStringList{"079 - Slowpoke", "098 - Krabby", "099 - Kingler", "120 - Staryu", "130 - Gyarados"};
        // The plain tables give each Pokémon one line here; the fixture rows show that equal
        // records would both be listed.
        QTest::newRow("each Pokémon once") << "Emerald" << "Safari Zone (New Area South) (Old Rod)"
                                           << QStringList{"118 - Goldeen", "129 - Magikarp"};
        QTest::newRow("one game of two") << "Fire Red" << "Four Island (Surf)"
                                         << QStringList{"054 - Psyduck", "194 - Wooper"};
        QTest::newRow("Colosseum") << "Pokémon Colosseum" << "Realgam Tower"
                                   << QStringList{"192 - Sunflora", "214 - Heracross", "225 - Delibird",
                                                  "227 - Skarmory", "229 - Houndoom", "241 - Miltank",
                                                  "248 - Tyranitar", "357 - Tropius", "359 - Absol",
                                                  "376 - Metagross"};
        QTest::newRow("Emerald fishes Wailmer where Ruby does")
            << "Emerald" << "Slateport City (Super Rod)" << QStringList{"320 - Wailmer"};
        // Only the whole text of a place counts. Four Island (Surf) lists two Pokémon in Fire Red,
        // yet Four Island alone lists none in either game.
        QTest::newRow("nothing, Leaf Green") << "Leaf Green" << "Four Island" << QStringList{};
        QTest::newRow("water only, Fire Red") << "Fire Red" << "Four Island" << QStringList{};
        QTest::newRow("nothing, Fire Red") << "Fire Red" << "Cerulean Cave (B2F)" << QStringList{};
        // Odd spellings are places of their own and have no encounters under that exact text; they
        // must not borrow those of the well-spelt place.
        QTest::newRow("misspelt text") << "Fire Red" << "Ceruelan Cave (1F) (Good Rod)" << QStringList{};
        QTest::newRow("unfinished text") << "Leaf Green" << "Cerulean Cave (B1F) (Good Rod" << QStringList{};
    }
    // clang-format on
    void entries() {
        QFETCH(QString, game);
        QFETCH(QString, place);
        QFETCH(QStringList, entries);
        RoutesControls& c = Choose(game, place);
        // Needed for the rows that expect nothing: if the place had not been chosen, the Pokémon
        // list would be empty as well and the row would pass for the wrong reason.
        QCOMPARE(c.cboRoute.Text(), place);
        QCOMPARE(ListItems(c.lstPokemon), entries);
    }

    // Route 24 exists in both games, but the choice still has to go when the game changes, or the
    // list would show Fire Red's Pokémon under Leaf Green.
    void gameAfterPlace() {
        RoutesControls& c = Choose("Fire Red", "Route 24");
        QCOMPARE(c.lstPokemon.ListCount(), 7);
        c.cboGame.SetText("Leaf Green");
        QCOMPARE(c.cboRoute.ListIndex(), -1);
        QCOMPARE(c.cboRoute.ListCount(), 283);
        QCOMPARE(c.lstPokemon.ListCount(), 0);
    }

    // Three depths of use: nothing chosen, a game only, and a game with a place. An empty game
    // makes the test open the window without choosing.
    void reset_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("place");
        QTest::newRow("fresh") << ""
                               << "";
        QTest::newRow("game chosen") << "Emerald"
                                     << "";
        QTest::newRow("place chosen") << "Ruby"
                                      << "Route 101";
    }
    void reset() {
        QFETCH(QString, game);
        QFETCH(QString, place);
        RoutesControls& c = game.isEmpty() ? Open() : Choose(game, place);
        c.cmdReset.Click();
        ExpectFresh(c);
        // Choosing a game after the reset shows that the window still answers, not merely that it
        // looks fresh.
        c.cboGame.SetText("Sapphire");
        QCOMPARE(c.cboRoute.ListCount(), 248);
    }

    // Should the place handler run with no game chosen, it only empties the list.
    void placeWithoutGame() {
        // Starts from a filled list, so that an empty one afterwards proves the handler cleared
        // it.
        RoutesControls& c = Choose("Fire Red", "Route 24");
        c.cboGame.Clear();
        // Called directly, so the check doesn't depend on whether clearing the game raises an
        // event for the place list.
        p->routes.cboRoute_Click();
        QCOMPARE(c.lstPokemon.ListCount(), 0);
    }

    // Repeats the main path with key and mouse events on the widgets, in place of SetText() and
    // Click(), to show that the widgets are really wired to the handlers.
    void realEvents() {
        RoutesControls& c = Open();
        QTest::keyClick(c.cboGame.Widget(), Qt::Key_Down);  // the first game
        QCOMPARE(c.cboGame.Text(), QString("Emerald"));
        QCOMPARE(c.cboRoute.ListCount(), 262);
        // End goes to the last entry, which the sorted list makes Victory Road (Surf).
        QTest::keyClick(c.cboRoute.Widget(), Qt::Key_End);
        QCOMPARE(c.cboRoute.Text(), QString("Victory Road (Surf)"));
        QVERIFY(c.lstPokemon.ListCount() > 0);
        QTest::mouseClick(c.cmdReset.Widget(), Qt::LeftButton);
        ExpectFresh(c);
        QTest::mouseClick(c.cmdExit.Widget(), Qt::LeftButton);
        QVERIFY(!p->routes.Shown());
    }

    // The label takes no focus, so Tab runs through the other five; the focus starts in cboGame.
    void tabOrder() {
        RoutesControls& c = Open();
        QWidget* form = p->routes.Form();
        QCOMPARE(form->focusWidget(), c.cboGame.Widget());
        // Asks for six names where there are five stops, so the sixth must be cboGame again and
        // the circle is seen to close.
        QCOMPARE(TabOrder(c.cboGame.Widget(), 6),
                 (QStringList{"cboGame", "cboRoute", "cmdReset", "cmdExit", "lstPokémon", "cboGame"}));
    }

    void fixturePlaces() {
        frmRoutes routes(Fixture);
        routes.Show();
        RoutesControls& c = *routes.controls();
        c.cboGame.SetText("Ruby");
        // Sorting ignores case, so lake (surf) stands beside the two equal entries and before
        // Lakee, as a space sorts before the letter e. The outer parentheses keep the commas in
        // the braces from splitting the macro's arguments.
        QCOMPARE(ListItems(c.cboRoute), (QStringList{"Lake (Surf)", "Lake (Surf)", "lake (surf)", "Lakee (Surf)"}));
        c.cboGame.SetText("Emerald");
        QCOMPARE(ListItems(c.cboRoute),
                 (QStringList{"Cove", "Lake (Surf)", "Lake (Surf)", "lake (surf)", "Lakee (Surf)"}));
        c.cboGame.SetText("Pokémon Colosseum");
        QCOMPARE(ListItems(c.cboRoute), QStringList{"Tower"});
        // This window is a local and not part of p, so cleanup() doesn't reach it and the test has
        // to take it down itself.
        routes.Unload();
        TestProgram::FlushDeletes();
    }

    // clang-format off
    void fixtureEntries_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("place");
        // True moves one entry down from the first match, to the twin of the doubled place.
        QTest::addColumn<bool>("secondEntry");
        QTest::addColumn<QStringList>("entries");
        // Goldeen comes first in the fixture but last here, because the list is ordered by number.
        // Psyduck appears twice since its record does.
        const QStringList lake{"054 - Psyduck", "054 - Psyduck", "118 - Goldeen"};
        QTest::newRow("equal records both listed") << "Ruby" << "Lake (Surf)" << false << lake;
        QTest::newRow("the doubled place's other entry") << "Ruby" << "Lake (Surf)" << true << lake;
        // Psyduck's second flag is -1 and Slowpoke's is 0, so Sapphire swaps one for the other
        // while Goldeen stays.
        QTest::newRow("another game's flags") << "Sapphire" << "Lake (Surf)" << false
                                              << QStringList{"079 - Slowpoke", "118 - Goldeen"};
        QTest::newRow("text a letter longer") << "Ruby" << "Lakee (Surf)" << false << QStringList{"060 - Poliwag"};
        // Sorting ignores case but matching does not: this place gets Magikarp alone, and none of
        // the Lake (Surf) records.
        QTest::newRow("text in other case") << "Sapphire" << "lake (surf)" << false << QStringList{"129 - Magikarp"};
        QTest::newRow("Emerald's own place") << "Emerald" << "Cove" << false << QStringList{"010 - Caterpie"};
        QTest::newRow("shared place, Emerald's flag") << "Emerald" << "Lake (Surf)" << false
                                                      << QStringList{"118 - Goldeen"};
        QTest::newRow("Colosseum") << "Pokémon Colosseum" << "Tower" << false << QStringList{"359 - Absol"};
    }
    // clang-format on
    void fixtureEntries() {
        QFETCH(QString, game);
        QFETCH(QString, place);
        QFETCH(bool, secondEntry);
        QFETCH(QStringList, entries);
        frmRoutes routes(Fixture);
        routes.Show();
        RoutesControls& c = *routes.controls();
        c.cboGame.SetText(game);
        c.cboRoute.SetText(place);
        if (secondEntry) {
            const int first = c.cboRoute.ListIndex();
            ChooseNextByKey(c.cboRoute);
            // Confirms that the key moved the choice. Without it the row would check the first
            // entry twice, as both give the same list.
            QCOMPARE(c.cboRoute.ListIndex(), first + 1);
            QCOMPARE(c.cboRoute.Text(), place);
        }
        QCOMPARE(ListItems(c.lstPokemon), entries);
        routes.Unload();
        TestProgram::FlushDeletes();
    }

    // Saves the window with its lists filled, in a folder below the one where tst_Pictures.cpp
    // puts its pictures of every window.
    void picture() {
        Choose("Fire Red", "Route 24");
        QVERIFY(RenderToPng(p->routes, App::Path() + "/window-pictures/chosen"));
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
CORVANTA_TEST_MAIN(RoutesWindowTest)
#include "tst_RoutesWindow.moc"
