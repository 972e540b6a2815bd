#pragma once
// The dialogs the program creates once at start-up. Each grows its controls with its feature.
#include <QDialog>

// Ticket number for the shopping-cart hand-over.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent);
};

// Hand-over of the tips to a portal.
class TAbgabeForm : public QDialog {
    Q_OBJECT
public:
    explicit TAbgabeForm(QWidget* parent);
};

// Click-script choice of the hand-over.
class TVKSForm : public QDialog {
    Q_OBJECT
public:
    explicit TVKSForm(QWidget* parent);
};
