#pragma once
class QWidget;

class ModalSeam;

// "Diagramm": the statistics toolbar with the start date, and the chart.
QWidget* buildChartPage(QWidget* parent, ModalSeam& seam);
// "Datenbank": the date of the current draw.
QWidget* buildDatabasePage(QWidget* parent);
// "Internet-Optionen": proxy, draw server and the web links.
QWidget* buildInternetPage(QWidget* parent);
