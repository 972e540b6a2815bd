// `ui_tests NAME [QtTest arguments]`: runs the window test file NAME (e.g. chart_test) in this process, with
// the application set up as QTEST_MAIN sets it up.
#include <QApplication>
#include <cstdio>

#include "ui_test_registry.h"

int main(int argc, char* argv[]) {
    const tombolix::test::UiTestRun run =
        argc >= 2 ? tombolix::test::registeredUiTest(QString::fromLocal8Bit(argv[1])) : tombolix::test::UiTestRun();
    if (!run) {
        std::fprintf(stderr, "usage: %s TEST [QtTest arguments]\ntests:\n", argc > 0 ? argv[0] : "ui_tests");
        for (const QString& name : tombolix::test::registeredUiTestNames())
            std::fprintf(stderr, "  %s\n", qPrintable(name));
        return 2;
    }
    // The test's name is not one of QtTest's arguments: the test sees the program name and what follows.
    for (int i = 1; i + 1 < argc; ++i) argv[i] = argv[i + 1];
    --argc;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    return run(argc, argv);
}
