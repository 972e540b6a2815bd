#pragma once
// A field for one number of one or two digits, centred, as wide as three digits in its current font.
#include <QLineEdit>

class NumberField : public QLineEdit {
    Q_OBJECT
public:
    NumberField(const QString& name, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitWidth();
};
