/*
 * Builds the winnings sheet: one row per prize class with a count, a quote and the sum they give,
 * a total, the expected return of a tip, and two tools that fill the quotes either with averages
 * or from a download. Every edit of a count or a quote runs recompute, which copies the fields
 * into sheet_, lets the core compute the sums, and writes them back through showSheet. filling_
 * keeps the dialog's own edits from starting recompute again. The dialog also scales itself:
 * applyScale derives fonts, margins and minimum widths from the ratio of its height to the design
 * size measured once in the constructor, and resizeEvent calls it on every height change.
 */
#include "ui/eval/winnings_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "ui/base/window_size.h"
#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "ui/dialogs/button_room.h"
#include "core/draws/euro_range.h"
#include "core/eval/expected_return.h"
#include "core/eval/quote_response.h"
#include "core/settings/number_text.h"
#include "ui/language/language_loader.h"
#include "ui/widgets/program_text.h"

namespace {

const QString kWinningsCaption = QStringLiteral("Auswertung und Gewinnberechnung");

// Shortens the many std::string to QString conversions in the rows and panels.
QString qt(const std::string& text) { return QString::fromStdString(text); }

// The widest texts the fields and labels are given room for.
const QString kWidestCount = QStringLiteral("0000000");
const QString kWidestQuote = QStringLiteral("1,23456789E+009");
const QString kWidestSum = QStringLiteral("-1,000000E+007");
const QString kWidestTotal = QStringLiteral("-123456789,00");
const QString kWidestPanel = QStringLiteral("Received 000000 bytes");

}  // namespace

// A euroMax of zero or less means the caller gives none; the highest Euro number valid on the draw
// date is then used.
WinningsDialog::WinningsDialog(QWidget* parent, const tombolix::Klassenzaehler& counts, tombolix::DayNumber drawDate,
                               int mainWindowHeight, ModalSeam& seam, StartDownload startDownload,
                               const QString& chanceNote, int euroMax)
    : QDialog(parent),
      seam_(seam),
      startDownload_(std::move(startDownload)),
      drawDate_(drawDate),
      euroMax_(euroMax > 0 ? euroMax : tombolix::drawEuroMaxOn(drawDate)) {
    setObjectName(QStringLiteral("TForm9"));
    // Quotes are typed and sums shown with the decimal separator of the window's language.
    sheet_.decimalSeparator = tombolix::decimalSeparator(tombolix::currentMessages());
    setWindowTitle(kWinningsCaption);

    auto* layout = new QVBoxLayout(this);
    // The font drives every size; the layout must not push the window back to its old minimum.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    grid_ = new QGridLayout;
    auto* grid = grid_;
    layout->addLayout(grid);

    // Each label is parented to the dialog and always centred vertically; only the horizontal
    // alignment is chosen by the caller.
    auto label = [this](const char* name, const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(alignment | Qt::AlignVCenter);
        return l;
    };
    grid->addWidget(label("Label1", QStringLiteral("Anzahl")), 0, 0);
    grid->addWidget(label("Label2", QStringLiteral("Richtig + S + S")), 0, 1);
    grid->addWidget(label("Label3", QStringLiteral("Gewinnquoten"), Qt::AlignRight), 0, 2);
    grid->addWidget(label("Label29", QStringLiteral("Summe"), Qt::AlignRight), 0, 3);

    // Control names of the rows, top (class 12) to bottom (class 1).
    static constexpr std::array<std::array<int, 4>, tombolix::kWinningsRows> kNames{{
        {1, 4, 9, 12},   {2, 5, 10, 13},  {3, 6, 11, 14},  {4, 7, 12, 15},  {5, 8, 13, 16},  {6, 9, 14, 17},
        {7, 10, 15, 18}, {8, 11, 16, 19}, {17, 21, 21, 25}, {18, 22, 22, 26}, {19, 23, 23, 27}, {20, 24, 24, 28},
    }};
    // The class labels and odds are taken for the draw date, so the same row index can carry a
    // different class text on another date.
    const auto classes = tombolix::winningsRows(drawDate_);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        Row& row = rows_[r];
        // Grid row 0 holds the headers, so table row r sits on grid row r + 1.
        const int gridRow = static_cast<int>(r) + 1;
        row.count = new QLineEdit(QStringLiteral("0"), this);
        row.count->setObjectName(QStringLiteral("Edit%1").arg(kNames[r][0]));
        row.label = label("", QString::fromUtf8(classes[r].label));
        row.label->setObjectName(QStringLiteral("Label%1").arg(kNames[r][1]));
        row.quote = new QLineEdit(QStringLiteral("0"), this);
        row.quote->setObjectName(QStringLiteral("Edit%1").arg(kNames[r][2]));
        row.quote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.quote->setToolTip(QString::fromUtf8(classes[r].odds));
        // The classes and their odds follow the draw's date.
        markProgramText(row.label);
        markProgramText(row.quote);
        row.sum = label("", qt(tombolix::zeroSum(sheet_.decimalSeparator)), Qt::AlignRight);
        row.sum->setObjectName(QStringLiteral("Label%1").arg(kNames[r][3]));
        markProgramText(row.sum);
        grid->addWidget(row.count, gridRow, 0);
        grid->addWidget(row.label, gridRow, 1);
        grid->addWidget(row.quote, gridRow, 2);
        grid->addWidget(row.sum, gridRow, 3);
        // The guard lets the constructor, the average button and showSheet fill fields without
        // starting a recompute for each field.
        for (QLineEdit* field : {row.count, row.quote})
            connect(field, &QLineEdit::textChanged, this, [this] {
                if (!filling_) recompute();
            });
    }
    // Only the label and sum columns stretch; the count and quote columns keep the minimum widths
    // set in applyScale.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // With twelve rows, row 0 holds the headers, rows 1 to 12 the classes, row 13 this line and
    // row 14 the tools and the total.
    grid->addWidget(line, tombolix::kWinningsRows + 1, 0, 1, 4);

    auto* tools = new QHBoxLayout;
    auto tool = [this, tools](const char* name, const QString& caption, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(caption);
        b->setToolTip(hint);
        tools->addWidget(b);
        return b;
    };
    average_ = tool("SpeedButton1", QStringLiteral("Ø Quoten"), QStringLiteral("durchschnittlische Quote eintragen"));
    download_ = tool("SpeedButton2", QStringLiteral("Quoten laden"), QStringLiteral("Gewinnquoten der Ziehung laden"));
    tools->addStretch(1);
    const int totalRow = tombolix::kWinningsRows + 2;
    grid->addLayout(tools, totalRow, 0, 1, 2);
    grid->addWidget(label("Label30", QStringLiteral("Gesamt:"), Qt::AlignRight), totalRow, 2);
    total_ = label("Label20", QStringLiteral("Summe"), Qt::AlignRight);
    markProgramText(total_);
    grid->addWidget(total_, totalRow, 3);

    // What a tip returns at these quotes, and what chance alone would have won, wrapped to the table's width.
    return_ = new QLabel(this);
    return_->setObjectName(QStringLiteral("WinningsReturn"));
    return_->setWordWrap(true);
    // An ignored horizontal size hint keeps a long wrapped text from widening the dialog; its
    // height then comes from the width the table leaves.
    return_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    markProgramText(return_);
    layout->addWidget(return_);

    note_ = new QLabel(chanceNote, this);
    note_->setObjectName(QStringLiteral("WinningsChanceNote"));
    note_->setWordWrap(true);
    note_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The note takes no room when the caller gives no chance text.
    note_->setVisible(!chanceNote.isEmpty());
    markProgramText(note_);
    layout->addWidget(note_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    close_ = new QPushButton(QStringLiteral("Schließen"), this);
    close_->setObjectName(QStringLiteral("BitBtn1"));
    close_->setAutoDefault(false);  // Enter in a field is no reason to close
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    status_->setSizeGripEnabled(false);
    // The first panel takes only its minimum width, which applyScale sets; the others share the
    // rest of the bar.
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(status_);
        panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        markProgramText(panels_[i]);
        status_->addWidget(panels_[i], i == 0 ? 0 : 1);
    }
    layout->addWidget(status_);

    connect(average_, &QToolButton::clicked, this, &WinningsDialog::enterAverageQuotes);
    connect(download_, &QToolButton::clicked, this, &WinningsDialog::downloadQuotes);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    // The design font is the one that shows the application's font when the main window has its design
    // height, where the dialog comes out the main window's design height / 505 times its design size.
    designPointSize_ = QApplication::font().pointSizeF() * kReferenceMainHeight / kMainWindowDesignHeight;
    LanguageLoader::translateCreated(*this);  // before the sizes: they follow the texts
    // The design size is measured at scale 1, so every later scale is a plain ratio to it.
    applyScale(1.0);
    layout->activate();
    designSize_ = layout->totalSizeHint();
    // The width comes from the size hint, but the height is asked for that width, because the
    // wrapped labels grow taller when narrower.
    designSize_.setHeight(neededHeight(designSize_.width()));
    // A main window of twice the reference height, for example, opens the dialog at twice its
    // design size with fonts doubled.
    const double opening = static_cast<double>(mainWindowHeight) / kReferenceMainHeight;
    resize(static_cast<int>(std::lround(designSize_.width() * opening)),
           static_cast<int>(std::lround(designSize_.height() * opening)));
    // applyScale spreads spare height using height(), so it must run after resize has set the
    // opening size.
    applyScale(opening);

    sheet_.sums.fill(tombolix::zeroSum(sheet_.decimalSeparator));  // until a recompute reaches them
    // Filling all rows one by one would otherwise start a recompute for each field; a single
    // recompute follows below.
    filling_ = true;
    const auto quotes = tombolix::averageQuoteTexts();
    const auto countTexts = tombolix::countTexts(counts, drawDate_);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        rows_[r].quote->setText(qt(quotes[r]));
        rows_[r].count->setText(qt(countTexts[r]));
    }
    filling_ = false;
    recompute();
}

QString WinningsDialog::panelText(int panel) const { return panels_[static_cast<std::size_t>(panel)]->text(); }

// The raw texts go into the sheet unparsed; parsing and its errors belong to the core's recompute.
void WinningsDialog::readFields() {
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        sheet_.counts[r] = rows_[r].count->text().toStdString();
        sheet_.quotes[r] = rows_[r].quote->text().toStdString();
    }
}

// showSheet runs after each keystroke; filling_ keeps its own edits from looping back into
// recompute.
void WinningsDialog::showSheet() {
    filling_ = true;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const QString quote = qt(sheet_.quotes[r]);
        // Writing an equal text would still move the cursor of the field being typed in, so only
        // changed quotes are set.
        if (rows_[r].quote->text() != quote) rows_[r].quote->setText(quote);
        rows_[r].quote->setEnabled(sheet_.quoteEnabled[r]);
        rows_[r].sum->setText(qt(sheet_.sums[r]));
    }
    total_->setText(qt(sheet_.total));
    // The expected return is recomputed on every refresh from the sheet, the draw date and the
    // Euro maximum chosen in the constructor.
    return_->setText(qt(tombolix::expectedReturnText(tombolix::currentMessages(),
                                                     tombolix::expectedReturn(sheet_, drawDate_, euroMax_))));
    filling_ = false;
}

void WinningsDialog::stopWith(const std::string& message) {
    seam_.message(this, messageText(tombolix::Msg::WinningsCaption), qt(message), MessageKind::Error);
}

// The sums are shown before any error box appears, so the user sees the values the message refers
// to.
void WinningsDialog::recompute() {
    readFields();
    const auto stop = tombolix::recompute(sheet_);
    showSheet();
    if (stop) stopWith(*stop);
}

// The guard spans all rows; the one recompute then reads every field, counts included.
void WinningsDialog::enterAverageQuotes() {
    filling_ = true;
    const auto quotes = tombolix::averageQuoteTexts();
    for (std::size_t r = 0; r < rows_.size(); ++r) rows_[r].quote->setText(qt(quotes[r]));
    filling_ = false;
    recompute();
}

void WinningsDialog::setPanels(const std::array<std::string, 2>& texts) {
    for (std::size_t i = 0; i < panels_.size(); ++i) panels_[i]->setText(qt(texts[i]));
}

// The button stays disabled until takeAnswer runs or the request fails to start, so only one
// download runs at a time.
void WinningsDialog::downloadQuotes() {
    download_->setEnabled(false);
    const QString before = panels_[0]->text();
    panels_[0]->setText(messageText(tombolix::Msg::Loading));
    // The answer may come after the dialog is gone.
    QPointer<WinningsDialog> self(this);
    // An empty startDownload_ counts as a request that could not start.
    const bool started = startDownload_ && startDownload_(tombolix::quoteRequestPath(drawDate_),
                                                          [self](const tombolix::HttpAnswer& answer) {
                                                              // The QPointer turns to null once the dialog is
                                                              // destroyed, so a late answer is dropped instead of
                                                              // reaching a deleted dialog.
                                                              if (self) self->takeAnswer(answer);
                                                          });
    // Nothing is loading when the request could not even start (the user has been told why).
    if (!started) {
        panels_[0]->setText(before);
        download_->setEnabled(true);
    }
}

// The answer panels are shown in every case; the title, quotes and done panels follow only when
// the answer holds a response.
void WinningsDialog::takeAnswer(const tombolix::HttpAnswer& answer) {
    const tombolix::QuoteDownloadSteps steps = tombolix::readQuoteAnswer(answer, drawDate_);
    setPanels(steps.answerPanels);
    if (steps.response) {
        setWindowTitle(qt(tombolix::stakeCaption(steps.response->stake)));
        // The fields are read first so that writeQuotes works on the counts as they stand,
        // including any edit made while loading.
        readFields();
        // The callback may report a stop message; the sheet is shown before it, as in recompute.
        tombolix::writeQuotes(sheet_, *steps.response, [this](const std::optional<std::string>& stop) {
            showSheet();
            if (stop) stopWith(*stop);
        });
        setPanels(steps.donePanels);
    }
    // The button is enabled again on any answer, failed or not.
    download_->setEnabled(true);
}

void WinningsDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A width-only change keeps the font. Before the constructor sets designSize_, it is invalid
    // and no scale is applied.
    if (designSize_.isValid() && event->size().height() != event->oldSize().height())
        applyScale(static_cast<double>(height()) / designSize_.height());
}

int WinningsDialog::neededHeight(int width) const {
    // The wrapped texts under the table take the height their width leaves them; a layout that cannot say
    // (no wrapped text shown) takes its plain size.
    const int forWidth = layout()->totalHeightForWidth(width);
    // A result of zero or less means no wrapped text can report a height for the width.
    return forWidth > 0 ? forWidth : layout()->totalSizeHint().height();
}

void WinningsDialog::applyScale(double scale) {
    scale_ = scale;
    QFont font = QApplication::font();
    // The point size never goes below 1, however small the dialog is made.
    font.setPointSizeF(std::max(1.0, designPointSize_ * scale));
    setFont(font);
    QFont bold = font;
    bold.setBold(true);
    total_->setFont(bold);

    // Margins and spacing would stay as the style gives them while the rest shrinks.
    const int gap = std::max(1, static_cast<int>(std::lround(6 * scale)));
    // The sides and top get twice the gap and the bottom one gap, all shrinking with the rest.
    layout()->setContentsMargins(2 * gap, 2 * gap, 2 * gap, gap);
    for (QLayout* each : findChildren<QLayout*>()) each->setSpacing(gap);

    const QFontMetrics metrics(font);
    // Two average character widths are added to the fields to leave room for their frames around
    // the widest text.
    const int frame = 2 * metrics.averageCharWidth();
    for (Row& row : rows_) {
        row.count->setMinimumWidth(metrics.horizontalAdvance(kWidestCount) + frame);
        row.quote->setMinimumWidth(metrics.horizontalAdvance(kWidestQuote) + frame);
        row.sum->setMinimumWidth(metrics.horizontalAdvance(kWidestSum));
    }
    total_->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(kWidestTotal));
    panels_[0]->setMinimumWidth(metrics.horizontalAdvance(kWidestPanel));
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(average_), static_cast<QAbstractButton*>(download_),
                               static_cast<QAbstractButton*>(close_)}) {
        b->setMinimumWidth(0);
        giveRoomForText(b);
    }

    // Fonts do not grow quite in proportion with their size: the height the texts leave spreads between
    // the grid's rows instead of piling up above the headers.
    if (designSize_.isValid()) {
        // Without the invalidate, the layout would still report the heights measured with the
        // previous fonts.
        layout()->invalidate();
        const int spare = height() - neededHeight(width());
        // The spare height is split evenly over the gaps between grid rows, and integer division
        // drops the rest. With fifteen rows, for example, there are 14 gaps: a spare of 30 adds 2
        // to each gap, and the remaining 2 pixels are not spread.
        if (spare > 0) grid_->setVerticalSpacing(gap + spare / (grid_->rowCount() - 1));
    }
}
