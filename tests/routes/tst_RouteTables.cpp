#include <QHash>
#include <QSet>
#include <QTest>

#include "routes/Tables.h"
#include "support/Tables.h"
#include "support/TestMain.h"

namespace {
const QStringList EmeraldPlaces{"Altering Cave",
                                "Aqua Hideout (Poké Ball)",
                                "Magma Hideout (Room 1 - 8)",
                                "Safari Zone (New Area South) (Old Rod)",
                                "Safari Zone (New Area South) (Good Rod)",
                                "Safari Zone (New Area South) (Super Rod)",
                                "Desert Underpass",
                                "Sootopolis City (Surf)",
                                "Safari Zone (New Area South) (Surf)",
                                "Mirage Tower (Ground Floor)",
                                "Mirage Tower (1F)",
                                "Mirage Tower (2F)",
                                "Mirage Tower (3F)",
                                "Mirage Tower (4F)"};

const QStringList MethodWords{"Old Rod", "Good Rod", "Super Rod", "Surf", "Rock Smash", "Poké Ball"};
const QStringList AreaWords{"1F",
                            "2F",
                            "3F",
                            "4F",
                            "5F",
                            "6F",
                            "7F",
                            "B1F",
                            "B2F",
                            "B3F",
                            "B4F",
                            "1F - 3F",
                            "1F - Low Tide",
                            "B1F - Low Tide",
                            "B2F - Low Tide",
                            "Entrance",
                            "Entrance - Low Tide",
                            "Ground Floor",
                            "High Tide",
                            "Inside",
                            "Outside",
                            "Top",
                            "Crater",
                            "Underwater",
                            "North Room",
                            "South Room",
                            "Small Room",
                            "Room 1 - 8",
                            "NW",
                            "NE",
                            "SW",
                            "SE",
                            "Area 1",
                            "Area 2",
                            "Area 3",
                            "New Area South"};

// The groups of games a record flags: 0 Ruby, Sapphire, Emerald; 1 Fire Red, Leaf Green; 2 Colosseum.
QSet<int> FlaggedGroups(const RecordText& row) {
    QSet<int> groups;
    for (int field = 3; field <= 8; ++field)
        if (GameFlagIs(row.Field(field), 0)) groups.insert(field <= 5 ? 0 : field <= 7 ? 1 : 2);
    return groups;
}
}  // namespace

class RouteTablesTest : public QObject {
    Q_OBJECT

    const RecordTable routeTable = FilledTable(RouteTableRows());
    const RecordTable encounterTable = FilledTable(EncounterTableRows());
    const RecordTable& Routes() const { return routeTable; }
    const RecordTable& Encounters() const { return encounterTable; }

    QStringList PlacesOf(const QString& group) const {
        QStringList places;
        for (int r = 1; r <= Routes().Rows(); ++r)
            if (Routes()(r).Field(1) == group) places << Routes()(r).Field(0);
        return places;
    }

private slots:

    void routeGroups_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("rows");
        QTest::newRow("Ruby, Sapphire, Emerald") << "RSE" << 248;
        QTest::newRow("Fire Red, Leaf Green, with Victory Road (1F)") << "FRLG" << 283;
        QTest::newRow("Colosseum") << "PC" << 11;
        QTest::newRow("Emerald only") << "E" << 14;
    }
    void routeGroups() {
        QFETCH(QString, group);
        QFETCH(int, rows);
        QCOMPARE(PlacesOf(group).size(), rows);
    }

    void routeRecords() {
        QCOMPARE(Routes().Rows(), 556);
        QSet<QString> texts;
        for (int r = 1; r <= Routes().Rows(); ++r) {
            QCOMPARE(Routes()(r).FieldCount(), 2);
            texts.insert(Routes()(r).Field(0));
        }
        QCOMPARE(texts.size(), 553);
    }

    // Rows 1 to 542 in alphabetical order without regard to case, then the Emerald rows in their own order.
    void routeRowOrder() {
        for (int r = 1; r < 542; ++r)
            QVERIFY2(Routes()(r).Field(0).compare(Routes()(r + 1).Field(0), Qt::CaseInsensitive) <= 0,
                     qPrintable(Routes()(r + 1).Text()));
        QStringList tail;
        for (int r = 543; r <= 556; ++r) tail << Routes()(r).Text();
        QStringList expected;
        for (const QString& place : EmeraldPlaces) expected << place + "@E";
        QCOMPARE(tail, expected);
        QCOMPARE(PlacesOf("E"), EmeraldPlaces);
    }

    void routeTellingRows_data() {
        QTest::addColumn<int>("row");  // 0: anywhere in the table, once
        QTest::addColumn<QString>("text");
        QTest::newRow("first row") << 1 << "Agate Village@PC";
        QTest::newRow("doubled place, first") << 14 << "Cerulean Cave (1F) (Good Rod)@FRLG";
        QTest::newRow("doubled place, second") << 15 << "Cerulean Cave (1F) (Good Rod)@FRLG";
        QTest::newRow("last row") << 556 << "Mirage Tower (4F)@E";
        QTest::newRow("area word") << 0 << "Cave Of Origin (Entrance)@RSE";
        QTest::newRow("area and method") << 0 << "Meteor Falls (North Room) (Good Rod)@RSE";
        QTest::newRow("without its closing bracket") << 0 << "Cerulean Cave (B1F) (Good Rod@FRLG";
        QTest::newRow("Altering Cave in Fire Red and Leaf Green") << 0 << "Altering Cave@FRLG";
        QTest::newRow("Altering Cave in Emerald") << 0 << "Altering Cave@E";
        QTest::newRow("Victory Road (1F) in Hoenn") << 0 << "Victory Road (1F)@RSE";
        QTest::newRow("Victory Road (1F) in Kanto") << 0 << "Victory Road (1F)@FRLG";
    }
    void routeTellingRows() {
        QFETCH(int, row);
        QFETCH(QString, text);
        if (row > 0) {
            QCOMPARE(Routes()(row).Text(), text);
            return;
        }
        int found = 0;
        for (int r = 1; r <= Routes().Rows(); ++r) found += Routes()(r).Text() == text;
        QCOMPARE(found, 1);
    }

    // A place name, then at most an area word and a method word, each in brackets after one space.
    void placeTextWords() {
        int none = 0, areaOnly = 0, methodOnly = 0, both = 0;
        for (int r = 1; r <= Routes().Rows(); ++r) {
            QString text = Routes()(r).Field(0);
            if (text == "Cerulean Cave (B1F) (Good Rod") text += ")";
            QString method, area;
            for (const QString& word : MethodWords)
                if (text.endsWith(" (" + word + ")")) method = word;
            if (!method.isEmpty()) text.chop(method.size() + 3);
            for (const QString& word : AreaWords)
                if (text.endsWith(" (" + word + ")")) area = word;
            if (!area.isEmpty()) text.chop(area.size() + 3);
            QVERIFY2(!text.contains('(') && !text.contains(')'), qPrintable(Routes()(r).Text()));
            if (method.isEmpty()) ++(area.isEmpty() ? none : areaOnly);
            else ++(area.isEmpty() ? methodOnly : both);
        }
        QCOMPARE(none, 79);
        QCOMPARE(areaOnly, 77);
        QCOMPARE(methodOnly, 323);
        QCOMPARE(both, 77);
    }

    void encounterRecords() {
        QVERIFY(Encounters().Rows() > 0);
        QHash<QString, QString> nameOf, dexOf;
        QSet<QString> places;
        for (int r = 1; r <= Routes().Rows(); ++r) places.insert(Routes()(r).Field(0));
        for (int r = 1; r <= Encounters().Rows(); ++r) {
            const RecordText& row = Encounters()(r);
            QVERIFY2(row.FieldCount() == 9, qPrintable(row.Text()));
            const QString dex = row.Field(0), name = row.Field(1);
            QVERIFY2(dex.size() == 3 && dex.toInt() >= 1 && dex.toInt() <= 386, qPrintable(row.Text()));
            QVERIFY2(nameOf.value(dex, name) == name && dexOf.value(name, dex) == dex, qPrintable(row.Text()));
            nameOf.insert(dex, name);
            dexOf.insert(name, dex);
            QVERIFY2(places.contains(row.Field(2)), qPrintable(row.Text()));
            for (int field = 3; field <= 8; ++field)
                QVERIFY2(row.Field(field) == "0" || row.Field(field) == "-1", qPrintable(row.Text()));
            QVERIFY2(FlaggedGroups(row).size() == 1, qPrintable(row.Text()));
        }
    }

    // One record per Pokémon, place and group of games, so no entry is listed twice.
    void encounterRecordsOnce() {
        QSet<QString> seen;
        for (int r = 1; r <= Encounters().Rows(); ++r) {
            const RecordText& row = Encounters()(r);
            const QSet<int> groups = FlaggedGroups(row);
            QVERIFY(!groups.isEmpty());
            const QString key = row.Field(0) + "@" + row.Field(2) + "@" + QString::number(*groups.begin());
            QVERIFY2(!seen.contains(key), qPrintable(row.Text()));
            seen.insert(key);
        }
    }

    // Every record is listed by at least one game that it flags.
    void encounterRecordsReachable() {
        const QStringList games[] = {PlacesOf("RSE"),  PlacesOf("RSE"),  PlacesOf("RSE") + PlacesOf("E"),
                                     PlacesOf("FRLG"), PlacesOf("FRLG"), PlacesOf("PC")};
        for (int r = 1; r <= Encounters().Rows(); ++r) {
            const RecordText& row = Encounters()(r);
            bool listed = false;
            for (int game = 0; game < 6; ++game)
                listed = listed || (GameFlagIs(row.Field(3 + game), 0) && games[game].contains(row.Field(2)));
            QVERIFY2(listed, qPrintable(row.Text()));
        }
    }

    void encounterTellingRows_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("Fire Red and Leaf Green") << "063@Abra@Route 24@-1@-1@-1@0@0@-1";
        QTest::newRow("Colosseum") << "359@Absol@Realgam Tower@-1@-1@-1@-1@-1@0";
        QTest::newRow("Ruby, Sapphire and Emerald") << "304@Aron@Victory Road (1F)@0@0@0@-1@-1@-1";
        QTest::newRow("Fire Red at Victory Road (1F)") << "024@Arbok@Victory Road (1F)@-1@-1@-1@0@-1@-1";
        QTest::newRow("Emerald at an Emerald place")
            << "129@Magikarp@Safari Zone (New Area South) (Old Rod)@-1@-1@0@-1@-1@-1";
    }
    void encounterTellingRows() {
        QFETCH(QString, text);
        int found = 0;
        for (int r = 1; r <= Encounters().Rows(); ++r) found += Encounters()(r).Text() == text;
        QCOMPARE(found, 1);
    }

    // These texts stand in the place lists, but each Pokémon is filed under the right text of its place.
    void placesWithoutRecords_data() {
        QTest::addColumn<QString>("place");
        for (const char* place :
             {"Ceruelan Cave (1F) (Good Rod)", "Ceruelan Cave (1F) (Super Rod)", "Ceruelan Cave (B1F) (Good Rod)",
              "Ceruelan Cave (B1F) (Super Rod)", "Four Island Icefalls Cave (1F)", "Sarafi Zone (Super Rod)",
              "Cerulean Cave (B1F) (Good Rod", "Cerulean Cave (B2F)"})
            QTest::newRow(place) << QString::fromUtf8(place);
    }
    void placesWithoutRecords() {
        QFETCH(QString, place);
        for (int r = 1; r <= Encounters().Rows(); ++r)
            QVERIFY2(Encounters()(r).Field(2) != place, qPrintable(Encounters()(r).Text()));
    }
};

CORVANTA_TEST_GUILESS_MAIN(RouteTablesTest)
#include "tst_RouteTables.moc"
