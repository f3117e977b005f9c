#pragma once

#include <QApplication>
#include <QTest>

// Runs one test class with the start-up every test executable shares: the program keeps running
// when its last window closes, and a message box no test answers is reported and answered.
int RunTestClass(QObject& test, int argc, char* argv[]);

// The same for a class that makes no widget: only the quiet log, as the others have it.
int RunGuilessTestClass(QObject& test, int argc, char* argv[]);

// The main() of a test executable: one class, as QTEST_MAIN makes it, with the shared start-up.
#define CORVANTA_TEST_MAIN(TestClass)                \
    int main(int argc, char* argv[]) {               \
        QApplication app(argc, argv);                \
        TestClass test;                              \
        QTEST_SET_MAIN_SOURCE_PATH                   \
        return RunTestClass(test, argc, argv);       \
    }

// The main() of a test class that makes no widget, as QTEST_GUILESS_MAIN makes it.
#define CORVANTA_TEST_GUILESS_MAIN(TestClass)        \
    int main(int argc, char* argv[]) {               \
        QCoreApplication app(argc, argv);            \
        TestClass test;                              \
        QTEST_SET_MAIN_SOURCE_PATH                   \
        return RunGuilessTestClass(test, argc, argv); \
    }
