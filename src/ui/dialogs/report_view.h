#pragma once
// A text the program wrote for the user to read (a printout, an analysis report, the kept tip list),
// shown as it stands in the file: read-only, the file named, to save elsewhere, print, or open in the
// user's own text application. Every desktop has this view, registered text application or not.
#include <QDialog>
#include <QString>
#include <memory>

class ModalSeam;
class QFont;
class QLabel;
class QPagedPaintDevice;
class QPlainTextEdit;
class QTextDocument;

class ReportView : public QDialog {
    Q_OBJECT
public:
    ReportView(QWidget* parent, ModalSeam& seam, const QString& file);
    // Reads the file and names it; a file that cannot be read shows why in place of its text.
    void load();
    // A line under the text, outside the file: what chance would have given, for a report of counts.
    void setNote(const QString& note);

    QString file() const { return file_; }
    QString text() const;
    // The text as it goes to paper or PDF on `printer`: the same fixed font and tab stops as on the screen,
    // laid out page by page for that device.
    std::unique_ptr<QTextDocument> printDocument(QPagedPaintDevice& printer) const;

    // The program writes its reports with tab stops every eight characters, as text editors show them.
    static constexpr int kTabCharacters = 8;
    static qreal tabStopDistance(const QFont& font);

private:
    void saveAs();
    void print();

    ModalSeam& seam_;
    QString file_;
    QLabel* path_;
    QPlainTextEdit* text_;
    QLabel* note_;
};

// Shows the text of `file` in the view, through the seam, over `parent`, with `note` under it.
void showReport(QWidget* parent, ModalSeam& seam, const QString& file, const QString& note = {});
