#pragma once
// A seam whose answers the test gives in advance; everything shown is recorded.
#include <QDialog>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/base/modal_seam.h"

class ReportView;

class ScriptedSeam : public ModalSeam {
public:
    struct Shown {
        QString kind;  // "message", "question", "input", "open", "save", "dialog", "report", "external", "program", "sound", "print"
        QString caption;
        QString text;
        bool overShownWindow = false;  // a choice's parent window was on the screen when it was asked
    };

    QQueue<bool> questionAnswers;      // default: No
    QQueue<int> choiceAnswers;         // default: -1 (closed without an answer)
    QQueue<QString> inputAnswers;      // default: the proposed text (as Cancel)
    QQueue<QString> fileAnswers;       // default: cancelled
    // Works a dialog instead of the user and returns its result; default: rejected.
    QQueue<std::function<int(QDialog&)>> dialogHandlers;
    // Sees a report as it is shown ("report": the caption and the file), before it is closed.
    std::function<void(ReportView&)> onReport;
    std::function<void(const QString&)> onExternal;
    std::function<void(const QString&)> onQuestion;  // sees the window as the question shows over it  // acts as the user in the program the desktop opened
    QQueue<QString> printFiles;        // a PDF file the print goes to; default: cancelled

    QList<Shown> shown;
    QList<QStringList> startedArguments;  // the arguments of each started program, in order
    bool startSucceeds = true;

    QStringList texts(const QString& kind) const;
    int count(const QString& kind) const { return static_cast<int>(texts(kind).size()); }

    void message(QWidget*, const QString& caption, const QString& text, MessageKind) override;
    // Recorded as "message"; the details go to `details`, in order.
    void messageWithDetails(QWidget*, const QString& caption, const QString& text, const QString& details,
                            MessageKind) override;
    QStringList details;
    bool question(QWidget*, const QString& caption, const QString& text) override;
    // Recorded as "choice" with the answers after the text, one a line.
    int choose(QWidget*, const QString& caption, const QString& text, const QStringList& answers) override;
    QString inputBox(QWidget*, const QString& caption, const QString& prompt, const QString& proposed) override;
    QString openFileName(QWidget*, const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(QWidget*, const QString& caption, const QString& folder, const QString& filter) override;
    int runDialog(QDialog& dialog) override;
    bool openExternal(const QString& target) override;
    bool openSucceeds = true;  // false: the desktop has no program for it
    // Recorded as "program" with the program as its text; the arguments go to startedArguments.
    bool startProgram(const QString& program, const QStringList& arguments) override;
    void playSound(const QString& file) override;
    bool choosePrinter(QWidget*, QPrinter& printer) override;
};
