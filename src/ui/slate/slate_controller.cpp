#include "slate/slate_controller.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "app/convert.h"
#include "app/main_window.h"
#include "app/modal_seam.h"
#include "app/random.h"
#include "dialogs/number_choice_dialog.h"
#include "slate/slate_layout.h"
#include "slate/slate_rules.h"

namespace {

const QColor kLime(0, 255, 0);

void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

}  // namespace

SlateController::SlateController(TForm1& window) : QObject(&window), window_(window) {
    for (int r = 1; r <= tombolix::kSlateRows; ++r) {
        const auto& controls = tombolix::slateRows()[static_cast<std::size_t>(r - 1)];
        const auto names = tombolix::slateRowFieldNames(r);
        Row& row = rows_[static_cast<std::size_t>(r - 1)];
        row.label = window.control<QLabel>(QLatin1String(controls.rowLabel));
        row.hits = window.control<QLabel>(QLatin1String(controls.hitsLabel));
        row.crossSum = window.control<QLabel>(QLatin1String(controls.crossSumLabel));
        row.edit = window.control<QToolButton>(QLatin1String(controls.editButton));
        for (std::size_t i = 0; i < 7; ++i) {
            QLineEdit* f = window.control<QLineEdit>(QString::fromStdString(names[i]));
            row.fields[i] = f;
            f->setAutoFillBackground(true);
            // Main numbers 1 … 50, Euro numbers 1 … EurozahlMax, checked on every keystroke.
            const bool euro = i >= 5;
            connect(f, &QLineEdit::textChanged, this,
                    [this, f, euro] { normalise(f, euro ? window_.eurozahlMax() : 50); });
            f->installEventFilter(this);
        }
        row.label->setCursor(Qt::PointingHandCursor);
        row.label->installEventFilter(this);
        connect(row.edit, &QToolButton::clicked, this, [this, r] { editRow(r); });
    }
    connect(window.control<QToolButton>(QStringLiteral("SpeedButton11")), &QToolButton::clicked, this,
            &SlateController::deleteAll);
}

QLineEdit* SlateController::field(int row, int index) const {
    return rows_[static_cast<std::size_t>(row - 1)].fields[static_cast<std::size_t>(index)];
}

QLineEdit* SlateController::fieldByNumber(int editNumber) const {
    return window_.control<QLineEdit>(QStringLiteral("Edit%1").arg(editNumber));
}

void SlateController::normalise(QLineEdit* field, int maximum) {
    const QString text = QString::fromStdString(tombolix::normaliseField(field->text().toStdString(), maximum));
    if (text != field->text()) field->setText(text);
}

bool SlateController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(watched)) {
        if (window_.auswertungAktiv) window_.Komplettcheck();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        for (int r = 1; r <= tombolix::kSlateRows; ++r)
            if (watched == rowLabel(r)) toggleLock(r);
    }
    return QObject::eventFilter(watched, event);
}

tombolix::SlateTexts SlateController::texts() const {
    tombolix::SlateTexts texts;
    for (std::size_t r = 0; r < rows_.size(); ++r)
        for (std::size_t i = 0; i < 7; ++i) texts[r][i] = rows_[r].fields[i]->text().toStdString();
    return texts;
}

bool SlateController::isRed(const QLabel* label) { return label->palette().color(QPalette::WindowText) == QColor(Qt::red); }

bool SlateController::isHit(const QLineEdit* field) { return field->palette().color(QPalette::Base) == kLime; }

bool SlateController::isLocked(int row) const { return isRed(rowLabel(row)); }

void SlateController::toggleLock(int row) {
    QLabel* label = rowLabel(row);
    setColour(label, QPalette::WindowText, isRed(label) ? window_.palette().color(QPalette::WindowText) : QColor(Qt::red));
}

void SlateController::showEvaluation(const tombolix::SlateEvaluation& evaluation) {
    const QColor window = window_.palette().color(QPalette::Base);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const tombolix::RowEvaluation& e = evaluation.rows[r];
        Row& row = rows_[r];
        for (std::size_t i = 0; i < 7; ++i) {
            const QString text = QString::fromStdString(e.fields[i]);
            if (e.complete && row.fields[i]->text() != text) row.fields[i]->setText(text);
            setColour(row.fields[i], QPalette::Base, e.lime[i] ? kLime : window);
        }
        row.hits->setText(QString::fromStdString(e.hitsText));
        if (!e.complete) continue;
        setColour(row.hits, QPalette::WindowText, e.red ? QColor(Qt::red) : QColor(Qt::black));
        if (e.crossSum) row.crossSum->setText(QString::fromStdString(*e.crossSum));
    }
}

void SlateController::editRow(int row) {
    TForm6& dialog = window_.numberChoice();
    dialog.setWindowTitle(QStringLiteral("%1.").arg(row) + QString::fromStdString(window_.messages().text(tombolix::Msg::EditTip)));
    const int first = tombolix::slateRows()[static_cast<std::size_t>(row - 1)].firstMainEdit;
    TippEdit(first, first + 4);
    QLineEdit* euro1 = field(row, 5);
    if (euro1->text().isEmpty() && !field(row, 4)->text().isEmpty()) {
        const auto euro = tombolix::completeEuroNumbers(tombolix::zufall());
        euro1->setText(QString::number(euro[0]));
        field(row, 6)->setText(QString::number(euro[1]));
    }
}

void SlateController::TippEdit(int first, int last) {
    TForm6& dialog = window_.numberChoice();
    dialog.setRowEditMode();
    dialog.clearAll();
    for (int n = first; n <= last; ++n) {
        const auto number = tombolix::toInt(fieldByNumber(n)->text().toStdString());
        if (!number || *number < 1 || *number > 50) break;
        dialog.setChecked(*number, true);
        dialog.setMarked(*number, true);
    }
    if (window_.seam().runDialog(dialog) == QDialog::Accepted) {
        int target = first;
        for (int number = 1; number <= 50 && target <= last; ++number)
            if (dialog.isChecked(number)) fieldByNumber(target++)->setText(QString::number(number));
    }
    dialog.setCalculationMode();
}

void SlateController::deleteAll() {
    const QString stop = QString::fromStdString(window_.messages().text(tombolix::Msg::Stop));
    if (window_.control<QPushButton>(QStringLiteral("BitBtn4"))->text() != stop &&
        !window_.seam().question(&window_, QStringLiteral("Delete"), QStringLiteral("Alle Tipps löschen? Delete all the tips?")))
        return;
    auto* list = window_.control<QListWidget>(QStringLiteral("Gewinnzahlen"));
    if (!list->isHidden()) {
        list->clear();
        window_.control<QListWidget>(QStringLiteral("Gewinne"))->clear();
        return;
    }
    for (int r = 1; r <= tombolix::kSlateRows; ++r)
        if (!isLocked(r)) clearRow(rows_[static_cast<std::size_t>(r - 1)]);
}

void SlateController::clearRow(Row& row) {
    const QColor window = window_.palette().color(QPalette::Base);
    for (QLineEdit* f : row.fields) {
        f->clear();
        setColour(f, QPalette::Base, window);
    }
    row.hits->clear();
    row.crossSum->clear();
}
