#include "ui/app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/base/atomic_file.h"
#include "core/settings/languages.h"
#include "ui/base/file_path.h"
#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "ui/base/qt_translations.h"
#include "core/base/random.h"
#include "core/base/text_codec.h"
#include "ui/app/window_state_binding.h"
#include "ui/calc/calculation_controller.h"
#include "core/calc/calculation_run.h"
#include "ui/calc/options_binding.h"
#include "ui/dialogs/number_choice_dialog.h"
#include "ui/draws/current_draw_controller.h"
#include "ui/draws/draw_history.h"
#include "ui/draws/history_offer.h"
#include "ui/eval/winnings_opener.h"
#include "ui/wheel/wheel_dialog.h"
#include "ui/draws/draw_import_controller.h"
#include "core/draws/euro_range.h"
#include "ui/draws/update_controller.h"
#include "ui/eval/analysis_controller.h"
#include "ui/handover/cart_controller.h"
#include "ui/handover/click_script_controller.h"
#include "ui/dialogs/report_view.h"
#include "ui/language/language_loader.h"
#include "ui/stats/chart_panel.h"
#include "core/eval/slate_evaluation.h"
#include "ui/pages/calculation_pages.h"
#include "ui/pages/simple_pages.h"
#include "ui/pages/tip_overview_page.h"
#include "ui/print/printout_controller.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/tip_file_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/slate/tip_list_model.h"
#include "core/slate/tip_file.h"
#include "ui/stats/statistics_controller.h"
#include "ui/widgets/hint_panel.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/date_picker.h"
#include "ui/stats/fairness_dialog.h"
#include "ui/widgets/progress_panel.h"
#include "ui/widgets/status_panel.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/readable_colour.h"
#include "ui/widgets/up_down.h"

namespace {

const QString kTitle = QStringLiteral("Varnholts RavaDerizad");

QString withSeparator(QString folder) {
    folder = QDir(folder).absolutePath();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

}  // namespace

MainWindow::MainWindow(const StartOptions& options, ModalSeam& seam, QWidget* parent)
    : QMainWindow(parent), seam_(seam), fixedToday_(options.today) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kTitle);
    resize(kDesignWidth, kDesignHeight);
    folder_ = withSeparator(options.folder);
    shippedFolder_ = options.shippedFolder;
    tipFileOnStart_ = options.tipFile;
    program_ = std::make_unique<tombolix::Program>(toPath(folder_), toPath(options.settingsFile));
    settingsLoadError_ = QString::fromStdString(program_->settings().loadError());
    store_ = &program_->settings();
    instance_ = std::make_unique<tombolix::InstanceLock>(toPath(folder_));
    // Temporary files of writes killed midway (a crash, a power cut) go before anything is read.
    try {
        tombolix::removeStaleTemporaries(toPath(folder_));
        tombolix::finishTipListSave(toPath(folder_));
    } catch (const std::exception&) {
        // A folder that cannot be locked is reported by the first write that needs it.
    }
    draws_ = new DrawHistory(*program_, seam_, this, [this] { return today(); });
    languageLoader_ = new LanguageLoader(folder_, shippedFolder_, messages_, this);
    tombolix::setCurrentMessages(&messages_);  // texts made in the core speak the window's language

    buildMenu();
    buildPages();
    buildStatusBar();
    connectLinks();
    hints_ = new HintPanel(panels_[1], this);
    hints_->watch(this);
    buildControllers();
    formCreate();
}

// The pages go first, while the controllers and the draw-file access they call still exist: a field
// losing its focus as it goes would otherwise evaluate against a controller already destroyed.
MainWindow::~MainWindow() {
    delete takeCentralWidget();
    if (&tombolix::currentMessages() == &messages_) tombolix::setCurrentMessages(nullptr);
}

void MainWindow::buildMenu() {
    auto* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    file->setObjectName(QStringLiteral("Datei1"));
    // Their actions arrive with their features; the shortcuts are fixed already.
    struct Item {
        const char* name;
        QString caption;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {"Aktualisieren1", QStringLiteral("&Ziehungsdaten laden"), QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"Berechnen1", QStringLiteral("&Berechnen"), QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"Abgeben1", QStringLiteral("&Abgeben"), QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"Importieren1", QStringLiteral("Ziehungen &importieren …"), QKeySequence()},
    };
    for (const Item& item : items) {
        QAction* action = file->addAction(item.caption);
        action->setObjectName(QLatin1String(item.name));
        action->setShortcut(item.shortcut);
        action->setEnabled(false);
        if (std::string_view(item.name) == "Berechnen1") calculateItem_ = action;
        if (std::string_view(item.name) == "Aktualisieren1") updateItem_ = action;
        if (std::string_view(item.name) == "Importieren1") importItem_ = action;
        if (std::string_view(item.name) == "Abgeben1") handoverItem_ = action;
    }
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("&Schließen"));
    close->setObjectName(QStringLiteral("Schlieen1"));
    connect(close, &QAction::triggered, this, &QWidget::close);

    auto* language = menuBar()->addMenu(QStringLiteral("Sprache/&Language"));
    language->setObjectName(QStringLiteral("SpracheLanguage1"));
    languages_ = new QActionGroup(this);
    languages_->setExclusive(true);
    for (const tombolix::Language& lang : tombolix::kLanguages) {
        QAction* action = language->addAction(QString::fromUtf8(lang.caption));
        action->setObjectName(QLatin1String(lang.menuItem));
        action->setCheckable(true);
        action->setData(lang.number);
        languages_->addAction(action);
        connect(action, &QAction::triggered, this, [this, number = lang.number] { chooseLanguage(number); });
    }
    connect(language, &QMenu::aboutToShow, this, &MainWindow::offerAvailableLanguages);
    offerAvailableLanguages();
}

namespace {

// A tab widget is as large as its largest page: so a small window would scroll every page for the one page
// that needs the room. Only the page shown counts; the others give way.
void sizeToShownPage(QTabWidget* tabs) {
    const auto fit = [tabs] {
        for (int i = 0; i < tabs->count(); ++i) {
            const bool shown = i == tabs->currentIndex();
            tabs->widget(i)->setSizePolicy(shown ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                           shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        }
        tabs->updateGeometry();
    };
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, fit);
    fit();
}

// The page's controls move into a scroll area of its own: on a screen smaller than the page can shrink
// (a high scale factor) the page scrolls, while the tabs above it and the status bar below stay in sight.
// The page itself stays the tab's page, and its controls keep their order (the language files' order).
void scrollWithin(QWidget* page) {
    auto* content = new QWidget;
    // The layout goes over with the widgets it holds (a widget leaving its layout's widget would leave the
    // layout too), in the layout's order; then every child is put last in its old order, which restores it.
    const QObjectList children = page->children();
    if (QLayout* layout = page->layout()) content->setLayout(layout);
    for (QObject* child : children) {
        if (qobject_cast<QLayout*>(child)) continue;
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            if (widget->parentWidget() != content) widget->setParent(content);
            widget->raise();
        } else {
            child->setParent(content);
        }
    }
    auto* scroller = new QScrollArea(page);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(content);
    // The tab's own background shows through, as it does on a page without a scroll area.
    scroller->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    auto* around = new QVBoxLayout(page);
    around->setContentsMargins(0, 0, 0, 0);
    around->addWidget(scroller);
}

}  // namespace

void MainWindow::buildPages() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    tipOverview_ = buildTipOverviewPage(pages_);
    calculationPage_ = buildCalculationPage(pages_);
    chartPage_ = buildChartPage(pages_, seam_);
    databasePage_ = buildDatabasePage(pages_);
    internetPage_ = buildInternetPage(pages_);
    pages_->addTab(tipOverview_.page, QStringLiteral("Tipp-Übersicht"));
    pages_->addTab(calculationPage_.page, QStringLiteral("Berechnung"));
    pages_->addTab(chartPage_.page, QStringLiteral("Diagramm"));
    pages_->addTab(databasePage_.page, QStringLiteral("Datenbank"));
    pages_->addTab(internetPage_.page, QStringLiteral("Internet-Optionen"));
    for (int i = 0; i < pages_->count(); ++i) {
        pages_->widget(i)->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        scrollWithin(pages_->widget(i));
    }
    // The links in the palette's link colour, as far as it is readable on the page.
    for (ClickLabel* link : internetPage_.links) {
        QPalette colours = link->palette();
        colours.setColor(QPalette::Link, readableFor(link, colours.color(QPalette::Link)));
        link->setPalette(colours);
    }
    // The pages' text follows the window's height; each page takes at least the room its text needs and
    // scrolls when the window is smaller. The pages of an inner tab widget count only while shown.
    for (QTabWidget* inner : pages_->findChildren<QTabWidget*>()) sizeToShownPage(inner);
    setCentralWidget(pages_);
    basePointSize_ = pages_->font().pointSizeF();
}

void MainWindow::buildStatusBar() {
    auto* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    const int widths[2] = {150, 50};
    for (int i = 0; i < 2; ++i) {
        panels_[i] = new StatusPanel(QStringLiteral("StatusPanel%1").arg(i), bar);
        panels_[i]->setMinimumWidth(widths[i]);
    }
    panels_[0]->setFixedWidth(widths[0]);
    bar->addWidget(panels_[0]);
    bar->addWidget(panels_[1], 1);
    progress_ = new ProgressPanel(bar);
    bar->addPermanentWidget(progress_);
}

int MainWindow::eurozahlMax() const { return draws_->eurozahlMax(); }

QString MainWindow::statusText(int panel) const { return panels_[panel]->text(); }
void MainWindow::setStatusText(int panel, const QString& text) { panels_[panel]->setText(text); }

// Each controller gets the widgets it works on and the parts it calls, not the window.
void MainWindow::buildControllers() {
    const TipOverviewPage& tips = tipOverview_;
    // A typed date before the first draw day is refused where the user looks, and in the status bar.
    for (DatePicker* picker : {chartPage_.startDate, databasePage_.drawDate})
        connect(picker, &DatePicker::refused, this, [this](const QString& text) { setStatusText(1, text); });
    currentDraw_ = new CurrentDrawController({.picker = databasePage_.drawDate,
                                              .show = databasePage_.showDraw,
                                              .previous = tips.previousDraw,
                                              .next = tips.nextDraw,
                                              .deleteDraw = databasePage_.deleteDraw,
                                              .enterDraw = databasePage_.enterDraw,
                                              .drawText = databasePage_.drawText,
                                              .drawTextTop = tips.drawText,
                                              .crossSum = tips.drawCrossSum},
                                             *draws_, seam_, messages_, this);
    slate_ = new SlateController({.rows = tips.rows,
                                  .deleteAll = tips.deleteAll,
                                  .calculate = tips.calculate},
                                 seam_, messages_, currentDraw_->draw(), *draws_, folder_, this);
    listView_ = new ListViewController({.listArea = tips.listArea,
                                        .tipList = tips.tipList,
                                        .results = tips.winnings,
                                        .listEdit = tips.listEdit,
                                        .slate = tips.slate,
                                        .showList = tips.showList,
                                        .showSlate = tips.showSlate},
                                       *slate_, seam_, messages_, currentDraw_->draw(), folder_, this);
    slate_->setListView([this] { return listView_->isShown(); }, [this] { listView_->clear(); });
    slate_->setShippedFolder(shippedFolder_);
    auto* tipFiles = new TipFileController({.save = tips.saveTips, .load = tips.loadTips}, *slate_, *listView_,
                                           *currentDraw_, seam_, *draws_, folder_, this);
    tipFiles_ = tipFiles;
    connect(tips.wheel, &QPushButton::clicked, this, [this] {
        WheelDialog dialog(this, draws_->eurozahlMax(), [this](const std::vector<std::string>& lines, bool intoList) {
            return tipFiles_->takeWheelTickets(lines, intoList);
        });
        seam_.runDialog(dialog);
    });
    // A double click on the tip list saves it as a tip file and shows that file's text; handed to the
    // desktop, a tip file would open in this program again, which is registered for it.
    connect(tips.tipList, &QListView::doubleClicked, tipFiles, [this, tipFiles] {
        const QString file = tipFiles->save();
        if (!file.isEmpty()) showReport(this, seam_, file);
    });
    new PrintoutController(tips.printTips, tips.printOnPaper, *slate_, *listView_, *currentDraw_, seam_, messages_, folder_, this);
    // A new current draw evaluates what is shown: the list in the list view, else the slate.
    connect(currentDraw_, &CurrentDrawController::drawChanged, this, [this] { listView_->evaluateShown(); });
    statistics_ = new StatisticsController(
        {.chartPage = chartPage_,
         .databasePage = databasePage_,
         .shortcuts = calculationPage_.shortcuts,
         .tipDistribution = tips.distribution,
         .pages = pages_,
         .endDate = databasePage_.drawDate},
        *draws_, messages_, currentDraw_->draw(), *slate_,
        [this] { return calculation_ && calculation_->isRunning(); }, this);
    // A history that gets its first draws (the first start's import above all) shows them at once, as a
    // start with draws does.
    connect(draws_, &DrawHistory::filled, statistics_, &StatisticsController::showFrequency);
    // The report over the chart's window: from the chart page's start date to the current draw's.
    connect(chartPage_.fairness, &QToolButton::clicked, this, [this] {
        showFairnessReport(this, seam_, *draws_, messages_, chartPage_.startDate->day(), databasePage_.drawDate->day());
    });
    OptionWidgets options = calculationPage_.options;
    options.add(tombolix::Spin::Rows, tips.rowCount);
    options.add(tombolix::Check::LinkPage, tips.linkPage);
    options_ = new OptionsBinding({.options = options,
                                   .startDate = chartPage_.startDate,
                                   .endDate = databasePage_.drawDate,
                                   .luckyNumber = tips.luckyNumber,
                                   .statusPanel = panels_[1]},
                                  seam_, messages_, *draws_, this);
    new AnalysisController({.searchTips = tips.searchTips,
                            .parameterAnalysis = databasePage_.parameterAnalysis,
                            .databaseAnalysis = databasePage_.databaseAnalysis,
                            .chartStart = chartPage_.startDate,
                            .progress = progress_,
                            .statusPanel = panels_[1],
                            .pages = pages_,
                            .tipOverview = tips.page},
                           {.draws = *draws_,
                            .currentDraw = *currentDraw_,
                            .slate = *slate_,
                            .listView = *listView_,
                            .options = *options_,
                            .seam = seam_,
                            .messages = messages_},
                           folder_, this);
    calculation_ = new CalculationController(
        {.calculate = tips.calculate,
         .menuItem = calculateItem_,
         .budget = options.spin(tombolix::Spin::Budget),
         .lockedWhileRunning = {databasePage_.deleteDraw, databasePage_.enterDraw, tips.deleteAll,
                                databasePage_.showDraw, tips.previousDraw, tips.nextDraw},
         .statusPanel = panels_[1],
         .pages = pages_,
         .tipOverview = tips.page},
        {.options = *options_,
         .draws = *draws_,
         .currentDraw = *currentDraw_,
         .slate = *slate_,
         .listView = *listView_,
         .statistics = *statistics_,
         .seam = seam_,
         .messages = messages_},
        this);
    new CartController({.cart = tips.cart, .statusPanel = panels_[1], .progress = progress_},
                       {.slate = *slate_, .listView = *listView_, .seam = seam_, .settings = *store_}, folder_, this);
    new ClickScriptController({.button = tips.clickScript,
                               .menuItem = handoverItem_,
                               .picker = databasePage_.drawDate,
                               .proxyHost = internetPage_.proxyHost,
                               .proxyPort = internetPage_.proxyPort},
                              {.slate = *slate_,
                               .seam = seam_,
                               .store = *store_,
                               .folder = folder_,
                               .shippedFolder = shippedFolder_,
                               .today = [this] { return today(); }},
                              this);
    auto* imports = new DrawImportController(*currentDraw_, *draws_, seam_, this);
    historyOffer_ = new HistoryOffer({.draws = *draws_,
                                      .imports = *imports,
                                      .currentDraw = *currentDraw_,
                                      .seam = seam_,
                                      .store = *store_,
                                      .statusPanel = panels_[1],
                                      .today = [this] { return today(); }},
                                     this);
    connect(databasePage_.importDraws, &QPushButton::clicked, imports, &DrawImportController::importDraws);
    importItem_->setEnabled(true);
    connect(importItem_, &QAction::triggered, imports, &DrawImportController::importDraws);
    tips.evaluation->setEnabled(true);
    winnings_ = new WinningsOpener({.slate = *slate_,
                                    .listView = *listView_,
                                    .history = *draws_,
                                    .drawDate = databasePage_.drawDate,
                                    .drawServer = internetPage_.drawServer,
                                    .proxyHost = internetPage_.proxyHost,
                                    .proxyPort = internetPage_.proxyPort,
                                    .seam = seam_},
                                   this);
    connect(tips.evaluation, &QPushButton::clicked, winnings_, &WinningsOpener::open);
    update_ = new UpdateController({.update = databasePage_.update,
                                    .updateTop = tips.updateDraws,
                                    .menuItem = updateItem_,
                                    .stop = tips.stopUpdate,
                                    .requestStatus = panels_[0],
                                    .notice = panels_[1],
                                    .drawText = databasePage_.drawText,
                                    .server = internetPage_.drawServer,
                                    .resultsFile = internetPage_.resultsFile,
                                    .proxyHost = internetPage_.proxyHost,
                                    .proxyPort = internetPage_.proxyPort,
                                    .drawChangers = {databasePage_.deleteDraw, databasePage_.enterDraw,
                                                     databasePage_.importDraws},
                                    .drawChangerItems = {importItem_}},
                                   {.draws = *draws_,
                                    .currentDraw = *currentDraw_,
                                    .slate = *slate_,
                                    .listView = *listView_,
                                    .seam = seam_,
                                    .messages = messages_,
                                    .folder = folder_,
                                    .today = [this] { return today(); },
                                    .showWinnings = [this] { winnings_->open(); }},
                                   this);
}

void MainWindow::connectLinks() {
    for (ClickLabel* link : internetPage_.links)
        connect(link, &ClickLabel::clicked, this, [this, link] { seam_.openExternal(link->text()); });
    for (ClickLabel* banner : tipOverview_.banners)
        connect(banner, &ClickLabel::clicked, this,
                [this] { seam_.openExternal(QLatin1String(tombolix::kDefaultHomePage)); });
}

void MainWindow::formCreate() {
    // Formats: every date and number text goes through the core's fixed formats.

    tombolix::RestoreOutcome restored = tombolix::restoreWindowState(*store_, today());
    state_ = restored.state;
    rememberedHeight_ = height();
    resize(fittedToScreen(QSize(state_.width.value_or(kDesignWidth), state_.height.value_or(kDesignHeight))));
    applyWindowState(pages_, state_);
    listView_->setShown(state_.listView);
    if (!restored.resetValues.empty()) {
        QStringList names;
        for (const auto& name : restored.resetValues) names << QString::fromStdString(name);
        seam_.message(this, kTitle,
                      messageText(tombolix::Msg::SettingsReset, names.join(QStringLiteral(", "))),
                      MessageKind::Warning);
    }
    if (!settingsLoadError_.isEmpty())
        seam_.message(this, kTitle,
                      messageText(tombolix::Msg::SettingsUnreadable, settingsLoadError_),
                      MessageKind::Warning);
    if (!instance_->ours())
        seam_.message(this, kTitle,
                      messageText(tombolix::Msg::FolderShared, QDir::toNativeSeparators(folder_)),
                      MessageKind::Warning);
    slate_->setEvaluationActive(true);
    calculation_->takeBudget();

    migrateDrawFile();
    tombolix::zufall().seedFromClock();
    databasePage_.drawDate->setDay(today());
    options_->readControls();
    listView_->loadKeptList();
}

void MainWindow::migrateDrawFile() {
    try {
        draws_->migrateOldFile();
    } catch (const std::exception& e) {
        // Start-up goes on: the generator must be seeded and the window usable all the same.
        seam_.message(this, kTitle, QString::fromStdString(e.what()), MessageKind::Error);
    }
}

void MainWindow::afterStart() {
    // Any other number keeps the built-in texts, and no item carries the check mark.
    if (tombolix::languageByNumber(state_.sprache)) chooseLanguage(state_.sprache);
    // On a first start the question how to begin says all there is to say: the note that the draws must be
    // read in first would only come before it.
    if (historyOffer_->pending() && draws_->missing()) draws_->createEmpty();
    else currentDraw_->selectByDate();
    statistics_->showFrequency();
    historyOffer_->offer();
    if (!tipFileOnStart_.isEmpty()) tipFiles_->loadFile(tipFileOnStart_);
}

void MainWindow::chooseLanguage(int number) {
    const tombolix::Language* language = tombolix::languageByNumber(number);
    if (!language) return;
    const tombolix::MessageTable before = messages_;
    const std::vector<std::string> missing =
        languageLoader_->DateiLaden1Click(QLatin1String(language->code), textWindows(),
                                          {calculationPage_.options.choice(tombolix::Radio::FirstEuro),
                                           calculationPage_.options.choice(tombolix::Radio::SecondEuro)});
    if (!missing.empty()) {
        markLanguage(state_.sprache);
        QStringList files;
        for (const std::string& file : missing) files << QString::fromStdString(file);
        seam_.message(this, windowTitle(),
                      messageText(tombolix::Msg::LanguageMissing, languageName(number),
                                  files.join(QStringLiteral(", ")), languageLoader_->searchedFolders().join(QStringLiteral(", "))),
                      MessageKind::Warning);
        return;
    }
    markLanguage(number);
    // Qt's own texts (standard buttons, file dialogs) follow; without Qt's translation they are English.
    installQtTranslations(*QCoreApplication::instance(), QLatin1String(language->qtLanguage));
    hints_->watch(this);  // controls that got a hint only now show it too
    // What the window made from the message table is said again at once, not only when next redrawn.
    currentDraw_->retranslate();
    statistics_->chart().retranslate();
    retranslateStatus(before);
    state_.sprache = number;
}

void MainWindow::offerAvailableLanguages() {
    for (QAction* action : languages_->actions())
        if (const tombolix::Language* language = tombolix::languageByNumber(action->data().toInt()))
            action->setVisible(languageLoader_->available(QLatin1String(language->code)));
}

QString MainWindow::languageName(int number) const {
    for (QAction* action : languages_->actions())
        if (action->data().toInt() == number) return action->text().remove(QLatin1Char('&'));
    return {};
}

// The check mark on the item of this language number, on no item for 0.
void MainWindow::markLanguage(int number) {
    for (QAction* action : languages_->actions()) action->setChecked(action->data().toInt() == number);
}

// A status text that is one message line is said in the new language; one put together from several
// (a count, a file name) cannot be, and would stand in the old language among new ones: it goes.
void MainWindow::retranslateStatus(const tombolix::MessageTable& before) {
    for (QLabel* panel : panels_) {
        const std::string text = panel->text().toStdString();
        if (text.empty()) continue;
        std::optional<std::size_t> line;
        for (std::size_t i = 0; i < before.size() && !line; ++i)
            if (before.text(i) == text) line = i;
        panel->setText(line ? QString::fromStdString(messages_.text(*line)) : QString());
        panel->setToolTip({});
    }
}

std::vector<QWidget*> MainWindow::textWindows() {
    std::vector<QWidget*> windows{this};
    for (QDialog* dialog : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) windows.push_back(dialog);
    return windows;
}

bool MainWindow::storeSettings() {
    // What could not be written is said before the window goes: the old files stay as they were.
    QStringList unsaved;
    try {
        state_ = collectWindowState(pages_, state_);
        if (windowState() == Qt::WindowNoState) {
            state_.height = height();
            state_.width = width();
        }
    } catch (const std::exception& e) {
        unsaved << QString::fromStdString(e.what());
    }
    if (!listView_->tips().empty() &&
        (state_.listView || seam_.question(this, messageText(tombolix::Msg::SaveListCaption),
                                           messageText(tombolix::Msg::SaveListQuestion))) &&
        !saveKeptListOrAsk())
        return false;
    try {
        tombolix::storeWindowState(*store_, state_, windowState() == Qt::WindowNoState);
        if (!store_->save() && !store_->saveError().empty()) unsaved << QString::fromStdString(store_->saveError());
    } catch (const std::exception& e) {
        // Closing never fails: what could not be stored keeps its previous value.
        unsaved << QString::fromStdString(e.what());
    }
    if (!unsaved.isEmpty())
        seam_.message(this, windowTitle(), messageText(tombolix::Msg::CloseNotSaved) + QStringLiteral("\n\n") + unsaved.join(QStringLiteral("\n")),
                      MessageKind::Error);
    return true;
}

bool MainWindow::saveKeptListOrAsk() {
    enum Choice { Retry, SaveElsewhere, WithoutSaving };
    for (;;) {
        QString reason;
        try {
            listView_->saveKeptList();
            return true;
        } catch (const std::exception& e) {
            reason = QString::fromStdString(e.what());
        }
        // A list that cannot be written is never dropped unasked.
        const int choice = seam_.choose(
            this, windowTitle(),
            messageText(tombolix::Msg::CloseListNotSaved, static_cast<int>(listView_->tips().lines().size()), reason) +
                QStringLiteral("\n\n") + messageText(tombolix::Msg::CloseListQuestion),
            {messageText(tombolix::Msg::CloseRetry), messageText(tombolix::Msg::CloseSaveElsewhere),
             messageText(tombolix::Msg::CloseWithoutSaving), messageText(tombolix::Msg::TipFileCancel)});
        if (choice == WithoutSaving) return true;
        if (choice == SaveElsewhere && tipFiles_->saveListElsewhere()) return true;
        if (choice != Retry && choice != SaveElsewhere) return false;  // cancelled: the window stays open
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (update_->running()) update_->stop();  // the request in flight is dropped; stored draws stay
    if (calculation_->isRunning()) {
        // The run is on the call stack below this event: stop it, and close once it has ended.
        calculation_->stopAndClose();
        event->ignore();
        return;
    }
    if (!storeSettings()) {
        event->ignore();
        return;
    }
    event->accept();
}

// A size stored on a larger screen, or the design size at a high scale factor, would leave the status bar
// or the window's frame off the screen.
QSize MainWindow::fittedToScreen(QSize size) const {
    const QScreen* shownOn = screen();
    if (!shownOn) return size;
    // Room for the window manager's title bar and frame, which are not known before the window is shown.
    const QSize frame(16, 48);
    return size.boundedTo(shownOn->availableGeometry().size() - frame);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (height() != rememberedHeight_ && rememberedHeight_ > 0) {
        scalePages(static_cast<double>(height()) / rememberedHeight_);
        rememberedHeight_ = height();
    }
}

void MainWindow::scalePages(double factor) {
    pageScale_ *= factor;
    QFont font = pages_->font();
    font.setPointSizeF(std::max(kSmallestPointSize, basePointSize_ * pageScale_));
    pages_->setFont(font);
}

void MainWindow::createDialogs() {
    // The manual draw entry is made anew for each entry.
    numberChoice_ = new NumberChoiceDialog(this, seam_, messages_);
    numberChoice_->setStartFolder(folder_);
    slate_->setNumberChoice(numberChoice_);
    calculation_->setNumberChoice(numberChoice_);
}

std::unique_ptr<MainWindow> startProgram(const StartOptions& options, ModalSeam& seam) {
    auto form = std::make_unique<MainWindow>(options, seam);
    form->createDialogs();
    // Shown before anything is asked, so a first start's question stands over the window it is about.
    form->show();
    form->afterStart();
    return form;
}
