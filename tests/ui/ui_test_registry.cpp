#include "ui_test_registry.h"

#include <QFileInfo>
#include <QMap>

namespace tombolix::test {
namespace {

// Filled while the program's statics are set up, before main runs.
QMap<QString, UiTestRun>& registry() {
    static QMap<QString, UiTestRun> runs;
    return runs;
}

}  // namespace

bool registerUiTest(const char* sourceFile, UiTestRun run) {
    registry().insert(QFileInfo(QString::fromUtf8(sourceFile)).completeBaseName(), std::move(run));
    return true;
}

UiTestRun registeredUiTest(const QString& name) { return registry().value(name); }

QStringList registeredUiTestNames() { return registry().keys(); }

}  // namespace tombolix::test
