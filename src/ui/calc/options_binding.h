#pragma once
// Keeps the engine's option record equal to what the calculation controls show, in both directions:
// the user's changes reach the record at once, the engine's changes reach the controls at once.
// Also the small rules of the option controls: spin limits on press and release, the lucky number.
#include <QObject>

#include "core/calc/options.h"
#include "ui/pages/calculation_pages.h"

class DatePicker;
class DrawHistory;
class ModalSeam;
class QLabel;
class QToolButton;
namespace tombolix {
class MessageTable;
}

struct OptionBindingWidgets {
    OptionWidgets options;  // every option control of the catalogue
    DatePicker* startDate = nullptr;  // DateTimePicker2
    DatePicker* endDate = nullptr;  // DateTimePicker1
    QToolButton* luckyNumber = nullptr;  // SpeedButton13
    QLabel* statusPanel = nullptr;  // the status bar's text panel
};

class OptionsBinding : public QObject {
    Q_OBJECT
public:
    OptionsBinding(const OptionBindingWidgets& widgets, ModalSeam& seam, const tombolix::MessageTable& messages,
                   const DrawHistory& history, QWidget* window);

    tombolix::Berechnungsoptionen& options() { return options_; }
    // Reads every control into the record (at start-up after the restore, and before a run).
    void readControls();

public slots:
    // Asks for a lucky number and seeds the generator with it; no number seeds it from the clock.
    void chooseLuckyNumber();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showEngineChange(tombolix::OptionId id);

    OptionBindingWidgets w_;
    ModalSeam& seam_;
    const tombolix::MessageTable& messages_;
    const DrawHistory& history_;  // the Euro range follows it
    QWidget* window_;
    tombolix::Berechnungsoptionen options_;
};
