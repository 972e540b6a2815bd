/*
 * Reads the draw file in one folder for the window. File errors become error messages over the
 * window, and damage warnings are given once. After each successful read, the draws are passed to
 * an optional callback.
 */
#include "ui/draws/draw_file_access.h"

#include <QWidget>

#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"

DrawFileAccess::DrawFileAccess(const QString& folder, ModalSeam& seam, QWidget* window)
    : folder_(folder), seam_(seam), window_(window) {}

// The folder already ends in a separator, so the file name is appended directly.
QString DrawFileAccess::path() const { return folder_ + QLatin1String(tombolix::DrawFile::kFileName); }

tombolix::DrawFile DrawFileAccess::file() const {
    return tombolix::DrawFile(std::filesystem::path(folder_.toStdString()));
}

// Any exception from the action becomes an error message titled with the window's title.
bool DrawFileAccess::guard(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        seam_.message(window_, window_->windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
        return false;
    }
}

bool DrawFileAccess::read(std::vector<tombolix::Ziehung>& draws) {
    tombolix::DrawFileContent content;
    // On failure, `draws` is left untouched.
    if (!guard([&] { content = file().read(); })) return false;
    draws = std::move(content.draws);
    // Told once per damage, not on every step through the draws.
    const std::uintmax_t size = draws.size() * tombolix::Ziehung::kSize + content.strayBytes;
    if (content.strayBytes > 0 && size != reportedDamage_) {
        reportedDamage_ = size;
        seam_.message(window_, window_->windowTitle(),
                      messageText(tombolix::Msg::DrawFileStrayBytes, path(), content.strayBytes), MessageKind::Warning);
    }
    // Undated draws are reported at most once for the life of this object.
    if (content.undatedDraws > 0 && !reportedUndated_) {
        reportedUndated_ = true;
        seam_.message(window_, window_->windowTitle(),
                      messageText(tombolix::Msg::DrawFileUndated, path(), content.undatedDraws), MessageKind::Warning);
    }
    // The callback runs only after a successful read.
    if (onRead_) onRead_(draws);
    return true;
}
