#pragma once
// A control's hint shows in a status bar panel while the pointer is over it. The hint belongs to the
// control under the pointer: leaving it, or turning to another tab, clears it; other texts of the panel
// (a run's, the lucky number's) stay.
#include <QObject>
#include <QString>

class QLabel;
class QWidget;

class HintPanel : public QObject {
    Q_OBJECT
public:
    HintPanel(QLabel* panel, QObject* parent);

    // Every control below `root` that has a hint; called again after hints were added.
    void watch(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clear();

    QLabel* panel_;
    QString shown_;
};
