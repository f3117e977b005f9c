#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "breeding/frmBreedingRules.h"
#include "shell/Application.h"
#include "support/ControlTable.h"
#include "support/Controls.h"
#include "support/Fixture.h"
#include "support/MessageBoxes.h"
#include "support/TestMain.h"

namespace {
const QString Both = QStringLiteral("These pokémon are in both selected groups:- ");
const QString NoneInBoth = QStringLiteral("There are no Pokémon in both groups");
const QString ColosseumNote = QStringLiteral("Include those which can be bred from traded Colosseum Pokémon");

// The breeding window opened from the navigation, as the user opens it.
struct Breeding {
    TestProgram p;
    BreedingControls& c;
    Breeding() : c((p.navigation.Show(), p.navigation.controls()->cmdBreedingInfo.Click(), ControlsOf(p.breeding))) {}
    void Choose(const QString& upper, const QString& lower, const QString& filter) {
        if (!filter.isEmpty()) c.cboGame.SetText(filter);
        if (!upper.isEmpty()) c.cboGroups[0].SetText(upper);
        if (!lower.isEmpty()) c.cboGroups[1].SetText(lower);
    }
    QString Compare() {
        MessageBoxes boxes;
        c.cmdCompare.Click();
        if (boxes.Seen().size() != 1) return QStringLiteral("<%1 boxes>").arg(boxes.Seen().size());
        const MessageBoxes::Box& box = boxes.Seen().first();
        if (box.title != QString::fromUtf8(App::Title) || box.hasIcon || !box.onlyOk)
            return QStringLiteral("<not a notice>");
        return box.text;
    }
};
}  // namespace

class BreedingTest : public QObject {
    Q_OBJECT

private slots:
    void design_data() {
        AddControlColumn();
        // points 0: the toolkit's own font. A list starts empty.
        const auto row = [](const char* name, const QString& text, QRect place, double points, bool bold,
                            bool visible) {
            ControlRow control{.name = name, .place = place, .shown = visible};
            if (QByteArray(name).startsWith("lst")) control.items = 0;
            else control.caption = text;
            control.font = points == 0 ? ControlFont(ToolkitFont{}) : ControlFont(Verdana{points, bold});
            AddControlRow(control);
        };
        const QString prompt = "Select a group to see pokémon in that group";
        row("lblGroup1", prompt, PixelRect(360, 240, 2415, 495), 9.75, false, true);
        row("cboGroups(0)", "", PixelRect(240, 960, 2655, 360), 9.75, true, true);
        row("Label1", prompt, PixelRect(360, 2280, 2415, 495), 9.75, false, true);
        row("cboGroups(1)", "", PixelRect(240, 3000, 2655, 360), 9.75, true, true);
        row("cmdCompare", "Show pokémon which appear in both groups selected", PixelRect(240, 3480, 2535, 975), 9.75,
            true, true);
        row("cmdBreedingRules", "Breeding Rules", PixelRect(240, 4560, 2535, 855), 12.0, true, true);
        row("lstPokémon(0)", "", PixelRect(3120, 120, 5535, 1740), 9.75, false, true);
        row("lstPokémon(1)", "", PixelRect(3120, 2160, 5535, 1740), 9.75, false, true);
        // Wider than designed (2655), so that "Colosseum Obtainables" shows whole.
        row("cboGame", "All Pokémon", PixelRect(3120, 4440, 3000, 360), 9.75, true, true);
        row("lblGamePokémon", "", PixelRect(2880, 4800, 3135, 615), 8.25, false, true);
        row("txtGroup(0)", "", PixelRect(5880, 4320, 1215, 375), 0.0, false, false);
        row("txtGroup(1)", "", PixelRect(5880, 4320, 1215, 375), 0.0, false, false);
        row("cmdExit", "Back to navigation", PixelRect(7440, 4680, 1335, 615), 9.75, true, true);
    }
    void design() {
        QFETCH(ControlRow, control);
        Breeding b;
        QWidget* form = b.p.breeding.Form();
        QCOMPARE(form->windowTitle(), QString("Breeding Groups and Information"));
        QCOMPARE(form->size(), QSize(shell::Pixels(8925), shell::Pixels(5475)));
        CheckControl(form, control);
    }

    void fixedLists() {
        Breeding b;
        const QStringList groups = {"Group 01", "Group 02", "Group 03", "Group 04", "Group 05", "Group 06",
                                    "Group 07", "Group 08", "Group 09", "Group 10", "Group 11", "Group 12",
                                    "Group 13", "Group 14", "Group 15", "Group XX"};
        QCOMPARE(ListItems(b.c.cboGroups[0]), groups);
        QCOMPARE(ListItems(b.c.cboGroups[1]), groups);
        QCOMPARE(b.c.cboGroups[0].ListIndex(), -1);
        QCOMPARE(b.c.cboGroups[1].ListIndex(), -1);
        QCOMPARE(ListItems(b.c.cboGame),
                 QStringList({"All Pokémon", "RSE Obtainables", "FR/LG Obtainables", "Colosseum Obtainables"}));
        QCOMPARE(b.p.breeding.Form()->focusWidget(), b.c.cboGroups[0].Widget());
    }

    void startState() {
        Breeding b;
        QCOMPARE(b.c.lstPokemon[0].ListCount(), 0);
        QCOMPARE(b.c.lstPokemon[1].ListCount(), 0);
        QCOMPARE(b.c.cboGame.Text(), QString("All Pokémon"));
        QCOMPARE(b.c.lblGamePokemon.Text(), QString());
        QCOMPARE(b.Compare(), NoneInBoth);
    }

    // Every group under every filter lists as many entries as its rows that pass.
    void groupSizes_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QList<int>>("counts");  // All, RSE, FR/LG, Colosseum
        QTest::newRow("01") << "Group 01" << QList<int>{35, 16, 18, 9};
        QTest::newRow("02") << "Group 02" << QList<int>{36, 16, 19, 11};
        QTest::newRow("03") << "Group 03" << QList<int>{25, 14, 17, 7};
        QTest::newRow("04") << "Group 04" << QList<int>{25, 16, 15, 3};
        QTest::newRow("05") << "Group 05" << QList<int>{9, 6, 5, 1};
        QTest::newRow("06") << "Group 06" << QList<int>{22, 18, 11, 3};
        QTest::newRow("07") << "Group 07" << QList<int>{102, 49, 47, 28};
        QTest::newRow("08") << "Group 08" << QList<int>{58, 29, 33, 9};
        QTest::newRow("09") << "Group 09" << QList<int>{17, 14, 7, 3};
        QTest::newRow("10") << "Group 10" << QList<int>{17, 10, 9, 0};
        QTest::newRow("11") << "Group 11" << QList<int>{49, 15, 27, 13};
        QTest::newRow("12") << "Group 12" << QList<int>{27, 17, 14, 7};
        QTest::newRow("13") << "Group 13" << QList<int>{24, 15, 14, 2};
        QTest::newRow("14") << "Group 14" << QList<int>{16, 14, 8, 1};
        QTest::newRow("15") << "Group 15" << QList<int>{1, 0, 1, 0};
        QTest::newRow("XX") << "Group XX" << QList<int>{33, 14, 21, 7};
    }
    void groupSizes() {
        QFETCH(QString, group);
        QFETCH(QList<int>, counts);
        Breeding b;
        b.c.cboGroups[1].SetText(group);  // before any filter: the load chose "All Pokémon"
        QCOMPARE(b.c.lstPokemon[1].ListCount(), counts[0]);
        QCOMPARE(b.c.lstPokemon[0].ListCount(), 0);
        const QStringList filters = {"All Pokémon", "RSE Obtainables", "FR/LG Obtainables", "Colosseum Obtainables"};
        for (int f = 0; f < filters.size(); ++f) {
            b.c.cboGame.SetText(filters[f]);
            QCOMPARE(b.c.lstPokemon[1].ListCount(), counts[f]);
            const QStringList items = ListItems(b.c.lstPokemon[1]);
            QStringList sorted = items;
            sorted.sort();
            QCOMPARE(items, sorted);  // in dex order, each Pokémon once
            QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), items.size());
        }
        QCOMPARE(b.c.lstPokemon[0].ListCount(), 0);
    }

    void entries_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("15 all") << "Group 15"
                                << "All Pokémon" << QStringList{"132 Ditto"};
        QTest::newRow("15 FR/LG") << "Group 15"
                                  << "FR/LG Obtainables" << QStringList{"132 Ditto"};
        QTest::newRow("15 RSE") << "Group 15"
                                << "RSE Obtainables" << QStringList{};
        QTest::newRow("15 Colosseum") << "Group 15"
                                      << "Colosseum Obtainables" << QStringList{};
        QTest::newRow("10 Colosseum") << "Group 10"
                                      << "Colosseum Obtainables" << QStringList{};
        QTest::newRow("Celebi only under all") << "Group XX"
                                               << "All Pokémon" << QStringList{"251 Celebi"};
        QTest::newRow("no Celebi under RSE") << "Group XX"
                                             << "RSE Obtainables" << QStringList{};
        QTest::newRow("no Celebi under FR/LG") << "Group XX"
                                               << "FR/LG Obtainables" << QStringList{};
        QTest::newRow("no Celebi under Colosseum") << "Group XX"
                                                   << "Colosseum Obtainables" << QStringList{};
    }
    void entries() {
        QFETCH(QString, group);
        QFETCH(QString, filter);
        QFETCH(QStringList, entries);
        Breeding b;
        b.Choose(group, "", filter);
        const QStringList shown = ListItems(b.c.lstPokemon[0]);
        if (group == "Group XX") {
            QCOMPARE(shown.contains("251 Celebi"), !entries.isEmpty());
            QVERIFY(shown.contains("385 Jirachi") == (filter != "FR/LG Obtainables"));
        } else {
            QCOMPARE(shown, entries);
        }
    }

    void filterBeforeGroup_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("note");
        QTest::newRow("RSE") << "RSE Obtainables"
                             << "";
        QTest::newRow("FR/LG") << "FR/LG Obtainables"
                               << "";
        QTest::newRow("Colosseum") << "Colosseum Obtainables" << ColosseumNote;
        QTest::newRow("All") << "All Pokémon"
                             << "";
    }
    void filterBeforeGroup() {
        QFETCH(QString, filter);
        Breeding b;
        b.c.cboGame.SetText(filter);
        QCOMPARE(b.c.lstPokemon[0].ListCount(), 0);
        QCOMPARE(b.c.lstPokemon[1].ListCount(), 0);
        QFETCH(QString, note);
        QCOMPARE(b.c.lblGamePokemon.Text(), note);
        QCOMPARE(b.Compare(), NoneInBoth);
    }

    // clang-format off
    void compare_data() {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("message");
        QTest::newRow("01 and 11, FR/LG") << "Group 01"
                                          << "Group 11"
                                          << "FR/LG Obtainables" << Both + ", 001 Bulbasaur, 002 Ivysaur, 003 Venusaur";
        QTest::newRow("01 and 11, RSE") << "Group 01"
                                        << "Group 11"
                                        << "RSE Obtainables" << Both + ", 357 Tropius";
        QTest::newRow("01 and 11, all") << "Group 01"
                                        << "Group 11"
                                        << "All Pokémon"
                                        << Both +
                                               ", 001 Bulbasaur, 002 Ivysaur, 003 Venusaur, 152 Chikorita, "
                                               "153 Bayleef, 154 Meganium, 357 Tropius";
        QTest::newRow("11 and 01: the upper list's order")
            << "Group 11"
            << "Group 01"
            << "FR/LG Obtainables" << Both + ", 001 Bulbasaur, 002 Ivysaur, 003 Venusaur";
        QTest::newRow("14 and XX") << "Group 14"
                                   << "Group XX"
                                   << "All Pokémon" << Both + ", 101 Electrode";
        QTest::newRow("15 and 14") << "Group 15"
                                   << "Group 14"
                                   << "All Pokémon" << NoneInBoth;
        QTest::newRow("one list empty") << "Group 10"
                                        << "Group 10"
                                        << "Colosseum Obtainables" << NoneInBoth;
        QTest::newRow("only the upper group") << "Group 01"
                                              << ""
                                              << "All Pokémon" << NoneInBoth;
        QTest::newRow("only the lower group") << ""
                                              << "Group 01"
                                              << "All Pokémon" << NoneInBoth;
    }
    // clang-format on
    void compare() {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(QString, filter);
        Breeding b;
        b.Choose(upper, lower, filter);
        QFETCH(QString, message);
        QCOMPARE(b.Compare(), message);
    }

    void sameGroupTwice_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("filter");
        QTest::newRow("05 RSE") << "Group 05"
                                << "RSE Obtainables";
        QTest::newRow("13 Colosseum") << "Group 13"
                                      << "Colosseum Obtainables";
        QTest::newRow("XX FR/LG") << "Group XX"
                                  << "FR/LG Obtainables";
        QTest::newRow("07 all") << "Group 07"
                                << "All Pokémon";
    }
    void sameGroupTwice() {
        QFETCH(QString, group);
        QFETCH(QString, filter);
        Breeding b;
        b.Choose(group, group, filter);
        const QStringList entries = ListItems(b.c.lstPokemon[0]);
        QVERIFY(!entries.isEmpty());
        QCOMPARE(b.Compare(), Both + ", " + entries.join(", "));
    }

    // The longest message of the window keeps its whole text and stays within the screen.
    void longMessageFitsTheScreen() {
        Breeding b;
        b.Choose("Group 07", "Group 07", "All Pokémon");
        QCOMPARE(b.c.lstPokemon[0].ListCount(), 102);
        QString text;
        QRect box, screen;
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown || !shown->isVisible()) return;
            text = shown->text();
            box = shown->frameGeometry();
            screen = shown->screen()->availableGeometry();
            shown->button(QMessageBox::Ok)->click();
        });
        answer.start();
        b.c.cmdCompare.Click();
        QCOMPARE(text.count(", "), 102);
        QVERIFY(text.size() > 1000);
        QVERIFY2(
            screen.contains(box),
            qPrintable(QString("box %1x%2 at %3,%4").arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y())));
    }

    void filterRebuildsBothListsGroupOnlyItsOwn() {
        Breeding b;
        b.Choose("Group 01", "Group 11", "");
        QCOMPARE(b.c.lstPokemon[0].ListCount(), 35);
        QCOMPARE(b.c.lstPokemon[1].ListCount(), 49);
        b.c.cboGame.SetText("FR/LG Obtainables");
        QCOMPARE(b.c.lstPokemon[0].ListCount(), 18);
        QCOMPARE(b.c.lstPokemon[1].ListCount(), 27);
        QCOMPARE(b.c.txtGroup[0].Text(), QString("01"));
        QCOMPARE(b.c.txtGroup[1].Text(), QString("11"));

        // A rebuild would drop the user's pick in the lower list; choosing the upper group must not touch it.
        auto* lower = qobject_cast<QListWidget*>(b.c.lstPokemon[1].Widget());
        lower->setCurrentRow(3);
        b.c.cboGroups[0].SetText("Group 05");
        QCOMPARE(b.c.lstPokemon[0].ListCount(), 5);
        QCOMPARE(b.c.txtGroup[0].Text(), QString("05"));
        QCOMPARE(lower->currentRow(), 3);
        QCOMPARE(b.c.lstPokemon[1].ListCount(), 27);

        b.c.cboGame.SetText("FR/LG Obtainables");  // the same filter again rebuilds both
        QCOMPARE(lower->currentRow(), -1);
    }

    void colosseumNote_data() {
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Colosseum") << QStringList{"Colosseum Obtainables"} << true;
        QTest::newRow("Colosseum, then RSE") << QStringList{"Colosseum Obtainables", "RSE Obtainables"} << false;
        QTest::newRow("Colosseum, then FR/LG") << QStringList{"Colosseum Obtainables", "FR/LG Obtainables"} << false;
        QTest::newRow("Colosseum, then all") << QStringList{"Colosseum Obtainables", "All Pokémon"} << false;
        QTest::newRow("Colosseum twice") << QStringList{"Colosseum Obtainables", "Colosseum Obtainables"} << true;
        QTest::newRow("RSE, then Colosseum") << QStringList{"RSE Obtainables", "Colosseum Obtainables"} << true;
    }
    void colosseumNote() {
        QFETCH(QStringList, filters);
        Breeding b;
        b.Choose("Group 02", "", "");
        for (const QString& filter : filters) b.c.cboGame.SetText(filter);
        QFETCH(bool, shown);
        QCOMPARE(b.c.lblGamePokemon.Text(), shown ? ColosseumNote : QString());
        b.c.cboGroups[1].SetText("Group 03");  // a group choice leaves the note as it is
        QCOMPARE(b.c.lblGamePokemon.Text(), shown ? ColosseumNote : QString());
    }

    void throughRealEvents() {
        Breeding b;
        auto* upper = qobject_cast<QComboBox*>(b.c.cboGroups[0].Widget());
        auto* lower = qobject_cast<QComboBox*>(b.c.cboGroups[1].Widget());
        auto* game = qobject_cast<QComboBox*>(b.c.cboGame.Widget());
        upper->setFocus();
        QTest::keyClick(upper, Qt::Key_Down);  // "Group 01"
        QCOMPARE(b.c.lstPokemon[0].ListCount(), 35);
        for (int i = 0; i < 11; ++i) QTest::keyClick(lower, Qt::Key_Down);  // "Group 11"
        QCOMPARE(b.c.lstPokemon[1].ListCount(), 49);
        QTest::keyClick(game, Qt::Key_Down);
        QTest::keyClick(game, Qt::Key_Down);  // "FR/LG Obtainables"
        QCOMPARE(b.c.cboGame.Text(), QString("FR/LG Obtainables"));
        QCOMPARE(b.c.lstPokemon[0].ListCount(), 18);
        MessageBoxes boxes;
        QTest::mouseClick(b.c.cmdCompare.Widget(), Qt::LeftButton);
        QCOMPARE(boxes.Seen().size(), 1);
        QCOMPARE(boxes.Seen().first().text, Both + ", 001 Bulbasaur, 002 Ivysaur, 003 Venusaur");
    }

    void opensBreedingRules() {
        Breeding b;
        b.Choose("Group 06", "", "");
        QTest::mouseClick(b.c.cmdBreedingRules.Widget(), Qt::LeftButton);
        QVERIFY(b.p.breedingRules.Shown());
        QVERIFY(b.p.breeding.Shown());
        QCOMPARE(b.c.lstPokemon[0].ListCount(), 22);
    }
};

CORVANTA_TEST_MAIN(BreedingTest)
#include "tst_Breeding.moc"
