#pragma once

#include <QApplication>
#include <QTest>

// Runs one test class with the start-up every test executable shares: the program keeps running
// when its last window closes, and a message box no test answers is reported and answered.
int RunTestClass(QObject& test, int argc, char* argv[]);

// The same for a class that makes no widget: only the quiet log, as the others have it.
int RunGuilessTestClass(QObject& test, int argc, char* argv[]);

// The main() of a test executable: one class, as QTEST_MAIN makes it, with the shared start-up;
// a class that makes no widget runs in a core application, as QTEST_GUILESS_MAIN has it.
#define CORVANTA_TEST_MAIN_IN(Application, Run, TestClass) \
    int main(int argc, char* argv[]) {                     \
        Application app(argc, argv);                       \
        TestClass test;                                    \
        QTEST_SET_MAIN_SOURCE_PATH                         \
        return Run(test, argc, argv);                      \
    }
#define CORVANTA_TEST_MAIN(TestClass) CORVANTA_TEST_MAIN_IN(QApplication, RunTestClass, TestClass)
#define CORVANTA_TEST_GUILESS_MAIN(TestClass) CORVANTA_TEST_MAIN_IN(QCoreApplication, RunGuilessTestClass, TestClass)
