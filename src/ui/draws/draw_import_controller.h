#pragma once
// "Ziehungen importieren …": the draws of a results file taken over into the draw file, from the
// "Datenbank" page and the menu. What was taken over, what was there already and each refused line are
// reported; the newest draw is shown afterwards.
#include <QObject>

class CurrentDrawController;
class DrawHistory;
class ModalSeam;

class DrawImportController : public QObject {
    Q_OBJECT
public:
    // Draws after the history's today are refused.
    DrawImportController(CurrentDrawController& currentDraw, DrawHistory& history, ModalSeam& seam, QWidget* window);

public slots:
    void importDraws();

private:
    CurrentDrawController& currentDraw_;
    DrawHistory& history_;
    ModalSeam& seam_;
    QWidget* window_;
};
