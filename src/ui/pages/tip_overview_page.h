#pragma once
// The "Tipp-Übersicht" page: the slate of twelve rows, the row count and the side banners.
#include <array>

class ClickLabel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;
class QWidget;
class UpDown;

struct SlateRowWidgets {
    ClickLabel* label = nullptr;  // "n. Tipp", red when the row is locked
    std::array<QLineEdit*, 7> fields{};  // five main numbers, Euro 1, Euro 2
    QLabel* hits = nullptr;
    QLabel* crossSum = nullptr;
    QToolButton* edit = nullptr;  // opens the row in the number-choice dialog
};

struct TipOverviewPage {
    QWidget* page = nullptr;
    std::array<SlateRowWidgets, 12> rows{};
    // The current draw between its two step buttons.
    QToolButton* previousDraw = nullptr;  // SpeedButton6
    QLabel* drawText = nullptr;  // Label35
    QToolButton* nextDraw = nullptr;  // SpeedButton7
    QToolButton* updateDraws = nullptr;  // SpeedButton10: the online update
    QToolButton* stopUpdate = nullptr;   // SpeedButton8, shown while it runs
    QLabel* drawCrossSum = nullptr;  // Label13
    QLabel* ticketNumber = nullptr;  // Losnummer
    UpDown* rowCount = nullptr;  // UpDown8
    QPushButton* calculate = nullptr;  // BitBtn4
    QPushButton* cart = nullptr;       // Warenkorb: the tips into the portal's shopping cart
    QPushButton* clickScript = nullptr;  // OnlineTipp: the tips to the form filler
    QToolButton* luckyNumber = nullptr;  // SpeedButton13
    QPushButton* evaluation = nullptr;  // auswertung
    QToolButton* deleteAll = nullptr;  // SpeedButton11
    QPushButton* distribution = nullptr;
    QPushButton* wheel = nullptr;          // the wheel dialog
    QToolButton* saveTips = nullptr;       // SpeedButton15
    QToolButton* loadTips = nullptr;       // SpeedButton16
    QPushButton* printTips = nullptr;      // BitBtn7
    QToolButton* searchTips = nullptr;     // SpeedButton4
    QPushButton* printOnPaper = nullptr;   // "Drucken …"
    QPushButton* showList = nullptr;       // "Listenansicht"
    QPushButton* showSlate = nullptr;      // "Standard"  // Button6
    // The list view, which replaces the slate when it is on.
    QWidget* slate = nullptr;              // Tippschein: the twelve rows
    QWidget* listArea = nullptr;           // the two lists and the list-edit button
    QListView* tipList = nullptr;          // Gewinnzahlen
    QListView* winnings = nullptr;         // Gewinne
    QToolButton* listEdit = nullptr;  // SpeedButton28
    std::array<ClickLabel*, 2> banners{};  // Label43, Label44
    QCheckBox* linkPage = nullptr;  // CheckBox21, a stored value without a place on screen
};

TipOverviewPage buildTipOverviewPage(QWidget* parent);
