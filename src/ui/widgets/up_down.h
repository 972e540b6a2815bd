#pragma once
// A spin button with its associated edit field: the spin box carries the spin button's name,
// its line edit the edit field's name, so both names reach the settings and the language files.
#include <QSpinBox>

#include "core/calc/option_catalogue.h"

class UpDown : public QSpinBox {
    Q_OBJECT
public:
    UpDown(const QString& name, const QString& editName, int minimum, int maximum, int position,
           QWidget* parent = nullptr);
    // An option's spin button with the catalogue row's names, range and first-start position.
    UpDown(const tombolix::OptionRow& row, QWidget* parent = nullptr);

    int position() const { return value(); }
    // Clamped to the current range, as a spin button does.
    void setPosition(int position) { setValue(position); }
    QLineEdit* edit() const { return lineEdit(); }
};
