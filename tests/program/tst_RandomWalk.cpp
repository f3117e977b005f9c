#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <memory>

#include "support/Controls.h"
#include "support/Fixture.h"
#include "support/MessageBoxes.h"
#include "support/TestMain.h"

// Thousands of user actions over the whole program from a fixed seed.
// CORVANTA_WALK_STEPS and CORVANTA_WALK_SEED make a longer or another walk.
namespace {

int EnvNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// What every combo box of a window holds right after its Load.
using Snapshot = QHash<QString, QStringList>;
Snapshot ListsOf(const shell::Window& window) {
    Snapshot lists;
    for (const QComboBox* box : window.Form()->findChildren<QComboBox*>())
        if (box->window() == window.Form()) lists.insert(box->objectName(), ListItems(box));
    return lists;
}

template <class T>
QList<T*> Usable(QWidget* form) {
    QList<T*> usable;
    for (T* widget : form->findChildren<T*>())
        if (widget->window() == form && widget->isVisibleTo(form) && widget->isEnabled()) usable << widget;
    return usable;
}

// The lists that a search or another choice fills; every other list keeps what its Load put in.
struct ResultList {
    const char* window;
    const char* list;
    QList<int> counts;  // the lengths it may have; empty: any length up to `most`
    int most;
    bool unique;
};
const ResultList ResultLists[] = {
    {"frmMoveDex", "cboMoves", {}, 355, true},
    {"frmContestMoveDex", "cboMoves", {}, 354, true},
    {"frmItemDex", "cboItems", {}, 303, false},
    {"frmRoutes", "cboRoute", {0, 11, 248, 262, 283}, 283, false},
};

const ResultList* ResultListOf(const QString& window, const QString& list) {
    for (const ResultList& r : ResultLists)
        if (window == r.window && list == r.list) return &r;
    return nullptr;
}

bool HasDuplicates(const QStringList& items) {
    return QSet<QString>(items.begin(), items.end()).size() != items.size();
}

}  // namespace

class RandomWalkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    QHash<QString, Snapshot> afterFirstLoad;
    QString failure;
    QRandomGenerator random;

    int starts = 0;
    int loads = 0;

    void Start() {
        ++starts;
        program.reset();
        TestProgram::FlushDeletes();
        program = std::make_unique<TestProgram>(App::Path(), [this](const shell::Window& w) {
            ++loads;
            CheckLoad(w);
        });
        program->navigation.Show();
    }

    // A window created again starts with exactly the lists of its first Load.
    void CheckLoad(const shell::Window& window) {
        const QString name = QString::fromUtf8(window.ClassName());
        const Snapshot lists = ListsOf(window);
        if (!afterFirstLoad.contains(name)) afterFirstLoad.insert(name, lists);
        else if (afterFirstLoad.value(name) != lists && failure.isEmpty())
            failure = name + " started with other lists than at its first Load";
    }

    // Fixed lists hold what the Load put in; result lists keep their lengths and, where names are
    // unique, hold no name twice; the sorted list boxes hold no entry twice.
    void CheckLists() {
        for (shell::Window* window : program->Windows()) {
            if (!window->Created()) continue;
            const QString name = QString::fromUtf8(window->ClassName());
            const Snapshot loaded = afterFirstLoad.value(name);
            for (auto it = loaded.begin(); it != loaded.end(); ++it) {
                const auto* box = window->Form()->findChild<QComboBox*>(it.key());
                QVERIFY(box);
                const QStringList items = ListItems(box);
                if (const ResultList* result = ResultListOf(name, it.key())) {
                    QVERIFY2(items.size() <= result->most, qPrintable(name + " " + it.key()));
                    if (!result->counts.isEmpty())
                        QVERIFY2(result->counts.contains(int(items.size())), qPrintable(name + " " + it.key()));
                    if (result->unique) QVERIFY2(!HasDuplicates(items), qPrintable(name + " " + it.key()));
                } else {
                    QVERIFY2(items == it.value(), qPrintable(name + " " + it.key() + " changed"));
                }
            }
            for (const QListWidget* list : window->Form()->findChildren<QListWidget*>()) {
                const QStringList items = ListItems(list);
                QVERIFY2(!HasDuplicates(items), qPrintable(name + " " + list->objectName() + " holds an entry twice"));
            }
        }
    }

    std::vector<shell::Window*> ShownWindows() {
        std::vector<shell::Window*> shown;
        for (shell::Window* window : program->Windows())
            if (window->Shown()) shown.push_back(window);
        return shown;
    }

    QPushButton* NavigationButton(const char* name) {
        return program->navigation.Form()->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    void ClickNavigationButton(QPushButton* button) {
        std::vector<bool> companions;
        for (shell::Window* w :
             {static_cast<shell::Window*>(&program->combos), static_cast<shell::Window*>(&program->breedingRules),
              static_cast<shell::Window*>(&program->about)})
            companions.push_back(w->Shown());
        button->click();
        std::size_t i = 0;
        for (shell::Window* w :
             {static_cast<shell::Window*>(&program->combos), static_cast<shell::Window*>(&program->breedingRules),
              static_cast<shell::Window*>(&program->about)})
            QVERIFY2(w->Shown() == companions[i++], qPrintable(QString("the hide-all step touched ") + w->ClassName() +
                                                               " by " + button->objectName()));
        int toolsShown = 0;
        for (shell::Window* w : ShownWindows())
            if (w != &program->navigation && w != &program->combos && w != &program->breedingRules &&
                w != &program->about)
                ++toolsShown;
        QCOMPARE(toolsShown, 1);
    }

    void Act(QWidget* form) {
        QList<QPushButton*> buttons = Usable<QPushButton>(form);
        // Ending the program is its own, rarer action.
        buttons.removeIf([this](QPushButton* b) { return b == NavigationButton("cmdExit"); });
        const QList<QComboBox*> combos = Usable<QComboBox>(form);
        const QList<QRadioButton*> options = Usable<QRadioButton>(form);
        const int total = int(buttons.size() + combos.size() + options.size());
        if (total == 0) return;
        int pick = random.bounded(total);
        if (pick < buttons.size()) {
            QPushButton* button = buttons[pick];
            if (form == program->navigation.Form() && button->objectName() != "cmdExit" &&
                button->objectName() != "Command1")
                ClickNavigationButton(button);
            else button->click();
            return;
        }
        pick -= int(buttons.size());
        if (pick < combos.size()) {
            QComboBox* box = combos[pick];
            if (box->count() == 0) return;
            const int index = random.bounded(box->count());
            box->setCurrentIndex(index);
            emit box->activated(index);
            return;
        }
        pick -= int(combos.size());
        options[pick]->click();
    }

private slots:
    void walk() {
        const int steps = EnvNumber("CORVANTA_WALK_STEPS", 3000);
        random.seed(quint32(EnvNumber("CORVANTA_WALK_SEED", 20261226)));
        loads = 0;
        MessageBoxes boxes;
        Start();
        for (int step = 0; step < steps && failure.isEmpty(); ++step) {
            const std::vector<shell::Window*> shown = ShownWindows();
            QVERIFY(!shown.empty());
            shell::Window* window = shown[std::size_t(random.bounded(int(shown.size())))];
            const int kind = random.bounded(100);
            if (kind < 4 && window != &program->navigation) {
                TestProgram::CloseByTitleBar(*window);
                QVERIFY(!window->Created());
            } else if (kind == 4) {
                if (random.bounded(2)) program->navigation.Form()->close();  // ends the program
                else NavigationButton("cmdExit")->click();
            } else {
                Act(window->Form());
            }
            if (QTest::currentTestFailed()) break;
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
            CheckLists();
            if (QTest::currentTestFailed()) break;
            if (program->Ended()) {
                for (shell::Window* w : program->Windows()) QVERIFY(!w->Shown());
                Start();
            }
            TestProgram::FlushDeletes();
        }
        qInfo("%d steps, %d message boxes answered, %d program starts, %d Loads", steps, int(boxes.Seen().size()),
              starts, loads);
        program.reset();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

CORVANTA_TEST_MAIN(RandomWalkTest)
#include "tst_RandomWalk.moc"
