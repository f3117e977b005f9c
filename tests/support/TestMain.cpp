#include "support/TestMain.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

namespace {
QtMessageHandler testLog = nullptr;

// The offscreen platform warns each time a window asks for what it cannot do; these say nothing
// about the program and would bury a real warning.
bool OffscreenNoise(const QString& message) {
    return message == QLatin1String("This plugin does not support raise()") ||
           message == QLatin1String("This plugin does not support propagateSizeHints()") ||
           message == QLatin1String("This plugin does not support grabbing the keyboard");
}

// Any other warning fails the test that caused it, unless the test expects it with
// QTest::ignoreMessage, which QtTest checks before failOnWarning.
void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && OffscreenNoise(message)) return;
    if (type == QtWarningMsg) QTest::failOnWarning(QRegularExpression(".*"));
    testLog(type, context, message);
}
}  // namespace

int RunGuilessTestClass(QObject& test, int argc, char* argv[]) {
    // QtTest installs its own message handler when it starts logging; the filter goes in front of it.
    QTest::qInit(&test, argc, argv);
    testLog = qInstallMessageHandler(Filter);
    const int failures = QTest::qRun();
    qInstallMessageHandler(testLog);
    QTest::qCleanup();
    return failures;
}

int RunTestClass(QObject& test, int argc, char* argv[]) {
    qApp->setQuitOnLastWindowClosed(false);
    // A message box that no test answers would block the run until its time-out: after five
    // seconds it is reported, which fails the test, and answered.
    QTimer unanswered;
    int openFor = 0;
    QObject::connect(&unanswered, &QTimer::timeout, [&openFor] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        openFor = box ? openFor + 1 : 0;
        if (box && openFor >= 50) {
            qWarning("an unexpected message box was left open: %s", qPrintable(box->text()));
            box->button(QMessageBox::Ok)->click();
            openFor = 0;
        }
    });
    unanswered.start(100);
    return RunGuilessTestClass(test, argc, argv);
}
