#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/ControlTable.h"
#include "support/Controls.h"
#include "support/Fixture.h"
#include "support/TestMain.h"

namespace {
const QString RSE = "Ruby/Sapphire/Emerald";
const QString FRLG = "Fire Red/Leaf Green";
const QString Colosseum = "Pokémon Colosseum";

// The ItemDex as the navigation window opens it.
struct Opened {
    TestProgram p;
    Opened() {
        p.navigation.Show();
        p.navigation.controls()->cmdItemdex.Click();
    }
    ItemDexControls& c() { return ControlsOf(p.itemDex); }
    QStringList shown() { return {c().lblDescription.Text(), c().lblLocation.Text(), c().lblPrice.Text()}; }
    // Chooses an entry by its place in the list, as the user does; equal texts stand apart.
    void chooseItem(int index) {
        auto* box = static_cast<QComboBox*>(c().cboItems.Widget());
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    void show(const QString& game, const QString& type, const QString& entry) {
        if (!game.isEmpty()) c().cboGame.SetText(game);
        c().cboType.SetText(type);
        c().cboItems.SetText(entry);
    }
};

}  // namespace

class ItemDexTest : public QObject {
    Q_OBJECT

private slots:
    void design_data() {
        AddControlColumn();
        // Places in twips. A label shows its text as it is; a drop-down list is never typed in.
        const auto row = [](const char* name, const char* caption, QRect twips, double points, bool border) {
            ControlRow control{.name = name,
                               .place = PixelRect(twips.x(), twips.y(), twips.width(), twips.height()),
                               .caption = QString::fromUtf8(caption),
                               .font = Verdana{points, true},
                               .border = border};
            const QByteArray kind = QByteArray(name).left(3);
            if (kind == "cbo") control.editable = false;
            if (kind == "lbl" || kind == "Lab") control.plainText = true;
            AddControlRow(control);
        };
        row("Label1", "1. Select Game", QRect(120, 120, 2775, 375), 9.75, false);
        row("cboGame", "", QRect(120, 600, 2775, 360), 9.75, false);
        row("Label2", "2. Select Item Type", QRect(120, 1140, 2775, 375), 9.75, false);
        row("cboType", "", QRect(120, 1620, 2775, 360), 9.75, false);
        row("Label3", "3. Select Item", QRect(120, 2160, 2775, 375), 9.75, false);
        row("cboItems", "", QRect(120, 2640, 4215, 360), 9.75, false);
        row("lblDescription1", "Description", QRect(3000, 240, 1335, 375), 9.75, true);
        row("lblDescription", "", QRect(4440, 240, 4815, 735), 8.25, true);
        row("lblLocation1", "Location", QRect(3000, 1200, 1335, 375), 9.75, true);
        row("lblLocation", "", QRect(4440, 1200, 4815, 735), 8.25, true);
        row("lblPrice1", "Price", QRect(3000, 2160, 1335, 375), 9.75, true);
        row("lblPrice", "", QRect(4440, 2160, 3135, 615), 8.25, true);
        row("cmdExit", "Back to navigation", QRect(7800, 2160, 1335, 615), 9.75, false);
    }
    void design() {
        QFETCH(ControlRow, control);
        Opened o;
        CheckControl(o.p.itemDex.Form(), control);
    }

    void windowAndLoad() {
        Opened o;
        QWidget* form = o.p.itemDex.Form();
        QCOMPARE(form->windowTitle(), QString("ItemDex"));
        QCOMPARE(form->size(), QSize(shell::Pixels(9420), shell::Pixels(3285)));
        QVERIFY(form->windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(ListItems(o.c().cboGame), QStringList({RSE, FRLG, Colosseum}));
        QCOMPARE(ListItems(o.c().cboType),
                 QStringList({"Balls", "Exchange Items", "Health Items", "Helpful Items", "Hold Items", "Key", "Mail",
                              "Skill Increasing Items", "TMs and HMs"}));
        QCOMPARE(o.c().cboGame.ListIndex(), -1);
        QCOMPARE(o.c().cboType.ListIndex(), -1);
        QCOMPARE(o.c().cboItems.ListCount(), 0);
        QCOMPARE(o.shown(), QStringList({"", "", ""}));
        QCOMPARE(o.p.itemDex.GameField, qint16(0));
    }

    void focusOrder() {
        Opened o;
        QWidget* w = o.c().cboGame.Widget();
        QCOMPARE(o.p.itemDex.Form()->focusWidget(), w);
        QCOMPARE(TabOrder(w, 4), QStringList({"cboGame", "cboType", "cboItems", "cmdExit"}));
    }

    // clang-format off
    void entriesPerType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("beforeLast");
        QTest::newRow("Balls") << "Balls" << 12 << "Dive Ball" << "Nest Ball" << "Ultra Ball";
        QTest::newRow("Exchange Items") << "Exchange Items" << 9 << "Big Mushroom" << "Yellow Shard" << "Tiny Mushroom";
        QTest::newRow("Health Items") << "Health Items" << 35 << "Antidote" << "Sacred Ash" << "MooMoo Milk";
        QTest::newRow("Helpful Items") << "Helpful Items" << 8 << "Black Flute" << "White Flute" << "Super Repel";
        QTest::newRow("Hold Items") << "Hold Items" << 52 << "Amulet Coin" << "Yellow Scarf" << "White Herb";
        QTest::newRow("Key") << "Key" << 90 << "Berry Pouch" << "Magma Emblem" << "Storage Key";
        QTest::newRow("Mail") << "Mail" << 12 << "Bead Mail" << "Wood Mail" << "Wave Mail";
        QTest::newRow("Skill Increasing Items") << "Skill Increasing Items" << 22 << "Calcium" << "Zinc" << "X Speed";
        QTest::newRow("TMs and HMs") << "TMs and HMs" << 58 << "TM 1 - Focus Punch" << "HM 8 - Dive" << "HM 7 - Waterfall";
    }
    // clang-format on
    void entriesPerType() {
        QFETCH(QString, type);
        Opened o;
        o.c().cboType.SetText(type);
        const QStringList entries = ListItems(o.c().cboItems);
        QTEST(int(entries.size()), "count");
        QTEST(entries.first(), "first");
        QTEST(entries.last(), "last");
        QTEST(entries[entries.size() - 2], "beforeLast");
        QCOMPARE(o.c().cboItems.ListIndex(), -1);
        QCOMPARE(o.p.itemDex.ItemKind.isEmpty(), false);
        QVERIFY(!entries.contains("Nugget"));  // the "Sell" rows stand under no type
        // the first and the last entry lead back to their rows
        for (int index : {0, int(entries.size()) - 1}) {
            o.chooseItem(index);
            QVERIFY2(!o.c().lblDescription.Text().isEmpty(), qPrintable(entries[index]));
        }
    }

    // Each entry shows the last row with its name.
    void shownItem_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("TM 13, Ruby/Sapphire/Emerald")
            << RSE << "TMs and HMs" << 12 << "TM 13 - Ice Beam"
            << QStringList{"Ice Beam", "Game Corner / Abandoned Ship", "4000 Coins"};
        const QStringList cardKey{"Used to Enter Right Side of Lab", "-", "-"};
        for (int index : {3, 34}) {
            for (auto [game, place] : {std::pair{RSE, "-"}, {FRLG, "-"}, {Colosseum, "Laboratory"}})
                QTest::addRow("Card Key entry %d, %s", index + 1, qPrintable(game))
                    << game << "Key" << index << "Card Key"
                    << QStringList{"Used to Enter Right Side of Lab", place, "-"};
        }
        for (int index : {20, 33}) {
            for (auto [game, place] :
                 {std::pair{RSE, "Held Item (Milktank) Safari Zone(E)"}, {FRLG, "-"}, {Colosseum, "-"}})
                QTest::addRow("MooMoo Milk entry %d, %s", index + 1, qPrintable(game))
                    << game << "Health Items" << index << "MooMoo Milk" << QStringList{"Restores 100HP", place, "-"};
        }
        QTest::newRow("Heart Scale, empty price")
            << RSE << "Exchange Items" << 3 << "Heart Scale"
            << QStringList{"Trade to reclaim a move from Move Tutor in RSE Fallarbor Town",
                           "Route 124(RS) / Route 126(RS) / Wild Luvdisc", ""};
        QTest::newRow("Revival Herb, ampersand")
            << FRLG << "Health Items" << 24 << "Revival Herb"
            << QStringList{"Revives a Pokémon & restores all HP, but tastes bitter", "Cerulean City",
                           "2800 / 300 Berry Powder"};
        QTest::newRow("Antidote, Colosseum") << Colosseum << "Health Items" << 0 << "Antidote"
                                             << QStringList{"Cures a Pokémon's Poison condition", "PokéMarts", "100"};
        QTest::newRow("a place of \"-\" stays \"-\"")
            << FRLG << "Key" << 89 << "Magma Emblem" << QStringList{"Opens the way into the Magma Hideout", "-", "-"};
        QTest::newRow("row 302") << RSE << "Health Items" << 34 << "Sacred Ash"
                                 << QStringList{"Revives every fainted Pokémon in the party with all HP",
                                                "Navel Rock(E)", "-"};
    }
    void shownItem() {
        QFETCH(QString, game);
        QFETCH(QString, type);
        QFETCH(int, index);
        Opened o;
        o.c().cboGame.SetText(game);
        o.c().cboType.SetText(type);
        QTEST(o.c().cboItems.List(index), "entry");
        o.chooseItem(index);
        QTEST(o.shown(), "shown");
    }

    void aGameChoiceChangesOnlyTheLocation() {
        Opened o;
        o.show(Colosseum, "Health Items", "Antidote");
        QCOMPARE(o.shown(), QStringList({"Cures a Pokémon's Poison condition", "PokéMarts", "100"}));
        o.c().cboGame.SetText(FRLG);
        QCOMPARE(o.shown(),
                 QStringList({"Cures a Pokémon's Poison condition", "PokéMarts/Viridian Forest/Mt. Moon", "100"}));
        QCOMPARE(o.p.itemDex.GameField, qint16(3));
    }

    void aGameAloneShowsNothing() {
        Opened o;
        o.c().cboGame.SetText(RSE);
        QCOMPARE(o.shown(), QStringList({"", "", ""}));
        QCOMPARE(o.p.itemDex.GameField, qint16(0));  // read at the next item
        o.show({}, "Balls", "Master Ball");
        QCOMPARE(o.c().lblLocation.Text(), QString("Aqua Hideout / Magma Hideout(RS)"));
    }

    void aNewTypeKeepsTheShownItem() {
        Opened o;
        o.show(Colosseum, "Health Items", "Antidote");
        const QStringList antidote = o.shown();
        o.c().cboType.SetText("Balls");
        QCOMPARE(o.c().cboItems.ListCount(), 12);
        QCOMPARE(o.c().cboItems.ListIndex(), -1);
        QCOMPARE(o.shown(), antidote);
        // no item is chosen now, so a game changes nothing that is shown, but is read
        o.c().cboGame.SetText(FRLG);
        QCOMPARE(o.shown(), antidote);
        QCOMPARE(o.p.itemDex.GameField, qint16(3));
        o.c().cboItems.SetText("Master Ball");
        QCOMPARE(o.shown(), QStringList({"Catches any wild Pokémon without fail", "Silph Co.", "-"}));
    }

    // With no game shown the Location stays empty, whatever GameField holds.
    void noGameShownLeavesTheLocationEmpty_data() {
        QTest::addColumn<QString>("earlierGame");
        QTest::addColumn<int>("gameField");
        QTest::newRow("no game read yet") << QString() << 0;
        QTest::newRow("a game from before a title-bar close") << RSE << 4;
    }
    void noGameShownLeavesTheLocationEmpty() {
        QFETCH(QString, earlierGame);
        Opened o;
        if (!earlierGame.isEmpty()) {
            o.show(earlierGame, "Health Items", "Antidote");
            TestProgram::CloseByTitleBar(o.p.itemDex);
            o.p.navigation.controls()->cmdItemdex.Click();
            QCOMPARE(o.c().cboGame.ListIndex(), -1);
            QCOMPARE(o.shown(), QStringList({"", "", ""}));
        }
        o.show({}, "Health Items", "Antidote");
        QTEST(int(o.p.itemDex.GameField), "gameField");
        QCOMPARE(o.shown(), QStringList({"Cures a Pokémon's Poison condition", "", "100"}));
        o.c().cboGame.SetText(Colosseum);
        QCOMPARE(o.shown(), QStringList({"Cures a Pokémon's Poison condition", "PokéMarts", "100"}));
    }

    void kindAndGameFieldSurviveATitleBarClose() {
        Opened o;
        o.show(FRLG, "Mail", "Fab Mail");
        TestProgram::CloseByTitleBar(o.p.itemDex);
        o.p.navigation.controls()->cmdItemdex.Click();
        QCOMPARE(o.p.itemDex.ItemKind, QString("Mail"));
        QCOMPARE(o.p.itemDex.GameField, qint16(3));
        QCOMPARE(o.c().cboItems.ListCount(), 0);
    }

    // A new Load writes the table afresh, not on top of the rows of the earlier one.
    void tableWrittenAgainByANewLoad() {
        Opened o;
        o.show(RSE, "Exchange Items", "Green Shard");
        const QStringList before = o.shown();
        TestProgram::CloseByTitleBar(o.p.itemDex);
        o.p.navigation.controls()->cmdItemdex.Click();
        o.show(RSE, "Exchange Items", "Green Shard");
        QCOMPARE(o.c().cboItems.ListCount(), 9);
        QCOMPARE(o.shown(), before);
    }

    // Through real events: keyboard choices in the lists and a mouse click on the button.
    void realEvents() {
        Opened o;
        QWidget* form = o.p.itemDex.Form();
        form->activateWindow();
        QTest::keyClick(o.c().cboGame.Widget(), Qt::Key_Down);  // Ruby/Sapphire/Emerald
        QTest::keyClick(o.c().cboType.Widget(), Qt::Key_End);   // TMs and HMs
        QCOMPARE(o.c().cboItems.ListCount(), 58);
        QTest::keyClick(o.c().cboItems.Widget(), Qt::Key_Down);
        QCOMPARE(o.shown(), QStringList({"Focus Punch", "Route 115", "-"}));
        QTest::mouseClick(form->findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
        QVERIFY(!o.p.itemDex.Shown());
        QVERIFY(o.p.itemDex.Created());
        o.p.navigation.controls()->cmdItemdex.Click();
        QCOMPARE(o.shown(), QStringList({"Focus Punch", "Route 115", "-"}));
    }
};

CORVANTA_TEST_MAIN(ItemDexTest)
#include "tst_ItemDex.moc"
