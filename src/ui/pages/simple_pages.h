#pragma once
// The three pages with few controls: "Diagramm", "Datenbank" and "Internet-Optionen".
#include <array>

class ChartPanel;
class ClickLabel;
class DatePicker;
class ModalSeam;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

// "Diagramm": the statistics toolbar with the start date, and the chart.
struct ChartPage {
    QWidget* page = nullptr;
    QToolButton* frequency = nullptr;  // SpeedButton2
    QToolButton* crossSums = nullptr;  // SpeedButton9
    QToolButton* pairs = nullptr;  // SpeedButton1
    QToolButton* triples = nullptr;  // SpeedButton3
    QToolButton* quads = nullptr;  // SpeedButton12
    QToolButton* overdue = nullptr;  // SpeedButton19
    QToolButton* euroFrequency = nullptr;  // SpeedButton20
    QToolButton* euroOverdue = nullptr;  // SpeedButton21
    QToolButton* fairness = nullptr;  // FairnessButton: are the draws random?
    DatePicker* startDate = nullptr;  // DateTimePicker2
    ChartPanel* chart = nullptr;  // Chart1
};
ChartPage buildChartPage(QWidget* parent, ModalSeam& seam);

// "Datenbank": the date of the current draw, its editing and the group statistics.
struct DatabasePage {
    QWidget* page = nullptr;
    DatePicker* drawDate = nullptr;  // DateTimePicker1
    QToolButton* showDraw = nullptr;  // SpeedButton5
    QLabel* drawText = nullptr;  // Label29
    QPushButton* deleteDraw = nullptr;  // BitBtn6
    QPushButton* enterDraw = nullptr;  // BitBtn8
    QPushButton* update = nullptr;  // BitBtn1: the online update
    QPushButton* importDraws = nullptr;  // draws from a results file
    QPushButton* pairs = nullptr;  // Button2
    QPushButton* triples = nullptr;  // Button3
    QPushButton* quads = nullptr;  // Button4
    QPushButton* overdue = nullptr;  // Button5
    QPushButton* euroOverdue = nullptr;  // Button8
    QPushButton* parameterAnalysis = nullptr;  // BitBtn9
    QPushButton* databaseAnalysis = nullptr;   // BitBtn19
};
DatabasePage buildDatabasePage(QWidget* parent);

// "Internet-Optionen": proxy, draw server and the web links.
struct InternetPage {
    QWidget* page = nullptr;
    QLineEdit* proxyHost = nullptr;
    QLineEdit* proxyPort = nullptr;
    QLineEdit* drawServer = nullptr;
    QLineEdit* resultsFile = nullptr;
    std::array<ClickLabel*, 3> links{};  // Label52 … Label54
};
InternetPage buildInternetPage(QWidget* parent);
