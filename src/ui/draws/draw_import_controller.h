#pragma once
// "Ziehungen importieren …": the draws of a results file taken over into the draw file, from the
// "Datenbank" page and the menu. What was taken over, what was there already and each refused line are
// reported; the newest draw is shown afterwards.
#include <QObject>
#include <QString>

#include <functional>

#include "core/base/dates.h"

class CurrentDrawController;
class ModalSeam;

class DrawImportController : public QObject {
    Q_OBJECT
public:
    // today: the window's today; draws after it are refused.
    DrawImportController(CurrentDrawController& currentDraw, ModalSeam& seam, const QString& programFolder,
                         QWidget* window, std::function<tombolix::DayNumber()> today = [] { return tombolix::today(); });

public slots:
    void importDraws();

private:
    CurrentDrawController& currentDraw_;
    ModalSeam& seam_;
    QString folder_;
    QWidget* window_;
    std::function<tombolix::DayNumber()> today_;  // read at each import
};
