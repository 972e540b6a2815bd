#pragma once
// Every window whose texts the language files carry, in their order: the main window and the dialogs it
// makes at start (MainWindow::textWindows), then the dialogs made for one use, in this fixed order:
// draw entry, winnings, click script, report view, wheel.
#include <QWidget>
#include <memory>
#include <vector>

#include "core/settings/language_files.h"

class MainWindow;

// One of each dialog made for one use, as children of the main window, with neutral contents.
std::vector<std::unique_ptr<QWidget>> makeOneUseWindows(MainWindow& window);

// The records of these windows as they are now: names, caption, hint; no character set.
std::vector<tombolix::BaseRecord> currentRecords(const std::vector<QWidget*>& windows);
