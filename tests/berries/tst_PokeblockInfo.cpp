#include <QLabel>
#include <QTest>

#include "BerryFixture.h"
#include "support/ControlTable.h"
#include "support/TestMain.h"

namespace {
const QStringList Colours = {"Black",    "Blue",  "Brown", "Gold",   "Gray", "Green", "Indigo",
                             "LiteBlue", "Olive", "Pink",  "Purple", "Red",  "White", "Yellow"};
}  // namespace

class PokeblockInfoTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithBothListsAndNothingShown() {
        TestProgram p;
        ClickNavigation(p, "cmdPokéblock");
        QVERIFY(p.pokeblock.Shown());
        QCOMPARE(p.pokeblock.Form()->windowTitle(), QString("Pokéblock information"));
        auto& c = ControlsOf(p.pokeblock);
        QCOMPARE(ListItems(c.cboBerrys), FieldOf(RowTexts(BerryBlockTableRows()), 0));
        QVERIFY(ListItems(c.cboBerrys).indexOf("#09 Lum Berry") < ListItems(c.cboBerrys).indexOf("#10 Sitrus Berry"));
        QCOMPARE(ListItems(c.cboBlocks), Colours);
        QCOMPARE(c.cboBerrys.ListIndex(), -1);
        QCOMPARE(c.cboBlocks.ListIndex(), -1);
        QCOMPARE(BerryHalf(p.pokeblock), QStringList(5, QString()));
        QCOMPARE(ColourHalf(p.pokeblock), QStringList(3, QString()));
    }

    void berryShowsItsBlocks_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Chesto") << "#02 Chesto Berry" << QStringList{"Blue", "Blue", "Blue", "11 to 23"};
        QTest::newRow("Tamato") << "#26 Tamato Berry" << QStringList{"Purple", "Purple", "Purple", "24 to 49"};
        QTest::newRow("Persim, three colours")
            << "#08 Persim Berry" << QStringList{"Pink", "Brown", "Purple", "11 to 23"};
        QTest::newRow("Leichi") << "#36 Leichi Berry" << QStringList{"Gold", "Gold", "Gold", "60+"};
        QTest::newRow("Lansat") << "#41 Lansat Berry" << QStringList{"Red", "Purple", "Purple", "1 to 10"};
        QTest::newRow("Pinap") << "#20 Pinap Berry" << QStringList{"Purple", "Indigo", "Brown", "11 to 23"};
    }
    void berryShowsItsBlocks() {
        QFETCH(QString, key);
        QFETCH(QStringList, shown);
        TestProgram p;
        ClickNavigation(p, "cmdPokéblock");
        ControlsOf(p.pokeblock).cboBerrys.SetText(key);
        QCOMPARE(BerryHalf(p.pokeblock), QStringList{key} + shown);
    }

    void everyBerryFindsItsRow() {
        TestProgram p;
        ClickNavigation(p, "cmdPokéblock");
        auto& c = ControlsOf(p.pokeblock);
        const QStringList rows = RowTexts(BerryBlockTableRows());
        for (int i = 0; i < 43; ++i) {
            c.cboBerrys.SetText(c.cboBerrys.List(i));
            QCOMPARE(BerryHalf(p.pokeblock), rows[i].split('@'));
        }
    }

    // clang-format off
    void colourShowsItsEffect_data() {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Black, made by no berry")
            << "Black"
            << "Make this thin-flavoured, low-level Pokéblock by putting two or more of the same type of Berry in the "
               "Berry Blender";
        QTest::newRow("White, made by no berry") << "White" << "This Pokéblock is made of four tastes and raises four stats";
        QTest::newRow("Pink, as written") << "Pink" << "The sweet taste raises a Pokémon'a Cuteness";
        QTest::newRow("Gray") << "Gray" << "Blend of three tastes. Raises three stats.";
        QTest::newRow("LiteBlue") << "LiteBlue" << "The strong bitter taste increases a Pokémon's Smartness";
        QTest::newRow("Yellow, the last") << "Yellow" << "This sour tasting Pokéblock raises a Pokémon's Toughness";
    }
    // clang-format on
    void colourShowsItsEffect() {
        QFETCH(QString, colour);
        QFETCH(QString, effect);
        TestProgram p;
        ClickNavigation(p, "cmdPokéblock");
        ControlsOf(p.pokeblock).cboBlocks.SetText(colour);
        QCOMPARE(ColourHalf(p.pokeblock), (QStringList{colour, colour, effect}));
    }

    // Each colour's own text, none shared with another colour.
    void everyColourHasItsOwnEffect() {
        TestProgram p;
        ClickNavigation(p, "cmdPokéblock");
        auto& c = ControlsOf(p.pokeblock);
        QSet<QString> effects;
        for (const QString& colour : Colours) {
            c.cboBlocks.SetText(colour);
            QVERIFY(!c.lblEffect.Text().isEmpty());
            effects.insert(c.lblEffect.Text());
        }
        QCOMPARE(effects.size(), 14);
    }

    void unknownColourEmptiesTheEffect_data() {
        QTest::addColumn<QString>("colour");
        QTest::newRow("empty") << "";
        QTest::newRow("small letters") << "pink";
        QTest::newRow("trailing space") << "Pink ";
    }
    void unknownColourEmptiesTheEffect() {
        QFETCH(QString, colour);
        TestProgram p;
        ClickNavigation(p, "cmdPokéblock");
        auto& c = ControlsOf(p.pokeblock);
        c.cboBlocks.SetText("Pink");
        c.lblBlock.SetText(colour);
        p.pokeblock.Blocks();
        QCOMPARE(c.lblEffect.Text(), QString());
    }

    void unknownBerryLeavesTheBlocks() {
        TestProgram p;
        ClickNavigation(p, "cmdPokéblock");
        auto& c = ControlsOf(p.pokeblock);
        c.cboBerrys.SetText("#09 Lum Berry");
        c.lblName.SetText("#9 Lum Berry");
        p.pokeblock.Berry();
        QCOMPARE(BerryHalf(p.pokeblock), (QStringList{"#9 Lum Berry", "Green", "Purple", "Indigo", "11 to 23"}));
    }

    void halvesAreIndependent() {
        TestProgram p;
        ClickNavigation(p, "cmdPokéblock");
        auto& c = ControlsOf(p.pokeblock);
        c.cboBerrys.SetText("#08 Persim Berry");
        const QStringList berry = BerryHalf(p.pokeblock);
        c.cboBlocks.SetText("Gold");
        QCOMPARE(BerryHalf(p.pokeblock), berry);
        const QStringList colour = ColourHalf(p.pokeblock);
        c.cboBerrys.SetText("#36 Leichi Berry");
        QCOMPARE(ColourHalf(p.pokeblock), colour);
    }

    void design_data() {
        AddControlColumn();
        const auto label = [](const char* name, const char* caption, QRect place, bool border, bool centred) {
            AddControlRow({.name = name,
                           .place = place,
                           .caption = QString::fromUtf8(caption),
                           .border = border,
                           .centred = centred,
                           .kind = "QLabel"});
        };
        label("lblTitle", "Select a Berry to see what Pokéblock you could get", QRect(16, 8, 417, 17), false, false);
        label("lblName", "", QRect(192, 40, 241, 25), true, true);
        label("Label1", "2 People at Verdanturf and Fallarbour", QRect(16, 80, 129, 49), false, true);
        label("Label7", "Level of Pokéblock", QRect(256, 144, 81, 41), false, true);
        label("Label2", "3 People at Slateport", QRect(16, 152, 129, 33), false, true);
        label("lbl4", "", QRect(160, 208, 81, 49), true, true);
        label("Label3", "4 People at Lilycove", QRect(16, 216, 129, 33), false, true);
        label("Label4", "Select a Pokéblock to see is effect", QRect(16, 272, 257, 17), false, false);
        label("lblEffect", "", QRect(16, 336, 417, 57), true, true);
    }
    void design() {
        QFETCH(ControlRow, control);
        TestProgram p;
        ClickNavigation(p, "cmdPokéblock");
        QCOMPARE(p.pokeblock.Form()->size(), QSize(447, 402));
        CheckControl(p.pokeblock.Form(), control);
    }
};

CORVANTA_TEST_MAIN(PokeblockInfoTest)
#include "tst_PokeblockInfo.moc"
