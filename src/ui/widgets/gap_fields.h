#pragma once
// Fields that stand in the gaps of a check box's caption: "Tipp darf keinen [3] er aus den letzten [12]
// Ziehungen sein". The caption keeps its runs of blanks (it is stored and translated as one text); each
// run of three or more blanks gets the next field, placed over it whenever the box or its font changes.
#include <QList>
#include <QObject>

class QCheckBox;
class QWidget;

class GapFields : public QObject {
    Q_OBJECT
public:
    // The fields become children of the box.
    GapFields(QCheckBox* box, const QList<QWidget*>& fields);

    // Where each gap of the caption starts and ends, in characters.
    static QList<std::pair<int, int>> gaps(const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QCheckBox* box_;
    QList<QWidget*> fields_;
};
