#pragma once
// Keeps the engine's option record equal to what the calculation controls show, in both directions:
// the user's changes reach the record at once, the engine's changes reach the controls at once.
// Also the small rules of the option controls: spin limits on press and release, the budget, the lucky number.
#include <QObject>

#include "calc/options.h"

class TForm1;
class UpDown;

class OptionsBinding : public QObject {
    Q_OBJECT
public:
    explicit OptionsBinding(TForm1& window);

    tombolix::Berechnungsoptionen& options() { return options_; }
    // Reads every control into the record (at start-up after the restore, and before a run).
    void readControls();

public slots:
    void SpeedButton13Click();  // lucky number

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UpDown* upDown(int number) const;
    void showEngineChange(const std::string& controlName);

    TForm1& window_;
    tombolix::Berechnungsoptionen options_;
    int budgetPosition_ = 0;  // UpDown7 before its latest change
};
