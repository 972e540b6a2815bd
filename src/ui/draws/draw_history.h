#pragma once
// The window's draw history: its one way to the draw file. It reads the file, tells the user once about
// damage or a failed action, and keeps what the window derives from the history itself, the highest Euro
// number offered, up to date with every read; controllers ask it instead of keeping a copy.
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/base/dates.h"
#include "core/draws/draw_file.h"

class ModalSeam;
class QWidget;

class DrawHistory : public QObject {
    Q_OBJECT
public:
    // `folder` is absolute and ends in a separator; messages go to `window`; `today` is the window's day.
    DrawHistory(const QString& folder, ModalSeam& seam, QWidget* window, std::function<tombolix::DayNumber()> today);

    QString path() const;
    tombolix::DrawFile file() const;
    // Reads every draw; tells the user about an unreadable or damaged file. False when it could not be read.
    bool read(std::vector<tombolix::Ziehung>& draws);
    // Runs a file action; a failure ends it with the error message. True when it succeeded.
    bool guard(const std::function<void()>& action);

    // The highest Euro number the window offers: by today's date, twelve once the history holds a draw with
    // one above ten. Follows every read.
    int eurozahlMax() const { return eurozahlMax_; }

private:
    QString folder_;
    ModalSeam& seam_;
    QWidget* window_;
    std::function<tombolix::DayNumber()> today_;
    int eurozahlMax_;
    std::uintmax_t reportedDamage_ = 0;  // size of the damaged draw file the user was told about
    bool reportedUndated_ = false;  // draws without a real date were reported
};
