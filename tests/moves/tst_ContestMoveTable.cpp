#include <QHash>
#include <QSet>
#include <QTest>

#include "moves/Tables.h"
#include "support/Tables.h"
#include "support/TestMain.h"

namespace {
const RecordTable& ContestTable() {
    static const RecordTable table = FilledTable(ContestMoveTableRows());
    return table;
}

QHash<QString, int> Count(const RecordTable& table, int field) {
    QHash<QString, int> count;
    for (int r = 1; r <= table.Rows(); ++r) ++count[table(r).Field(field)];
    return count;
}
}  // namespace

class ContestMoveTableTest : public QObject {
    Q_OBJECT

private slots:
    void everyRowHasFiveCleanFields() {
        const RecordTable& table = ContestTable();
        QCOMPARE(table.Rows(), 354);
        QSet<QString> names;
        for (int r = 1; r <= table.Rows(); ++r) {
            const RecordText& row = table(r);
            const QByteArray where = row.Text().toUtf8();
            QVERIFY2(row.FieldCount() == 5, where);
            for (int f = 0; f < 5; ++f) {
                const QString field = row.Field(f);
                QVERIFY2(!field.isEmpty() && field == field.trimmed() && !field.contains("  "), where);
            }
            // Kept as integers, the points must write back as the same text.
            QVERIFY2(IntText(row.IntField(2)) == row.Field(2), where);
            QVERIFY2(IntText(row.IntField(3)) == row.Field(3), where);
            const QString name = row.Field(0);
            QVERIFY2(name.size() <= 12 && name[0] >= 'A' && name[0] <= 'Z', where);
            names.insert(name);
        }
        QCOMPARE(names.size(), 354);
    }

    void valueCounts_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("rows");
        const QList<std::pair<const char*, int>> conditions = {
            {"Cool", 84}, {"Smart", 83}, {"Tough", 76}, {"Beauty", 65}, {"Cute", 46}};
        for (auto [value, rows] : conditions) QTest::addRow("condition %s", value) << 1 << value << rows;
        const QList<std::pair<const char*, int>> appeals = {{"1", 103}, {"2", 122}, {"3", 69}, {"4", 47},
                                                            {"5", 0},   {"6", 9},   {"7", 0},  {"8", 4}};
        for (auto [value, rows] : appeals) QTest::addRow("appeal %s", value) << 2 << value << rows;
        const QList<std::pair<const char*, int>> counters = {{"0", 242}, {"1", 43}, {"2", 5}, {"3", 35}, {"4", 29}};
        for (auto [value, rows] : counters) QTest::addRow("counter %s", value) << 3 << value << rows;
    }
    void valueCounts() {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(int, rows);
        QCOMPARE(Count(ContestTable(), field).value(value), rows);
    }

    void nothingOutsideTheDomains_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QStringList>("domain");
        QTest::newRow("condition") << 1 << QStringList{"Cool", "Cute", "Beauty", "Smart", "Tough"};
        QTest::newRow("appeal") << 2 << QStringList{"1", "2", "3", "4", "6", "8"};
        QTest::newRow("counter") << 3 << QStringList{"0", "1", "2", "3", "4"};
    }
    void nothingOutsideTheDomains() {
        QFETCH(int, field);
        QFETCH(QStringList, domain);
        const QList<QString> seen = Count(ContestTable(), field).keys();
        QCOMPARE(QSet<QString>(seen.begin(), seen.end()), QSet<QString>(domain.begin(), domain.end()));
    }

    void namesByFirstLetter_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("names");
        const int counts[26] = {15, 22, 22, 19, 10, 26, 8,  18, 9, 1,  3, 10, 29,
                                4,  4,  21, 1,  22, 67, 23, 1,  4, 13, 0, 1,  1};
        for (int i = 0; i < 26; ++i) {
            const QString letter(QChar('A' + i));
            QTest::newRow(qPrintable(letter)) << letter << counts[i];
        }
    }
    void namesByFirstLetter() {
        QFETCH(QString, letter);
        QFETCH(int, names);
        const RecordTable& table = ContestTable();
        int found = 0;
        for (int r = 1; r <= table.Rows(); ++r) found += table(r).Field(0).startsWith(letter);
        QCOMPARE(found, names);
    }

    // clang-format off
    void tellingRows_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Confuse Ray@Smart@3@0@Appeals happen in random order in the next round";
        QTest::newRow("2") << 2
                           << "Confusion@Smart@2@3@Subtracts 3 appeal points from the Pokémon who appealed right "
                              "before you.";
        QTest::newRow("12") << 12 << "Curse (N)@Tough@3@0@Turns the next round into the fourth round of appeals";
        QTest::newRow("82") << 82
                            << "Memento@Tough@8@0@For the rest of the turns you can not paticipate in appeals. "
                               "During that time you cannot be influenced by counter appeals";
        QTest::newRow("205") << 205 << "Tackle@Tough@4@0@No additional effect";
        QTest::newRow("353, same values as Curse (N)")
            << 353 << "Curse@Tough@3@0@Turns the next round into the fourth round of appeals";
    }
    // clang-format on
    void tellingRows() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QCOMPARE(ContestTable()(row).Text(), text);
    }

    void rowOrder_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 1 << "Confuse Ray";
        QTest::newRow("before Double-Edge") << 59 << "Iron Defence";
        QTest::newRow("Double-Edge put back") << 60 << "Double-Edge";
        QTest::newRow("after Double-Edge") << 61 << "Iron Tail";
        QTest::newRow("before Psycho Boost") << 345 << "Aeroblast";
        QTest::newRow("Psycho Boost put back") << 346 << "Psycho Boost";
        QTest::newRow("after Psycho Boost") << 347 << "Doom Desire";
        QTest::newRow("before Curse") << 352 << "Frenzy Plant";
        QTest::newRow("Curse put back") << 353 << "Curse";
        QTest::newRow("last") << 354 << "Nightmare";
    }
    void rowOrder() {
        QFETCH(int, row);
        QFETCH(QString, name);
        QCOMPARE(ContestTable()(row).Field(0), name);
    }

    void frequentEffectTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        QTest::newRow("plain") << "No additional effect" << 39;
        QTest::newRow("jams the one before")
            << "Subtracts 3 appeal points from the Pokémon who appealed right before you." << 30;
        QTest::newRow("protects") << "Prevents you from receiving any counter appeal points during the current round"
                                  << 29;
        QTest::newRow("unnerves") << "Makes the Pokémon who appeal after you nervous" << 20;
    }
    void frequentEffectTexts() {
        QFETCH(QString, text);
        QFETCH(int, rows);
        QCOMPARE(Count(ContestTable(), 4).value(text), rows);
    }

    void effectTextsOverall() {
        const QHash<QString, int> texts = Count(ContestTable(), 4);
        QCOMPARE(texts.size(), 45);
        int longest = 0;
        int atLeastTwenty = 0;
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            longest = std::max(longest, int(it.key().size()));
            atLeastTwenty += it.value() >= 20;
        }
        QVERIFY(longest <= 204);
        // The four frequent texts above are the only ones that stand in 20 rows or more.
        QCOMPARE(atLeastTwenty, 4);
    }
};

CORVANTA_TEST_GUILESS_MAIN(ContestMoveTableTest)
#include "tst_ContestMoveTable.moc"
