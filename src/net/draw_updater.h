#pragma once
// The online update of the draw file: one request a week from the week after the last stored draw up to
// today, each answer's draws stored in one step. The window and the command line both run it and show its
// signals their own way.
#include <QObject>
#include <QString>
#include <vector>

#include "app/dates.h"
#include "draws/draw_file.h"
#include "draws/online_update.h"
#include "http_client.h"

namespace tombolix::net {

struct DrawUpdateSetup {
    std::string folder;         // the program folder with the draw file
    QString server;             // the draw server field
    QString proxyHost;
    QString proxyPort;
    DayNumber chooserDate = 0;  // the date chooser's date, used when the draw file holds no draw
    DayNumber today = 0;
};

class DrawUpdater : public QObject {
    Q_OBJECT
public:
    explicit DrawUpdater(QObject* parent = nullptr);

    // Checks the server and the proxy port and starts. Returns the message for the user instead when it
    // cannot start; nothing is requested then and no signal follows.
    std::optional<QString> start(const DrawUpdateSetup& setup);
    // Ends the update: the request in flight is aborted and no other follows.
    void stop();
    bool running() const { return running_; }

signals:
    void requesting(tombolix::DayNumber date);
    void answered(const QString& statusLine);
    void stored(const std::vector<tombolix::Ziehung>& draws);  // the draws of one answer, now in the file
    void unreadable(const QString& body);                        // an answer that ends the update
    void fileFailed(const QString& message);                     // the draw file could not be read or written
    // Always the last signal of a started update: the date chooser's date now, a week after the last date asked.
    void finished(tombolix::DayNumber chooserDate);

private:
    void requestNext();
    void take(const HttpAnswer& answer);
    void end();

    HttpClient* client_;
    DrawUpdateSetup setup_;
    Proxy proxy_;
    std::optional<DrawFile> file_;
    std::optional<DrawUpdatePlan> plan_;
    bool running_ = false;
};

}  // namespace tombolix::net
