#pragma once
// The winnings dialog: the results of the last evaluation by winning class, a quote per class (typed, the
// average quotes, or downloaded for the draw) and what they come to. Its rules are the core's winnings
// sheet (eval/winnings.h, eval/quote_response.h); the dialog binds the sheet to its fields.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "core/base/dates.h"
#include "core/http/http_answer.h"
#include "core/eval/matching.h"
#include "core/eval/winnings.h"

class ModalSeam;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolButton;

class WinningsDialog : public QDialog {
    Q_OBJECT
public:
    // Starts a request for the path and query on the quote server and later calls done with the answer
    // (possibly before it returns); false when it could not start (the user has been told why).
    using StartDownload = std::function<bool(const std::string& pathAndQuery,
                                             std::function<void(const tombolix::HttpAnswer&)> done)>;

    // The main window height the dialog's design size belongs to.
    static constexpr int kReferenceMainHeight = 505;

    // Opens at its design size scaled by mainWindowHeight / 505, with the average quotes, the counts of
    // `counts` and one recompute. `chanceNote`, when there is one, says under the table what as many random
    // tips would have won. Under the total: what one tip returns on average at the quotes shown, for a draw
    // with Euro numbers 1…euroMax (0: the range of the draw's date).
    WinningsDialog(QWidget* parent, const tombolix::Klassenzaehler& counts, tombolix::DayNumber drawDate,
                   int mainWindowHeight, ModalSeam& seam, StartDownload startDownload,
                   const QString& chanceNote = {}, int euroMax = 0);

    // The size for a main window of the reference height; the contents fit it at the design font.
    QSize designSize() const { return designSize_; }
    // Font and sizes follow the height: 1 at the design height.
    double scale() const { return scale_; }

    // Rows top to bottom: row 0 is class 12, row 11 class 1.
    QLineEdit* countField(int row) const { return rows_[static_cast<std::size_t>(row)].count; }
    QLabel* classLabel(int row) const { return rows_[static_cast<std::size_t>(row)].label; }
    QLineEdit* quoteField(int row) const { return rows_[static_cast<std::size_t>(row)].quote; }
    QLabel* sumLabel(int row) const { return rows_[static_cast<std::size_t>(row)].sum; }
    QLabel* totalLabel() const { return total_; }
    QLabel* chanceNote() const { return note_; }
    QLabel* expectedReturn() const { return return_; }
    QToolButton* averageButton() const { return average_; }
    QToolButton* downloadButton() const { return download_; }
    QPushButton* closeButton() const { return close_; }
    // Status bar panel 1 or 2.
    QString panelText(int panel) const;

public slots:
    void recompute();
    void enterAverageQuotes();
    void downloadQuotes();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        QLineEdit* count = nullptr;
        QLabel* label = nullptr;
        QLineEdit* quote = nullptr;
        QLabel* sum = nullptr;
    };

    void takeAnswer(const tombolix::HttpAnswer& answer);
    void readFields();
    // The sheet's texts into the fields, without a recompute for the quotes it writes.
    void showSheet();
    void stopWith(const std::string& message);
    void setPanels(const std::array<std::string, 2>& texts);
    void applyScale(double scale);
    // The height the contents need at the dialog's width (the note wraps).
    int neededHeight(int width) const;

    ModalSeam& seam_;
    StartDownload startDownload_;
    tombolix::DayNumber drawDate_;
    int euroMax_;
    tombolix::WinningsSheet sheet_;
    QGridLayout* grid_;
    std::array<Row, tombolix::kWinningsRows> rows_;
    QLabel* total_;
    QLabel* note_;
    QLabel* return_;
    QToolButton* average_;
    QToolButton* download_;
    QPushButton* close_;
    QStatusBar* status_;
    std::array<QLabel*, 2> panels_{};
    bool filling_ = false;  // fields written by the dialog itself: no recompute per field
    double designPointSize_ = 9.0;
    QSize designSize_;
    double scale_ = 1.0;
};
