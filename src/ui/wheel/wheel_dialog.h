#pragma once
// The wheel dialog: main numbers and Euro numbers to choose on grids, a guarantee and a time budget; the
// build runs beside the window and shows the size, the cost and what the tickets do on every draw. The
// tickets go onto the slate or into the tip list as a loaded tip file does. The rules are the core's
// (core/wheel/wheel_play.h), which the command line's "wheel" runs too.
#include <QDialog>
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/wheel/wheel_play.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QToolButton;
class WheelOutcomeTable;

class WheelDialog : public QDialog {
    Q_OBJECT
public:
    // Takes the tickets' tip file lines onto the slate (intoList false) or into the tip list; false when
    // the user cancelled there, and the dialog stays open.
    using TakeTips = std::function<bool(const std::vector<std::string>& lines, bool intoList)>;

    // Euro numbers 1 … euroMax are offered.
    WheelDialog(QWidget* parent, int euroMax, TakeTips takeTips);
    ~WheelDialog() override;

    QToolButton* numberButton(int number) const { return numbers_[static_cast<std::size_t>(number - 1)]; }
    QToolButton* euroButton(int number) const { return euros_[static_cast<std::size_t>(number - 1)]; }
    QComboBox* guaranteeBox() const { return guarantee_; }
    QSpinBox* secondsBox() const { return seconds_; }
    QPushButton* buildButton() const { return build_; }
    QPushButton* toSlateButton() const { return toSlate_; }
    QPushButton* toListButton() const { return toList_; }
    QLabel* sizeLabel() const { return size_; }
    WheelOutcomeTable* outcomeTable() const { return outcomes_; }
    QPlainTextEdit* ticketView() const { return tickets_; }

    bool building() const { return worker_.joinable(); }
    // The last wheel built for the present choice; none after any change of it.
    const std::optional<tombolix::wheel::WheelPlay>& wheel() const { return play_; }

    // The guarantee the box shows.
    tombolix::wheel::Guarantee chosenGuarantee() const;

public slots:
    // Starts the build, or stops the one running (it then shows the smallest wheel so far).
    void buildOrStop();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    std::vector<int> chosen(const std::array<QToolButton*, 50>& buttons, int count) const;
    // Enables what the choice allows and says what is missing; forgets a wheel of another choice.
    void choiceChanged();
    void showProgress(std::size_t tickets, double share);
    void showWheel(const tombolix::wheel::WheelPlay& play);
    void showFailure(const QString& text);
    void finishBuild();
    void stopAndWait();
    void take(bool intoList);

    int euroMax_;
    TakeTips takeTips_;
    std::array<QToolButton*, 50> numbers_{};
    std::array<QToolButton*, 50> euros_{};  // the first euroMax are used
    QWidget* numberGroup_;
    QWidget* euroGroup_;
    QLabel* chosenText_;
    QComboBox* guarantee_;
    QLabel* guaranteeText_;
    QSpinBox* seconds_;
    QPushButton* build_;
    QString buildCaption_;
    QProgressBar* progress_;
    QLabel* size_;
    QLabel* proof_;
    WheelOutcomeTable* outcomes_;
    QPlainTextEdit* tickets_;
    QPushButton* toSlate_;
    QPushButton* toList_;
    QPushButton* close_;

    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::optional<tombolix::wheel::WheelPlay> play_;
};
