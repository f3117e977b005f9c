#include <QTest>
#include <map>

#include "Bonuses.h"
#include "support/TestMain.h"

namespace {
using Bonuses = frmTypeCalculator::Bonuses;
using Lookup = const Bonuses* (*)(const QString&);

QStringList Texts(const Bonuses& row) {
    QStringList texts;
    for (double value : row) texts << QString::number(value);
    return texts;
}

double Cell(const QString& attack, const QString& defender) {
    return (*frmTypeCalculator::FirstTypeTable(defender))[std::size_t(TypeIndex(attack))];
}
}  // namespace

class TypeChartTest : public QObject {
    Q_OBJECT

private slots:
    void everyTypeHasOneRowInBothTables() {
        for (const char* type : TypeNames) {
            const Bonuses* first = frmTypeCalculator::FirstTypeTable(type);
            QVERIFY2(first, type);
            QCOMPARE(frmTypeCalculator::SecondTypeTable(type), first);
        }
    }

    void otherTextsGiveNoRow_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("no second type") << "No 2nd Type";
        QTest::newRow("empty") << "";
        QTest::newRow("small letters") << "normal";
        QTest::newRow("capitals") << "STEEL";
        QTest::newRow("trailing space") << "Water ";
        QTest::newRow("type of no chart") << "???";
    }
    void otherTextsGiveNoRow() {
        QFETCH(QString, text);
        QCOMPARE(frmTypeCalculator::FirstTypeTable(text), nullptr);
        QCOMPARE(frmTypeCalculator::SecondTypeTable(text), nullptr);
    }

    void valueCounts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("cells");
        QTest::newRow("normal") << 1.0 << 179;
        QTest::newRow("half") << 0.5 << 57;
        QTest::newRow("double") << 2.0 << 46;
        QTest::newRow("no effect") << 0.0 << 7;
    }
    void valueCounts() {
        QFETCH(double, value);
        int cells = 0;
        for (const char* type : TypeNames)
            for (double bonus : *frmTypeCalculator::FirstTypeTable(type)) cells += bonus == value;
        QTEST(cells, "cells");
    }

    void noEffectCells() {
        QStringList zeros;
        for (const char* defender : TypeNames)
            for (const char* attack : TypeNames)
                if (Cell(attack, defender) == 0) zeros << QString("%1 against %2").arg(attack, defender);
        zeros.sort();
        QCOMPARE(zeros, QStringList({"Electric against Ground", "Fighting against Ghost", "Ghost against Normal",
                                     "Ground against Flying", "Normal against Ghost", "Poison against Steel",
                                     "Psychic against Dark"}));
    }

    // The cells the games are most often misremembered by, and that the chart is not symmetric.
    void tellingCells_data() {
        QTest::addColumn<QString>("attack");
        QTest::addColumn<QString>("defender");
        QTest::addColumn<double>("bonus");
        QTest::newRow("Fighting against Normal") << "Fighting"
                                                 << "Normal" << 2.0;
        QTest::newRow("Ghost against Bug") << "Ghost"
                                           << "Bug" << 1.0;
        QTest::newRow("Grass against Bug") << "Grass"
                                           << "Bug" << 0.5;
        QTest::newRow("Fighting against Flying") << "Fighting"
                                                 << "Flying" << 0.5;
        QTest::newRow("Ground against Water") << "Ground"
                                              << "Water" << 1.0;
        QTest::newRow("Steel against Water") << "Steel"
                                             << "Water" << 0.5;
        QTest::newRow("Ghost against Steel") << "Ghost"
                                             << "Steel" << 0.5;
        QTest::newRow("Dark against Steel") << "Dark"
                                            << "Steel" << 0.5;
        QTest::newRow("Water against Fire") << "Water"
                                            << "Fire" << 2.0;
        QTest::newRow("Fire against Water") << "Fire"
                                            << "Water" << 0.5;
        QTest::newRow("Dragon against Dragon") << "Dragon"
                                               << "Dragon" << 2.0;
        QTest::newRow("Bug against Dark") << "Bug"
                                          << "Dark" << 2.0;
        QTest::newRow("Dark against Fighting") << "Dark"
                                               << "Fighting" << 0.5;
    }
    void tellingCells() {
        QFETCH(QString, attack);
        QFETCH(QString, defender);
        QTEST(Cell(attack, defender), "bonus");
    }

    // clang-format off
    void tellingRows_data() {
        QTest::addColumn<QString>("defender");
        QTest::addColumn<QString>("notNormal");
        QTest::newRow("Normal") << "Normal" << "Fighting 2, Ghost 0";
        QTest::newRow("Steel") << "Steel"
                               << "Normal 0.5, Bug 0.5, Dragon 0.5, Dark 0.5, Flying 0.5, Ghost 0.5, Grass 0.5, "
                                  "Ice 0.5, Psychic 0.5, Rock 0.5, Steel 0.5, Fire 2, Fighting 2, Ground 2, Poison 0";
        QTest::newRow("Water") << "Water" << "Electric 2, Grass 2, Fire 0.5, Ice 0.5, Steel 0.5, Water 0.5";
        QTest::newRow("Bug") << "Bug" << "Fire 2, Flying 2, Rock 2, Fighting 0.5, Ground 0.5, Grass 0.5";
        QTest::newRow("Flying") << "Flying" << "Electric 2, Ice 2, Rock 2, Bug 0.5, Fighting 0.5, Grass 0.5, Ground 0";
        QTest::newRow("Ghost") << "Ghost" << "Dark 2, Ghost 2, Bug 0.5, Poison 0.5, Normal 0, Fighting 0";
    }
    // clang-format on
    void tellingRows() {
        QFETCH(QString, defender);
        QFETCH(QString, notNormal);
        QCOMPARE(Texts(*frmTypeCalculator::FirstTypeTable(defender)), BonusesExcept(notNormal));
    }
};

CORVANTA_TEST_GUILESS_MAIN(TypeChartTest)
#include "tst_TypeChart.moc"
