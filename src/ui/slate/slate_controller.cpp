/*
 * Drives the rows of tip fields on the screen. Each field's text changes run through a range rule,
 * and an event filter watches fields and row labels for focus loss, label clicks and Ctrl+L. The
 * evaluation reads every field, lets Komplettcheck judge the texts against the current draw,
 * stores the class counts, then paints hits lime and hit texts red. The state lives in the widgets
 * themselves: a row is locked when its label carries the red property, and a field is a hit when
 * its base colour is lime. setListView lets delete-all empty the list instead of the rows, and
 * setNumberChoice must be called before editRow.
 */
#include "ui/slate/slate_controller.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/settings/message_table.h"
#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "core/base/random.h"
#include "ui/dialogs/number_choice_dialog.h"
#include "core/draws/current_draw.h"
#include "core/slate/row_edit.h"
#include "core/slate/slate_layout.h"
#include "core/slate/slate_rules.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/readable_colour.h"

namespace {

// isHit compares a field's base colour with exactly this value, so only this green counts as a
// hit.
const QColor kLime(0, 255, 0);

// Changes one role on a copy of the widget's palette and sets the copy back, so every other role
// the widget had stays as it was.
void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

// Red as far as the page lets it be read: darker on a light page, lighter on a dark one. Whether a label is
// red is kept beside its colour, which depends on the palette.
const char* const kRedProperty = "tombolixRed";

// The flag is stored before the colour because readableFor may shift the red, and isRed must not
// depend on the colour. When not red, the label takes the window's own text colour.
void setRed(QLabel* label, bool red, const QWidget* window) {
    label->setProperty(kRedProperty, red);
    setColour(label, QPalette::WindowText,
              red ? readableFor(label, QColor(Qt::red)) : window->palette().color(QPalette::WindowText));
}

}  // namespace

SlateController::SlateController(const SlateWidgets& widgets, ModalSeam& seam, const tombolix::MessageTable& messages,
                                 const tombolix::AktuelleZiehung& currentDraw, const DrawHistory& history,
                                 const QString& programFolder, QWidget* window)
    : QObject(window),
      w_(widgets),
      seam_(seam),
      messages_(messages),
      currentDraw_(currentDraw),
      history_(history),
      folder_(programFolder),
      window_(window) {
    // Row numbers are 1-based, as editRow and the label lookups take them, so the array index is r
    // - 1.
    for (int r = 1; r <= tombolix::kSlateRows; ++r) {
        SlateRowWidgets& row = w_.rows[static_cast<std::size_t>(r - 1)];
        for (std::size_t i = 0; i < 7; ++i) {
            QLineEdit* f = row.fields[i];
            f->setAutoFillBackground(true);
            // Main numbers 1 … 50, Euro numbers 1 … EurozahlMax as it is at that moment, checked on every
            // keystroke.
            const bool euro = i >= 5;
            connect(f, &QLineEdit::textChanged, this, [this, f, euro] { normalise(f, euro ? history_.eurozahlMax() : 50); });
            // The filter gets focus loss, which re-evaluates, and Ctrl+L, which locks the row.
            f->installEventFilter(this);
        }
        row.label->setCursor(Qt::PointingHandCursor);
        row.label->installEventFilter(this);
        // r is captured by value, so each button edits its own row.
        connect(row.edit, &QToolButton::clicked, this, [this, r] { editRow(r); });
    }
    connect(w_.deleteAll, &QToolButton::clicked, this, &SlateController::deleteAll);
}

QLineEdit* SlateController::field(int row, int index) const {
    return w_.rows[static_cast<std::size_t>(row - 1)].fields[static_cast<std::size_t>(index)];
}

QLabel* SlateController::rowLabel(int row) const { return w_.rows[static_cast<std::size_t>(row - 1)].label; }

// Writes back only when the rule changed the text, so a keystroke that already stands leaves the
// field and its cursor untouched.
void SlateController::normalise(QLineEdit* field, int maximum) {
    const QString text = QString::fromStdString(tombolix::normaliseField(field->text().toStdString(), maximum));
    if (text != field->text()) field->setText(text);
}

// Focus leaving a field re-evaluates only while evaluation is switched on. A release on a row
// label toggles that row's lock and the event still passes on. Ctrl+L needs exactly the Control
// modifier, so Ctrl+Shift+L does nothing; it toggles the row of the field it was typed in.
bool SlateController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(watched)) {
        if (evaluationActive_) evaluate();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        for (int r = 1; r <= tombolix::kSlateRows; ++r)
            if (watched == rowLabel(r)) toggleLock(r);
    } else if (event->type() == QEvent::KeyPress) {
        // The row lock from the keyboard: Ctrl+L in any field of the row, as a click on its label.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_L && key->modifiers() == Qt::ControlModifier)
            for (int r = 1; r <= tombolix::kSlateRows; ++r)
                for (QLineEdit* f : w_.rows[static_cast<std::size_t>(r - 1)].fields)
                    if (watched == f) {
                        toggleLock(r);
                        // The key is consumed, so the field does not also receive it.
                        return true;
                    }
    }
    // All other events, including the focus loss and label clicks handled above, go on to the base
    // handling, which lets the widget see them.
    return QObject::eventFilter(watched, event);
}

// Rows and fields are copied in screen order, with indexes 0 to 4 the main numbers and 5 and 6 the
// Euro numbers, as Komplettcheck takes them.
tombolix::SlateTexts SlateController::texts() const {
    tombolix::SlateTexts texts;
    for (std::size_t r = 0; r < w_.rows.size(); ++r)
        for (std::size_t i = 0; i < 7; ++i) texts[r][i] = w_.rows[r].fields[i]->text().toStdString();
    return texts;
}

bool SlateController::isRed(const QLabel* label) { return label->property(kRedProperty).toBool(); }

bool SlateController::isHit(const QLineEdit* field) { return field->palette().color(QPalette::Base) == kLime; }

// A lock has no flag of its own: it is the red state of the row's label.
bool SlateController::isLocked(int row) const { return isRed(rowLabel(row)); }

void SlateController::setHitsText(int row, const QString& text, bool red) {
    QLabel* hits = hitsLabel(row);
    hits->setText(text);
    setRed(hits, red, window_);
}

void SlateController::toggleLock(int row) {
    QLabel* label = rowLabel(row);
    setRed(label, !isRed(label), window_);
}

// The program folder is joined without a separator, so it is expected to end in one. The shipped
// folder and the executable's folder are returned without checking that the file is there.
QString SlateController::soundFile() const {
    const QString name = QStringLiteral("yippee.wav");
    if (QFileInfo::exists(folder_ + name)) return folder_ + name;
    if (!shippedFolder_.isEmpty()) return shippedFolder_ + QLatin1Char('/') + name;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// The counts are stored even when the evaluation did not run, so the class table always belongs to
// the last call. A run that did not happen returns 0 and leaves the fields as they were.
int SlateController::evaluate(WinSound sound) {
    const tombolix::SlateEvaluation result = tombolix::Komplettcheck(texts(), currentDraw_, evaluationActive_);
    setClassCounts(result.counts, result.completeRows);
    if (!result.ran) return 0;
    showEvaluation(result);
    // One play per winning row: three winning rows play the sound three times.
    if (sound == WinSound::Play)
        for (int i = 0; i < result.winningRows; ++i) seam_.playSound(soundFile());
    return result.bestCode;
}

// For every row, the field colours are set: lime with black text for a hit, the window's base and
// text colours otherwise. The hits text is set for every row. Only complete rows get their
// rewritten field texts, the red state of the hits label and the cross sum.
void SlateController::showEvaluation(const tombolix::SlateEvaluation& evaluation) {
    const QColor window = window_->palette().color(QPalette::Base);
    const QColor textColour = window_->palette().color(QPalette::Text);
    for (std::size_t r = 0; r < w_.rows.size(); ++r) {
        const tombolix::RowEvaluation& e = evaluation.rows[r];
        SlateRowWidgets& row = w_.rows[r];
        for (std::size_t i = 0; i < 7; ++i) {
            const QString text = QString::fromStdString(e.fields[i]);
            // Writing only texts that differ keeps textChanged, and the normalisation it triggers,
            // away from fields that already stand.
            if (e.complete && row.fields[i]->text() != text) row.fields[i]->setText(text);
            setColour(row.fields[i], QPalette::Base, e.lime[i] ? kLime : window);
            // Dark text on the light green, whatever the palette's text colour is.
            setColour(row.fields[i], QPalette::Text, e.lime[i] ? QColor(Qt::black) : textColour);
        }
        row.hits->setText(QString::fromStdString(e.hitsText));
        if (!e.complete) continue;
        setRed(row.hits, e.red, window_);
        if (e.crossSum) row.crossSum->setText(QString::fromStdString(*e.crossSum));
    }
}

void SlateController::editRow(int row) {
    // Dereferences the dialog handed over by setNumberChoice.
    NumberChoiceDialog& dialog = *numberChoice_;
    // The title is the row number with a dot, e.g. "3.", followed by the edit-tip text.
    dialog.setWindowTitle(QStringLiteral("%1.").arg(row) +
                          QString::fromStdString(messages_.text(tombolix::Msg::EditTip)));
    dialog.setRowEditMode();
    dialog.clearAll();
    std::vector<std::string> texts;
    for (int i = 0; i < 5; ++i) texts.push_back(field(row, i)->text().toStdString());
    // The row's five main numbers start both ticked and marked in the dialog.
    for (int number : tombolix::numbersToTick(texts)) {
        dialog.setTicked(number, true);
        dialog.setMarked(number, true);
    }
    if (seam_.runDialog(dialog) == QDialog::Accepted) {
        std::array<bool, tombolix::kNumberRange> ticked{};
        for (int n = 1; n <= tombolix::kNumberRange; ++n) ticked[static_cast<std::size_t>(n - 1)] = dialog.isTicked(n);
        // Only fields for which fieldsAfterChoice returns a text are overwritten. Fields returned
        // empty keep what they held.
        const auto chosen = tombolix::fieldsAfterChoice(ticked, 5);
        for (std::size_t i = 0; i < chosen.size(); ++i)
            if (chosen[i]) field(row, static_cast<int>(i))->setText(QString::fromStdString(*chosen[i]));
    }
    // The dialog goes back to calculation mode whether it was accepted or cancelled.
    dialog.setCalculationMode();
    QLineEdit* euro1 = field(row, 5);
    // The Euro completion runs even after a cancel. It happens only when the first Euro field is
    // empty and the fifth main field is filled, and it then overwrites the second Euro field as
    // well.
    if (euro1->text().isEmpty() && !field(row, 4)->text().isEmpty()) {
        const auto euro = tombolix::completeEuroNumbers(tombolix::zufall());
        euro1->setText(QString::number(euro[0]));
        field(row, 6)->setText(QString::number(euro[1]));
    }
}

void SlateController::deleteAll() {
    const QString stop = QString::fromStdString(messages_.text(tombolix::Msg::Stop));
    // The question is skipped while the calculate button shows the stop text. Declining it returns
    // without clearing anything.
    if (w_.calculate->text() != stop && !seam_.question(window_, messageText(tombolix::Msg::DeleteTipsCaption),
                                                        messageText(tombolix::Msg::DeleteTipsQuestion)))
        return;
    clearUnlocked();
}

void SlateController::clearUnlocked() {
    // While the list is shown, only the list is emptied and the rows stay. Until setListView is
    // called, listShown_ answers false, so the rows are cleared.
    if (listShown_()) {
        clearList_();
        return;
    }
    clearUnlockedRows();
}

void SlateController::clearUnlockedRows() {
    for (int r = 1; r <= tombolix::kSlateRows; ++r)
        if (!isLocked(r)) clearRow(w_.rows[static_cast<std::size_t>(r - 1)]);
}

// Adding the bool counts each row with at least one non-empty field once.
int SlateController::filledRows() const {
    int filled = 0;
    for (const SlateRowWidgets& row : w_.rows)
        filled += std::any_of(row.fields.begin(), row.fields.end(), [](const QLineEdit* f) { return !f->text().isEmpty(); });
    return filled;
}

// Clearing first removes the colours, hits text and cross sum of an earlier evaluation. Locks are
// not consulted, and each setText runs the field's normalisation.
void SlateController::replaceRows(const tombolix::SlateFieldTexts& rows) {
    for (std::size_t r = 0; r < w_.rows.size(); ++r) {
        clearRow(w_.rows[r]);
        for (std::size_t i = 0; i < 7; ++i) w_.rows[r].fields[i]->setText(QString::fromStdString(rows[r][i]));
    }
}

void SlateController::setListView(std::function<bool()> shown, std::function<void()> clear) {
    listShown_ = std::move(shown);
    clearList_ = std::move(clear);
}

void SlateController::setEditable(bool editable) {
    for (SlateRowWidgets& row : w_.rows) {
        // Read-only fields still take focus, so the focus-out evaluation can still run.
        for (QLineEdit* f : row.fields) f->setReadOnly(!editable);
        row.edit->setEnabled(editable);
    }
}

// Resets the fields to the window's colours and empties both labels. The hits label's red state is
// not touched.
void SlateController::clearRow(SlateRowWidgets& row) {
    const QColor window = window_->palette().color(QPalette::Base);
    const QColor textColour = window_->palette().color(QPalette::Text);
    for (QLineEdit* f : row.fields) {
        f->clear();
        setColour(f, QPalette::Base, window);
        setColour(f, QPalette::Text, textColour);
    }
    row.hits->clear();
    row.crossSum->clear();
}
