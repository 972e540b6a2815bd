/*
 * Builds the wheel dialog's widgets, keeps its buttons in step with the chosen numbers and runs
 * the wheel build on a thread of its own. Every toggle and every change of guarantee goes through
 * choiceChanged, which enables the build and take buttons and drops a wheel built for another
 * choice. buildOrStop starts a std::thread that calls wheel::playWheel; progress, the wheel and
 * any failure come back to the dialog's thread as queued calls, and finishBuild joins the thread
 * before they are shown. The atomic stop_ is read by the core through host.stopRequested; the
 * destructor, closeEvent and done set it and join the thread.
 */
#include "ui/wheel/wheel_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

#include "core/handover/cart_games.h"
#include "core/wheel/subset_rank.h"
#include "core/wheel/wheel_input.h"
#include "ui/base/message_text.h"
#include "ui/dialogs/button_room.h"
#include "ui/language/language_loader.h"
#include "ui/widgets/program_text.h"
#include "ui/wheel/wheel_outcome_table.h"

namespace {

using tombolix::Msg;
namespace wheel = tombolix::wheel;

// Every guarantee the builder takes, "2 bei 2" first.
std::vector<wheel::Guarantee> allGuarantees() {
    std::vector<wheel::Guarantee> all;
    // The outer loop is the subset size and the inner one the hits, 2 ≤ hits ≤ of ≤ 5: one item
    // for 2, two for 3, three for 4, four for 5, ten in all.
    for (int of = 2; of <= 5; ++of)
        for (int hits = 2; hits <= of; ++hits) all.push_back({hits, of});
    return all;
}

// The name is a pattern whose %1 takes the number, e.g. "WheelNumber7". The button is checkable
// because its checked state is the choice itself, which chosen() reads back.
QToolButton* makeNumberButton(QWidget* parent, const QString& name, int number) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name.arg(number));
    b->setText(QString::number(number));
    b->setCheckable(true);
    b->setAutoRaise(false);
    // Three digit widths plus 8 pixels leave room for a two-digit number whatever the style's
    // margins.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 8);
    return b;
}

}  // namespace

// euroMax is clamped to 2…12: 15 gives twelve Euro buttons and 1 gives two, so at least two can
// always be chosen and the 50 slots of euros_ always suffice.
WheelDialog::WheelDialog(QWidget* parent, int euroMax, TakeTips takeTips)
    : QDialog(parent), euroMax_(std::clamp(euroMax, 2, 12)), takeTips_(std::move(takeTips)) {
    setObjectName(QStringLiteral("WheelDialog"));
    setWindowTitle(messageText(Msg::WheelCaption));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    // The choice: fifty main numbers as on a slip, the Euro numbers, the guarantee and the budget.
    auto* choice = new QVBoxLayout;
    top->addLayout(choice);
    // A group of `count` number buttons, `perRow` a row; a single row keeps its buttons to the left.
    auto numberGrid = [this, choice](const char* groupName, const QString& title, const QString& buttonName, int count,
                                     int perRow, std::array<QToolButton*, 50>& buttons) {
        auto* group = new QGroupBox(title, this);
        group->setObjectName(QLatin1String(groupName));
        auto* grid = new QGridLayout(group);
        grid->setSpacing(2);
        for (int n = 1; n <= count; ++n) {
            buttons[static_cast<std::size_t>(n - 1)] = makeNumberButton(group, buttonName, n);
            grid->addWidget(buttons[static_cast<std::size_t>(n - 1)], (n - 1) / perRow, (n - 1) % perRow);
        }
        if (count <= perRow) grid->setColumnStretch(count, 1);
        // A chosen number stands out as on a filled-in slip.
        group->setStyleSheet(QStringLiteral("QToolButton:checked { background: palette(highlight); "
                                            "color: palette(highlighted-text); font-weight: bold; }"));
        choice->addWidget(group);
        return group;
    };
    // Fifty buttons at ten a row make five rows: number n sits at row (n - 1) / 10, column (n - 1)
    // % 10, so 23 lands in row 2, column 2. The Euro grid passes perRow equal to its count and so
    // is always a single row.
    numberGroup_ = numberGrid("WheelNumbersGroup", QStringLiteral("Zahlen"), QStringLiteral("WheelNumber%1"), 50, 10, numbers_);
    euroGroup_ = numberGrid("WheelEuroGroup", QStringLiteral("Eurozahlen"), QStringLiteral("WheelEuro%1"), euroMax_,
                            euroMax_, euros_);
    auto* euroHint = new QLabel(QStringLiteral("Zwei Eurozahlen stehen auf jedem Tipp, mehr wechseln von Tipp zu Tipp."), this);
    euroHint->setObjectName(QStringLiteral("WheelEuroHint"));
    euroHint->setWordWrap(true);
    choice->addWidget(euroHint);
    chosenText_ = new QLabel(this);
    chosenText_->setObjectName(QStringLiteral("WheelChosenText"));
    markProgramText(chosenText_);
    choice->addWidget(chosenText_);

    auto* settings = new QGridLayout;
    auto* guaranteeLabel = new QLabel(QStringLiteral("Garantie:"), this);
    guaranteeLabel->setObjectName(QStringLiteral("WheelGuaranteeLabel"));
    guarantee_ = new QComboBox(this);
    guarantee_->setObjectName(QStringLiteral("WheelGuarantee"));
    for (const wheel::Guarantee g : allGuarantees())
        guarantee_->addItem(messageText(Msg::WheelGuaranteeItem, g.hits, g.of), QVariant(g.hits * 10 + g.of));
    guarantee_->setCurrentIndex(guarantee_->findData(QVariant(34)));  // "3 if 4": the classic choice
    markProgramText(guarantee_);
    guaranteeLabel->setBuddy(guarantee_);
    settings->addWidget(guaranteeLabel, 0, 0);
    settings->addWidget(guarantee_, 0, 1);
    auto* secondsLabel = new QLabel(QStringLiteral("Rechenzeit (Sekunden):"), this);
    secondsLabel->setObjectName(QStringLiteral("WheelSecondsLabel"));
    seconds_ = new QSpinBox(this);
    seconds_->setObjectName(QStringLiteral("WheelSeconds"));
    // The value goes unchanged into the request as the build's time budget.
    seconds_->setRange(1, 600);
    seconds_->setValue(10);
    secondsLabel->setBuddy(seconds_);
    settings->addWidget(secondsLabel, 1, 0);
    settings->addWidget(seconds_, 1, 1);
    settings->setColumnStretch(2, 1);
    choice->addLayout(settings);
    guaranteeText_ = new QLabel(this);
    guaranteeText_->setObjectName(QStringLiteral("WheelGuaranteeText"));
    guaranteeText_->setWordWrap(true);
    markProgramText(guaranteeText_);
    choice->addWidget(guaranteeText_);
    auto* buildRow = new QHBoxLayout;
    build_ = new QPushButton(QStringLiteral("&Berechnen"), this);
    build_->setObjectName(QStringLiteral("WheelBuild"));
    // A push button in a QDialog that is auto-default becomes the default on focus, and Enter
    // would then press it; none of this dialog's buttons should be pressed by Enter.
    build_->setAutoDefault(false);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("WheelProgress"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    buildRow->addWidget(build_);
    buildRow->addWidget(progress_, 1);
    choice->addLayout(buildRow);
    choice->addStretch(1);

    // The result: its size and price, the proof, what it does on every draw, the tickets.
    auto* result = new QVBoxLayout;
    top->addLayout(result, 1);
    size_ = new QLabel(this);
    size_->setObjectName(QStringLiteral("WheelSize"));
    QFont bold = size_->font();
    bold.setBold(true);
    size_->setFont(bold);
    markProgramText(size_);
    result->addWidget(size_);
    proof_ = new QLabel(this);
    proof_->setObjectName(QStringLiteral("WheelProof"));
    proof_->setWordWrap(true);
    markProgramText(proof_);
    result->addWidget(proof_);
    outcomes_ = new WheelOutcomeTable(this);
    result->addWidget(outcomes_);
    tickets_ = new QPlainTextEdit(this);
    tickets_->setObjectName(QStringLiteral("WheelTickets"));
    tickets_->setReadOnly(true);
    QFont fixed(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::Monospace);
    tickets_->setFont(fixed);
    tickets_->setLineWrapMode(QPlainTextEdit::NoWrap);
    result->addWidget(tickets_, 1);

    auto* buttons = new QHBoxLayout;
    toSlate_ = new QPushButton(QStringLiteral("Auf den &Tippschein"), this);
    toSlate_->setObjectName(QStringLiteral("WheelToSlate"));
    toSlate_->setToolTip(QStringLiteral("Bis zu 12 Tipps kommen auf den Tippschein"));
    toList_ = new QPushButton(QStringLiteral("In die Tipp&liste"), this);
    toList_->setObjectName(QStringLiteral("WheelToList"));
    close_ = new QPushButton(QStringLiteral("Schließen"), this);
    close_->setObjectName(QStringLiteral("WheelClose"));
    // See the build button above.
    for (QPushButton* b : {toSlate_, toList_, close_}) b->setAutoDefault(false);
    buttons->addWidget(toSlate_);
    buttons->addWidget(toList_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    // All fifty main buttons are connected, but only the first euroMax_ Euro slots hold buttons. A
    // change of the seconds is not connected, so it keeps the wheel shown.
    for (QToolButton* b : numbers_) connect(b, &QToolButton::toggled, this, &WheelDialog::choiceChanged);
    for (int n = 1; n <= euroMax_; ++n)
        connect(euros_[static_cast<std::size_t>(n - 1)], &QToolButton::toggled, this, &WheelDialog::choiceChanged);
    connect(guarantee_, &QComboBox::currentIndexChanged, this, &WheelDialog::choiceChanged);
    connect(build_, &QPushButton::clicked, this, &WheelDialog::buildOrStop);
    connect(toSlate_, &QPushButton::clicked, this, [this] { take(false); });
    connect(toList_, &QPushButton::clicked, this, [this] { take(true); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    // Made small, the dialog keeps a ticket's line and the table's first two columns in sight.
    const int ticketLine = QFontMetrics(fixed).horizontalAdvance(QString(24, QLatin1Char('0'))) + 24;
    // For a ticket of five numbers, 24 digits are five three-wide numbers, three spaces and two
    // three-wide Euro numbers (15 + 3 + 6).
    const int firstColumns = outcomes_->columnWidth(0) + outcomes_->columnWidth(1) + 24;
    outcomes_->setMinimumWidth(std::max(ticketLine, firstColumns));
    tickets_->setMinimumWidth(std::max(ticketLine, firstColumns));

    LanguageLoader::translateCreated(*this);
    // Read only after the translation, so that the caption restored after a build is the
    // translated one.
    buildCaption_ = build_->text();  // it reads "Stoppen" while the build runs
    giveRoomForText(build_, {buildCaption_, messageText(Msg::Stop)});
    // Fills the texts and sets the buttons for the empty choice: nothing is chosen yet, so build
    // and both take buttons start disabled.
    choiceChanged();
    // Wide enough for the whole table where the screen allows it (a dialog would take two thirds of the
    // screen's width at most by itself).
    QSize size = sizeHint();
    // The parent's screen when there is a parent, the dialog's own otherwise; the size is cut down
    // to the free area less 16 by 48 pixels, and without a screen the size hint is kept.
    if (const QScreen* shownOn = parent ? parent->screen() : screen())
        size = size.boundedTo(shownOn->availableGeometry().size() - QSize(16, 48));
    resize(size);
}

WheelDialog::~WheelDialog() { stopAndWait(); }

wheel::Guarantee WheelDialog::chosenGuarantee() const {
    const int code = guarantee_->currentData().toInt();
    return {code / 10, code % 10};
}

// The checked numbers of the first count buttons, in rising order; the Euro grid passes euroMax_
// so its unused slots are never read.
std::vector<int> WheelDialog::chosen(const std::array<QToolButton*, 50>& buttons, int count) const {
    std::vector<int> numbers;
    for (int n = 1; n <= count; ++n)
        if (buttons[static_cast<std::size_t>(n - 1)]->isChecked()) numbers.push_back(n);
    return numbers;
}

void WheelDialog::choiceChanged() {
    const std::size_t mains = chosen(numbers_, 50).size(), euros = chosen(euros_, euroMax_).size();
    chosenText_->setText(messageText(Msg::WheelChosen, static_cast<int>(mains), static_cast<int>(euros)));
    const wheel::Guarantee g = chosenGuarantee();
    guaranteeText_->setText(messageText(Msg::WheelGuaranteeText, g.hits, g.of));
    // While a build runs, the build button serves as the stop button, so its enabling is left as
    // it is.
    const bool ready = mains >= wheel::kFewestChosen && mains <= wheel::kMostChosen && euros >= 2;
    if (!building()) build_->setEnabled(ready);
    // A wheel shown belongs to the choice it was built for.
    if (play_ && !building()) {
        play_.reset();
        size_->clear();
        proof_->clear();
        outcomes_->showWheel(nullptr);
        tickets_->clear();
        progress_->setValue(0);
    }
    // A wheel of up to 12 tickets may go onto the slate, any wheel into the list: a wheel of 13
    // tickets only into the list.
    toSlate_->setEnabled(play_ && play_->built.tickets.size() <= 12);
    toList_->setEnabled(play_.has_value());
}

void WheelDialog::buildOrStop() {
    if (building()) {
        // Only the flag is set: the worker sees it through stopRequested, and the caption comes
        // back in finishBuild once the worker's result arrives.
        stop_ = true;
        return;
    }
    wheel::WheelPlayRequest request;
    request.wheel.numbers = chosen(numbers_, 50);
    request.wheel.guarantee = chosenGuarantee();
    request.wheel.seconds = seconds_->value();
    request.euroNumbers = chosen(euros_, euroMax_);
    // building() is still false here, so choiceChanged disables both take buttons for the empty
    // wheel before the caption turns to the stop text.
    play_.reset();
    choiceChanged();
    // Cleared before the thread starts, since the flag left by an earlier stop would end the new
    // build at once.
    stop_ = false;
    build_->setText(messageText(Msg::Stop));
    progress_->setValue(0);
    size_->setText(messageText(Msg::WheelSearching, QStringLiteral("…")));
    proof_->clear();
    // The choice stays as it is until its wheel is there.
    for (QWidget* w : std::initializer_list<QWidget*>{numberGroup_, euroGroup_, guarantee_, seconds_, toSlate_, toList_})
        w->setEnabled(false);
    wheel::WheelHost host;
    // The callback runs on the worker thread; it touches no widget itself and queues showProgress
    // onto the dialog's thread instead.
    host.progress = [this](std::size_t tickets, double share) {
        QMetaObject::invokeMethod(this, [this, tickets, share] { showProgress(tickets, share); }, Qt::QueuedConnection);
    };
    host.stopRequested = [this] { return stop_.load(); };
    // The request and the host are copied into the thread's lambda, so the thread does not read
    // the widgets.
    worker_ = std::thread([this, request, host] {
        try {
            wheel::WheelPlay play = wheel::playWheel(request, host);
            QMetaObject::invokeMethod(this, [this, play = std::move(play)] {
                // The worker has nothing left to do once this is queued, so the join in
                // finishBuild returns at once; building() is false again before showWheel stores
                // the result.
                finishBuild();
                showWheel(play);
            }, Qt::QueuedConnection);
        } catch (const std::exception& e) {
            // The message of any std::exception from the core ends up in the size label through
            // showFailure.
            const QString text = QString::fromStdString(e.what());
            QMetaObject::invokeMethod(this, [this, text] {
                finishBuild();
                showFailure(text);
            }, Qt::QueuedConnection);
        }
    });
}

void WheelDialog::showProgress(std::size_t tickets, double share) {
    // Progress still queued after stopAndWait has joined the thread finds building() false and is
    // dropped.
    if (!building()) return;
    // The share is clamped to 0…1 and made a rounded percentage: 0.427 shows as 43.
    progress_->setValue(static_cast<int>(std::lround(100 * std::clamp(share, 0.0, 1.0))));
    size_->setText(messageText(Msg::WheelSearching, static_cast<int>(tickets)));
}

void WheelDialog::finishBuild() {
    // After stopAndWait has joined already, there is nothing left to join.
    if (worker_.joinable()) worker_.join();
    build_->setText(buildCaption_);
    // The take buttons are left to showWheel or showFailure, which come next.
    for (QWidget* w : std::initializer_list<QWidget*>{numberGroup_, euroGroup_, guarantee_, seconds_}) w->setEnabled(true);
    progress_->setValue(100);
}

void WheelDialog::showWheel(const wheel::WheelPlay& play) {
    play_ = play;
    const int tickets = static_cast<int>(play.built.tickets.size());
    size_->setText(messageText(Msg::WheelSize, tickets, QString::fromStdString(tombolix::cartCostText(tickets, {}, tombolix::currentMessages()))));
    QStringList proof;
    const int v = static_cast<int>(play.numbers.size());
    // The number of subsets of the guarantee's size among the chosen numbers: ten numbers with
    // guarantee of 4 give binomial(10, 4) = 210.
    proof << messageText(Msg::WheelProven, static_cast<int>(wheel::binomial(v, play.guarantee.of)), play.guarantee.of);
    if (play.built.stopped) proof << messageText(Msg::WheelStopped);
    // At or below the builder's lower bound no wheel with fewer tickets exists, so this one is
    // called the smallest.
    if (tickets <= play.built.lowerBound) proof << messageText(Msg::WheelSmallest);
    proof_->setText(proof.join(QLatin1Char(' ')));

    outcomes_->showWheel(&play);
    // Columns of two digits, the Euro pair set apart.
    QString list;
    for (std::size_t i = 0; i < play.built.tickets.size(); ++i) {
        for (const int n : wheel::ticketNumbers(play.built.tickets[i])) list += QStringLiteral("%1").arg(n, 3);
        // Only tickets with an index below play.euro.size() get a Euro pair.
        if (i < play.euro.size()) list += QStringLiteral("   %1%2").arg(play.euro[i].first, 3).arg(play.euro[i].second, 3);
        list += QLatin1Char('\n');
    }
    tickets_->setPlainText(list);
    // The same limit of 12 tickets as in choiceChanged.
    toSlate_->setEnabled(tickets <= 12);
    toList_->setEnabled(true);
}

void WheelDialog::showFailure(const QString& text) {
    size_->setText(text);
    toSlate_->setEnabled(false);
    toList_->setEnabled(false);
}

void WheelDialog::stopAndWait() {
    // Blocks until the worker returns; the flag asks the core to end through stopRequested, so a
    // running build is cut short instead of waited out.
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

void WheelDialog::take(bool intoList) {
    // Without a wheel or without a callback nothing happens.
    if (!play_ || !takeTips_) return;
    // Only a true answer closes the dialog; on false it stays open with its wheel.
    if (takeTips_(wheel::wheelTipFileLines(*play_), intoList)) accept();
}

void WheelDialog::closeEvent(QCloseEvent* event) {
    // Closing by the window frame; no build may run on behind a closed dialog.
    stopAndWait();
    QDialog::closeEvent(event);
}

void WheelDialog::done(int result) {
    // Accept and reject both end here, so the build is stopped and joined before the dialog ends.
    stopAndWait();
    QDialog::done(result);
}
