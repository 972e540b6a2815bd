#pragma once
// Builds an options page line by line: headings, help texts, check boxes with their spin buttons.
#include <QList>
#include <QString>

class ClickLabel;
class QCheckBox;
class QToolButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;
class UpDown;
struct OptionWidgets;

class OptionPageBuilder {
public:
    // The check boxes and spin buttons made are recorded in `widgets`.
    // The page's texts are named <textPrefix>Text1, …2 in order, so the language files can reach them.
    OptionPageBuilder(QWidget* page, OptionWidgets& widgets, QString textPrefix);

    void heading(const QString& text);
    void help(const QString& text);
    // A check box (CheckBox<number>), starting a new line unless sameLine.
    QCheckBox* check(int number, const QString& caption, const QString& hint = {}, bool sameLine = false);
    // A check box whose caption has gaps (runs of blanks) that hold the spin buttons, in order;
    // each spin is {number, hint}.
    QCheckBox* checkWithFields(int number, const QString& caption, const QString& hint,
                               const QList<std::pair<int, QString>>& spins);
    // Adds a spin button (UpDown<number>) to the current line; the hint goes to its edit field.
    UpDown* spin(int number, const QString& hint = {});
    // Adds a text to the current line, or starts a line with it.
    QLabel* label(const QString& text, bool newLine = false);
    void place(QWidget* widget, bool newLine = true);
    // A small button on the current line that draws a statistic on the chart page.
    QToolButton* chartButton(const char* name, const QString& hint = {});
    // An underlined label that reacts to clicks.
    ClickLabel* link(const char* name, const QString& text, bool newLine = true);
    void finish();

private:
    QHBoxLayout* newLine();
    UpDown* makeSpin(int number, const QString& hint);
    QLabel* text(const QString& text);

    QWidget* page_;
    QString textPrefix_;
    int texts_ = 0;
    OptionWidgets& widgets_;
    QVBoxLayout* lines_;
    QHBoxLayout* current_ = nullptr;
};
