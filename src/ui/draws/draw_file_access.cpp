#include "draws/draw_file_access.h"

#include <QWidget>

#include "app/modal_seam.h"

DrawFileAccess::DrawFileAccess(const QString& folder, ModalSeam& seam, QWidget* window)
    : folder_(folder), seam_(seam), window_(window) {}

QString DrawFileAccess::path() const { return folder_ + QLatin1String(tombolix::DrawFile::kFileName); }

tombolix::DrawFile DrawFileAccess::file() const {
    return tombolix::DrawFile(std::filesystem::path(folder_.toStdString()));
}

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
    if (!guard([&] { content = file().read(); })) return false;
    draws = std::move(content.draws);
    // Told once per damage, not on every step through the draws.
    const std::uintmax_t size = draws.size() * tombolix::Ziehung::kSize + content.strayBytes;
    if (content.strayBytes > 0 && size != reportedDamage_) {
        reportedDamage_ = size;
        seam_.message(window_, window_->windowTitle(),
                      QStringLiteral("Die Ziehungsdatei %1 ist beschädigt: %2 Bytes am Ende ergeben keine ganze "
                                     "Ziehung und werden nicht gelesen.")
                          .arg(path())
                          .arg(content.strayBytes),
                      MessageKind::Warning);
    }
    if (content.undatedDraws > 0 && !reportedUndated_) {
        reportedUndated_ = true;
        seam_.message(window_, window_->windowTitle(),
                      QStringLiteral("Die Ziehungsdatei %1 ist beschädigt: %2 Ziehungen haben kein gültiges Datum; "
                                     "statt ihres Datums stehen Fragezeichen.")
                          .arg(path())
                          .arg(content.undatedDraws),
                      MessageKind::Warning);
    }
    return true;
}
