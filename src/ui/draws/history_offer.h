#pragma once
// A first start has no draws to show: rather than an empty window, the user chooses how to begin (import a
// results file, the demo history, or nothing). The answer is kept; closing the question without one asks
// again at the next start.
#include <QObject>
#include <functional>

#include "core/base/dates.h"

class CurrentDrawController;
class DrawHistory;
class DrawImportController;
class ModalSeam;
class QLabel;
namespace tombolix {
class SettingsStore;
}

struct HistoryOfferParts {
    DrawHistory& draws;
    DrawImportController& imports;
    CurrentDrawController& currentDraw;
    ModalSeam& seam;
    tombolix::SettingsStore& store;  // keeps the answer
    QLabel* statusPanel;  // says that the demo history is made up
    std::function<tombolix::DayNumber()> today;
};

class HistoryOffer : public QObject {
    Q_OBJECT
public:
    HistoryOffer(const HistoryOfferParts& parts, QWidget* window);

    // Asks, unless the question was answered before or the history holds draws (or cannot be read).
    void offer();
    // Whether the question was never answered: then it is how a first start begins.
    bool pending() const;

private:
    void loadDemoHistory();

    HistoryOfferParts parts_;
    QWidget* window_;
};
