#pragma once
// Progress of a long operation in the status bar, with a button that stops it. It shows itself only
// when the operation takes longer than a moment, and lets the window repaint and take the stop click
// while the operation works on the user-interface thread.
#include <QElapsedTimer>
#include <QWidget>

class QProgressBar;
class QPushButton;

class ProgressPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget* parent = nullptr);

    void begin(qint64 total);
    // Reports the work done; returns true once the user asked to stop.
    bool step(qint64 done);
    // The same, for work whose size is known only as it goes.
    bool step(qint64 done, qint64 total);
    // For work that runs on timers and needs no events let through: shows the work done at once.
    void setDone(qint64 done);
    void end();
    bool stopRequested() const { return stop_; }
    QPushButton* stopButton() const { return stopButton_; }

private:
    QProgressBar* bar_;
    QPushButton* stopButton_;
    QElapsedTimer started_;
    QElapsedTimer lastEvents_;
    bool stop_ = false;
};
