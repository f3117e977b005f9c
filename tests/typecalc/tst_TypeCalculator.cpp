#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Bonuses.h"
#include "support/ControlTable.h"
#include "support/Controls.h"
#include "support/Fixture.h"
#include "support/TestMain.h"

namespace {
using Controls = frmTypeCalculator::Controls;

// A program with the Type Calculator opened by its navigation button.
struct Opened {
    TestProgram p;
    Opened() {
        p.navigation.Show();
        ControlsOf(p.navigation).cmdTypeCalculator.Click();
    }
    Controls& c() { return ControlsOf(p.typeCalculator); }
    QStringList Shown() { return BonusTexts(c()); }
    void Calculate(const QString& type1, const QString& type2) {
        if (!type1.isEmpty()) c().cboType1.SetText(type1);
        if (!type2.isEmpty()) c().cboType2.SetText(type2);
        c().cmdCalculate.Click();
    }
};

QStringList Prefixed(const QStringList& values) {
    QStringList texts;
    for (const QString& value : values) texts << "x" + value;
    return texts;
}

}  // namespace

class TypeCalculatorTest : public QObject {
    Q_OBJECT

private slots:
    void design_data() {
        AddControlColumn();
        // No label here has a border, and no button is the default one.
        const auto row = [](const char* name, const char* caption, QRect place, double points) {
            ControlRow control{.name = name, .place = place, .font = Verdana{points, true}, .shown = true};
            const QByteArray kind = QByteArray(name).left(3);
            if (kind != "cbo") control.caption = QString::fromUtf8(caption);
            if (kind == "cmd") control.defaultButton = false;
            else if (kind != "cbo") control.border = false;
            AddControlRow(control);
        };
        row("lbl1Type", "Choose the defending Pokémon's first type", PixelRect(240, 240, 2535, 495), 9.0);
        row("cboType1", "", PixelRect(600, 720, 2295, 360), 9.75);
        row("Label1", "Choose the defending Pokémon's second type if it has one", PixelRect(240, 1080, 2535, 615), 9.0);
        row("cboType2", "", PixelRect(600, 1800, 2295, 360), 9.75);
        row("cmdCalculate", "Calculate", PixelRect(600, 2280, 1815, 375), 9.75);
        row("cmdExit", "Back to navigation", PixelRect(600, 4440, 1335, 615), 9.75);
        // Taller than designed (495), down to the first row, so that its text shows whole.
        row("lblAttack", "These type of Attacks have these attack bonuses against this Pokémon",
            PixelRect(4560, 240, 3135, 720), 9.75);
        row("lblNormal", "Normal", PixelRect(4200, 960, 735, 255), 9.0);
        row("lblNormalBonus", "x", PixelRect(5280, 960, 735, 255), 9.0);
        row("lblFighting", "Fighting", PixelRect(4200, 4320, 855, 255), 9.0);
        row("lblGround", "Ground", PixelRect(4200, 4800, 735, 255), 9.0);
        row("lblGroundBonus", "x", PixelRect(5280, 4800, 735, 255), 9.0);
        row("lblGhost", "Ghost", PixelRect(6360, 960, 735, 255), 9.0);
        row("lblGhostBonus", "x", PixelRect(7320, 960, 735, 255), 9.0);
        row("lblPsychic", "Psychic", PixelRect(6360, 2880, 735, 255), 9.0);
        row("lblWater", "Water", PixelRect(6360, 4320, 735, 255), 9.0);
        row("lblWaterBonus", "x", PixelRect(7320, 4320, 735, 255), 9.0);
    }
    void design() {
        Opened o;
        QFETCH(ControlRow, control);
        CheckControl(o.p.typeCalculator.Form(), control);
    }

    void everyTypeHasItsPair() {
        Opened o;
        for (int i = 0; i < TypeCount; ++i) {
            QCOMPARE(o.c().lblType[std::size_t(i)].Widget()->objectName(), QString("lbl") + TypeNames[i]);
            QCOMPARE(o.c().lblType[std::size_t(i)].Text(), QString(TypeNames[i]));
            QCOMPARE(o.c().lblBonus[std::size_t(i)].Widget()->objectName(), QString("lbl%1Bonus").arg(TypeNames[i]));
        }
        QCOMPARE(o.p.typeCalculator.Form()->findChildren<QLabel*>().size(), 2 * TypeCount + 5);
    }

    void hiddenLabels() {
        Opened o;
        for (shell::Label* label : {&o.c().lblType1, &o.c().lblType2}) {
            QVERIFY(!label->Visible());
            QCOMPARE(label->Text(), QString());
        }
        CheckControls(o.p.typeCalculator.Form(),
                      {{.name = "lblType1",
                        .place = PixelRect(3240, 1080, 735, 255),
                        .caption = "",
                        .font = ToolkitFont{},
                        .shown = false},
                       {.name = "lblType2", .place = PixelRect(3240, 1440, 735, 255), .caption = "", .shown = false}});
    }

    void firstShown() {
        Opened o;
        QVERIFY(o.p.typeCalculator.Shown());
        QCOMPARE(ListItems(o.c().cboType1), ShownTypes);
        QStringList withNone = ShownTypes;
        withNone.insert(withNone.indexOf("Normal"), "No 2nd Type");
        QCOMPARE(ListItems(o.c().cboType2), withNone);
        QCOMPARE(o.c().cboType1.Text(), QString());
        QCOMPARE(o.c().cboType2.Text(), QString());
        QCOMPARE(o.Shown(), AllX);
        QCOMPARE(o.p.typeCalculator.Form()->focusWidget(), o.c().cboType1.Widget());
        QVERIFY(!static_cast<QComboBox*>(o.c().cboType1.Widget())->isEditable());
        QVERIFY(!static_cast<QComboBox*>(o.c().cboType2.Widget())->isEditable());
    }

    void focusOrder() {
        Opened o;
        QCOMPARE(TabOrder(o.c().cboType1.Widget(), 4),
                 QStringList({"cboType1", "cboType2", "cmdCalculate", "cmdExit"}));
    }

    // Both orders of a pair of types show the same texts.
    // clang-format off
    void calculate_data() {
        QTest::addColumn<QString>("type1");
        QTest::addColumn<QString>("type2");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing chosen") << "" << "" << AllX;
        QTest::newRow("only No 2nd Type") << "" << "No 2nd Type" << AllX;
        QTest::newRow("Normal alone") << "Normal" << "" << Prefixed(BonusesExcept("Fighting 2, Ghost 0"));
        QTest::newRow("Normal, No 2nd Type") << "Normal" << "No 2nd Type"
                                             << Prefixed(BonusesExcept("Fighting 2, Ghost 0"));
        QTest::newRow("Normal and Flying")
            << "Normal" << "Flying"
            << Prefixed(BonusesExcept("Bug 0.5, Electric 2, Ground 0, Ghost 0, Grass 0.5, Ice 2, Rock 2"));
        QTest::newRow("Fire twice")
            << "Fire" << "Fire"
            << Prefixed(BonusesExcept("Ground 4, Rock 4, Water 4, Bug 0.25, Fire 0.25, Grass 0.25, Ice 0.25, Steel 0.25"));
        QTest::newRow("Ground and Water")
            << "Ground" << "Water"
            << Prefixed(BonusesExcept("Electric 0, Fire 0.5, Poison 0.5, Rock 0.5, Steel 0.5, Grass 4"));
        QTest::newRow("Water and Ice")
            << "Water" << "Ice"
            << Prefixed(BonusesExcept("Ice 0.25, Water 0.5, Electric 2, Grass 2, Fighting 2, Rock 2"));
        QTest::newRow("Steel twice")
            << "Steel" << "Steel"
            << Prefixed(BonusesExcept("Normal 0.25, Bug 0.25, Dragon 0.25, Dark 0.25, Flying 0.25, Ghost 0.25, "
                                      "Grass 0.25, Ice 0.25, Psychic 0.25, Rock 0.25, Steel 0.25, Fire 4, "
                                      "Fighting 4, Ground 4, Poison 0"));
        QTest::newRow("Ghost and Dark: no effect outweighs double")
            << "Ghost" << "Dark" << Prefixed(BonusesExcept("Normal 0, Fighting 0, Psychic 0, Poison 0.5"));
        QTest::newRow("Bug alone") << "Bug" << "No 2nd Type"
                                   << Prefixed(BonusesExcept("Fire 2, Flying 2, Rock 2, Fighting 0.5, Ground 0.5, Grass 0.5"));
        QTest::newRow("Bug and Grass")
            << "Bug" << "Grass"
            << Prefixed(BonusesExcept("Fire 4, Flying 4, Bug 2, Ice 2, Poison 2, Rock 2, Fighting 0.5, "
                                      "Ground 0.25, Grass 0.25, Electric 0.5, Water 0.5"));
        QTest::newRow("Water and Flying")
            << "Water" << "Flying"
            << Prefixed(BonusesExcept("Electric 4, Rock 2, Bug 0.5, Fighting 0.5, Fire 0.5, Steel 0.5, Water 0.5, Ground 0"));
        QTest::newRow("second type without a first")
            << "" << "Ghost" << Prefixed(BonusesExcept("Dark 2, Ghost 2, Bug 0.5, Poison 0.5, Normal 0, Fighting 0"));
    }
    // clang-format on
    void calculate() {
        QFETCH(QString, type1);
        QFETCH(QString, type2);
        QFETCH(QStringList, shown);
        {
            Opened o;
            o.Calculate(type1, type2);
            QCOMPARE(o.Shown(), shown);
            o.c().cmdCalculate.Click();  // again with the same choices
            QCOMPARE(o.Shown(), shown);
        }
        if (!type1.isEmpty() && ShownTypes.contains(type2)) {
            Opened o;
            o.Calculate(type2, type1);
            QCOMPARE(o.Shown(), shown);
        }
    }

    void everyPairIsTheSameInEitherOrder() {
        Opened o;
        for (const QString& a : ShownTypes)
            for (const QString& b : ShownTypes) {
                if (b <= a) continue;
                o.Calculate(a, b);
                const QStringList one = o.Shown();
                o.Calculate(b, a);
                QVERIFY2(o.Shown() == one, qPrintable(a + " and " + b));
            }
    }

    void choosingOnlyFillsTheHiddenLabel() {
        Opened o;
        o.c().cboType1.SetText("Fire");
        QCOMPARE(o.c().lblType1.Text(), QString("Fire"));
        QCOMPARE(o.c().lblType2.Text(), QString());
        o.c().cboType2.SetText("No 2nd Type");
        QCOMPARE(o.c().lblType2.Text(), QString("No 2nd Type"));
        QCOMPARE(o.Shown(), AllX);

        o.c().cmdCalculate.Click();
        const QStringList fire = o.Shown();
        QCOMPARE(fire[TypeIndex("Water")], QString("x2"));
        o.c().cboType1.SetText("Water");
        o.c().cboType2.SetText("Ground");
        QCOMPARE(o.c().lblType1.Text(), QString("Water"));
        QCOMPARE(o.c().lblType2.Text(), QString("Ground"));
        QCOMPARE(o.Shown(), fire);
        o.c().cmdCalculate.Click();
        QCOMPARE(o.Shown()[TypeIndex("Grass")], QString("x4"));
    }

    // The wiring through real mouse and keyboard events.
    void realEvents() {
        Opened o;
        auto* type1 = static_cast<QComboBox*>(o.c().cboType1.Widget());
        type1->setFocus();
        QTest::keyClick(type1, Qt::Key_N);  // the first item starting with N
        QCOMPARE(o.c().lblType1.Text(), QString("Normal"));
        QTest::mouseClick(o.c().cmdCalculate.Widget(), Qt::LeftButton);
        QCOMPARE(o.Shown(), Prefixed(BonusesExcept("Fighting 2, Ghost 0")));

        auto* type2 = static_cast<QComboBox*>(o.c().cboType2.Widget());
        type2->setCurrentIndex(type2->findText("Ghost"));  // not a choice by the user: nothing copied
        QCOMPARE(o.c().lblType2.Text(), QString());
        QTest::keyClick(type2, Qt::Key_Down);  // Ghost to Grass
        QCOMPARE(o.c().lblType2.Text(), QString("Grass"));
        QTest::mouseClick(o.c().cmdCalculate.Widget(), Qt::LeftButton);
        QCOMPARE(o.Shown()[TypeIndex("Ice")], QString("x2"));
        QCOMPARE(o.Shown()[TypeIndex("Water")], QString("x0.5"));

        QTest::mouseClick(o.c().cmdExit.Widget(), Qt::LeftButton);
        QVERIFY(!o.p.typeCalculator.Shown());
    }
};

CORVANTA_TEST_MAIN(TypeCalculatorTest)
#include "tst_TypeCalculator.moc"
