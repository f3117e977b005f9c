#include <QComboBox>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <functional>

#include "shell/Controls.h"
#include "support/Fixture.h"
#include "support/MessageBoxes.h"
#include "support/TestMain.h"

namespace {
QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// Records each shown label, button caption and closed list's chosen text of the window that is cut
// off as it is drawn, with the first moment it was.
void FindCutTexts(const QWidget* form, const QString& when, QMap<QString, QString>& cut) {
    for (const QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(form) && !shell::ShowsWholeText(control) && !cut.contains(control->objectName()))
            cut.insert(control->objectName(), when);
}
}  // namespace

// Every window shows each of its texts whole, as it starts and after each choice of each of its lists.
class WholeTextsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextShownWhole_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("fillingButton");  // pressed first where a list starts empty
        TestProgram p;
        for (shell::Window* window : p.Windows()) {
            const QString name = window->ClassName();
            const bool movesFound = name == "frmMoveDex" || name == "frmContestMoveDex";
            QTest::newRow(window->ClassName()) << name << QString(movesFound ? "cmdFind" : "");
        }
    }
    void everyTextShownWhole() {
        QFETCH(QString, window);
        MessageBoxes boxes;
        TestProgram p;
        p.navigation.Show();
        shell::Window* shown = nullptr;
        for (shell::Window* w : p.Windows())
            if (window == w->ClassName()) shown = w;
        QVERIFY(shown);
        shown->Show();
        QWidget* form = shown->Form();
        QMap<QString, QString> cut;
        FindCutTexts(form, "at start", cut);
        QFETCH(QString, fillingButton);
        if (!fillingButton.isEmpty()) {
            auto* button = form->findChild<QPushButton*>(fillingButton);
            QVERIFY(button);
            button->click();
        }

        // Each item of each list is chosen once; a list that another list's choice refills is walked
        // through again for the items it has not shown yet.
        QSet<QString> chosen;
        const QList<QComboBox*> lists = form->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly);
        std::function<void(QComboBox*)> walk = [&](QComboBox* list) {
            for (int i = 0; i < list->count(); ++i) {
                const QString item = list->objectName() + ": " + list->itemText(i);
                if (chosen.contains(item)) continue;
                chosen.insert(item);
                QList<QStringList> before;
                for (QComboBox* other : lists) before << Items(other);
                list->setCurrentIndex(i);
                emit list->activated(i);
                FindCutTexts(form, "after " + item, cut);
                for (int j = 0; j < lists.size(); ++j)
                    if (lists[j] != list && Items(lists[j]) != before[j]) walk(lists[j]);
            }
        };
        for (QComboBox* list : lists) walk(list);
        QStringList report;
        for (auto it = cut.cbegin(); it != cut.cend(); ++it) report << it.key() + " (" + it.value() + ")";
        QVERIFY2(cut.isEmpty(), qPrintable("cut off: " + report.join(", ")));
    }
};

CORVANTA_TEST_MAIN(WholeTextsTest)
#include "tst_WholeTexts.moc"
