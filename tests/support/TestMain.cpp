#include "support/TestMain.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

int RunTestClass(QObject& test, int argc, char* argv[]) {
    qApp->setQuitOnLastWindowClosed(false);
    // A message box that no test answers would block the run until its time-out: after five
    // seconds it is reported and answered, so the test fails on its own checks instead.
    QTimer unanswered;
    int openFor = 0;
    QObject::connect(&unanswered, &QTimer::timeout, [&openFor] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        openFor = box ? openFor + 1 : 0;
        if (box && openFor >= 50) {
            qCritical("an unexpected message box was left open: %s", qPrintable(box->text()));
            box->button(QMessageBox::Ok)->click();
            openFor = 0;
        }
    });
    unanswered.start(100);
    return QTest::qExec(&test, argc, argv);
}
