#pragma once
// A captioned group of exclusive options with an item index (-1 = none selected).
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& name, const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const;
    // Out-of-range indexes are clamped to -1 … last item.
    void setItemIndex(int index);
    QStringList items() const;
    // New option texts; the selection keeps its position, moved to the last option when the list is shorter.
    void setItems(const QStringList& items);

signals:
    void itemIndexChanged(int index);

private:
    QButtonGroup* buttons_;
    QVBoxLayout* layout_;
};
