#include <QApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>

#include "support/ControlTable.h"
#include "support/Controls.h"
#include "support/Fixture.h"
#include "support/MessageBoxes.h"
#include "support/TestMain.h"

namespace {
const QStringList ToolOrder = {"frmTypeCalculator", "frmBerryDex", "frmItemDex",        "frmMoveDex", "frmNatures",
                               "frmPokéblock",      "frmBreeding", "frmContestMoveDex", "frmRoutes"};

QPushButton* Button(Program& program, const char* name) {
    return program.navigation.Form()->findChild<QPushButton*>(QString::fromUtf8(name));
}

std::vector<shell::Window*> ToolWindows(Program& p) {
    return {&p.typeCalculator, &p.berryDex, &p.itemDex,        &p.moveDex, &p.natures,
            &p.pokeblock,      &p.breeding, &p.contestMoveDex, &p.routes};
}

}  // namespace

class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void startShowsOnlyNavigation() {
        TestProgram p;
        p.navigation.Show();
        for (shell::Window* window : p.Windows()) QCOMPARE(window->Created(), window == &p.navigation);
        QCOMPARE(p.loads, QStringList{"frmNavigation"});
        QWidget* form = p.navigation.Form();
        QCOMPARE(form->objectName(), QString("frmNavigation"));
        QCOMPARE(form->windowTitle(), QString("Corvanta"));
        QCOMPARE(form->size(), QSize(347, 307));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(form->findChild<QLabel*>("lblGame")->text(), QString("The Corvanta Navigation"));
        for (QPushButton* button : form->findChildren<QPushButton*>()) QVERIFY(!button->isDefault());
    }

    void navigationDesign_data() {
        AddControlColumn();
        const auto button = [](const char* name, const char* caption, QRect place,
                               ControlFont font = Verdana{9, true}) {
            AddControlRow({.name = name,
                           .place = place,
                           .caption = QString::fromUtf8(caption),
                           .font = font,
                           .kind = "QPushButton"});
        };
        button("cmdMoveDex", "MoveDex", QRect(16, 56, 97, 49));
        button("cmdContest", "Contest MoveDex", QRect(128, 56, 97, 49));
        button("cmdItemdex", "ItemDex", QRect(240, 56, 97, 49));
        button("cmdBerryDex", "BerryDex", QRect(16, 120, 97, 49));
        button("cmdPokéblock", "Pokéblock Information", QRect(128, 120, 97, 49));
        button("cmdNatures", "Pokémon Nature Effects", QRect(240, 120, 97, 49));
        button("cmdTypeCalculator", "Type Calculator", QRect(16, 184, 97, 49));
        button("cmdBreedingInfo", "Breeding Information", QRect(128, 184, 97, 49));
        button("cmdRoutes", "Pokémon by Routes", QRect(240, 184, 97, 49));
        button("cmdExit", "Exit", QRect(128, 248, 105, 49));
        button("Command1", "About", QRect(288, 280, 49, 17), ToolkitFont{});
    }
    void navigationDesign() {
        QFETCH(ControlRow, control);
        TestProgram p;
        p.navigation.Show();
        CheckControl(p.navigation.Form(), control);
    }

    void focusOrder() {
        TestProgram p;
        p.navigation.Show();
        QWidget* form = p.navigation.Form();
        QCOMPARE(TabOrder(Button(p, "cmdMoveDex"), 11),
                 QStringList({"cmdMoveDex", "cmdContest", "cmdItemdex", "cmdBerryDex", "cmdPokéblock", "cmdNatures",
                              "cmdTypeCalculator", "cmdBreedingInfo", "cmdRoutes", "Command1", "cmdExit"}));
        QCOMPARE(form->focusWidget(), Button(p, "cmdMoveDex"));
    }

    void firstClickLoadsAllNineInOrder_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Type Calculator") << "cmdTypeCalculator"
                                         << "frmTypeCalculator";
        QTest::newRow("MoveDex") << "cmdMoveDex"
                                 << "frmMoveDex";
        QTest::newRow("Contest MoveDex") << "cmdContest"
                                         << "frmContestMoveDex";
        QTest::newRow("ItemDex") << "cmdItemdex"
                                 << "frmItemDex";
        QTest::newRow("BerryDex") << "cmdBerryDex"
                                  << "frmBerryDex";
        QTest::newRow("Pokéblock") << "cmdPokéblock"
                                   << "frmPokéblock";
        QTest::newRow("Natures") << "cmdNatures"
                                 << "frmNatures";
        QTest::newRow("Breeding") << "cmdBreedingInfo"
                                  << "frmBreeding";
        QTest::newRow("Routes") << "cmdRoutes"
                                << "frmRoutes";
    }
    void firstClickLoadsAllNineInOrder() {
        QFETCH(QString, button);
        QFETCH(QString, shown);
        TestProgram p;
        p.navigation.Show();
        p.loads.clear();
        QTest::mouseClick(Button(p, button.toUtf8().constData()), Qt::LeftButton);
        QCOMPARE(p.loads, ToolOrder);
        for (shell::Window* tool : ToolWindows(p)) {
            QVERIFY(tool->Created());
            QCOMPARE(tool->Shown(), QString(tool->ClassName()) == shown);
        }
        QVERIFY(p.navigation.Shown());

        p.loads.clear();
        Button(p, "cmdRoutes")->click();
        QCOMPARE(p.loads, QStringList());  // later clicks only hide and show
        QVERIFY(p.routes.Shown());
        QCOMPARE(p.Windows().size(), std::size_t(13));
    }

    void toolCaptions_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientArea");
        const QList<std::pair<QString, QSize>> rows = {{"Type Calculator", {555, 350}},
                                                       {"BerryDex", {439, 448}},
                                                       {"ItemDex", {628, 219}},
                                                       {"MoveDex", {499, 558}},
                                                       {"Pokémon Natures", {361, 365}},
                                                       {"Pokéblock information", {447, 402}},
                                                       {"Breeding Groups and Information", {595, 365}},
                                                       {"MoveDex", {499, 359}},
                                                       {"Pokémon By Route", {385, 295}}};
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(qPrintable(ToolOrder[i])) << i << rows[i].first << rows[i].second;
    }
    void toolCaptions() {
        QFETCH(int, order);
        TestProgram p;
        p.navigation.Hideall();
        shell::Window* tool = ToolWindows(p)[std::size_t(order)];
        QFETCH(QString, caption);
        QCOMPARE(CaptionOf(*tool), caption);
        QFETCH(QSize, clientArea);
        QCOMPARE(tool->Form()->size(), clientArea);
        QCOMPARE(tool->Form()->objectName(), ToolOrder[order]);
        QVERIFY(!tool->Form()->windowIcon().isNull());
        QVERIFY(!tool->Shown());
    }

    void companionsUntouchedByHideall() {
        TestProgram p;
        p.navigation.Show();
        Button(p, "cmdContest")->click();
        p.combos.Show();
        p.breedingRules.Show();
        Button(p, "Command1")->click();
        Button(p, "cmdBerryDex")->click();
        QVERIFY(!p.contestMoveDex.Shown());
        QVERIFY(p.combos.Shown());
        QVERIFY(p.breedingRules.Shown());
        QVERIFY(p.about.Shown());
        QVERIFY(p.berryDex.Shown());
    }

    void endingTheProgram_data() {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("Exit") << true;
        QTest::newRow("closing the navigation window") << false;
    }
    void endingTheProgram() {
        QFETCH(bool, byExit);
        TestProgram p;
        p.navigation.Show();
        Button(p, "cmdMoveDex")->click();
        p.combos.Show();
        Button(p, "Command1")->click();
        p.loads.clear();
        if (byExit) QTest::mouseClick(Button(p, "cmdExit"), Qt::LeftButton);
        else p.navigation.Form()->close();
        QVERIFY(p.Ended());
        for (shell::Window* window : p.Windows()) QVERIFY(!window->Shown());
        QVERIFY(p.moveDex.Created());  // no closing step ran
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(p.loads, QStringList());
    }

    void aboutBox() {
        TestProgram p;
        p.navigation.Show();
        Button(p, "cmdItemdex")->click();
        p.loads.clear();
        for (int round = 0; round < 2; ++round) {
            Button(p, "Command1")->click();
            QWidget* form = p.about.Form();
            QVERIFY(p.about.Shown());
            QCOMPARE(form->windowTitle(), QString("About Corvanta"));
            QCOMPARE(form->findChild<QLabel*>("lblTitle")->text(), QString("Corvanta"));
            QCOMPARE(form->findChild<QLabel*>("lblVersion")->text(), QString("Version 1.1.0"));
            QVERIFY(form->findChild<QLabel*>("lblDescription")->text().contains("interactive reference"));
            QCOMPARE(form->size(), QSize(356, 187));
            QCOMPARE(form->minimumSize(), form->maximumSize());
            QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QVERIFY(form->windowFlags() & Qt::Dialog);
            QCOMPARE(form->focusWidget(), form->findChild<QPushButton*>("cmdOK"));
            QVERIFY(p.itemDex.Shown());
            Button(p, "Command1")->click();  // already shown: brought to the front, no new Load
            QCOMPARE(p.loads.size(), round + 1);
            QTest::keyClick(form, round == 0 ? Qt::Key_Escape : Qt::Key_Return);
            TestProgram::FlushDeletes();
            QVERIFY(!p.about.Created());
            QVERIFY(p.itemDex.Shown());
        }
        Button(p, "Command1")->click();
        p.about.Form()->findChild<QPushButton*>("cmdOK")->click();
        QVERIFY(!p.about.Created());
    }

    // Tab takes the focus from OK to the picture, which shows it; Enter there presses the default OK.
    void aboutFocusOrder_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void aboutFocusOrder() {
        TestProgram p;
        p.navigation.Show();
        Button(p, "Command1")->click();
        QWidget* form = p.about.Form();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto* ok = form->findChild<QPushButton*>("cmdOK");
        auto* icon = form->findChild<QLabel*>("picIcon");
        QCOMPARE(form->focusWidget(), ok);
        const QImage unfocused = icon->grab().toImage();
        QTest::keyClick(ok, Qt::Key_Tab);
        QCOMPARE(form->focusWidget(), icon);
        QVERIFY2(icon->grab().toImage() != unfocused, "the picture box should show that it has the focus");
        QTest::keyClick(icon, Qt::Key_Tab);
        QCOMPARE(form->focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Tab);
        QFETCH(int, key);
        QTest::keyClick(icon, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        TestProgram::FlushDeletes();
        QVERIFY(!p.about.Created());
    }

    // Enter and the keypad's Enter press the focused button of a window that has no default button.
    void enterPressesFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterPressesFocusedButton() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TestProgram p;
        p.navigation.Show();
        QPushButton* focused = Button(p, "cmdMoveDex");
        QCOMPARE(p.navigation.Form()->focusWidget(), focused);
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(p.moveDex.Shown());
        QTest::keyClick(focused, Qt::Key_Tab);
        QTest::keyClick(Button(p, "cmdContest"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(p.contestMoveDex.Shown());
        QVERIFY(!p.moveDex.Shown());
        QTest::keyClick(Button(p, "cmdContest"), Qt::Key_Escape);  // no cancel button: nothing happens
        QVERIFY(p.contestMoveDex.Shown());
    }

    // Every show brings a minimised window back as it was before: normal or maximised.
    void showRestoresMinimised_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("maximised");
        for (const char* name : {"frmNavigation", "frmAbout", "frmTypeCalculator", "frmMoveDex", "frmRoutes",
                                 "frmCombos", "frmBreedingRules"}) {
            QTest::addRow("%s", name) << QString(name) << false;
            if (QByteArray(name) != "frmAbout") QTest::addRow("%s, maximised", name) << QString(name) << true;
        }
    }
    void showRestoresMinimised() {
        QFETCH(QString, window);
        QFETCH(bool, maximised);
        TestProgram p;
        p.navigation.Show();
        for (shell::Window* w : p.Windows()) {
            if (window != w->ClassName()) continue;
            w->Show();
            const Qt::WindowStates before = maximised ? Qt::WindowMaximized : Qt::WindowNoState;
            w->Form()->setWindowState(before | Qt::WindowMinimized);
            w->Show();
            QCOMPARE(w->Form()->windowState(), before);
            QVERIFY(w->Shown());
            // Hidden while minimised, and shown again.
            w->Form()->setWindowState(before | Qt::WindowMinimized);
            w->Hide();
            w->Show();
            QCOMPARE(w->Form()->windowState(), before);
        }
    }

    // A twin that a link shows comes back from minimised too.
    void linkRestoresMinimisedTwin() {
        TestProgram p;
        p.navigation.Show();
        Button(p, "cmdBerryDex")->click();
        p.pokeblock.Show();
        p.pokeblock.Form()->setWindowState(Qt::WindowMinimized);
        p.berryDex.Show();
        ControlsOf(p.berryDex).cboBerrys.SetText(ControlsOf(p.berryDex).cboBerrys.List(0));
        ControlsOf(p.berryDex).cmdPokeblock.Click();
        QVERIFY(p.pokeblock.Shown());
        QVERIFY(!(p.pokeblock.Form()->windowState() & Qt::WindowMinimized));
    }

    // A message box belongs to the window whose action raised it: it stands centred over it and
    // carries the program's icon; its OK button has no picture, even where the theme gives one.
    void messageBoxOverItsWindow() {
        class ButtonsWithIcons : public QProxyStyle {
        public:
            int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* data) const override {
                if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
                return QProxyStyle::styleHint(hint, option, widget, data);
            }
        };
        const QString styleName = QApplication::style()->name();
        QApplication::setStyle(new ButtonsWithIcons);
        MessageBoxes boxes;
        {
            TestProgram p;
            p.navigation.Show();
            Button(p, "cmdMoveDex")->click();
            p.moveDex.Form()->move(200, 150);
            ControlsOf(p.moveDex).cmdContestMoves.Click();  // no move chosen
            QCOMPARE(boxes.Seen().size(), 1);
            const MessageBoxes::Box& box = boxes.Seen().first();
            QCOMPARE(box.text, QString("Please select a move!"));
            QCOMPARE(box.owner, p.moveDex.Form());
            QVERIFY(box.applicationModal);
            QVERIFY2((box.geometry.center() - box.ownerGeometry.center()).manhattanLength() <= 2,
                     "the box stands centred over its window");
            QCOMPARE(box.windowIcon.pixmap(32).toImage(), shell::ProgramIcon().pixmap(32).toImage());
            QVERIFY(!box.okHasIcon);
        }
        QApplication::setStyle(styleName);
    }
};

CORVANTA_TEST_MAIN(NavigationTest)
#include "tst_Navigation.moc"
