#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "breeding/frmBreedingRules.h"
#include "shell/Application.h"
#include "support/ControlTable.h"
#include "support/Controls.h"
#include "support/Fixture.h"
#include "support/TestMain.h"

namespace {
// Which of lblBasicBreeding(0) to (3) are shown.
QList<bool> Shown(BreedingRulesControls& c) {
    QList<bool> shown;
    for (const shell::Label& label : c.lblBasicBreeding) shown << label.Visible();
    return shown;
}

QList<bool> Chosen(BreedingRulesControls& c) {
    return {c.optBasics.Value(), c.optMoves.Value(), c.optEggMoves.Value()};
}

shell::OptionButton& Option(BreedingRulesControls& c, const QString& name) {
    return name == "optBasics" ? c.optBasics : name == "optMoves" ? c.optMoves : c.optEggMoves;
}

// The program with the breeding window shown and its rules window opened from it.
struct Rules {
    TestProgram p;
    Rules() {
        p.navigation.Show();
        p.navigation.controls()->cmdBreedingInfo.Click();
        p.breeding.controls()->cmdBreedingRules.Click();
    }
    BreedingRulesControls& c() { return ControlsOf(p.breedingRules); }
};
}  // namespace

class BreedingRulesTest : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("runs");
        QTest::addColumn<QStringList>("opening");  // how the first paragraphs begin
        QTest::addColumn<QStringList>("mentions");
        QTest::newRow("basics") << 0 << 1295 << QList<int>{109, 62, 110, 7, 73}
                                << QStringList{"The Basics of Breeding",
                                               "When you leave two Pokémon at the Day Care, if certain conditions are "
                                               "met, there is a possibility that they will create an egg."}
                                << QStringList{"level 5",      "Corsola", "Swampert", "Mudkip",
                                               "Day Care Man", "Groudon", "Kyogre",   "Regice"};
        QTest::newRow("compatibility")
            << 1 << 744 << QList<int>{115, 55, 52, 17, 38}
            << QStringList{"Pokémon Compatibility",
                           "A Pokémon can mate successfully with any other Pokémon in that group, and if it is in two "
                           "group, it can mate with all Pokémon in those two groups.",
                           "Rule 1 - ",
                           "Rule 2 - ",
                           "Rule 3 - ",
                           "Rule 4 - "}
            << QStringList{"Group X", "Group 14", "Group 15", "Ditto"};
        QTest::newRow("moves and stats")
            << 2 << 1995 << QList<int>{95, 127, 135, 118, 4, 43, 96, 52, 89}
            << QStringList{"Inheriting Moves and Stats", "Inheriting Stats",
                           "If a baby Pokémon is female then it will inherit any positive stat increases from the "
                           "father Pokémon.",
                           "Inheriting Moves"}
            << QStringList{"level 5", "TM", "egg moves", "breeding"};
        QTest::newRow("egg moves")
            << 3 << 676 << QList<int>{27}
            << QStringList{"To breed for egg moves, find a compatible male Pokémon who knows the desired move and breed "
                           "it with a female of the Pokémon you want to learn the move."}
            << QStringList{"Corvanta", "male"};
    }
    void texts() {
        QFETCH(int, index);
        const QString& text = frmBreedingRules::Text(index);
        QFETCH(int, length);
        QCOMPARE(int(text.size()), length);
        QVERIFY(!text.contains('\n') && !text.startsWith(' ') && !text.endsWith(' '));

        QList<int> found;
        QRegularExpressionMatchIterator it = QRegularExpression(" {2,}").globalMatch(text);
        while (it.hasNext()) found << int(it.next().capturedLength());
        QFETCH(QList<int>, runs);
        QCOMPARE(found, runs);

        const QStringList paragraphs = text.split(QRegularExpression(" {2,}"));
        QCOMPARE(paragraphs.size(), runs.size() + 1);
        QFETCH(QStringList, opening);
        for (int i = 0; i < opening.size(); ++i) QVERIFY2(paragraphs[i].startsWith(opening[i]), qPrintable(opening[i]));
        if (index == 3) QCOMPARE(paragraphs[0], opening[0]);  // the first paragraph is the sentence alone
        QFETCH(QStringList, mentions);
        for (const QString& word : mentions) QVERIFY2(text.contains(word), qPrintable(word));
    }

    // Paragraphs that state a rule of the games, with the words that make it true and those that made it false.
    void rulesStatedTruly_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QStringList>("says");
        QTest::addColumn<QStringList>("neverSays");
        QTest::newRow("basics: who cannot breed")
            << 0 << 5 << QStringList{"Legendary", "Groudon, Kyogre and Regice", "some genderless", "Ditto"}
            << QStringList{"because they have no gender"};
        QTest::newRow("moves: inherited level-up moves")
            << 2 << 5 << QStringList{"both parents know it", "TMs come from the father"} << QStringList{"male parent"};
        QTest::newRow("moves: what both parents pass on")
            << 2 << 8 << QStringList{"both parents know", "TM that the father knows"} << QStringList{};
    }
    void rulesStatedTruly() {
        QFETCH(int, index);
        QFETCH(int, paragraph);
        const QString text = frmBreedingRules::Text(index).split(QRegularExpression(" {2,}")).value(paragraph);
        QFETCH(QStringList, says);
        for (const QString& words : says) QVERIFY2(text.contains(words), qPrintable(words + " in: " + text));
        QFETCH(QStringList, neverSays);
        for (const QString& words : neverSays) QVERIFY2(!text.contains(words), qPrintable(words + " in: " + text));
    }

    // Each run of spaces shows as a paragraph break.
    void labelsShowParagraphs() {
        Rules r;
        for (int i = 0; i < 4; ++i) {
            const QString shown = r.c().lblBasicBreeding[i].Text();
            QCOMPARE(shown.split('\n'), frmBreedingRules::Text(i).split(QRegularExpression(" {2,}")));
        }
    }

    void design_data() {
        AddControlColumn();
        // Every label here has a single border and wraps; the rules' own texts are checked above.
        const auto label = [](const char* name, std::optional<QString> caption, QRect place, double points) {
            AddControlRow({.name = name,
                           .place = place,
                           .caption = caption,
                           .font = Verdana{points, true},
                           .border = true,
                           .wordWrap = true});
        };
        const auto button = [](const char* name, const QString& caption, QRect place, double points) {
            AddControlRow({.name = name, .place = place, .caption = caption, .font = Verdana{points, true}});
        };
        label("lblFrame", "", PixelRect(120, 120, 9015, 855), 12.0);
        button("optBasics", "Breeding Basics", PixelRect(360, 240, 1575, 615), 12.0);
        button("optMoves", "Inherting Moves/Stats", PixelRect(3120, 240, 2055, 615), 12.0);
        button("optEggMoves", "Breeding Egg moves", PixelRect(6480, 240, 2055, 615), 12.0);
        label("lblBasicBreeding(1)", std::nullopt, PixelRect(120, 1200, 9255, 1455), 8.25);
        label("lblBasicBreeding(0)", std::nullopt, PixelRect(120, 3120, 9255, 2655), 8.25);
        label("lblBasicBreeding(2)", std::nullopt, PixelRect(120, 1200, 9255, 3855), 8.25);
        label("lblBasicBreeding(3)", std::nullopt, PixelRect(120, 1200, 9255, 1695), 8.25);
        button("cmdExit", "Back to Breeding Groups", PixelRect(3720, 5880, 2055, 615), 9.75);
    }
    void design() {
        QFETCH(ControlRow, control);
        Rules r;
        QWidget* form = r.p.breedingRules.Form();
        QCOMPARE(form->windowTitle(), QString("Breeding Rules"));
        QCOMPARE(form->size(), QSize(shell::Pixels(9510), shell::Pixels(6615)));
        CheckControl(form, control);
    }

    void startState() {
        Rules r;
        QVERIFY(r.p.breedingRules.Shown());
        QVERIFY(r.p.breeding.Shown());
        QCOMPARE(Shown(r.c()), QList<bool>({true, true, false, false}));
        QCOMPARE(Chosen(r.c()), QList<bool>({false, false, false}));
        QCOMPARE(r.p.breedingRules.Form()->focusWidget(), r.c().optBasics.Widget());
    }

    // Each option sets all four labels, whatever was shown before.
    void views_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QList<bool>>("shown");
        const QStringList options = {"optBasics", "optMoves", "optEggMoves"};
        const QList<QList<bool>> views = {
            {true, true, false, false}, {false, false, true, false}, {false, false, false, true}};
        for (const QString& before : QStringList{"", "optBasics", "optMoves", "optEggMoves"})
            for (int o = 0; o < options.size(); ++o)
                QTest::newRow(qPrintable((before.isEmpty() ? "start" : before) + " then " + options[o]))
                    << before << options[o] << views[o];
    }
    void views() {
        QFETCH(QString, before);
        QFETCH(QString, option);
        Rules r;
        if (!before.isEmpty()) QTest::mouseClick(Option(r.c(), before).Widget(), Qt::LeftButton);
        QTest::mouseClick(Option(r.c(), option).Widget(), Qt::LeftButton);
        QFETCH(QList<bool>, shown);
        QCOMPARE(Shown(r.c()), shown);
        QCOMPARE(Chosen(r.c()), QList<bool>({option == "optBasics", option == "optMoves", option == "optEggMoves"}));
    }

    void outlivesTheBreedingWindow_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Back to navigation") << "back";
        QTest::newRow("another tool window") << "tool";
        QTest::newRow("the breeding window closed") << "close";
    }
    void outlivesTheBreedingWindow() {
        QFETCH(QString, how);
        Rules r;
        r.c().optMoves.SetValue(true);
        if (how == "back") r.p.breeding.controls()->cmdExit.Click();
        if (how == "tool") r.p.navigation.controls()->cmdNatures.Click();
        if (how == "close") TestProgram::CloseByTitleBar(r.p.breeding);
        QVERIFY(!r.p.breeding.Shown());
        QVERIFY(r.p.breedingRules.Shown());
        QCOMPARE(Shown(r.c()), QList<bool>({false, false, true, false}));
    }

    // Pictures of the three views, beside the window pictures of the build tree.
    void renderViews() {
        Rules r;
        const QString folder = App::Path() + "/window-pictures";
        QDir().mkpath(folder);
        for (const QString& option : QStringList{"optBasics", "optMoves", "optEggMoves"}) {
            Option(r.c(), option).SetValue(true);
            QVERIFY(r.p.breedingRules.Form()->grab().save(folder + "/frmBreedingRules-" + option + ".png"));
        }
        r.p.breeding.controls()->cboGroups[0].SetText("Group 07");
        r.p.breeding.controls()->cboGroups[1].SetText("Group 14");
        r.p.breeding.controls()->cboGame.SetText("Colosseum Obtainables");
        QVERIFY(r.p.breeding.Form()->grab().save(folder + "/frmBreeding-chosen.png"));
    }
};

CORVANTA_TEST_MAIN(BreedingRulesTest)
#include "tst_BreedingRules.moc"
