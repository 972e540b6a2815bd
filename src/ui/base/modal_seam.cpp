/*
 * Implements the desktop seam with Qt's standard dialogs, desktop services and detached processes.
 * Every message box is set to plain text, so outside text is never read as markup. showBox does
 * this for the simple boxes, while the detail and choice boxes build their own QMessageBox. The
 * single sound effect is created at the first playSound of an existing file and deleted with the
 * seam.
 */
#include "ui/base/modal_seam.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSoundEffect>
#include <QUrl>

#include "ui/base/message_text.h"

// Message texts often carry outside text (a server's answer, a file's line, a file name): always plain
// text, so nothing in them is taken for markup.
namespace {
// Returns exec's result, which for standard buttons is the StandardButton clicked; question
// compares it with Yes.
int showBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
            QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}
}  // namespace

void DesktopSeam::message(QWidget* parent, const QString& caption, const QString& text, MessageKind kind) {
    // Information and Warning map to their icons; every other kind becomes Critical.
    const QMessageBox::Icon icon = kind == MessageKind::Information ? QMessageBox::Information
                                   : kind == MessageKind::Warning   ? QMessageBox::Warning
                                                                    : QMessageBox::Critical;
    showBox(parent, icon, caption, text, QMessageBox::Ok);
}

void DesktopSeam::messageWithDetails(QWidget* parent, const QString& caption, const QString& text,
                                     const QString& details, MessageKind kind) {
    const QMessageBox::Icon icon = kind == MessageKind::Information ? QMessageBox::Information
                                   : kind == MessageKind::Warning   ? QMessageBox::Warning
                                                                    : QMessageBox::Critical;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // A text view of a megabyte takes seconds to lay out; what is beyond this the user can fetch again.
    constexpr qsizetype kShownDetails = 256 * 1024;
    // Size counts UTF-16 units. Details of 300 KiB, for example, show their first 262,144 units
    // followed by a line with an ellipsis.
    box.setDetailedText(details.size() > kShownDetails ? details.left(kShownDetails) + QStringLiteral("\n…") : details);
    box.exec();
}

bool DesktopSeam::question(QWidget* parent, const QString& caption, const QString& text) {
    return showBox(parent, QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

int DesktopSeam::choose(QWidget* parent, const QString& caption, const QString& text, const QStringList& answers) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> buttons;
    // Answer buttons are kept in the order given, so their list index is the answer's index.
    for (const QString& answer : answers) buttons << box.addButton(answer, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel)->hide();  // Escape and the close box: no answer
    box.exec();
    // After Escape or the close box, the clicked button is the hidden Cancel, which is not in the
    // list, so indexOf yields -1.
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

QString DesktopSeam::inputBox(QWidget* parent, const QString& caption, const QString& prompt,
                              const QString& proposed) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, proposed, &ok);
    // On cancel the proposed text comes back, so a caller cannot tell cancelling from accepting
    // the proposal unchanged.
    return ok ? text : proposed;
}

QString DesktopSeam::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                  const QString& filter) {
    // QFileDialog returns an empty string when the user cancels, as the seam's contract requires.
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString DesktopSeam::saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                  const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

int DesktopSeam::runDialog(QDialog& dialog) { return dialog.exec(); }

bool DesktopSeam::choosePrinter(QWidget* parent, QPrinter& printer) {
    // The dialog writes the user's choices into the given printer, which the caller then prints
    // with.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool DesktopSeam::openExternal(const QString& target) {
    const QFileInfo file(target);
    // An existing local file becomes a file URL with its absolute path. Anything else goes through
    // fromUserInput, which for instance gives a bare host name a web scheme.
    if (QDesktopServices::openUrl(file.exists() ? QUrl::fromLocalFile(file.absoluteFilePath()) : QUrl::fromUserInput(target)))
        return true;
    // Otherwise only the error output would know: the user clicked and nothing happened.
    QWidget* over = QApplication::activeWindow();
    // The box goes over the active window and takes its title; with no active window, it has no
    // parent and an empty caption.
    message(over, over ? over->windowTitle() : QString(), messageText(tombolix::Msg::OpenFailed, target), MessageKind::Warning);
    return false;
}

bool DesktopSeam::startProgram(const QString& program, const QStringList& arguments) {
    // startDetached runs the program without a shell, and the arguments are passed as separate
    // items.
    return QProcess::startDetached(program, arguments);
}

DesktopSeam::DesktopSeam() = default;
DesktopSeam::~DesktopSeam() { delete sound_; }

void DesktopSeam::playSound(const QString& file) {
    // A missing file returns before the effect is made, so soundLoaded stays false.
    if (!QFileInfo::exists(file)) return;
    if (!sound_) sound_ = new QSoundEffect();
    const QUrl source = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    sound_->stop();
    // The source is set again only when the file changes, so repeating one sound does not reload
    // it; the stop before it cuts any sound still playing.
    if (sound_->source() != source) sound_->setSource(source);
    sound_->play();  // without an audio device this stays silent
}
