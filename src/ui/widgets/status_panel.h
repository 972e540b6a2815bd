#pragma once
// A panel of the status bar: one line that never widens the window. A text longer than the panel ends in
// "…", and pointing at it shows the whole text (unless the panel was given a tool tip of its own).
#include <QLabel>

class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(const QString& name, QWidget* parent = nullptr);

    // The text as drawn: all of it on one line, or its beginning and "…".
    QString shownText() const;
    bool cutShort() const { return shownText() != oneLine(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString oneLine() const;
    QRect textArea() const;
};
