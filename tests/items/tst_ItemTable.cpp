#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "items/Tables.h"
#include "support/Tables.h"
#include "support/TestMain.h"

namespace {
// The table as the window's Load writes it.
struct Loaded {
    const RecordTable itemTable = FilledTable(ItemTableRows());
    const RecordTable& table() const { return itemTable; }
    QList<QStringList> rows() const {
        QList<QStringList> all;
        for (int r = 1; r <= table().Rows(); ++r) all << table()(r).Text().split(QLatin1Char('@'));
        return all;
    }
};
}  // namespace

class ItemTableTest : public QObject {
    Q_OBJECT

private slots:
    void everyRowHasSevenFields() {
        Loaded t;
        QCOMPARE(t.table().Rows(), 303);
        for (int r = 1; r <= 303; ++r) QVERIFY2(t.table()(r).FieldCount() == 7, qPrintable(t.table()(r).Text()));
    }

    void rowsPerKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("rows");
        QTest::newRow("Health") << "Health" << 35;
        QTest::newRow("Ball") << "Ball" << 12;
        QTest::newRow("Helpful") << "Helpful" << 8;
        QTest::newRow("Skill") << "Skill" << 22;
        QTest::newRow("Key") << "Key" << 90;
        QTest::newRow("Hold") << "Hold" << 52;
        QTest::newRow("Exchange") << "Exchange" << 9;
        QTest::newRow("Sell") << "Sell" << 5;
        QTest::newRow("Mail") << "Mail" << 12;
        QTest::newRow("TM / HM") << "TM / HM" << 58;
    }
    void rowsPerKind() {
        QFETCH(QString, kind);
        QFETCH(int, rows);
        Loaded t;
        int count = 0;
        for (const QStringList& f : t.rows()) count += f[0] == kind;
        QCOMPARE(count, rows);
    }

    void runsOfOneKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::newRow("Health") << "Health" << 1 << 29 << "Antidote"
                                << "Yellow Flute";
        QTest::newRow("Ball") << "Ball" << 30 << 40 << "Dive Ball"
                              << "Ultra Ball";
        QTest::newRow("Helpful") << "Helpful" << 41 << 48 << "Black Flute"
                                 << "White Flute";
        QTest::newRow("Skill") << "Skill" << 49 << 70 << "Calcium"
                               << "Zinc";
        QTest::newRow("Key, Fire Red") << "Key" << 71 << 102 << "Berry Pouch"
                                       << "Vs. Seeker";
        QTest::newRow("Hold") << "Hold" << 103 << 154 << "Amulet Coin"
                              << "Yellow Scarf";
        QTest::newRow("Exchange") << "Exchange" << 155 << 163 << "Big Mushroom"
                                  << "Yellow Shard";
        QTest::newRow("Sell") << "Sell" << 164 << 168 << "Big Pearl"
                              << "Stardust";
        QTest::newRow("Mail") << "Mail" << 169 << 180 << "Bead Mail"
                              << "Wood Mail";
        QTest::newRow("TM / HM") << "TM / HM" << 181 << 238 << "TM 1"
                                 << "HM 8";
        QTest::newRow("Key 239") << "Key" << 239 << 239 << "Wailmer Pail"
                                 << "Wailmer Pail";
        QTest::newRow("Health, Colosseum") << "Health" << 240 << 243 << "Excite Scent"
                                           << "Vivid Scent";
        QTest::newRow("Ball 244") << "Ball" << 244 << 244 << "Nest Ball"
                                  << "Nest Ball";
        QTest::newRow("Key, Colosseum") << "Key" << 245 << 278 << "Blue ID Badge"
                                        << "Yellow ID Badge";
        QTest::newRow("Key, Ruby/Sapphire/Emerald") << "Key" << 279 << 300 << "Acro Bike"
                                                    << "Storage Key";
        QTest::newRow("Health 301-302") << "Health" << 301 << 302 << "MooMoo Milk"
                                        << "Sacred Ash";
        QTest::newRow("Key 303") << "Key" << 303 << 303 << "Magma Emblem"
                                 << "Magma Emblem";
    }
    void runsOfOneKind() {
        QFETCH(QString, kind);
        QFETCH(int, first);
        QFETCH(int, last);
        Loaded t;
        for (int r = first; r <= last; ++r) QCOMPARE(t.table()(r).Field(0), kind);
        QTEST(t.table()(first).Field(1), "firstName");
        QTEST(t.table()(last).Field(1), "lastName");
    }

    // Up to row 180 each run is alphabetical without regard to case, but for the Shoal pair.
    void runsAreAlphabetical_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        for (auto [name, first, last] : {std::tuple{"Health", 1, 29},
                                         {"Ball", 30, 40},
                                         {"Helpful", 41, 48},
                                         {"Skill", 49, 70},
                                         {"Key", 71, 102},
                                         {"Hold", 103, 154},
                                         {"Exchange", 155, 163},
                                         {"Sell", 164, 168},
                                         {"Mail", 169, 180},
                                         {"Colosseum keys", 245, 278},
                                         {"Hoenn keys", 279, 300}})
            QTest::newRow(name) << first << last;
    }
    void runsAreAlphabetical() {
        QFETCH(int, first);
        QFETCH(int, last);
        Loaded t;
        QStringList names;
        for (int r = first; r <= last; ++r) names << t.table()(r).Field(1);
        QStringList sorted = names;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        if (const qsizetype salt = sorted.indexOf("Shoal Salt"); salt >= 0) sorted.swapItemsAt(salt, salt + 1);
        QCOMPARE(names, sorted);
    }

    void machinesInNumberOrder() {
        Loaded t;
        for (int n = 1; n <= 58; ++n) {
            const QString name = n <= 50 ? QString("TM %1").arg(n) : QString("HM %1").arg(n - 50);
            QCOMPARE(t.table()(180 + n).Field(1), name);
        }
        QCOMPARE(t.table()(181).Field(2), QString("Focus Punch"));
        QCOMPARE(t.table()(222).Field(2), QString("Façade"));
        QCOMPARE(t.table()(238).Field(2), QString("Dive"));
    }

    // clang-format off
    void tellingRows_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Health@Antidote@Cures a Pokémon's Poison condition@PokéMarts/Viridian Forest/Mt. "
                                   "Moon@PokéMarts@PokéMarts@100";
        QTest::newRow("88") << 88 << "Key@Powder Jar(FRLG)  /  Powder Bag(E)@Stores Berry Powder@Cerulean "
                                     "City@Slateport City@-@-";
        QTest::newRow("158, ends with its sixth @")
            << 158 << "Exchange@Heart Scale@Trade to reclaim a move from Move Tutor in RSE Fallarbor Town@-@Route "
                      "124(RS) / Route 126(RS) / Wild Luvdisc@-@";
        QTest::newRow("193") << 193 << "TM / HM@TM 13@Ice Beam@Celadon City@Game Corner / Abandoned Ship@PokéCoupon "
                                       "Exchange - 4000@4000 Coins";
        QTest::newRow("246") << 246 << "Key@Card Key@Used to Enter Right Side of Lab@-@-@Laboratory@-";
        QTest::newRow("74, the earlier Card Key") << 74 << "Key@Card Key@Unlocks doors in Silph Co.@Silph Co.@-@-@-";
        QTest::newRow("21, the earlier MooMoo Milk")
            << 21 << "Health@MooMoo Milk@Restores 100 HP@Two Island Pokémon Mart@-@-@500";
        QTest::newRow("301, the later MooMoo Milk")
            << 301 << "Health@MooMoo Milk@Restores 100HP@-@Held Item (Milktank) Safari Zone(E)@-@-";
    }
    // clang-format on
    void tellingRows() {
        QFETCH(int, row);
        Loaded t;
        QTEST(t.table()(row).Text(), "text");
    }

    void rowsWithoutAPlace_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("dashes");
        QTest::newRow("Fire Red/Leaf Green") << 3 << 103;
        QTest::newRow("Ruby/Sapphire/Emerald") << 4 << 72;
        QTest::newRow("Pokémon Colosseum") << 5 << 153;
    }
    void rowsWithoutAPlace() {
        QFETCH(int, field);
        Loaded t;
        int count = 0;
        for (const QStringList& f : t.rows()) count += f[field] == "-";
        QTEST(count, "dashes");
    }

    void priceTexts_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<int>("rows");
        const std::pair<const char*, int> prices[] = {{"-", 214},
                                                      {"", 1},
                                                      {"50", 8},
                                                      {"100", 1},
                                                      {"200", 4},
                                                      {"250", 3},
                                                      {"300", 3},
                                                      {"350", 4},
                                                      {"500", 4},
                                                      {"550", 2},
                                                      {"600", 3},
                                                      {"650", 1},
                                                      {"700", 3},
                                                      {"800", 1},
                                                      {"950", 1},
                                                      {"1000", 8},
                                                      {"1200", 3},
                                                      {"1500", 1},
                                                      {"2100", 4},
                                                      {"2500", 1},
                                                      {"3000", 8},
                                                      {"5500", 3},
                                                      {"7500", 1},
                                                      {"250 Ash", 1},
                                                      {"500 Ash", 2},
                                                      {"1000 Ash", 2},
                                                      {"1500 Coins", 1},
                                                      {"3500 Coins", 1},
                                                      {"4000 Coins", 3},
                                                      {"1000 Berry Powder", 1},
                                                      {"450 / 50 Berry Powder", 1},
                                                      {"500 / 50 Berry Powder", 1},
                                                      {"800 / 80 Berry Powder", 1},
                                                      {"2800 / 300 Berry Powder", 1},
                                                      {"9800 / 1 BP / 1000 Berry Powder", 6}};
        for (auto [price, rows] : prices) QTest::newRow(*price ? price : "empty") << QString(price) << rows;
    }
    void priceTexts() {
        QFETCH(QString, price);
        Loaded t;
        int count = 0;
        for (const QStringList& f : t.rows()) count += f[6] == price;
        QTEST(count, "rows");
    }

    void noOtherPriceText() {
        const QSet<QString> known = {"-",
                                     "",
                                     "50",
                                     "100",
                                     "200",
                                     "250",
                                     "300",
                                     "350",
                                     "500",
                                     "550",
                                     "600",
                                     "650",
                                     "700",
                                     "800",
                                     "950",
                                     "1000",
                                     "1200",
                                     "1500",
                                     "2100",
                                     "2500",
                                     "3000",
                                     "5500",
                                     "7500",
                                     "250 Ash",
                                     "500 Ash",
                                     "1000 Ash",
                                     "1500 Coins",
                                     "3500 Coins",
                                     "4000 Coins",
                                     "1000 Berry Powder",
                                     "450 / 50 Berry Powder",
                                     "500 / 50 Berry Powder",
                                     "800 / 80 Berry Powder",
                                     "2800 / 300 Berry Powder",
                                     "9800 / 1 BP / 1000 Berry Powder"};
        Loaded t;
        for (const QStringList& f : t.rows()) QVERIFY2(known.contains(f[6]), qPrintable(f[1] + ": " + f[6]));
    }

    // What the window relies on: every entry leads back to its row, and a shown item leaves a description.
    void namesAndDescriptions() {
        Loaded t;
        QHash<QString, int> seen;
        for (const QStringList& f : t.rows()) {
            QVERIFY2(!f[1].contains(" - "), qPrintable(f[1]));
            QVERIFY(!f[1].isEmpty());
            QVERIFY2(!f[2].isEmpty(), qPrintable(f[1]));
            ++seen[f[1]];
        }
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            QCOMPARE(it.value(), it.key() == "Card Key" || it.key() == "MooMoo Milk" ? 2 : 1);
    }

    void placeTexts() {
        Loaded t;
        int marksAfterABlank = 0;
        for (const QStringList& f : t.rows()) {
            marksAfterABlank += int(f[4].count(" (E)") + f[4].count(" (RS)"));
            QVERIFY2(f[3] != "-" || f[4] != "-" || f[5] != "-", qPrintable(f[1]));
            QVERIFY2(!f[3].contains(" / ") && !f[3].startsWith('/') && !f[3].endsWith('/'), qPrintable(f[3]));
            for (int field : {4, 5}) QVERIFY2(!QString(f[field]).remove(" / ").contains('/'), qPrintable(f[field]));
        }
        QCOMPARE(marksAfterABlank, 4);
    }

    void charactersBeyondAscii() {
        Loaded t;
        int cedillas = 0;
        for (int r = 1; r <= 303; ++r) {
            const QString text = t.table()(r).Text();
            for (QChar ch : text) QVERIFY2(ch.unicode() < 128 || ch == u'é' || ch == u'ç', qPrintable(text));
            cedillas += int(text.count(u'ç'));
            QCOMPARE(text.contains('&'), r == 25);
        }
        QCOMPARE(cedillas, 1);
        QCOMPARE(t.table()(25).Field(2), QString("Revives a Pokémon & restores all HP, but tastes bitter"));
    }

    // "X (Shadow Pokémon)" tells the player to snag X, so X must be one of Colosseum's 48 Shadow Pokémon.
    void shadowHoldersAreShadowPokemon() {
        const QSet<QString> shadow{
            "Absol",    "Aipom",      "Ariados",  "Bayleef",  "Croconaw",  "Delibird",  "Dunsparce",  "Entei",
            "Flaaffy",  "Forretress", "Furret",   "Gligar",   "Granbull",  "Heracross", "Hitmontop",  "Houndoom",
            "Ledian",   "Makuhita",   "Mantine",  "Meditite", "Metagross", "Miltank",   "Misdreavus", "Murkrow",
            "Noctowl",  "Piloswine",  "Quagsire", "Quilava",  "Qwilfish",  "Raikou",    "Remoraid",   "Shuckle",
            "Skarmory", "Skiploom",   "Slugma",   "Smeargle", "Sneasel",   "Stantler",  "Sudowoodo",  "Suicune",
            "Sunflora", "Swablu",     "Togetic",  "Tropius",  "Tyranitar", "Ursaring",  "Vibrava",    "Yanma"};
        QCOMPARE(shadow.size(), 48);
        Loaded t;
        int holders = 0;
        for (int r = 1; r <= 303; ++r) {
            const QString place = t.table()(r).Field(5);
            if (!place.endsWith(" (Shadow Pokémon)")) continue;
            ++holders;
            QVERIFY2(shadow.contains(place.chopped(int(QString(" (Shadow Pokémon)").size()))),
                     qPrintable(t.table()(r).Text()));
        }
        QCOMPARE(holders, 8);
        // Mightyena is no Shadow Pokémon, and where its sample is found is not known.
        QCOMPARE(t.table()(253).Text(),
                 QString("Key@DNA Sample (Mightyena)@A research sample of Mightyena@-@-@Unknown@-"));
    }
};

CORVANTA_TEST_GUILESS_MAIN(ItemTableTest)
#include "tst_ItemTable.moc"
