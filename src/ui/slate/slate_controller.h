#pragma once
// The twelve tip rows on the screen: input rules, row locks, row edit, delete-all and showing an evaluation.
#include <QObject>
#include <array>

#include "eval/slate_evaluation.h"

class QLabel;
class QLineEdit;
class QToolButton;
class TForm1;
class TForm6;

class SlateController : public QObject {
    Q_OBJECT
public:
    explicit SlateController(TForm1& window);

    // Row r (1-based): field 0…4 main numbers, 5 and 6 the Euro numbers.
    QLineEdit* field(int row, int index) const;
    QLabel* rowLabel(int row) const { return rows_[static_cast<std::size_t>(row - 1)].label; }
    QLabel* hitsLabel(int row) const { return rows_[static_cast<std::size_t>(row - 1)].hits; }
    QLabel* crossSumLabel(int row) const { return rows_[static_cast<std::size_t>(row - 1)].crossSum; }

    tombolix::SlateTexts texts() const;
    bool isLocked(int row) const;
    void toggleLock(int row);
    void showEvaluation(const tombolix::SlateEvaluation& evaluation);

    // Row edit through the number-choice dialog, then the Euro completion.
    void editRow(int row);
    // The number-choice dialog for the main-number fields Edit<first> … Edit<last>.
    void TippEdit(int first, int last);
    void deleteAll();

    static bool isHit(const QLineEdit* field);
    static bool isRed(const QLabel* label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QLabel* label = nullptr;
        std::array<QLineEdit*, 7> fields{};
        QLabel* hits = nullptr;
        QLabel* crossSum = nullptr;
        QToolButton* edit = nullptr;
    };

    QLineEdit* fieldByNumber(int editNumber) const;
    void normalise(QLineEdit* field, int maximum);
    void clearRow(Row& row);

    TForm1& window_;
    std::array<Row, 12> rows_{};
};
