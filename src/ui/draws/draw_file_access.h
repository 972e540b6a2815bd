#pragma once
// The window's way to the draw file: reads it, and tells the user once about damage or a failed action.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/draws/draw_file.h"

class ModalSeam;
class QWidget;

class DrawFileAccess {
public:
    // `folder` is absolute and ends in a separator; messages go to `window`.
    DrawFileAccess(const QString& folder, ModalSeam& seam, QWidget* window);

    QString path() const;
    tombolix::DrawFile file() const;
    // Reads every draw; tells the user about an unreadable or damaged file. False when it could not be read.
    bool read(std::vector<tombolix::Ziehung>& draws);
    // Runs a file action; a failure ends it with the error message. True when it succeeded.
    bool guard(const std::function<void()>& action);
    // Called with the draws after every read, so what the window derives from the history follows it.
    void setOnRead(std::function<void(const std::vector<tombolix::Ziehung>&)> onRead) { onRead_ = std::move(onRead); }

private:
    QString folder_;
    ModalSeam& seam_;
    QWidget* window_;
    std::uintmax_t reportedDamage_ = 0;  // size of the damaged draw file the user was told about
    bool reportedUndated_ = false;  // draws without a real date were reported
    std::function<void(const std::vector<tombolix::Ziehung>&)> onRead_;
};
