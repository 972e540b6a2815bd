/*
 * Shows one text file in a read-only dialog, with the file's path above it and an optional note
 * below it. showReport builds the view, calls load to fill the path and the text, calls setNote,
 * and then runs the dialog through the seam. Saving copies the file's own bytes to another name,
 * not the shown text. Printing lays the shown text out again on the printer. The screen and the
 * paper share one tab-stop width, derived from the fixed font, so the columns line up the same way
 * on both.
 */
#include "ui/dialogs/report_view.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>
#include <exception>

#include "core/base/atomic_file.h"
#include "core/base/file_access.h"
#include "core/base/text_codec.h"
#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "ui/dialogs/button_room.h"
#include "ui/language/language_loader.h"
#include "ui/widgets/busy_cursor.h"
#include "ui/widgets/program_text.h"

namespace {

// The button is not auto-default, so Enter does not press whichever button has focus; only Close
// is the default.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    giveRoomForText(b);
    return b;
}

}  // namespace

ReportView::ReportView(QWidget* parent, ModalSeam& seam, const QString& file)
    : QDialog(parent), seam_(seam), file_(file) {
    setObjectName(QStringLiteral("ReportView"));
    setWindowTitle(QStringLiteral("Bericht"));
    auto* layout = new QVBoxLayout(this);

    path_ = new QLabel(this);
    path_->setObjectName(QStringLiteral("ReportFileLabel"));
    markProgramText(path_);  // the file's path, never a translation
    path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    path_->setWordWrap(true);
    layout->addWidget(path_);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("ReportText"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Fixed-width with the tab stops the reports are written for, so the columns of numbers stand under
    // their headings as in the file.
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // This is the screen width of eight spaces in this font. For example, a space advance of 7.5
    // pixels gives tab stops 60 pixels apart.
    text_->setTabStopDistance(tabStopDistance(text_->font()));
    layout->addWidget(text_, 1);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("ReportChanceNote"));
    markProgramText(note_);  // made from the message table when it is set
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The note stays hidden until setNote gives it non-empty text.
    note_->hide();
    layout->addWidget(note_);

    auto* buttons = new QHBoxLayout;
    QPushButton* open = button(this, "ReportOpenButton", QStringLiteral("Im Texteditor öffnen"));
    QPushButton* save = button(this, "ReportSaveButton", QStringLiteral("Speichern unter …"));
    QPushButton* print = button(this, "ReportPrintButton", QStringLiteral("Drucken …"));
    auto* closeBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = closeBox->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("ReportCloseButton"));
    // Close is the only default button, so Enter closes the view.
    close->setDefault(true);
    // Close ends the dialog through reject, so the seam's run returns Rejected.
    connect(closeBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This opens the file itself, not the shown text, so the outside application sees the file as
    // it is on disk.
    connect(open, &QPushButton::clicked, this, [this] { seam_.openExternal(file_); });
    connect(save, &QPushButton::clicked, this, &ReportView::saveAs);
    connect(print, &QPushButton::clicked, this, &ReportView::print);
    buttons->addWidget(open);
    buttons->addWidget(save);
    buttons->addWidget(print);
    buttons->addStretch(1);
    buttons->addWidget(closeBox);
    layout->addLayout(buttons);
    LanguageLoader::translateCreated(*this);
    resize(760, 560);
}

void ReportView::load() {
    // The path is shown absolute, even when the view was given a relative one.
    path_->setText(messageText(tombolix::Msg::ReportFile, QFileInfo(file_).absoluteFilePath()));
    try {
        QString text;
        // Each line is joined again with a newline, the last line included.
        for (const std::string& line : tombolix::readTextLines(file_.toStdString()))
            text += QString::fromStdString(line) + QLatin1Char('\n');
        text_->setPlainText(text);
    } catch (const std::exception& e) {
        // On a read failure, the error's text takes the place of the file's text, while the path
        // label still names the file.
        text_->setPlainText(QString::fromStdString(e.what()));
    }
}

QString ReportView::text() const { return text_->toPlainText(); }

qreal ReportView::tabStopDistance(const QFont& font) {
    // This is static, so the screen view and printDocument derive the same distance from the same
    // font.
    return kTabCharacters * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
}

std::unique_ptr<QTextDocument> ReportView::printDocument(QPagedPaintDevice& printer) const {
    // The caller owns the document and must keep the printer alive while the document is laid out
    // on it.
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(text_->font());
    // Tab stops and margins are given in the screen's units; the layout scales them to the device as it
    // scales the font. The page size is the device's own.
    QTextOption option = document->defaultTextOption();
    option.setTabStopDistance(tabStopDistance(text_->font()));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);  // a long line goes on, not off the paper
    document->setDefaultTextOption(option);
    document->setPlainText(text_->toPlainText());
    // Laid out on the printer itself, page by page, so printing draws these very lines.
    document->documentLayout()->setPaintDevice(&printer);
    // The page size is measured in the printer's own device units.
    document->setPageSize(QSizeF(printer.width(), printer.height()));
    // For example, a line height of 15 units gives a margin of 30 on every side.
    document->setDocumentMargin(2 * QFontMetricsF(text_->font()).height());  // two lines inside the printable area
    return document;
}

void ReportView::saveAs() {
    const QString caption = messageText(tombolix::Msg::ReportSaveCaption);
    // An empty name means the user cancelled, and nothing is written.
    const QString target = seam_.saveFileName(this, caption, file_, QString());
    if (target.isEmpty()) return;
    // The file's own bytes, encoding and line ends as the program wrote them.
    std::string error;
    std::string bytes;
    try {
        // The bytes come from the file, so a read error shown in the text box can never be saved
        // as if it were the report.
        bytes = tombolix::readRegularFile(file_.toStdString());
    } catch (const std::exception& e) {
        error = e.what();
    }
    // A read error skips the write, and then both kinds of failure end in the same error message.
    // A success returns without any message.
    if (error.empty() && tombolix::replaceFileAtomically(target.toStdString(), bytes, &error)) return;
    seam_.message(this, caption, messageText(tombolix::Msg::ReportSaveFailed, target, QString::fromStdString(error)), MessageKind::Error);
}

void ReportView::print() {
    QPrinter printer;
    printer.setDocName(QFileInfo(file_).fileName());
    // If the printer choice is cancelled, nothing is laid out or printed.
    if (!seam_.choosePrinter(this, printer)) return;
    // The busy cursor stays until the end of the method, which covers both the layout and the
    // printing.
    BusyCursor busy;
    // The temporary document is destroyed as soon as printing returns.
    printDocument(printer)->print(&printer);
}

void ReportView::setNote(const QString& note) {
    note_->setText(note);
    // An empty note hides the label, so no blank line is left under the text.
    note_->setVisible(!note.isEmpty());
}

void showReport(QWidget* parent, ModalSeam& seam, const QString& file, const QString& note) {
    // The view lives on the stack and is destroyed when showReport returns. load has to come
    // before runDialog, because the constructor leaves the path and the text empty.
    ReportView view(parent, seam, file);
    view.load();
    view.setNote(note);
    seam.runDialog(view);
}
