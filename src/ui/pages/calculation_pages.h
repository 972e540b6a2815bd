#pragma once
// The "Berechnung" page: five sub-pages of calculation options.
#include <array>
#include <vector>

#include "core/calc/option_catalogue.h"

class ClickLabel;
class QCheckBox;
class QToolButton;
class QWidget;
class RadioGroup;
class UpDown;

// The option controls by catalogue row; the ones of the slate page (UpDown8, CheckBox21) are added by the window.
struct OptionWidgets {
    std::vector<QCheckBox*> checks;      // null where the row is no check box or not built
    std::vector<UpDown*> spins;
    std::vector<RadioGroup*> choices;

    void add(tombolix::OptionId id, QCheckBox* box) { slot(checks, id) = box; }
    void add(tombolix::OptionId id, UpDown* spin) { slot(spins, id) = spin; }
    void add(tombolix::OptionId id, RadioGroup* group) { slot(choices, id) = group; }
    QCheckBox* check(tombolix::OptionId id) const { return at(checks, id); }
    UpDown* spin(tombolix::OptionId id) const { return at(spins, id); }
    RadioGroup* choice(tombolix::OptionId id) const { return at(choices, id); }
    // Whether the row has a control.
    bool has(tombolix::OptionId id) const { return check(id) || spin(id) || choice(id); }

private:
    template <class T>
    static T*& slot(std::vector<T*>& v, tombolix::OptionId id) {
        if (v.size() <= id.index) v.resize(id.index + 1u, nullptr);
        return v[id.index];
    }
    template <class T>
    static T* at(const std::vector<T*>& v, tombolix::OptionId id) {
        return id.index < v.size() ? v[id.index] : nullptr;
    }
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
