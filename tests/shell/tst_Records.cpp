#include <QTest>

#include "shell/Records.h"
#include "support/TestMain.h"

class RecordsTest : public QObject {
    Q_OBJECT

private slots:
    void cuttingRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("plain") << "Tackle@Normal@35"
                               << "@" << QStringList{"Tackle", "Normal", "35"};
        QTest::newRow("two separators in a row") << "a@@b"
                                                 << "@" << QStringList{"a", "", "b"};
        QTest::newRow("trailing separator") << "a@b@"
                                            << "@" << QStringList{"a", "b", ""};
        QTest::newRow("leading separator") << "@a"
                                           << "@" << QStringList{"", "a"};
        QTest::newRow("no separator") << "Pokémon Colosseum"
                                      << "@" << QStringList{"Pokémon Colosseum"};
        QTest::newRow("spaces kept") << " a @ b "
                                     << "@" << QStringList{" a ", " b "};
        QTest::newRow("space separator") << "001 Bulbasaur 01 -1 0 -1"
                                         << " " << QStringList{"001", "Bulbasaur", "01", "-1", "0", "-1"};
    }
    void cuttingRule() {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QStringList, fields);
        const RecordText record(text, separator.at(0));
        QCOMPARE(record.FieldCount(), fields.size());
        for (int i = 0; i < fields.size(); ++i) QCOMPARE(record.Field(i), fields[i]);
    }

    void textEquality_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("equal");
        QTest::newRow("itself") << "Pokémon Colosseum" << true;
        QTest::newRow("small letters") << "pokémon colosseum" << false;
        QTest::newRow("no accent") << "Pokemon Colosseum" << false;
        QTest::newRow("trailing space") << "Pokémon Colosseum " << false;
        QTest::newRow("empty") << "" << false;
    }
    void textEquality() {
        QFETCH(QString, key);
        QFETCH(bool, equal);
        const char* const rows[] = {"Pokémon Colosseum@5"};
        RecordTable table;
        table.Fill(rows);
        QCOMPARE(table.FirstMatch(0, key, [](const RecordText&) {}), equal);
    }

    void gameFlag_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("isZero");
        QTest::addColumn<bool>("isMinusOne");
        QTest::newRow("-1") << "-1" << false << true;
        QTest::newRow("0") << "0" << true << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void gameFlag() {
        QFETCH(QString, field);
        QFETCH(bool, isZero);
        QFETCH(bool, isMinusOne);
        QCOMPARE(GameFlagIs(field, 0), isZero);
        QCOMPARE(GameFlagIs(field, -1), isMinusOne);
    }

    // clang-format off
    void keysFromChoice_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("firstTwo");
        QTest::addColumn<QString>("lastTwo");
        QTest::addColumn<QString>("beforeDash");
        QTest::newRow("game") << "Ruby/Sapphire/Emerald" << "Ru" << "ld" << "Ruby/Sapphire/Emerald";
        QTest::newRow("group") << "Group 07" << "Gr" << "07" << "Group 07";
        QTest::newRow("item") << "TM 1 - Focus Punch" << "TM" << "ch" << "TM 1";
        QTest::newRow("two dashes") << "a - b - c" << "a " << " c" << "a";
        QTest::newRow("dash without blanks") << "Sell-Nugget" << "Se" << "et" << "Sell-Nugget";
        QTest::newRow("shorter than asked") << "R" << "R" << "R" << "R";
        QTest::newRow("empty") << "" << "" << "" << "";
    }
    // clang-format on
    void keysFromChoice() {
        QFETCH(QString, text);
        QFETCH(QString, firstTwo);
        QCOMPARE(FirstChars(text, 2), firstTwo);
        QFETCH(QString, lastTwo);
        QCOMPARE(LastChars(text, 2), lastTwo);
        QFETCH(QString, beforeDash);
        QCOMPARE(BeforeDash(text), beforeDash);
    }

    void integersWrittenBack_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("negative") << "-2"
                                  << "-2";
        QTest::newRow("zero") << "0"
                              << "0";
        QTest::newRow("eight") << "8"
                               << "8";
    }
    void integersWrittenBack() {
        QFETCH(QString, field);
        const RecordText record("x@" + field, QLatin1Char('@'));
        QFETCH(QString, shown);
        QCOMPARE(IntText(record.IntField(1)), shown);
    }

    void lookupModes() {
        const char* const rows[] = {"Card Key@first", "Potion@only", "Card Key@second", "Card Key@third"};
        RecordTable table;
        table.Fill(rows);
        QCOMPARE(table.Rows(), 4);
        QCOMPARE(table(1).Field(1), QString("first"));

        QStringList seen;
        QVERIFY(table.FirstMatch(0, "Card Key", [&](const RecordText& r) { seen << r.Field(1); }));
        QCOMPARE(seen, QStringList{"first"});

        QString last = "unchanged";
        QVERIFY(table.LastMatch(0, "Card Key", [&](const RecordText& r) { last = r.Field(1); }));
        QCOMPARE(last, QString("third"));

        last = "unchanged";
        QVERIFY(!table.LastMatch(0, "Master Ball", [&](const RecordText& r) { last = r.Field(1); }));
        QVERIFY(!table.FirstMatch(0, "", [&](const RecordText& r) { last = r.Field(1); }));
        QCOMPARE(last, QString("unchanged"));

        QStringList all;
        table.AllMatches([](const RecordText& r) { return r.Field(0) == "Card Key"; },
                         [&](const RecordText& r) { all << r.Field(0); });
        QCOMPARE(all, QStringList({"Card Key", "Card Key", "Card Key"}));
    }

    void anyValueMatchesEveryRecord() {
        QCOMPARE(Wanted(AnyValue, "Fire"), QString("Fire"));
        QCOMPARE(Wanted("Water", "Fire"), QString("Water"));
        QCOMPARE(Wanted("n/a", "Fire"), QString("n/a"));
    }

    void tableWrittenOutOfOrder() {
        RecordTable table(QLatin1Char(' '));
        table.Resize(3);
        table.Write(3, "c 3");
        table.Write(1, "a 1");
        table.Write(2, "b 2");
        QStringList order;
        table.AllMatches([](const RecordText&) { return true; }, [&](const RecordText& r) { order << r.Field(0); });
        QCOMPARE(order, QStringList({"a", "b", "c"}));
    }
};

CORVANTA_TEST_GUILESS_MAIN(RecordsTest)
#include "tst_Records.moc"
