#pragma once
class QWidget;

// "Diagramm": the start date of the statistics above the chart area.
QWidget* buildChartPage(QWidget* parent);
// "Datenbank": the date of the current draw.
QWidget* buildDatabasePage(QWidget* parent);
// "Internet-Optionen": proxy, draw server and the web links.
QWidget* buildInternetPage(QWidget* parent);
