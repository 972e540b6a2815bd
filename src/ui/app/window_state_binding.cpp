/*
 * Copies a stored WindowState into the controls under a root widget and reads it back from them.
 * Options follow the option catalogue: a row's index is its OptionId, its kind picks the widget
 * type (check box, up-down, radio group) and its name the child object. Text fields, the date
 * picker, the ticket label and the list-view visibility are bound by fixed object names. A control
 * that cannot be found is skipped: apply leaves it alone, and collect keeps the value from the
 * base copy.
 */
#include "ui/app/window_state_binding.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/widgets/date_picker.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/up_down.h"

using tombolix::WindowState;

namespace {

// findChild searches recursively, so any descendant with this name and type is found. It returns
// nullptr when there is none or the named child is of another type.
template <class T>
T* child(const QWidget* root, const QString& name) {
    return root->findChild<T*>(name);
}

template <class T>
T* child(const QWidget* root, const std::string& name) {
    return child<T>(root, QString::fromStdString(name));
}

// A missing edit is ignored, so a state field without a control changes nothing on screen.
void setText(QWidget* root, const QString& name, const std::string& text) {
    if (auto* edit = child<QLineEdit>(root, name)) edit->setText(QString::fromStdString(text));
}

// The fallback is returned when the edit is missing, which is how collect keeps the base value.
std::string editText(const QWidget* root, const QString& name, const std::string& fallback) {
    auto* edit = child<QLineEdit>(root, name);
    return edit ? edit->text().toStdString() : fallback;
}

}  // namespace

void applyWindowState(QWidget* root, const WindowState& s) {
    const auto& rows = tombolix::optionCatalogue().rows();
    // Visits catalogue rows in index order and calls apply only for rows of the given kind. The
    // row index must be the OptionId whose value is passed.
    auto each = [&](tombolix::OptionKind kind, auto apply) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].kind == kind) apply(rows[i].name, s.option(tombolix::OptionId(i)));
    };
    // Any nonzero value checks the box. Collect writes back 1 or 0, so a stored 2 comes back as 1.
    each(tombolix::OptionKind::Check, [&](const std::string& name, int value) {
        if (auto* box = child<QCheckBox>(root, name)) box->setChecked(value != 0);
    });
    // The maximum first, so that the position passes through the right range.
    if (auto* updown6 = child<UpDown>(root, tombolix::optionRow(tombolix::Spin::HistoryHits).name))
        updown6->setMaximum(s.upDown6Maximum);
    each(tombolix::OptionKind::Spin, [&](const std::string& name, int value) {
        if (auto* updown = child<UpDown>(root, name)) updown->setPosition(value);
    });
    each(tombolix::OptionKind::Choice, [&](const std::string& name, int value) {
        if (auto* group = child<RadioGroup>(root, name)) group->setItemIndex(value);
    });
    // Each slate field's key is the object name of its edit.
    for (const auto& [name, value] : s.slateFields) setText(root, QString::fromStdString(name), value);
    setText(root, QStringLiteral("Edit81"), s.zweiPreis);
    setText(root, QStringLiteral("Edit82"), s.einPreis);
    setText(root, QStringLiteral("URLEdit"), s.urlEdit);
    setText(root, QStringLiteral("ProxyHostEdit"), s.proxyHost);
    setText(root, QStringLiteral("ProxyPortEdit"), s.proxyPort);
    setText(root, QLatin1String(tombolix::kDrawServerSetting), s.drawServer);
    setText(root, QLatin1String(tombolix::kResultsFileSetting), s.resultsFile);
    if (auto* picker = child<DatePicker>(root, QStringLiteral("DateTimePicker2"))) picker->setDay(s.startDate);
    // The ticket number is only shown. Collect does not read it back, so it keeps the base value.
    if (auto* ticket = child<QLabel>(root, QStringLiteral("Losnummer"))) ticket->setText(QString::fromStdString(s.losnummer));
    // Visibility is set on three widgets, but collect reads it back from Gewinnzahlen alone.
    for (const char* name : {"Gewinnzahlen", "Gewinne", "SpeedButton28"})
        if (auto* w = child<QWidget>(root, QLatin1String(name))) w->setVisible(s.listView);
}

// Takes base by value and returns the modified copy, so the caller's state is untouched.
WindowState collectWindowState(const QWidget* root, WindowState s) {
    const auto& rows = tombolix::optionCatalogue().rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A reference into the copy, so each case writes straight into the returned state; without
        // a control the value stays.
        int& value = s.option(tombolix::OptionId(i));
        const std::string& name = rows[i].name;
        switch (rows[i].kind) {
            case tombolix::OptionKind::Check:
                if (auto* box = child<QCheckBox>(root, name)) value = box->isChecked() ? 1 : 0;
                break;
            case tombolix::OptionKind::Spin:
                if (auto* updown = child<UpDown>(root, name)) value = updown->position();
                break;
            case tombolix::OptionKind::Choice:
                if (auto* group = child<RadioGroup>(root, name)) value = group->itemIndex();
                break;
        }
    }
    for (auto& [name, value] : s.slateFields) value = editText(root, QString::fromStdString(name), value);
    s.zweiPreis = editText(root, QStringLiteral("Edit81"), s.zweiPreis);
    s.einPreis = editText(root, QStringLiteral("Edit82"), s.einPreis);
    s.urlEdit = editText(root, QStringLiteral("URLEdit"), s.urlEdit);
    s.proxyHost = editText(root, QStringLiteral("ProxyHostEdit"), s.proxyHost);
    s.proxyPort = editText(root, QStringLiteral("ProxyPortEdit"), s.proxyPort);
    s.drawServer = editText(root, QLatin1String(tombolix::kDrawServerSetting), s.drawServer);
    s.resultsFile = editText(root, QLatin1String(tombolix::kResultsFileSetting), s.resultsFile);
    if (auto* picker = child<DatePicker>(root, QStringLiteral("DateTimePicker2"))) s.startDate = picker->day();
    // isHidden is used rather than isVisible, so a list that is hidden only because the window is
    // not yet shown still counts as shown.
    if (auto* list = child<QWidget>(root, QStringLiteral("Gewinnzahlen"))) s.listView = !list->isHidden();
    return s;
}
