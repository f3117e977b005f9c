#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "BerryFixture.h"
#include "support/ControlTable.h"
#include "support/TestMain.h"

class BerryDexTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheKeysAndNothingShown() {
        TestProgram p;
        ClickNavigation(p, "cmdBerryDex");
        QVERIFY(p.berryDex.Shown());
        QCOMPARE(p.berryDex.Form()->windowTitle(), QString("BerryDex"));
        auto& c = ControlsOf(p.berryDex);
        const QStringList items = ListItems(c.cboBerrys);
        QCOMPARE(items, FieldOf(RowTexts(BerryTableRows()), 0));
        QVERIFY(items.indexOf("#9 Lum Berry") < items.indexOf("#10 Sitrus Berry"));
        QCOMPARE(items.last(), QString("#43 Enigma Berry"));
        QCOMPARE(c.cboBerrys.ListIndex(), -1);
        QCOMPARE(c.lblName.Text(), QString());
        QCOMPARE(BerryValues(p.berryDex), QStringList(9, QString()));
    }

    void choosingShowsTheBerry_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Cheri") << "#1 Cheri Berry"
                               << QStringList{"0.8\"",
                                              "Soft",
                                              "Spicey",
                                              "12 hours",
                                              "1 to 3",
                                              "Lilycove City (Gentleman in the North Eastern part of Lilycove) / "
                                              "Routes 103, 104, 123",
                                              "S.S. Anne/Pickup ability",
                                              "Eliminates the Paralyze Condition",
                                              "20"};
        QTest::newRow("Enigma") << "#43 Enigma Berry"
                                << QStringList{"???\"",
                                               "???",
                                               "Bitter, Sweet, Sour, Dry, Spicey",
                                               "96 hours",
                                               "1 to 2",
                                               "Currently Unknown",
                                               "Currently Unknown",
                                               "Grows into a Berry Tree when planted. Used only for Pokéblocks!,",
                                               "1000"};
        QTest::newRow("Hondew") << "#24 Hondew Berry"
                                << QStringList{"6.4\"",
                                               "Hard",
                                               "Spicey, Dry Bitter",
                                               "12 hours",
                                               "1 to 6",
                                               "Sootopolis City / Routes 119, 123 - Berry Master",
                                               "Dodrio Berry Picking Prize",
                                               "Grows into a berry tree when planted. Used for Pokéblocks only!",
                                               "100"};
    }
    void choosingShowsTheBerry() {
        QFETCH(QString, key);
        QFETCH(QStringList, shown);
        TestProgram p;
        ClickNavigation(p, "cmdBerryDex");
        ControlsOf(p.berryDex).cboBerrys.SetText(key);
        QCOMPARE(ControlsOf(p.berryDex).lblName.Text(), key);
        QCOMPARE(BerryValues(p.berryDex), shown);
    }

    // Every item finds its own row, and every row fills all nine labels, so nothing of the
    // berry chosen before stays.
    void everyBerryReplacesThePrevious() {
        TestProgram p;
        ClickNavigation(p, "cmdBerryDex");
        auto& c = ControlsOf(p.berryDex);
        const QStringList rows = RowTexts(BerryTableRows());
        for (int i = 0; i < 43; ++i) {
            c.cboBerrys.SetText(c.cboBerrys.List(i));
            const QStringList f = rows[i].split('@');
            QCOMPARE(BerryValues(p.berryDex),
                     (QStringList{f[1] + '"', f[2], f[3], f[4] + " hours", f[5], f[6], f[7], f[8], f[9]}));
        }
        c.cboBerrys.SetText("#1 Cheri Berry");
        const QStringList cheri = BerryValues(p.berryDex);
        c.cboBerrys.SetText("#1 Cheri Berry");
        QCOMPARE(BerryValues(p.berryDex), cheri);
    }

    // The lookup reads the label, not the list: an unknown key leaves the values alone.
    void keyWithoutRowLeavesTheValues() {
        TestProgram p;
        ClickNavigation(p, "cmdBerryDex");
        auto& c = ControlsOf(p.berryDex);
        c.cboBerrys.SetText("#7 Oran Berry");
        const QStringList oran = BerryValues(p.berryDex);
        c.lblName.SetText("#07 Oran Berry");
        p.berryDex.Berry();
        QCOMPARE(BerryValues(p.berryDex), oran);
        QCOMPARE(c.lblName.Text(), QString("#07 Oran Berry"));
    }

    // Through real events: the keyboard chooses the next item and the labels follow.
    void keyboardChoice() {
        TestProgram p;
        ClickNavigation(p, "cmdBerryDex");
        auto* combo = p.berryDex.Form()->findChild<QComboBox*>("cboBerrys");
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(ControlsOf(p.berryDex).lblName.Text(), combo->currentText());
        QVERIFY(!ControlsOf(p.berryDex).lblFirm.Text().isEmpty());
    }

    void design_data() {
        AddControlColumn();
        const auto label = [](const char* name, const char* caption, QRect place, bool border) {
            AddControlRow({.name = name,
                           .place = place,
                           .caption = QString::fromUtf8(caption),
                           .font = Verdana{std::nullopt, true},
                           .border = border,
                           .kind = "QLabel"});
        };
        label("lblName", "", QRect(24, 56, 153, 25), true);
        label("BerryPowder", "Max Berry Powder", QRect(184, 56, 137, 25), true);
        label("lblSize1", "Size", QRect(24, 88, 57, 25), true);
        label("GrowthTime", "Growth Time", QRect(184, 88, 137, 25), true);
        label("lblFirm1", "Firm", QRect(24, 120, 57, 25), true);
        label("Label6", "Harvest", QRect(184, 120, 137, 25), true);
        label("lblTaste", "", QRect(88, 152, 329, 25), true);
        label("lblLocation1", "RSE Location", QRect(24, 192, 97, 57), true);
        label("lblLocation", "", QRect(128, 192, 297, 73), true);
        label("lblDescription1", "FR/LG location", QRect(24, 280, 97, 57), true);
        label("lblEffect", "", QRect(128, 368, 297, 65), true);
    }
    void design() {
        QFETCH(ControlRow, control);
        TestProgram p;
        ClickNavigation(p, "cmdBerryDex");
        CheckControl(p.berryDex.Form(), control);
        QCOMPARE(p.berryDex.Form()->size(), QSize(439, 448));
    }
};

CORVANTA_TEST_MAIN(BerryDexTest)
#include "tst_BerryDex.moc"
