/*
 * Builds one of each single-use dialog over the main window and turns any list of windows into
 * language-file records of their current texts. The dialogs get neutral arguments, because only
 * their texts matter here. The caller owns them through the returned pointers, and they are
 * children of the main window too.
 */
#include "ui/app/window_catalogue.h"

#include <QDir>

#include "core/print/printout.h"
#include "ui/app/main_window.h"
#include "ui/dialogs/draw_entry_dialog.h"
#include "ui/dialogs/report_view.h"
#include "ui/eval/winnings_dialog.h"
#include "ui/handover/script_dialog.h"
#include "ui/wheel/wheel_dialog.h"
#include "ui/language/window_texts.h"

std::vector<std::unique_ptr<QWidget>> makeOneUseWindows(MainWindow& window) {
    std::vector<std::unique_ptr<QWidget>> windows;
    // The push order is the order their records come out in, which the header fixes as draw entry,
    // winnings, script, report view, wheel.
    windows.push_back(std::make_unique<DrawEntryDialog>(&window, window.seam(), window.eurozahlMax()));
    windows.push_back(std::make_unique<WinningsDialog>(
        &window, tombolix::Klassenzaehler{}, window.today(), window.height(), window.seam(),
        [](const std::string&, auto) { return false; }));
    windows.push_back(std::make_unique<ScriptDialog>(&window, window.seam(), QStringList{window.programFolder() + QStringLiteral("Script")}));
    windows.push_back(std::make_unique<ReportView>(&window, window.seam(), QDir(window.programFolder()).filePath(QLatin1String(tombolix::kPrintoutFile))));
    windows.push_back(std::make_unique<WheelDialog>(&window, window.eurozahlMax(), nullptr));
    return windows;
}

std::vector<tombolix::BaseRecord> currentRecords(const std::vector<QWidget*>& windows) {
    std::vector<tombolix::BaseRecord> records;
    // Records come window by window, and within a window in the order textComponents yields them.
    // The character set stays empty for the caller to fill.
    for (QWidget* window : windows)
        for (const TextComponent& component : textComponents(*window))
            records.push_back({.window = component.window.toStdString(),
                               .component = component.name.toStdString(),
                               .caption = captionOf(component).toStdString(),
                               .hint = hintOf(component).toStdString(),
                               .charset = std::nullopt});
    return records;
}
