#include <QPushButton>
#include <QTest>

#include "BerryFixture.h"
#include "support/MessageBoxes.h"
#include "support/TestMain.h"

namespace {
QStringList BerryDexValues(frmBerryDex& w) {
    auto& c = ControlsOf(w);
    return {c.lblSize.Text(),     c.lblFirm.Text(),     c.lblTaste.Text(),  c.lblGrowthTime.Text(), c.lblHarvest.Text(),
            c.lblLocation.Text(), c.lblObtained.Text(), c.lblEffect.Text(), c.lblBerryPowder.Text()};
}

QStringList BlockValues(frmPokéblock& w) {
    auto& c = ControlsOf(w);
    return {c.lbl2.Text(), c.lbl3.Text(), c.lbl4.Text(), c.lblLevel.Text()};
}

// The values a window shows for a berry chosen in its own list.
QStringList BerryDexValuesOf(const QString& key) {
    TestProgram p;
    ClickNavigation(p, "cmdBerryDex");
    ControlsOf(p.berryDex).cboBerrys.SetText(key);
    return BerryDexValues(p.berryDex);
}

QStringList BlockValuesOf(const QString& key) {
    TestProgram p;
    ClickNavigation(p, "cmdPokéblock");
    ControlsOf(p.pokeblock).cboBerrys.SetText(key);
    return BlockValues(p.pokeblock);
}
}  // namespace

class BerryLinksTest : public QObject {
    Q_OBJECT

private slots:
    void samePair_data() {
        QTest::addColumn<QString>("berryDexKey");
        QTest::addColumn<QString>("pokeblockKey");
        QTest::newRow("Cheri") << "#1 Cheri Berry"
                               << "#01 Cheri Berry";
        QTest::newRow("Lum") << "#9 Lum Berry"
                             << "#09 Lum Berry";
        QTest::newRow("Sitrus") << "#10 Sitrus Berry"
                                << "#10 Sitrus Berry";
        QTest::newRow("Pinap") << "#20 Pinap Berry"
                               << "#20 Pinap Berry";
        QTest::newRow("Enigma") << "#43 Enigma Berry"
                                << "#43 Enigma Berry";
    }

    // Each window is first shown with another berry, so a link that found nothing would
    // leave that berry's values behind.
    void fromBerryDex_data() { samePair_data(); }
    void fromBerryDex() {
        QFETCH(QString, berryDexKey);
        QFETCH(QString, pokeblockKey);
        TestProgram p;
        ClickNavigation(p, "cmdPokéblock");
        ControlsOf(p.pokeblock).cboBerrys.SetText("#36 Leichi Berry");
        ControlsOf(p.pokeblock).cboBlocks.SetText("Gray");
        ClickNavigation(p, "cmdBerryDex");
        ControlsOf(p.berryDex).cboBerrys.SetText(berryDexKey);
        ControlsOf(p.berryDex).cmdPokeblock.Click();

        QVERIFY(p.pokeblock.Shown());
        QVERIFY(!p.berryDex.Shown());
        auto& twin = ControlsOf(p.pokeblock);
        QCOMPARE(twin.lblName.Text(), pokeblockKey);
        QCOMPARE(BlockValues(p.pokeblock), BlockValuesOf(pokeblockKey));
        QCOMPARE(twin.cboBerrys.ListCount(), 43);
        QCOMPARE(twin.cboBerrys.ListIndex(), -1);
        QCOMPARE(twin.cboBerrys.List(0), QString("#01 Cheri Berry"));
        QCOMPARE(twin.cboBerrys.List(42), QString("#43 Enigma Berry"));
        QCOMPARE(ListItems(twin.cboBlocks).size(), 14);
        QCOMPARE(twin.cboBlocks.Text(), QString("Gray"));
        QCOMPARE(twin.lblEffect.Text(), QString("Blend of three tastes. Raises three stats."));
        // The sending window keeps what it showed.
        QCOMPARE(ControlsOf(p.berryDex).lblName.Text(), berryDexKey);
        QCOMPARE(ControlsOf(p.berryDex).cboBerrys.Text(), berryDexKey);
    }

    void fromPokeblock_data() { samePair_data(); }
    void fromPokeblock() {
        QFETCH(QString, berryDexKey);
        QFETCH(QString, pokeblockKey);
        TestProgram p;
        ClickNavigation(p, "cmdBerryDex");
        ControlsOf(p.berryDex).cboBerrys.SetText("#36 Leichi Berry");
        ClickNavigation(p, "cmdPokéblock");
        ControlsOf(p.pokeblock).cboBerrys.SetText(pokeblockKey);
        ControlsOf(p.pokeblock).cmdBerry.Click();

        QVERIFY(p.berryDex.Shown());
        QVERIFY(!p.pokeblock.Shown());
        auto& twin = ControlsOf(p.berryDex);
        QCOMPARE(twin.lblName.Text(), berryDexKey);
        QCOMPARE(BerryDexValues(p.berryDex), BerryDexValuesOf(berryDexKey));
        QCOMPARE(twin.cboBerrys.ListCount(), 43);
        QCOMPARE(twin.cboBerrys.ListIndex(), -1);
        QCOMPARE(twin.cboBerrys.List(0), QString("#1 Cheri Berry"));
    }

    void pinapThereAndBack() {
        TestProgram p;
        ClickNavigation(p, "cmdBerryDex");
        ControlsOf(p.berryDex).cboBerrys.SetText("#20 Pinap Berry");
        const QStringList pinap = BerryDexValues(p.berryDex);
        ControlsOf(p.berryDex).cmdPokeblock.Click();
        QCOMPARE(ControlsOf(p.pokeblock).lblName.Text(), QString("#20 Pinap Berry"));
        QCOMPARE(BlockValues(p.pokeblock), (QStringList{"Purple", "Indigo", "Brown", "11 to 23"}));
        ControlsOf(p.pokeblock).cmdBerry.Click();
        QVERIFY(p.berryDex.Shown() && !p.pokeblock.Shown());
        QCOMPARE(ControlsOf(p.berryDex).lblName.Text(), QString("#20 Pinap Berry"));
        QCOMPARE(BerryDexValues(p.berryDex), pinap);
        QCOMPARE(ControlsOf(p.berryDex).cboBerrys.ListCount(), 43);
        QCOMPARE(ControlsOf(p.berryDex).cboBerrys.ListIndex(), -1);
    }

    void refusedWithoutABerry_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("BerryDex") << "cmdBerryDex";
        QTest::newRow("Pokéblock information") << "cmdPokéblock";
    }
    void refusedWithoutABerry() {
        QFETCH(QString, from);
        TestProgram p;
        ClickNavigation(p, "cmdPokéblock");
        ControlsOf(p.pokeblock).cboBlocks.SetText("Red");  // a colour is no berry
        ClickNavigation(p, from.toUtf8().constData());
        MessageBoxes boxes;
        const bool fromBerryDex = from == "cmdBerryDex";
        auto* button = fromBerryDex ? p.berryDex.Form()->findChild<QPushButton*>("cmdPokéblock")
                                    : p.pokeblock.Form()->findChild<QPushButton*>("cmdBerry");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(boxes.Seen().size(), 1);
        QCOMPARE(boxes.Seen()[0].title, QString("Error!"));
        QCOMPARE(boxes.Seen()[0].text, QString("Please select a berry!"));
        QCOMPARE(p.berryDex.Shown(), fromBerryDex);
        QCOMPARE(p.pokeblock.Shown(), !fromBerryDex);
        QCOMPARE(ControlsOf(p.berryDex).lblName.Text(), QString());
        QCOMPARE(ControlsOf(p.pokeblock).lblName.Text(), QString());
        QCOMPARE(ControlsOf(p.pokeblock).lblEffect.Text(), QString("The Spicey taste raises a Pokémon's Coolness"));
    }

    // A twin closed by its title bar is created by the link; its Load's items go before the refill.
    void linkRecreatesAClosedTwin_data() { refusedWithoutABerry_data(); }
    void linkRecreatesAClosedTwin() {
        QFETCH(QString, from);
        TestProgram p;
        const bool fromBerryDex = from == "cmdBerryDex";
        ClickNavigation(p, fromBerryDex ? "cmdPokéblock" : "cmdBerryDex");
        TestProgram::CloseByTitleBar(fromBerryDex ? static_cast<shell::Window&>(p.pokeblock) : p.berryDex);
        if (fromBerryDex) {
            ControlsOf(p.berryDex).cboBerrys.SetText("#5 Aspear Berry");
            ControlsOf(p.berryDex).cmdPokeblock.Click();
            QCOMPARE(ControlsOf(p.pokeblock).cboBerrys.ListCount(), 43);
            QCOMPARE(ControlsOf(p.pokeblock).cboBlocks.ListCount(), 14);
            QCOMPARE(ControlsOf(p.pokeblock).lblName.Text(), QString("#05 Aspear Berry"));
            QCOMPARE(BlockValues(p.pokeblock), (QStringList{"Yellow", "Yellow", "Yellow", "11 to 23"}));
        } else {
            ControlsOf(p.pokeblock).cboBerrys.SetText("#05 Aspear Berry");
            ControlsOf(p.pokeblock).cmdBerry.Click();
            QCOMPARE(ControlsOf(p.berryDex).cboBerrys.ListCount(), 43);
            QCOMPARE(ControlsOf(p.berryDex).lblName.Text(), QString("#5 Aspear Berry"));
            QCOMPARE(ControlsOf(p.berryDex).lblFirm.Text(), QString("Super Hard"));
        }
    }

    // Many links leave each list with its own items once, and the colour half as chosen.
    void repeatedLinks() {
        TestProgram p;
        ClickNavigation(p, "cmdPokéblock");
        ControlsOf(p.pokeblock).cboBlocks.SetText("Brown");
        ClickNavigation(p, "cmdBerryDex");
        ControlsOf(p.berryDex).cboBerrys.SetText("#12 Wiki Berry");
        for (int i = 0; i < 4; ++i) {
            ControlsOf(p.berryDex).cmdPokeblock.Click();
            ControlsOf(p.pokeblock).cmdBerry.Click();
        }
        QCOMPARE(ControlsOf(p.berryDex).cboBerrys.ListCount(), 43);
        QCOMPARE(ControlsOf(p.pokeblock).cboBerrys.ListCount(), 43);
        const QStringList colours = ListItems(ControlsOf(p.pokeblock).cboBlocks);
        QCOMPARE(colours.size(), 14);
        QCOMPARE(QSet<QString>(colours.begin(), colours.end()).size(), 14);
        QCOMPARE(ControlsOf(p.pokeblock).lblBlock.Text(), QString("Brown"));
        QCOMPARE(ControlsOf(p.berryDex).lblName.Text(), QString("#12 Wiki Berry"));
    }

    // After a link the twin's list works as before: a new choice replaces the brought berry.
    void choosingAfterALink() {
        TestProgram p;
        ClickNavigation(p, "cmdBerryDex");
        ControlsOf(p.berryDex).cboBerrys.SetText("#3 Pecha Berry");
        QTest::mouseClick(p.berryDex.Form()->findChild<QPushButton*>("cmdPokéblock"), Qt::LeftButton);
        ControlsOf(p.pokeblock).cboBerrys.SetText("#26 Tamato Berry");
        QCOMPARE(ControlsOf(p.pokeblock).lblName.Text(), QString("#26 Tamato Berry"));
        QCOMPARE(BlockValues(p.pokeblock), (QStringList{"Purple", "Purple", "Purple", "24 to 49"}));
    }
};

CORVANTA_TEST_MAIN(BerryLinksTest)
#include "tst_BerryLinks.moc"
