#pragma once
// A label as wide as the widest of some sample texts, whatever it shows: the buttons beside it stay put
// when its text changes. The width follows the font.
#include <QLabel>
#include <QStringList>

class SteadyLabel : public QLabel {
    Q_OBJECT
public:
    SteadyLabel(const QString& name, const QStringList& widestTexts, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitWidth();

    QStringList samples_;
};
