#pragma once
// "Tipps berechnen": one button starts a run and, while it reads "Stoppen", stops it.
#include <QObject>
#include <QString>
#include <memory>

#include "calc/engine.h"

class OptionsBinding;
class TForm1;

class CalculationController : public QObject {
    Q_OBJECT
public:
    CalculationController(TForm1& window, OptionsBinding& options);
    ~CalculationController() override;

    bool isRunning() const { return running_; }
    // The pool of the last run, in the order it was built.
    const std::vector<int>& lastPool() const { return lastPool_; }

public slots:
    void Label28Click();

private:
    class WindowHost;

    void run();
    void setRunning(bool running);
    bool captionIsStop() const;

    TForm1& window_;
    OptionsBinding& options_;
    std::unique_ptr<tombolix::CachedHistory> history_;
    QString savedCaption_;
    bool running_ = false;
    std::vector<int> lastPool_;
};
