#pragma once
// The online update in the window: the three ways to start it, the stop button, the status bar while it
// runs, and what the window shows afterwards (the newest draw, evaluated; the winnings after a win in the
// list view). The requests and the draw file are the network module's DrawUpdater.
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/base/dates.h"

class CurrentDrawController;
class DrawHistory;
class ListViewController;
class ModalSeam;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class SlateController;
namespace tombolix {
class MessageTable;
namespace net {
class DrawUpdater;
}
}  // namespace tombolix

struct UpdateWidgets {
    QPushButton* update = nullptr;     // BitBtn1 on the "Datenbank" page
    QToolButton* updateTop = nullptr;  // SpeedButton10 beside the current draw
    QAction* menuItem = nullptr;       // Aktualisieren1
    QToolButton* stop = nullptr;       // SpeedButton8
    QLabel* requestStatus = nullptr;   // status panel 0
    QLabel* notice = nullptr;          // status panel 1
    QLabel* drawText = nullptr;        // Label29
    QLineEdit* server = nullptr;
    QLineEdit* resultsFile = nullptr;  // a published results file instead of the server; empty: the server
    QLineEdit* proxyHost = nullptr;
    QLineEdit* proxyPort = nullptr;
    // What changes the draw file (manual entry, delete, import): disabled while an update runs.
    std::vector<QWidget*> drawChangers;
    std::vector<QAction*> drawChangerItems;
};

struct UpdateParts {
    DrawHistory& draws;  // told when the update has written the draw file
    CurrentDrawController& currentDraw;
    SlateController& slate;
    ListViewController& listView;
    ModalSeam& seam;
    const tombolix::MessageTable& messages;
    QString folder;
    std::function<tombolix::DayNumber()> today;  // read when an update starts
    std::function<void()> showWinnings;  // the evaluation button's dialog
};

class UpdateController : public QObject {
    Q_OBJECT
public:
    UpdateController(const UpdateWidgets& widgets, const UpdateParts& parts, QWidget* window);

    bool running() const;

public slots:
    void start();
    void stop();

signals:
    void finished();

private:
    void setRunning(bool running);
    void showNewest(tombolix::DayNumber chooserDate);
    void showFailures();

    UpdateWidgets w_;
    UpdateParts parts_;
    QWidget* window_;
    tombolix::net::DrawUpdater* updater_;
    QList<std::pair<QString, QString>> failures_;  // message, the server's answer (may be empty)
    bool loadingShown_ = false;  // the request panel says something is loading, and no answer has replaced it
    bool stopRequested_ = false;
};
