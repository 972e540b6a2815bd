#pragma once
// The one seam for everything modal or external: message boxes, questions, input boxes,
// file dialogs, custom dialogs, the shell's "open" and sounds. The window code never calls
// QMessageBox, QFileDialog or QDesktopServices directly, so tests answer through this seam.
#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;
class QWidget;

enum class MessageKind { Information, Warning, Error };

class ModalSeam {
public:
    virtual ~ModalSeam() = default;

    virtual void message(QWidget* parent, const QString& caption, const QString& text, MessageKind kind) = 0;
    // A message about outside text (a server's answer): the box shows `text`, kept short by the caller, and
    // the outside text as a whole behind its "Details" button.
    virtual void messageWithDetails(QWidget* parent, const QString& caption, const QString& text, const QString& details,
                                    MessageKind kind) {
        (void)details;
        message(parent, caption, text, kind);
    }
    // Yes/No question; true for Yes.
    virtual bool question(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A question with several answers, one button each: the index of the one chosen, -1 when the box is
    // closed without an answer.
    virtual int choose(QWidget* parent, const QString& caption, const QString& text, const QStringList& answers) = 0;
    // Input box: returns the typed text, or the proposed text when the user cancels.
    virtual QString inputBox(QWidget* parent, const QString& caption, const QString& prompt,
                             const QString& proposed) = 0;
    // Empty text when the user cancels.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    // Runs one of the program's own dialogs modally; returns its result code.
    virtual int runDialog(QDialog& dialog) = 0;
    // Hands a file or web address to the desktop ("open"); the program it starts is not awaited. False when
    // the desktop has no program for it, which the seam has said then.
    virtual bool openExternal(const QString& target) = 0;
    // Starts a program with these arguments, each passed as it is (no shell, nothing split or expanded); the
    // program is not awaited. False when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Plays a sound file asynchronously; a missing file or audio device is ignored.
    virtual void playSound(const QString& file) = 0;
    // The desktop's print dialog for this printer; false when the user cancels.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

class QSoundEffect;

// The real seam: shows dialogs and talks to the desktop.
class DesktopSeam : public ModalSeam {
public:
    DesktopSeam();
    ~DesktopSeam() override;

    void message(QWidget* parent, const QString& caption, const QString& text, MessageKind kind) override;
    void messageWithDetails(QWidget* parent, const QString& caption, const QString& text, const QString& details,
                            MessageKind kind) override;
    bool question(QWidget* parent, const QString& caption, const QString& text) override;
    int choose(QWidget* parent, const QString& caption, const QString& text, const QStringList& answers) override;
    QString inputBox(QWidget* parent, const QString& caption, const QString& prompt,
                     const QString& proposed) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    int runDialog(QDialog& dialog) override;
    bool openExternal(const QString& target) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    void playSound(const QString& file) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;

    // Whether a sound has been started, and with it the audio back end. Until the first win it is not:
    // a session that plays nothing never loads the back end.
    bool soundLoaded() const { return sound_ != nullptr; }

private:
    // One effect: a new start cuts the one playing. Made at the first sound; deleted with the seam,
    // which takes no measurable time even without an audio device (desktop_seam_test reports it).
    QSoundEffect* sound_ = nullptr;
};
