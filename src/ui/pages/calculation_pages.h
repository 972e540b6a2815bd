#pragma once
class QTabWidget;
class QWidget;

// The "Berechnung" page: five sub-pages of calculation options.
QWidget* buildCalculationPage(QWidget* parent);

// The German option texts of the two Euro-number option groups.
#include <QStringList>
QStringList euroOptionTexts();
