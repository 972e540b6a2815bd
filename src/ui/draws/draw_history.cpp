#include "ui/draws/draw_history.h"

#include <QWidget>

#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "core/draws/euro_range.h"

DrawHistory::DrawHistory(const QString& folder, ModalSeam& seam, QWidget* window,
                         std::function<tombolix::DayNumber()> today)
    : QObject(window), folder_(folder), seam_(seam), window_(window), today_(std::move(today)),
      eurozahlMax_(tombolix::eurozahlMaxOn(today_())) {
    // A file that cannot be read here is reported when the window reads it.
    try {
        eurozahlMax_ = tombolix::eurozahlMaxFor(today_(), file().read().draws);
    } catch (const std::exception&) {
    }
}

QString DrawHistory::path() const { return folder_ + QLatin1String(tombolix::DrawFile::kFileName); }

tombolix::DrawFile DrawHistory::file() const {
    return tombolix::DrawFile(std::filesystem::path(folder_.toStdString()));
}

bool DrawHistory::guard(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        seam_.message(window_, window_->windowTitle(), QString::fromStdString(e.what()), MessageKind::Error);
        return false;
    }
}

bool DrawHistory::read(std::vector<tombolix::Ziehung>& draws) {
    tombolix::DrawFileContent content;
    if (!guard([&] { content = file().read(); })) return false;
    draws = std::move(content.draws);
    // Told once per damage, not on every step through the draws.
    const std::uintmax_t size = draws.size() * tombolix::Ziehung::kSize + content.strayBytes;
    if (content.strayBytes > 0 && size != reportedDamage_) {
        reportedDamage_ = size;
        seam_.message(window_, window_->windowTitle(),
                      messageText(tombolix::Msg::DrawFileStrayBytes, path(), content.strayBytes), MessageKind::Warning);
    }
    if (content.undatedDraws > 0 && !reportedUndated_) {
        reportedUndated_ = true;
        seam_.message(window_, window_->windowTitle(),
                      messageText(tombolix::Msg::DrawFileUndated, path(), content.undatedDraws), MessageKind::Warning);
    }
    eurozahlMax_ = tombolix::eurozahlMaxFor(today_(), draws);
    return true;
}
