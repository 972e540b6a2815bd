#pragma once
// The dialogs the program creates once at start-up. Each grows its controls with its feature.
#include <QDialog>

// Ticket number for the shopping-cart hand-over.
class TicketNumberDialog : public QDialog {
    Q_OBJECT
public:
    explicit TicketNumberDialog(QWidget* parent);
};

// Hand-over of the tips to a portal.
class HandOverDialog : public QDialog {
    Q_OBJECT
public:
    explicit HandOverDialog(QWidget* parent);
};

// Click-script choice of the hand-over.
class ClickScriptDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClickScriptDialog(QWidget* parent);
};
