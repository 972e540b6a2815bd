#pragma once
// Every window test file is one QtTest class in one program, `ui_tests`: linking Qt and the window library
// once instead of once per file is most of what the window tests cost to build. Each file registers its
// class under the file's own name, and ctest starts the program once per file with that name, so every
// file still runs in a fresh process and a failure still names its test.
#include <QString>
#include <QTest>
#include <functional>

namespace tombolix::test {

// Runs one test class as QTEST_MAIN would (the application exists already); returns qExec's result.
using UiTestRun = std::function<int(int argc, char** argv)>;

// Registers `run` under the base name of `sourceFile` ("…/chart_test.cpp" → "chart_test"); true, so it can
// initialise a static.
bool registerUiTest(const char* sourceFile, UiTestRun run);
// The run registered under `name`, or an empty function.
UiTestRun registeredUiTest(const QString& name);
QStringList registeredUiTestNames();

}  // namespace tombolix::test

// In place of QTEST_MAIN(TestClass), at the end of a window test file.
#define TOMBOLIX_UI_TEST(TestClass)                                                                        \
    static const bool tombolixUiTestRegistered_##TestClass =                                               \
        tombolix::test::registerUiTest(__FILE__, [](int argc, char** argv) {                               \
            TestClass test;                                                                                \
            return QTest::qExec(&test, argc, argv);                                                        \
        });
