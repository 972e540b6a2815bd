#pragma once
// The online update of the draw file. From the draw server: one request per missing draw day up to today,
// each draw stored as soon as its answer is read; the first day that fails ends the update, so the next one
// asks for it again. From a published results file: one download, then the draws the folder lacks, all or
// none. Only one update runs on a folder at a time. The window and the command line both run it and show
// its signals their own way.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/base/dates.h"
#include "core/base/folder_lock.h"
#include "core/draws/draw_file.h"
#include "core/draws/online_update.h"
#include "net/http_client.h"

namespace tombolix::net {

inline constexpr int kUpdateLimitMs = 15 * 60 * 1000;
// A results file holds years of draws, a line each.
inline constexpr qint64 kMaxResultsFileBytes = 8 * 1024 * 1024;

struct DrawUpdateSetup {
    std::string folder;         // the program folder with the draw file
    QString server;             // the draw server field
    QString resultsUrl;         // a published results file to update from instead; empty: the draw server
    QString proxyHost;
    QString proxyPort;
    DayNumber chooserDate = 0;  // the date chooser's date, used when the draw file holds no draw
    std::function<DayNumber()> today = [] { return tombolix::today(); };  // read when the update starts
    int limitMs = kUpdateLimitMs;  // the whole update
};

class DrawUpdater : public QObject {
    Q_OBJECT
public:
    explicit DrawUpdater(QObject* parent = nullptr);
    ~DrawUpdater() override;

    // Checks the addresses and the proxy port, takes the folder's update lock and starts. Returns the
    // message for the user instead when it cannot start; nothing is requested then and no signal follows.
    std::optional<QString> start(const DrawUpdateSetup& setup);
    // Ends the update: the request in flight is aborted and no other follows.
    void stop();
    bool running() const { return running_; }

signals:
    void requesting(tombolix::DayNumber date, int index, int count);  // a draw date, 1-based of count
    void downloading(qint64 received, qint64 total);                  // the results file; total -1 when unknown
    void answered(const QString& statusLine);
    void stored(const std::vector<tombolix::Ziehung>& draws);  // now in the file
    // A day that could not be stored, or what ended the update early: the message names the date and the
    // cause; details is outside text (the server's answer) for whoever wants to see all of it, empty when
    // there is none. The update ends after it unless the day was a gap before the newest stored draw.
    void failed(const QString& message, const QString& details);
    // Always the last signal of a started update: where the date chooser goes (after every date asked), and
    // whether every date was asked and stored or found empty.
    void finished(tombolix::DayNumber chooserDate, bool complete);

private:
    void requestNext();
    void takeDraw(const HttpAnswer& answer);
    void takeResults(const HttpAnswer& answer);
    // A day that could not be stored; the update goes on or ends (fail) as the day requires.
    void report(const QString& message, const QString& details = {});
    void fail(const QString& message, const QString& details = {});
    void end();

    HttpClient* client_;
    DrawUpdateSetup setup_;
    Proxy proxy_;
    std::optional<DrawFile> file_;
    std::unique_ptr<UpdateLock> lock_;
    std::optional<DrawUpdatePlan> plan_;
    QElapsedTimer clock_;
    bool running_ = false;
    bool failed_ = false;
    bool done_ = false;  // every date asked, or the results file taken
};

}  // namespace tombolix::net
