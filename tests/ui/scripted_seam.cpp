/*
 * Stands in for every modal interaction: each call is appended to shown as kind, caption and text,
 * and its answer is taken from a queue the test filled beforehand, one entry per call in order, or
 * a fixed default once that queue is empty. Hooks such as onQuestion, onReport and onExternal let
 * a test act at the moment something is shown. texts and count then read back what was shown,
 * filtered by kind.
 */
#include "scripted_seam.h"

#include "ui/dialogs/report_view.h"

#include <QPrinter>

// Returns only the text part of each matching entry, in the order they were shown.
QStringList ScriptedSeam::texts(const QString& kind) const {
    QStringList out;
    for (const Shown& s : shown)
        if (s.kind == kind) out << s.text;
    return out;
}

void ScriptedSeam::message(QWidget*, const QString& caption, const QString& text, MessageKind) {
    shown.append({QStringLiteral("message"), caption, text});
}

void ScriptedSeam::messageWithDetails(QWidget*, const QString& caption, const QString& text, const QString& details,
                                      MessageKind) {
    shown.append({QStringLiteral("message"), caption, text});
    this->details.append(details);
}

bool ScriptedSeam::question(QWidget*, const QString& caption, const QString& text) {
    // Called before the question is recorded, so the hook sees shown without it.
    if (onQuestion) onQuestion(text);
    shown.append({QStringLiteral("question"), caption, text});
    return questionAnswers.isEmpty() ? false : questionAnswers.dequeue();
}

int ScriptedSeam::choose(QWidget* parent, const QString& caption, const QString& text, const QStringList& answers) {
    // The text and answers are joined one a line: text "Q" with answers "A" and "B" gives
    // "Q\nA\nB"; with no parent, overShownWindow stays false.
    shown.append({QStringLiteral("choice"), caption, (QStringList(text) + answers).join(QLatin1Char('\n')),
                  parent && parent->window()->isVisible()});
    return choiceAnswers.isEmpty() ? -1 : choiceAnswers.dequeue();
}

QString ScriptedSeam::inputBox(QWidget*, const QString& caption, const QString& prompt, const QString& proposed) {
    shown.append({QStringLiteral("input"), caption, prompt});
    return inputAnswers.isEmpty() ? proposed : inputAnswers.dequeue();
}

// The text of a file dialog is the path it proposes.
QString ScriptedSeam::openFileName(QWidget*, const QString& caption, const QString& folder, const QString&) {
    shown.append({QStringLiteral("open"), caption, folder});
    // Open and save dialogs draw from the same fileAnswers queue, so a test must queue their paths
    // in the order the program asks.
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString ScriptedSeam::saveFileName(QWidget*, const QString& caption, const QString& folder, const QString&) {
    shown.append({QStringLiteral("save"), caption, folder});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

int ScriptedSeam::runDialog(QDialog& dialog) {
    // A report is read and closed: it takes none of the answers queued for the dialogs that ask something.
    if (auto* report = qobject_cast<ReportView*>(&dialog)) {
        shown.append({QStringLiteral("report"), report->windowTitle(), report->file()});
        if (onReport) onReport(*report);
        return QDialog::Rejected;
    }
    shown.append({QStringLiteral("dialog"), dialog.windowTitle(), dialog.objectName()});
    // The dequeued handler works the dialog and its return value becomes the dialog's result.
    return dialogHandlers.isEmpty() ? QDialog::Rejected : dialogHandlers.dequeue()(dialog);
}

bool ScriptedSeam::openExternal(const QString& target) {
    shown.append({QStringLiteral("external"), QString(), target});
    if (onExternal) onExternal(target);
    return openSucceeds;
}

bool ScriptedSeam::startProgram(const QString& program, const QStringList& arguments) {
    shown.append({QStringLiteral("program"), QString(), program});
    startedArguments.append(arguments);
    return startSucceeds;
}

void ScriptedSeam::playSound(const QString& file) { shown.append({QStringLiteral("sound"), QString(), file}); }

bool ScriptedSeam::choosePrinter(QWidget*, QPrinter& printer) {
    shown.append({QStringLiteral("print"), QString(), printer.docName()});
    // Without a queued file the print counts as cancelled; otherwise the printer is switched to
    // PDF output into that file.
    if (printFiles.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printFiles.dequeue());
    return true;
}
