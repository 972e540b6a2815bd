#pragma once
// Builds an options page line by line: headings, help texts, and the catalogue's option controls with
// their texts. Rows of the page that no line placed are added at its end.
#include <QString>
#include <initializer_list>

#include "core/calc/option_catalogue.h"

class ClickLabel;
class QCheckBox;
class QToolButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;
class RadioGroup;
class UpDown;
struct OptionWidgets;

class OptionPageBuilder {
public:
    // The check boxes and spin buttons made are recorded in `widgets`.
    // The page's texts are named <textPrefix>Text1, …2 in order, so the language files can reach them.
    OptionPageBuilder(QWidget* page, tombolix::OptionPage option, OptionWidgets& widgets, QString textPrefix);

    void heading(const QString& text);
    void help(const QString& text);
    // A check box, starting a new line unless sameLine.
    QCheckBox* check(tombolix::OptionId id, bool sameLine = false);
    // A check box whose caption has gaps (runs of blanks) that hold the spin buttons, in order.
    QCheckBox* checkWithFields(tombolix::OptionId id, std::initializer_list<tombolix::OptionId> spins);
    // Adds a spin button to the current line; its hint also goes to its edit field.
    UpDown* spin(tombolix::OptionId id);
    // A radio group on a line of its own.
    RadioGroup* choice(tombolix::OptionId id);
    // Adds a text to the current line, or starts a line with it.
    QLabel* label(const QString& text, bool newLine = false);
    void place(QWidget* widget, bool newLine = true);
    // A small button on the current line that draws a statistic on the chart page.
    QToolButton* chartButton(const char* name, const QString& hint = {});
    // An underlined label that reacts to clicks.
    ClickLabel* link(const char* name, const QString& text, bool newLine = true);
    // Places the page's rows no line has placed yet, then closes the page.
    void finish();

private:
    QHBoxLayout* newLine();
    UpDown* makeSpin(tombolix::OptionId id);
    QLabel* text(const QString& text);

    QWidget* page_;
    tombolix::OptionPage option_;
    QString textPrefix_;
    int texts_ = 0;
    OptionWidgets& widgets_;
    QVBoxLayout* lines_;
    QHBoxLayout* current_ = nullptr;
};
