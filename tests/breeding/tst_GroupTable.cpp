#include <QFile>
#include <QMap>
#include <QSet>
#include <QTest>

#include "breeding/Tables.h"
#include "support/Tables.h"
#include "support/TestMain.h"

namespace {
// Fields 3, 4 and 5 hold the flags of Ruby/Sapphire/Emerald, Colosseum and Fire Red/Leaf Green.
enum { RSE = 3, Colosseum = 4, FRLG = 5 };

// The longest run of rows that already stand in alphabetical order; the rest stand out of order.
int InOrder(const QStringList& names) {
    QStringList tails;
    for (const QString& name : names) {
        auto at = std::lower_bound(tails.begin(), tails.end(), name, [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        if (at == tails.end()) tails << name;
        else *at = name;
    }
    return int(tails.size());
}
}  // namespace

class GroupTableTest : public QObject {
    Q_OBJECT

    const RecordTable groupTable = FilledTable(GroupTableRows(), QLatin1Char(' '));
    const RecordTable& table() const { return groupTable; }

    // The rows of one Pokémon, by its dex number.
    QMap<QString, QList<const RecordText*>> byDex() const {
        QMap<QString, QList<const RecordText*>> rows;
        for (int r = 1; r <= table().Rows(); ++r) rows[table()(r).Field(0)] << &table()(r);
        return rows;
    }

private slots:

    void shape() {
        QCOMPARE(table().Rows(), 496);
        for (int r = 1; r <= 496; ++r) {
            const RecordText& row = table()(r);
            QVERIFY2(row.FieldCount() == 6 && !row.Text().contains("  "), qPrintable(row.Text()));
            QVERIFY2(QRegularExpression("^\\d{3}$").match(row.Field(0)).hasMatch(), qPrintable(row.Text()));
            QVERIFY2(QRegularExpression("^[A-Za-z0-9'.-]+$").match(row.Field(1)).hasMatch(), qPrintable(row.Text()));
            for (int field : {RSE, Colosseum, FRLG})
                QVERIFY2(row.Field(field) == "0" || row.Field(field) == "-1", qPrintable(row.Text()));
        }
    }

    void groupBlocks_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("rse");
        QTest::addColumn<int>("frlg");
        QTest::addColumn<int>("colosseum");
        QTest::addColumn<int>("outOfOrder");
        QTest::newRow("06") << "06" << 1 << 22 << 18 << 11 << 3 << 0;
        QTest::newRow("02") << "02" << 23 << 58 << 16 << 19 << 11 << 0;
        QTest::newRow("15") << "15" << 59 << 59 << 0 << 1 << 0 << 0;
        QTest::newRow("13") << "13" << 60 << 83 << 15 << 14 << 2 << 1;
        QTest::newRow("12") << "12" << 84 << 110 << 17 << 14 << 7 << 2;
        QTest::newRow("07") << "07" << 111 << 212 << 49 << 47 << 28 << 1;
        QTest::newRow("03") << "03" << 213 << 237 << 14 << 17 << 7 << 0;
        QTest::newRow("14") << "14" << 238 << 253 << 14 << 8 << 1 << 0;
        QTest::newRow("01") << "01" << 254 << 288 << 16 << 18 << 9 << 0;
        QTest::newRow("04") << "04" << 289 << 313 << 16 << 15 << 3 << 0;
        QTest::newRow("05") << "05" << 314 << 322 << 6 << 5 << 1 << 0;
        QTest::newRow("10") << "10" << 323 << 339 << 10 << 9 << 0 << 0;
        QTest::newRow("11") << "11" << 340 << 388 << 15 << 27 << 13 << 0;
        QTest::newRow("XX") << "XX" << 389 << 421 << 14 << 21 << 7 << 0;
        QTest::newRow("08") << "08" << 422 << 479 << 29 << 33 << 9 << 0;
        QTest::newRow("09") << "09" << 480 << 496 << 14 << 7 << 3 << 0;
    }
    void groupBlocks() {
        QFETCH(QString, group);
        QFETCH(int, first);
        QFETCH(int, last);
        QList<int> rows;
        QStringList names;
        QMap<int, int> obtainable;
        for (int r = 1; r <= table().Rows(); ++r) {
            if (table()(r).Field(2) != group) continue;
            rows << r;
            names << table()(r).Field(1);
            for (int field : {RSE, Colosseum, FRLG}) obtainable[field] += GameFlagIs(table()(r).Field(field), -1);
        }
        QList<int> block;
        for (int r = first; r <= last; ++r) block << r;
        QCOMPARE(rows, block);
        QFETCH(int, rse);
        QFETCH(int, frlg);
        QFETCH(int, colosseum);
        QCOMPARE(obtainable[RSE], rse);
        QCOMPARE(obtainable[FRLG], frlg);
        QCOMPARE(obtainable[Colosseum], colosseum);
        QFETCH(int, outOfOrder);
        QCOMPARE(int(names.size()) - InOrder(names), outOfOrder);
    }

    void flagTotals_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("obtainable");
        QTest::newRow("Ruby/Sapphire/Emerald") << int(RSE) << 263;
        QTest::newRow("Colosseum") << int(Colosseum) << 104;
        QTest::newRow("Fire Red/Leaf Green") << int(FRLG) << 266;
    }
    void flagTotals() {
        QFETCH(int, field);
        int minusOne = 0, zero = 0;
        for (int r = 1; r <= table().Rows(); ++r) {
            minusOne += table()(r).Field(field) == "-1";
            zero += table()(r).Field(field) == "0";
        }
        QFETCH(int, obtainable);
        QCOMPARE(minusOne, obtainable);
        QCOMPARE(zero, 496 - obtainable);
    }

    void speciesPatterns_data() {
        QTest::addColumn<QString>("flags");  // fields 3, 4 and 5
        QTest::addColumn<int>("pokemon");
        QTest::newRow("RSE only") << "-1 0 0" << 126;
        QTest::newRow("FR/LG only") << "0 0 -1" << 115;
        QTest::newRow("RSE and FR/LG") << "-1 0 -1" << 60;
        QTest::newRow("Colosseum only") << "0 -1 0" << 33;
        QTest::newRow("Colosseum and FR/LG") << "0 -1 -1" << 33;
        QTest::newRow("RSE and Colosseum") << "-1 -1 0" << 11;
        QTest::newRow("all three") << "-1 -1 -1" << 4;
        QTest::newRow("none") << "0 0 0" << 1;
    }
    void speciesPatterns() {
        QFETCH(QString, flags);
        int count = 0;
        for (const auto& rows : byDex()) {
            const RecordText& row = *rows.first();
            count += QStringList{row.Field(3), row.Field(4), row.Field(5)}.join(' ') == flags;
        }
        QFETCH(int, pokemon);
        QCOMPARE(count, pokemon);
    }

    void speciesAndTheirRows() {
        const auto rows = byDex();
        QCOMPARE(rows.size(), 383);
        QSet<QString> expected;
        for (int dex = 1; dex <= 386; ++dex)
            if (dex != 151 && dex != 213 && dex != 249) expected << QString::asprintf("%03d", dex);
        QCOMPARE(QSet<QString>(rows.keyBegin(), rows.keyEnd()), expected);

        int one = 0, two = 0;
        QSet<QString> names;
        QStringList inXXAndAnother;
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            const QList<const RecordText*>& own = it.value();
            QVERIFY2(own.size() <= 2, qPrintable(it.key()));
            (own.size() == 1 ? one : two)++;
            names << own.first()->Field(1);
            if (own.size() == 2) {
                const RecordText &a = *own[0], &b = *own[1];
                for (int field : {0, 1, 3, 4, 5}) QVERIFY2(a.Field(field) == b.Field(field), qPrintable(a.Text()));
                QVERIFY2(a.Field(2) != b.Field(2), qPrintable(a.Text()));
                if (a.Field(2) == "XX" || b.Field(2) == "XX") inXXAndAnother << it.key();
            }
        }
        QCOMPARE(one, 270);
        QCOMPARE(two, 113);
        QCOMPARE(names.size(), 383);  // one name for each dex number
        QCOMPARE(inXXAndAnother, QStringList{"101"});
    }

    void tellingRows_data() {
        QTest::addColumn<QString>("row");
        QTest::newRow("Bulbasaur in 01") << "001 Bulbasaur 01 0 0 -1";
        QTest::newRow("Bulbasaur in 11") << "001 Bulbasaur 11 0 0 -1";
        QTest::newRow("Ditto") << "132 Ditto 15 0 0 -1";
        QTest::newRow("Jirachi") << "385 Jirachi XX -1 -1 0";
        QTest::newRow("Celebi") << "251 Celebi XX 0 0 0";
        QTest::newRow("Electrode in XX") << "101 Electrode XX -1 0 -1";
        QTest::newRow("Electrode in 14") << "101 Electrode 14 -1 0 -1";
    }
    void tellingRows() {
        QFETCH(QString, row);
        int found = 0;
        for (int r = 1; r <= table().Rows(); ++r) found += table()(r).Text() == row;
        QCOMPARE(found, 1);
    }

    void namesWithoutSpaces_data() {
        QTest::addColumn<QString>("dex");
        QTest::addColumn<QString>("name");
        QTest::newRow("029") << "029"
                             << "Nidoran-F";
        QTest::newRow("032") << "032"
                             << "Nidoran-M";
        QTest::newRow("083") << "083"
                             << "Farfetch'd";
        QTest::newRow("122") << "122"
                             << "Mr.Mime";
        QTest::newRow("233") << "233"
                             << "Porygon2";
        QTest::newRow("250") << "250"
                             << "Ho-oh";
    }
    void namesWithoutSpaces() {
        QFETCH(QString, dex);
        QFETCH(QString, name);
        const auto rows = byDex();
        QVERIFY(rows.contains(dex));
        for (const RecordText* row : rows[dex]) QCOMPARE(row->Field(1), name);
    }

    // One Pokémon of each egg group, and some of two, with the groups and games of the real game.
    void speciesFacts_data() {
        QTest::addColumn<QString>("dex");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("flags");  // fields 3, 4 and 5
        QTest::newRow("Caterpie, bug") << "010" << QStringList{"02"} << "0 0 -1";
        QTest::newRow("Pidgey, flying") << "016" << QStringList{"03"} << "0 0 -1";
        QTest::newRow("Rattata, ground") << "019" << QStringList{"07"} << "0 0 -1";
        QTest::newRow("Clefairy, fairy") << "035" << QStringList{"12"} << "0 0 -1";
        QTest::newRow("Abra, humanshape") << "063" << QStringList{"04"} << "-1 0 -1";
        QTest::newRow("Tentacool, water3") << "072" << QStringList{"10"} << "-1 0 -1";
        QTest::newRow("Geodude, mineral") << "074" << QStringList{"05"} << "-1 0 -1";
        QTest::newRow("Gastly, indeterminate") << "092" << QStringList{"06"} << "0 0 -1";
        QTest::newRow("Magikarp, water2 and dragon") << "129" << QStringList{"09", "13"} << "-1 0 -1";
        QTest::newRow("Snorlax, monster, a static Pokémon") << "143" << QStringList{"11"} << "0 0 -1";
        QTest::newRow("Dratini, water1 and dragon") << "147" << QStringList{"08", "13"} << "0 0 -1";
        QTest::newRow("Espeon, a Colosseum starter") << "196" << QStringList{"07"} << "0 -1 0";
        QTest::newRow("Corsola, water1 and water3") << "222" << QStringList{"08", "10"} << "-1 0 0";
        QTest::newRow("Swampert, water1 and monster") << "260" << QStringList{"08", "11"} << "-1 0 0";
        QTest::newRow("Raikou, roaming and shadow") << "243" << QStringList{"XX"} << "0 -1 -1";
        QTest::newRow("Plusle, a Colosseum gift") << "311" << QStringList{"12"} << "-1 -1 0";
        QTest::newRow("Castform, a Hoenn gift") << "351" << QStringList{"06", "12"} << "-1 0 0";
        // Shadow Metagross is real in Colosseum, but group 14 has room for one Colosseum row, and a
        // Metagross flagged there would need Metang and Beldum flagged too.
        QTest::newRow("Metagross, genderless") << "376" << QStringList{"14"} << "-1 0 0";
    }
    void speciesFacts() {
        QFETCH(QString, dex);
        QFETCH(QStringList, groups);
        QFETCH(QString, flags);
        QStringList found;
        for (const RecordText* row : byDex().value(dex)) {
            found << row->Field(2);
            QCOMPARE(QStringList({row->Field(3), row->Field(4), row->Field(5)}).join(' '), flags);
        }
        found.sort();
        QCOMPARE(found, groups);
    }

    // tools/group_flags.py works the flags out from the game data and writes its answer to
    // tools/group_flags.txt; the table must hold exactly that answer.
    void flagsAreTheSolversAnswer() {
        QFile file(CORVANTA_SOURCE_DIR "/tools/group_flags.txt");
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
        QMap<QString, QString> answer;  // dex -> "name RSE Colosseum FRLG"
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
            if (line.startsWith('#')) continue;
            answer[line.section(' ', 0, 0)] = line.section(' ', 1);
        }
        QCOMPARE(answer.size(), 383);
        const auto rows = byDex();
        QCOMPARE(QSet<QString>(rows.keyBegin(), rows.keyEnd()), QSet<QString>(answer.keyBegin(), answer.keyEnd()));
        for (auto it = rows.begin(); it != rows.end(); ++it)
            for (const RecordText* row : it.value()) {
                const QString written =
                    QStringList{row->Field(1), row->Field(3), row->Field(4), row->Field(5)}.join(' ');
                QVERIFY2(written == answer[it.key()], qPrintable(row->Text() + " against " + answer[it.key()]));
            }
    }

    // A Pokémon listed in a game where its own pre-evolution is not reads as a contradiction; so,
    // on the lines a player would trip over, does one listed without what it evolves into.
    void evolutionLines_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("into");
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("together");
        const auto row = [](const char* tag, const char* from, const char* into, int field, bool together) {
            QTest::newRow(tag) << QString(from) << QString(into) << field << together;
        };
        row("Eevee, Flareon, Colosseum", "133", "136", Colosseum, true);
        row("Eevee, Vaporeon, Colosseum", "133", "134", Colosseum, false);
        row("Feebas, Milotic, RSE", "349", "350", RSE, true);
        row("Feebas, Milotic, FR/LG", "349", "350", FRLG, true);
        row("Shellder, Cloyster, RSE", "090", "091", RSE, true);
        row("Shellder, Cloyster, FR/LG", "090", "091", FRLG, true);
        row("Beldum, Metang, Colosseum", "374", "375", Colosseum, false);
        row("Metang, Metagross, Colosseum", "375", "376", Colosseum, false);
        row("Teddiursa, Ursaring, FR/LG", "216", "217", FRLG, false);
        row("Pineco, Forretress, FR/LG", "204", "205", FRLG, false);
    }
    void evolutionLines() {
        QFETCH(QString, from);
        QFETCH(QString, into);
        QFETCH(int, field);
        QFETCH(bool, together);
        const auto rows = byDex();
        QVERIFY(rows.contains(from) && rows.contains(into));
        const bool fromListed = GameFlagIs(rows[from].first()->Field(field), -1);
        const bool intoListed = GameFlagIs(rows[into].first()->Field(field), -1);
        if (intoListed) QVERIFY2(fromListed, qPrintable(rows[into].first()->Text()));
        if (together) QVERIFY2(intoListed == fromListed, qPrintable(rows[from].first()->Text()));
    }

    // In Fire Red and Leaf Green these come only from Altering Cave's distribution-event tables.
    void notObtainableInFireRedLeafGreen_data() {
        QTest::addColumn<QString>("dex");
        QTest::newRow("Teddiursa") << "216";
        QTest::newRow("Ursaring") << "217";
        QTest::newRow("Pineco") << "204";
        QTest::newRow("Forretress") << "205";
        QTest::newRow("Espeon, no clock to evolve by") << "196";
        QTest::newRow("Umbreon, no clock to evolve by") << "197";
    }
    void notObtainableInFireRedLeafGreen() {
        QFETCH(QString, dex);
        for (const RecordText* row : byDex().value(dex))
            QVERIFY2(GameFlagIs(row->Field(FRLG), 0), qPrintable(row->Text()));
    }

    void genderlessOutsideDitto() {
        // Group 14: the genderless Pokémon that breed only with Ditto, and no others.
        QStringList group14;
        for (int r = 1; r <= table().Rows(); ++r)
            if (table()(r).Field(2) == "14") group14 << table()(r).Field(1);
        group14.sort();
        QCOMPARE(group14, QStringList({"Baltoy", "Beldum", "Claydol", "Electrode", "Lunatone", "Magnemite", "Magneton",
                                       "Metagross", "Metang", "Porygon", "Porygon2", "Shedinja", "Solrock", "Starmie",
                                       "Staryu", "Voltorb"}));
    }
};

CORVANTA_TEST_GUILESS_MAIN(GroupTableTest)
#include "tst_GroupTable.moc"
