#pragma once
// The "Berechnung" page: five sub-pages of calculation options.
#include <QStringList>
#include <array>

#include "core/calc/option_controls.h"

class ClickLabel;
class QCheckBox;
class QToolButton;
class QWidget;
class RadioGroup;
class UpDown;

// The option controls by their number; the ones of other pages (UpDown8, CheckBox21) are added by the window.
struct OptionWidgets {
    std::array<QCheckBox*, tombolix::kCheckBoxCount + 1> checkBoxes{};  // index = n of CheckBox<n>
    std::array<UpDown*, tombolix::kSpinCount + 1> upDowns{};  // index = n of UpDown<n>
    std::array<RadioGroup*, 2> euroOptions{};  // RadioGroup1, RadioGroup2

    QCheckBox* check(tombolix::Check c) const { return checkBoxes[static_cast<std::size_t>(c)]; }
    UpDown* spin(tombolix::Spin s) const { return upDowns[static_cast<std::size_t>(s)]; }
};

// Buttons and links that show a statistic on the chart page.
struct ChartShortcuts {
    QToolButton* frequency = nullptr;  // SpeedButton26
    QToolButton* overdue = nullptr;  // SpeedButton22
    QToolButton* pairs = nullptr;  // SpeedButton23
    QToolButton* triples = nullptr;  // SpeedButton24
    QToolButton* quads = nullptr;  // SpeedButton25
    ClickLabel* pairsLink = nullptr;  // Label89
    ClickLabel* triplesLink = nullptr;  // Label91
    ClickLabel* quadsLink = nullptr;  // Label90
    ClickLabel* crossSumsLink = nullptr;  // Label88
    std::array<QToolButton*, 2> euroFrequency{};  // Superselten, SpeedButton18
    std::array<QToolButton*, 2> euroOverdue{};  // SuperAus, SpeedButton17
};

struct CalculationPage {
    QWidget* page = nullptr;
    OptionWidgets options;
    ChartShortcuts shortcuts;
};

CalculationPage buildCalculationPage(QWidget* parent);

// The German option texts of the two Euro-number option groups.
QStringList euroOptionTexts();
