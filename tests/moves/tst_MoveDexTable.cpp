#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "moves/Tables.h"
#include "support/Tables.h"
#include "support/TestMain.h"

namespace {
const QStringList TypeNames = {"Normal", "Bug",      "Dragon", "Dark",  "Electric", "Fire",
                               "Flying", "Fighting", "Ground", "Ghost", "Grass",    "Ice",
                               "Poison", "Psychic",  "Rock",   "Steel", "Water"};
const QStringList Ranges = {"1 Enemy",    "Self",        "Self & Enemy", "All Enemies", "All", "2 Enemies & 1 Ally",
                            "All Allies", "Random Enemy"};

QStringList Fields(const RecordText& row) {
    QStringList fields;
    for (int f = 0; f < row.FieldCount(); ++f) fields << row.Field(f);
    return fields;
}

QHash<QString, int> Tally(const RecordTable& table, int field) {
    QHash<QString, int> tally;
    for (int r = 1; r <= table.Rows(); ++r) ++tally[table(r).Field(field)];
    return tally;
}
}  // namespace

class MoveDexTableTest : public QObject {
    Q_OBJECT

    const RecordTable table = FilledTable(MoveTableRows());
    const RecordTable& Table() const { return table; }

private slots:

    void holdsExactly355Rows() { QCOMPARE(Table().Rows(), 355); }

    void everyRowHasTheRecordForm_data() {
        QTest::addColumn<int>("row");
        for (int r = 1; r <= Table().Rows(); ++r) QTest::newRow(qPrintable(Table()(r).Field(0))) << r;
    }
    void everyRowHasTheRecordForm() {
        QFETCH(int, row);
        const RecordText& record = Table()(row);
        const QStringList f = Fields(record);
        QCOMPARE(f.size(), 10);
        QVERIFY2(!f.contains(QString()), "no field is empty");
        QVERIFY(record.Text().size() >= 60 && record.Text().size() <= 261);
        QVERIFY(f[0].size() >= 3 && f[0].size() <= 12);
        QVERIFY(f[0][0] >= 'A' && f[0][0] <= 'Z');
        QVERIFY(TypeNames.contains(f[1]));
        static const QRegularExpression number("^(0|[1-9][0-9]*)$");
        for (int n : {2, 3, 4}) QVERIFY2(number.match(f[n]).hasMatch(), qPrintable(f[n]));
        QVERIFY(Ranges.contains(f[5]));
        QVERIFY(f[6] == "True" || f[6] == "False");
        QVERIFY(f[7].size() >= 11 && f[7].size() <= 205);
        static const QRegularExpression prose(QString::fromUtf8("^[A-Za-z0-9 %'(),\\-./é]+$"));
        QVERIFY2(prose.match(f[7]).hasMatch(), qPrintable(f[7]));
        QVERIFY(f[8] == "True" || f[8] == "False");
        QVERIFY(QStringList({"Attack", "Defence", "Support"}).contains(f[9]));
    }

    void namesAreUnique() {
        QSet<QString> names;
        for (int r = 1; r <= Table().Rows(); ++r) names.insert(Table()(r).Field(0));
        QCOMPARE(names.size(), 355);
    }

    void rowOrder_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 1 << "Confuse Ray";
        QTest::newRow("Curse (N) before Curse") << 12 << "Curse (N)";
        QTest::newRow("Curse") << 13 << "Curse";
        QTest::newRow("Frustration") << 25 << "Frustration";
        QTest::newRow("Struggle") << 191 << "Struggle";
        QTest::newRow("Tackle") << 206 << "Tackle";
        QTest::newRow("D block starts") << 243 << "Double Team";
        QTest::newRow("Explosion") << 267 << "Explosion";
        QTest::newRow("A block starts") << 278 << "Absorb";
        QTest::newRow("late additions start") << 313 << "Double-Edge";
        QTest::newRow("last") << 355 << "Nightmare";
    }
    void rowOrder() {
        QFETCH(int, row);
        QFETCH(QString, name);
        QCOMPARE(Table()(row).Field(0), name);
    }

    void tellingRows_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("Tackle") << 206 << "Tackle@Normal@35@95@35@1 Enemy@True@Normal attack@False@Attack";
        QTest::newRow("Struggle") << 191
                                  << QString::fromUtf8(
                                         "Struggle@Normal@50@100@1@Self & Enemy@True@You can use this only after you "
                                         "have used up all PP of your other moves. The Pokémon receives 1/4 recoil "
                                         "damage@False@Defence");
        QTest::newRow("Curse (N)") << 12
                                   << QString::fromUtf8(
                                          "Curse (N)@Normal@0@0@10@Self@False@Raises the Pokémon's Attack and Defence "
                                          "and lowers the Pokémon's speed@False@Support");
        QTest::newRow("Explosion") << 267
                                   << QString::fromUtf8(
                                          "Explosion@Normal@250@100@5@2 Enemies & 1 Ally@False@The user Pokémon faints "
                                          "after the attack is finished@False@Attack");
        QTest::newRow("Frustration") << 25
                                     << QString::fromUtf8(
                                            "Frustration@Normal@0@100@20@1 Enemy@True@The more Pokémon dislikes you, "
                                            "the higher the move's attack strength@True@Attack");
    }
    void tellingRows() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QCOMPARE(Table()(row).Text(), text);
    }

    void tackleSplitsIntoItsTenFields() {
        QCOMPARE(Fields(Table()(206)), QStringList({"Tackle", "Normal", "35", "95", "35", "1 Enemy", "True",
                                                    "Normal attack", "False", "Attack"}));
    }

    void valueCounts_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("count");
        const auto add = [](int field, std::initializer_list<std::pair<const char*, int>> counts) {
            for (const auto& [value, count] : counts)
                QTest::addRow("field %d = %s", field, value) << field << QString::fromUtf8(value) << count;
        };
        add(1, {{"Normal", 137},
                {"Psychic", 27},
                {"Fighting", 26},
                {"Grass", 21},
                {"Water", 18},
                {"Fire", 14},
                {"Dark", 13},
                {"Ground", 13},
                {"Flying", 12},
                {"Ice", 12},
                {"Ghost", 11},
                {"Poison", 11},
                {"Bug", 10},
                {"Electric", 10},
                {"Rock", 7},
                {"Steel", 7},
                {"Dragon", 6}});
        add(2, {{"0", 161},  {"2", 1},    {"10", 6},  {"14", 1},  {"15", 10}, {"18", 2}, {"20", 10},
                {"25", 3},   {"30", 4},   {"35", 4},  {"40", 19}, {"50", 12}, {"55", 5}, {"60", 20},
                {"65", 9},   {"70", 13},  {"75", 7},  {"80", 15}, {"85", 5},  {"90", 7}, {"95", 5},
                {"100", 13}, {"120", 11}, {"140", 3}, {"150", 7}, {"200", 1}, {"250", 1}});
        add(3, {{"0", 64},
                {"30", 4},
                {"50", 2},
                {"55", 5},
                {"60", 1},
                {"70", 7},
                {"75", 13},
                {"80", 9},
                {"85", 22},
                {"90", 26},
                {"95", 15},
                {"100", 187}});
        add(4,
            {{"1", 2}, {"5", 50}, {"10", 79}, {"15", 65}, {"20", 86}, {"25", 16}, {"30", 27}, {"35", 10}, {"40", 20}});
        add(5, {{"1 Enemy", 220},
                {"Self", 53},
                {"Self & Enemy", 35},
                {"All Enemies", 24},
                {"All", 11},
                {"2 Enemies & 1 Ally", 5},
                {"All Allies", 4},
                {"Random Enemy", 3}});
        add(6, {{"True", 110}, {"False", 245}});
        add(7, {{"Normal attack", 10}});
        add(8, {{"True", 58}, {"False", 297}});
        add(9, {{"Attack", 212}, {"Defence", 69}, {"Support", 74}});
    }
    void valueCounts() {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(int, count);
        QCOMPARE(Tally(Table(), field).value(value), count);
    }

    void distinctValues_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("distinct");
        for (const auto& [field, distinct] : std::initializer_list<std::pair<int, int>>{
                 {1, 17}, {2, 27}, {3, 12}, {4, 9}, {5, 8}, {6, 2}, {7, 309}, {8, 2}, {9, 3}})
            QTest::addRow("field %d", field) << field << distinct;
    }
    void distinctValues() {
        QFETCH(int, field);
        QFETCH(int, distinct);
        QCOMPARE(int(Tally(Table(), field).size()), distinct);
    }

    void normalAttackIsTheMostFrequentDescription() {
        const QHash<QString, int> tally = Tally(Table(), 7);
        for (auto it = tally.begin(); it != tally.end(); ++it)
            if (it.key() != "Normal attack") QVERIFY2(it.value() < 10, qPrintable(it.key()));
    }

    void firstLetters_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("count");
        const int counts[26] = {15, 22, 22, 19, 10, 26, 8,  18, 9, 1,  3, 10, 29,
                                4,  4,  21, 1,  22, 68, 23, 1,  4, 13, 0, 1,  1};
        for (int i = 0; i < 26; ++i)
            QTest::newRow(QByteArray(1, char('A' + i))) << QString(QChar('A' + i)) << counts[i];
    }
    void firstLetters() {
        QFETCH(QString, letter);
        QFETCH(int, count);
        int found = 0;
        for (int r = 1; r <= Table().Rows(); ++r) found += Table()(r).Field(0).startsWith(letter);
        QCOMPARE(found, count);
    }

    void soleHolders_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("strength 250") << 2 << "250" << QStringList{"Explosion"};
        QTest::newRow("strength 200") << 2 << "200" << QStringList{"Selfdestruct"};
        QTest::newRow("PP 1") << 4 << "1" << QStringList{"Struggle", "Sketch"};
        QTest::newRow("type Dragon") << 1 << "Dragon" << QStringList{"Outrage",      "Twister",      "Dragon Claw",
                                                                     "Dragon Dance", "Dragonbreath", "Dragon Rage"};
    }
    void soleHolders() {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QStringList, names);
        QStringList found;
        for (int r = 1; r <= Table().Rows(); ++r)
            if (Table()(r).Field(field) == value) found << Table()(r).Field(0);
        QCOMPARE(found, names);
    }

    void facadeBeginsWithF() {
        int row = 0;
        for (int r = 1; r <= Table().Rows(); ++r)
            if (Table()(r).Field(0) == QString::fromUtf8("Façade")) row = r;
        QVERIFY(row > 0);
        QCOMPARE(Table()(row).Field(0).left(1), QString("F"));
    }
};

CORVANTA_TEST_GUILESS_MAIN(MoveDexTableTest)
#include "tst_MoveDexTable.moc"
