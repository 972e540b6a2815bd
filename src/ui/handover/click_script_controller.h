#pragma once
// The hand-over of the slate's tips to the form filler (the "Tastler" button and "Abgeben"): the tip
// file, the script dialog, a newer template from the vendor, the click script and the form filler's start.
#include <QObject>
#include <QString>
#include <functional>

#include "core/base/dates.h"

class DatePicker;
class ModalSeam;
class QAction;
class QLineEdit;
class QPushButton;
class SlateController;
namespace tombolix {
class SettingsStore;
}

struct ClickScriptWidgets {
    QPushButton* button = nullptr;  // OnlineTipp
    QAction* menuItem = nullptr;    // Abgeben1; enabled by the controller
    DatePicker* picker = nullptr;   // DateTimePicker1: the tip file is named after the next draw
    QLineEdit* proxyHost = nullptr;  // the Internet page's proxy, for the template update; none when null
    QLineEdit* proxyPort = nullptr;
};

struct ClickScriptParts {
    SlateController& slate;           // its rows are handed over, in the list view too
    ModalSeam& seam;
    tombolix::SettingsStore& store;   // the window's; the dialog's values are written into it
    QString folder;                   // program folder, ending with a separator
    QString shippedFolder;            // the shipped files, with the example template; may be empty
    std::function<tombolix::DayNumber()> today;  // the window's today(): the day flags and the script's name
    // Templates are only taken from https addresses. The window tests' local server speaks plain http,
    // so they switch this on; the window never does.
    bool plainHttpUpdates = false;
};

class ClickScriptController : public QObject {
    Q_OBJECT
public:
    ClickScriptController(const ClickScriptWidgets& widgets, const ClickScriptParts& parts, QWidget* window);

public slots:
    void handOver();

private:
    void offerNewerTemplate(const QString& templatePath);
    void showError(const QString& text);

    ClickScriptWidgets w_;
    ClickScriptParts parts_;
    QWidget* window_;
};
