#include <QTest>

#include "BerryFixture.h"
#include "support/TestMain.h"

namespace {
struct Table {
    QStringList rows;
    int fields;
};

Table Named(const QString& name) {
    if (name == "BerryTable") return {RowTexts(BerryTableRows()), 10};
    if (name == "BerryBlockTable") return {RowTexts(BerryBlockTableRows()), 5};
    return {RowTexts(NatureTableRows()), 7};
}

const QString Pokeblocks = QStringLiteral("Grows into a berry tree when planted. Used for Pokéblocks only!");
}  // namespace

class BerryTablesTest : public QObject {
    Q_OBJECT

private slots:
    void shape_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rows");
        QTest::newRow("berries") << "BerryTable" << 43;
        QTest::newRow("berry blocks") << "BerryBlockTable" << 43;
        QTest::newRow("natures") << "NatureTable" << 25;
    }
    // Every row has its table's fields, and field 0 is a key no other row holds.
    void shape() {
        QFETCH(QString, table);
        QFETCH(int, rows);
        const Table t = Named(table);
        QCOMPARE(t.rows.size(), rows);
        for (const QString& row : t.rows) QCOMPARE(row.count(QLatin1Char('@')) + 1, t.fields);
        const QStringList keys = FieldOf(t.rows, 0);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), rows);
    }

    void keysInBerryNumberOrder_data() {
        QTest::addColumn<QString>("table");
        QTest::newRow("BerryDex: no leading zero") << "BerryTable";
        QTest::newRow("Pokéblock: two digits") << "BerryBlockTable";
    }
    void keysInBerryNumberOrder() {
        QFETCH(QString, table);
        const QStringList keys = FieldOf(Named(table).rows, 0);
        const QStringList names = {"Cheri",  "Chesto", "Pecha",  "Rawst",  "Aspear", "Leppa",  "Oran",   "Persim",
                                   "Lum",    "Sitrus", "Figy",   "Wiki",   "Mago",   "Aguav",  "Iapapa", "Razz",
                                   "Bluk",   "Nanab",  "Wepear", "Pinap",  "Pomeg",  "Kelpsy", "Qualot", "Hondew",
                                   "Grepa",  "Tamato", "Cornn",  "Magost", "Rabuta", "Nomel",  "Spelon", "Pamtre",
                                   "Watmel", "Durin",  "Belue",  "Leichi", "Ganlon", "Salac",  "Petaya", "Apicot",
                                   "Lansat", "Starf",  "Enigma"};
        const int width = table == "BerryTable" ? 0 : 2;
        for (int i = 0; i < 43; ++i)
            QCOMPARE(keys[i], QString("#%1 %2 Berry").arg(i + 1, width, 10, QLatin1Char('0')).arg(names[i]));
    }

    void berryValueCounts_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("rows");
        const QList<std::pair<const char*, int>> firmness = {{"Soft", 11},     {"Very Soft", 2},  {"Hard", 12},
                                                             {"Very Hard", 9}, {"Super Hard", 8}, {"???", 1}};
        for (const auto& [v, n] : firmness) QTest::addRow("firmness %s", v) << 2 << v << n;
        const QList<std::pair<const char*, int>> growth = {{"4", 5},  {"12", 13}, {"16", 1}, {"24", 10},
                                                           {"48", 1}, {"72", 5},  {"96", 8}};
        for (const auto& [v, n] : growth) QTest::addRow("growth %s", v) << 4 << v << n;
        const QList<std::pair<const char*, int>> harvest = {
            {"1 to 2", 14}, {"1 to 3", 14}, {"1 to 4", 5}, {"1 to 6", 10}};
        for (const auto& [v, n] : harvest) QTest::addRow("harvest %s", v) << 5 << v << n;
        const QList<std::pair<const char*, int>> frlg = {{"S.S. Anne/Pickup ability", 3},
                                                         {"Pickup ability", 4},
                                                         {"Pokémon Jump Prize", 7},
                                                         {"Pokémon Jump Prize/Berry Forest", 1},
                                                         {"Dodrio Berry Picking Prize", 20},
                                                         {"Trade from Ruby/Sapphire", 5},
                                                         {"Currently Unknown", 3}};
        for (const auto& [v, n] : frlg) QTest::addRow("FR/LG %s", v) << 7 << QString::fromUtf8(v) << n;
        const QList<std::pair<const char*, int>> powder = {{"20", 5},  {"30", 5},  {"50", 5},  {"70", 5},  {"100", 5},
                                                           {"150", 5}, {"250", 5}, {"500", 5}, {"700", 2}, {"1000", 1}};
        for (const auto& [v, n] : powder) QTest::addRow("powder %s", v) << 9 << v << n;
        const QList<std::pair<const char*, int>> taste = {{"Spicey", 2},
                                                          {"Dry", 2},
                                                          {"Sweet", 2},
                                                          {"Bitter", 2},
                                                          {"Sour", 2},
                                                          {"Sweet, Bitter, Sour or Spicey", 1},
                                                          {"Sweet, Sour, Bitter, Dry or Spicey", 4},
                                                          {"Spicey, Dry", 3},
                                                          {"Dry, Sweet", 4},
                                                          {"Sweet, Bitter", 2},
                                                          {"Bitter, Sour", 3},
                                                          {"Spicey, Sour", 3},
                                                          {"Spicey, Sweet, Bitter", 1},
                                                          {"Dry, Bitter, Sour", 1},
                                                          {"Spicey, Sweet, Sour", 1},
                                                          {"Spicey, Dry Bitter", 1},
                                                          {"Dry, Sweet, Sour", 1},
                                                          {"Spicey, Sour, Sweet", 1},
                                                          {"Dry, Bitter", 1},
                                                          {"Sweet, Sour", 1},
                                                          {"Spicey, Bitter", 1},
                                                          {"Dry, Sour", 1},
                                                          {"Bitter, Sweet, Sour, Dry, Spicey", 3}};
        for (const auto& [v, n] : taste) QTest::addRow("taste %s", v) << 3 << v << n;
        const QList<std::pair<const char*, int>> places = {
            {"Sootopolis City / Route 123 - Berry Master", 8},
            {"Route 120 (Rare-Berry Girl in South Western part of Route 120)", 4},
            {"Attatched to Promotional Jirachi", 2},
            {"Download from PokéCoupon on Colosseum", 2},
            {"Currently Unknown", 3},
            {"Mirage Island", 1},
            {"Route 123 - Berry Master - GREAT BATTLE", 1},
            {"Sootopolis City / Routes 119, 123", 1}};
        for (const auto& [v, n] : places) QTest::addRow("RSE %s", v) << 6 << QString::fromUtf8(v) << n;
        QTest::newRow("effect for Pokéblocks only") << 8 << Pokeblocks << 20;
    }
    void berryValueCounts() {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(int, rows);
        QCOMPARE(FieldOf(RowTexts(BerryTableRows()), field).count(value), rows);
    }

    void distinctBerryValues_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("distinct");
        QTest::newRow("sizes, with ???") << 1 << 34;
        QTest::newRow("tastes") << 3 << 23;
        QTest::newRow("RSE locations") << 6 << 29;
        QTest::newRow("FR/LG locations") << 7 << 7;
        QTest::newRow("effects") << 8 << 24;
    }
    void distinctBerryValues() {
        QFETCH(int, field);
        QFETCH(int, distinct);
        const QStringList values = FieldOf(RowTexts(BerryTableRows()), field);
        QCOMPARE(QSet<QString>(values.begin(), values.end()).size(), distinct);
    }

    // Sizes are plain decimals with at most one decimal, whole numbers without a point.
    void sizesAreTheListedNumbers() {
        const QStringList listed = {"0.8", "1.1", "1.3", "1.4", "1.6", "1.9", "2",   "2.5", "2.9", "3",    "3.1",
                                    "3.7", "3.8", "3.9", "4.3", "4.4", "4.5", "4.7", "5",   "5.2", "5.3",  "5.9",
                                    "6",   "6.4", "7.9", "8.8", "8.9", "9.3", "9.6", "9.8", "11",  "11.2", "11.8"};
        const QStringList sizes = FieldOf(RowTexts(BerryTableRows()), 1);
        for (const QString& size : sizes) QVERIFY2(listed.contains(size) || size == "???", qPrintable(size));
        for (const QString& number : listed) QVERIFY2(sizes.contains(number), qPrintable(number));
        QCOMPARE(sizes.last(), QString("???"));
    }

    void effectsOfBerries16To35() {
        const QStringList effects = FieldOf(RowTexts(BerryTableRows()), 8);
        for (int i = 0; i < 43; ++i) QCOMPARE(effects[i] == Pokeblocks, i >= 15 && i <= 34);
    }

    // Who hands out or holds which berries in the games, by berry number. A value given to the
    // wrong berry keeps every count above and still fails here.
    void berriesOfAGameFact_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QList<int>>("berries");
        auto range = [](int first, int last) {
            QList<int> numbers;
            for (int n = first; n <= last; ++n) numbers << n;
            return numbers;
        };
        QTest::newRow("Lilycove gift, Cheri to Sitrus") << 6 << "Lilycove City" << range(1, 10);
        QTest::newRow("Route 114 man, Razz to Pinap") << 6 << "Boy south of Lanette's House" << range(16, 20);
        QTest::newRow("Route 120 beauty, Figy to Iapapa") << 6 << "Rare-Berry Girl in South Western" << range(12, 15);
        QTest::newRow("Kiri in Sootopolis") << 6 << "Sootopolis City" << QList<int>{11} + range(21, 30);
        QTest::newRow("phrases of the Berry Master's wife") << 6 << "Berry Master - " << range(31, 35);
        QTest::newRow("tree on Mirage Island") << 6 << "Mirage Island" << QList<int>{36};
        QTest::newRow("held by the promotional Jirachi") << 6 << "Jirachi" << QList<int>{37, 38};
        QTest::newRow("Fire Red kitchen of the S.S. Anne") << 7 << "S.S. Anne" << range(1, 3);
        QTest::newRow("Fire Red Pickup") << 7 << "Pickup ability" << QList<int>{1, 2, 3, 4, 5, 7, 8};
        QTest::newRow("Pokémon Jump") << 7 << "Pokémon Jump Prize" << QList<int>{6} + range(9, 15);
        QTest::newRow("Dodrio Berry Picking") << 7 << "Dodrio Berry Picking" << range(16, 35);
        QTest::newRow("Fire Red only by trade") << 7 << "Trade from Ruby/Sapphire" << range(36, 40);
        QTest::newRow("event berries") << 7 << "Currently Unknown" << range(41, 43);
        QTest::newRow("restore HP and confuse") << 8 << "Confuses Pokemon that dislike" << range(11, 15);
        QTest::newRow("pinch berries") << 8 << "when HP is Low!" << range(36, 42);
    }
    void berriesOfAGameFact() {
        QFETCH(int, field);
        QFETCH(QString, part);
        QFETCH(QList<int>, berries);
        const QStringList values = FieldOf(RowTexts(BerryTableRows()), field);
        QList<int> found;
        for (int i = 0; i < values.size(); ++i)
            if (values[i].contains(part)) found << i + 1;
        QCOMPARE(found, berries);
    }

    // clang-format off
    void tellingRows_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("Cheri") << "BerryTable" << 1
                               << "#1 Cheri Berry@0.8@Soft@Spicey@12@1 to 3@Lilycove City (Gentleman in the North Eastern "
                                  "part of Lilycove) / Routes 103, 104, 123@S.S. Anne/Pickup ability@Eliminates the "
                                  "Paralyze Condition@20";
        QTest::newRow("Hondew") << "BerryTable" << 24
                                << "#24 Hondew Berry@6.4@Hard@Spicey, Dry Bitter@12@1 to 6@Sootopolis City / Routes 119, "
                                   "123 - Berry Master@Dodrio Berry Picking Prize@Grows into a berry tree when planted. "
                                   "Used for Pokéblocks only!@100";
        QTest::newRow("Leichi") << "BerryTable" << 36
                                << "#36 Leichi Berry@4.4@Very Hard@Spicey, Sour, Sweet@96@1 to 2@Mirage Island@Trade "
                                   "from Ruby/Sapphire@Raises Attack when HP is Low!@500";
        QTest::newRow("Enigma") << "BerryTable" << 43
                                << "#43 Enigma Berry@???@???@Bitter, Sweet, Sour, Dry, Spicey@96@1 to 2@Currently "
                                   "Unknown@Currently Unknown@Grows into a Berry Tree when planted. Used only for "
                                   "Pokéblocks!,@1000";
        QTest::newRow("Persim block") << "BerryBlockTable" << 8 << "#08 Persim Berry@Pink@Brown@Purple@11 to 23";
        QTest::newRow("Leichi block") << "BerryBlockTable" << 36 << "#36 Leichi Berry@Gold@Gold@Gold@60+";
        QTest::newRow("Enigma block") << "BerryBlockTable" << 43 << "#43 Enigma Berry@Red@Purple@Purple@1 to 10";
        QTest::newRow("Hardy") << "NatureTable" << 1 << "Hardy@0@0@2@-2@0@None";
        QTest::newRow("Lonely") << "NatureTable" << 2 << "Lonely@1@2@-1@0@2@Attack";
        QTest::newRow("Quiet likes Dry, dislikes Sweet") << "NatureTable" << 15 << "Quiet@3@5@2@-1@-1@None";
        QTest::newRow("Rash") << "NatureTable" << 14 << "Rash@3@4@0@-2@2@Support";
        QTest::newRow("Naïve") << "NatureTable" << 24 << "Naïve@5@4@2@-1@-1@None";
        QTest::newRow("Serious") << "NatureTable" << 25 << "Serious@0@0@0@-2@2@None";
    }
    // clang-format on
    void tellingRows() {
        QFETCH(QString, table);
        QFETCH(int, row);
        QFETCH(QString, text);
        QCOMPARE(Named(table).rows[row - 1], text);
    }

    void blockLevelCounts_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("rows");
        QTest::newRow("1 to 10") << "1 to 10" << 3;
        QTest::newRow("11 to 23") << "11 to 23" << 14;
        QTest::newRow("24 to 49") << "24 to 49" << 16;
        QTest::newRow("50 to 59") << "50 to 59" << 5;
        QTest::newRow("60+") << "60+" << 5;
    }
    void blockLevelCounts() {
        QFETCH(QString, level);
        QFETCH(int, rows);
        QCOMPARE(FieldOf(RowTexts(BerryBlockTableRows()), 4).count(level), rows);
    }

    // Twelve colours make up the three people columns; Black and White are never made from one berry.
    void blockColours() {
        const QStringList rows = RowTexts(BerryBlockTableRows());
        QSet<QString> colours;
        for (int field = 1; field <= 3; ++field)
            for (const QString& colour : FieldOf(rows, field)) colours.insert(colour);
        const QSet<QString> twelve = {"Blue",     "Brown", "Gold", "Gray",   "Green", "Indigo",
                                      "LiteBlue", "Olive", "Pink", "Purple", "Red",   "Yellow"};
        QCOMPARE(colours, twelve);
    }

    void natureChangeCounts_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("rows");
        QTest::newRow("None") << "None" << 7;
        QTest::newRow("Attack") << "Attack" << 6;
        QTest::newRow("Defence") << "Defence" << 6;
        QTest::newRow("Support") << "Support" << 6;
    }
    void natureChangeCounts() {
        QFETCH(QString, change);
        QFETCH(int, rows);
        QCOMPARE(FieldOf(RowTexts(NatureTableRows()), 6).count(change), rows);
    }

    // The rows run by raised stat, then by lowered stat, each in the order of the codes 1 to 5
    // (Attack, Defence, Special Attack, Special Defence, Speed); a Pokémon likes the flavour of the
    // stat its nature raises and dislikes that of the stat it lowers, and a nature that raises and
    // lowers the same stat has code 0 on both sides.
    void natureFlavoursFollowTheStats() {
        const QStringList rows = RowTexts(NatureTableRows());
        for (int n = 0; n < 25; ++n) {
            const QStringList f = rows[n].split('@');
            const int raised = n / 5 + 1, lowered = n % 5 + 1;
            const bool neutral = raised == lowered;
            QCOMPARE(f[1].toInt(), neutral ? 0 : raised);
            QCOMPARE(f[2].toInt(), neutral ? 0 : lowered);
            for (int field = 3; field <= 5; ++field) QVERIFY(f[field].toInt() >= -2 && f[field].toInt() <= 2);
        }
    }
};

CORVANTA_TEST_GUILESS_MAIN(BerryTablesTest)
#include "tst_BerryTables.moc"
