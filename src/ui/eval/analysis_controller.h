#pragma once
// The walks through the draw history: the tip search of the slate ("Tipps in DB suchen") and the two
// back-tests of the "Datenbank" page. The work is the core's; the window asks its questions through the
// seam, shows progress with a stop button, and shows the state each walk leaves.
#include <QObject>
#include <QString>
#include <cstddef>

class CurrentDrawController;
class DatePicker;
class DrawHistory;
class ListViewController;
class ModalSeam;
class OptionsBinding;
class ProgressPanel;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class SlateController;
namespace tombolix {
class MessageTable;
enum class Msg : std::size_t;
}

struct AnalysisWidgets {
    QToolButton* searchTips = nullptr;         // SpeedButton4
    QPushButton* parameterAnalysis = nullptr;  // BitBtn9
    QPushButton* databaseAnalysis = nullptr;   // BitBtn19
    DatePicker* chartStart = nullptr;          // DateTimePicker2
    ProgressPanel* progress = nullptr;
    QLabel* statusPanel = nullptr;
    QTabWidget* pages = nullptr;
    QWidget* tipOverview = nullptr;
};

struct AnalysisParts {
    DrawHistory& draws;
    CurrentDrawController& currentDraw;
    SlateController& slate;
    ListViewController& listView;
    OptionsBinding& options;
    ModalSeam& seam;
    const tombolix::MessageTable& messages;
};

class AnalysisController : public QObject {
    Q_OBJECT
public:
    AnalysisController(const AnalysisWidgets& widgets, const AnalysisParts& parts, const QString& programFolder,
                       QWidget* window);

public slots:
    void searchTips();
    void analyseParameters();
    void analyseDatabase();

private:
    bool askToStart(tombolix::Msg ask, tombolix::Msg askEnd, tombolix::Msg warning);
    class WindowHost;

    QString text(tombolix::Msg message) const;
    void showError(const QString& text);
    void openReport(const std::vector<std::string>& lines, const QString& note = {});

    AnalysisWidgets w_;
    AnalysisParts parts_;
    QString folder_;
    QWidget* window_;
};
