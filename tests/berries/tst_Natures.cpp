#include <QLabel>
#include <QTest>

#include "BerryFixture.h"
#include "support/ControlTable.h"
#include "support/TestMain.h"

class NaturesTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheNamesInTableOrder() {
        TestProgram p;
        ClickNavigation(p, "cmdNatures");
        QVERIFY(p.natures.Shown());
        QCOMPARE(p.natures.Form()->windowTitle(), QString("Pokémon Natures"));
        auto& c = ControlsOf(p.natures);
        const QStringList names = {"Hardy",  "Lonely", "Adamant", "Naughty", "Brave",  "Bold",    "Docile",
                                   "Impish", "Lax",    "Relaxed", "Modest",  "Mild",   "Bashful", "Rash",
                                   "Quiet",  "Calm",   "Gentle",  "Careful", "Quirky", "Sassy",   "Timid",
                                   "Hasty",  "Jolly",  "Naïve",   "Serious"};
        QCOMPARE(ListItems(c.cboNature), names);
        QCOMPARE(c.cboNature.ListIndex(), -1);
        QCOMPARE(NatureValues(p.natures), QStringList(9, QString()));
    }

    // clang-format off
    void natureShowsItsEffects_data() {
        QTest::addColumn<QString>("nature");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Hardy, neutral") << "Hardy"
                                        << QStringList{"All equal", "All Stats equal", "All equal", "All Stats equal",
                                                       "2", "-2", "0", "None"};
        QTest::newRow("Lonely") << "Lonely"
                                << QStringList{"Spicey (Cool)", "Attack", "Sour (Yellow)", "Defence", "-1", "0", "2",
                                               "Attack"};
        QTest::newRow("Adamant, all basic") << "Adamant"
                                            << QStringList{"Spicey (Cool)", "Attack", "Dry (Blue)", "Special Attack",
                                                           "0", "0", "0", "Attack"};
        QTest::newRow("Rash") << "Rash"
                              << QStringList{"Dry (Beauty)", "Special Attack", "Bitter (Green)", "Special Defence", "0",
                                             "-2", "2", "Support"};
        QTest::newRow("Quiet dislikes Sweet, not Bitter")
            << "Quiet"
            << QStringList{"Dry (Beauty)", "Special Attack", "Sweet (Pink)", "Speed", "2", "-1", "-1", "None"};
        QTest::newRow("Naïve, with its diaeresis")
            << "Naïve" << QStringList{"Sweet (Cute)", "Speed", "Bitter (Green)", "Special Defence", "2", "-1", "-1", "None"};
        QTest::newRow("Calm") << "Calm"
                              << QStringList{"Bitter (Smart)", "Special Defence", "Spicey (Red)", "Attack", "1", "2",
                                             "-2", "Defence"};
        QTest::newRow("Timid") << "Timid"
                               << QStringList{"Sweet (Cute)", "Speed", "Spicey (Red)", "Attack", "2", "-2", "0",
                                              "Support"};
        QTest::newRow("Serious, the last") << "Serious"
                                           << QStringList{"All equal", "All Stats equal", "All equal",
                                                          "All Stats equal", "0", "-2", "2", "None"};
    }
    // clang-format on
    void natureShowsItsEffects() {
        QFETCH(QString, nature);
        QFETCH(QStringList, shown);
        TestProgram p;
        ClickNavigation(p, "cmdNatures");
        ControlsOf(p.natures).cboNature.SetText(nature);
        QCOMPARE(NatureValues(p.natures), QStringList{nature} + shown);
    }

    void nextChoiceReplacesEverything() {
        TestProgram p;
        ClickNavigation(p, "cmdNatures");
        auto& c = ControlsOf(p.natures);
        c.cboNature.SetText("Brave");
        c.cboNature.SetText("Bashful");
        QCOMPARE(NatureValues(p.natures), (QStringList{"Bashful", "All equal", "All Stats equal", "All equal",
                                                       "All Stats equal", "0", "2", "-2", "None"}));
    }

    void legend() {
        TestProgram p;
        ClickNavigation(p, "cmdNatures");
        const QString legend = QString("Move Tendancies for Battle Palace") + QString(22, ' ') +
                               "2 = Favourtite, 0 = Basic, -2 = Least Favourite";
        QCOMPARE(legend.size(), 102);
        CheckControls(p.natures.Form(), {{.name = "Label2",
                                          .place = QRect(8, 248, 345, 33),
                                          .caption = legend,
                                          .border = false,
                                          .centred = true,
                                          .kind = "QLabel"}});
        QCOMPARE(p.natures.Form()->size(), QSize(361, 365));
    }
};

CORVANTA_TEST_MAIN(NaturesTest)
#include "tst_Natures.moc"
