#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

#include "app/languages.h"
#include "app/modal_seam.h"
#include "app/random.h"
#include "app/text_codec.h"
#include "app/window_state_binding.h"
#include "dialogs/dialog_shells.h"
#include "dialogs/number_choice_dialog.h"
#include "draws/current_draw_controller.h"
#include "draws/draw_file.h"
#include "eval/slate_evaluation.h"
#include "pages/calculation_pages.h"
#include "pages/simple_pages.h"
#include "pages/tip_overview_page.h"
#include "slate/slate_controller.h"
#include "slate/tip_file.h"
#include "stats/statistics_controller.h"
#include "calc/calculation_controller.h"
#include "calc/calculation_run.h"
#include "calc/options_binding.h"
#include "widgets/click_label.h"
#include "widgets/date_picker.h"
#include "widgets/up_down.h"

namespace {

const QString kTitle = QStringLiteral("Varnholts RavaDerizad");

QString withSeparator(QString folder) {
    folder = QDir(folder).absolutePath();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

std::filesystem::path toPath(const QString& path) { return std::filesystem::path(path.toStdString()); }

}  // namespace

TForm1::TForm1(const StartOptions& options, ModalSeam& seam, QWidget* parent)
    : QMainWindow(parent), seam_(seam), today_(options.today) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kTitle);
    resize(kDesignWidth, kDesignHeight);
    folder_ = withSeparator(options.folder);
    auto store = std::make_unique<tombolix::FileSettingsStore>(toPath(options.settingsFile));
    settingsLoadError_ = QString::fromStdString(store->loadError());
    store_ = std::move(store);
    instance_ = std::make_unique<tombolix::InstanceLock>(toPath(folder_));

    buildMenu();
    buildPages();
    buildStatusBar();
    connectLinks();
    installHints();
    slate_ = new SlateController(*this);
    currentDraw_ = new CurrentDrawController(*this);
    statistics_ = new StatisticsController(*this);
    options_ = new OptionsBinding(*this);
    calculation_ = new CalculationController(*this, *options_);
    formCreate();
}

TForm1::~TForm1() = default;

QString TForm1::drawFilePath() const { return folder_ + QLatin1String(tombolix::DrawFile::kFileName); }

tombolix::DrawFile TForm1::drawFile() const { return tombolix::DrawFile(toPath(folder_)); }

bool TForm1::guard(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        seam_.message(this, kTitle, QString::fromStdString(e.what()), MessageKind::Error);
        return false;
    }
}

bool TForm1::readDraws(std::vector<tombolix::Ziehung>& draws) {
    tombolix::DrawFileContent content;
    if (!guard([&] { content = drawFile().read(); })) return false;
    draws = std::move(content.draws);
    // Told once per damage, not on every step through the draws.
    const std::uintmax_t size = draws.size() * tombolix::Ziehung::kSize + content.strayBytes;
    if (content.strayBytes > 0 && size != reportedDamage_) {
        reportedDamage_ = size;
        seam_.message(this, kTitle,
                      QStringLiteral("Die Ziehungsdatei %1 ist beschädigt: %2 Bytes am Ende ergeben keine ganze "
                                     "Ziehung und werden nicht gelesen.")
                          .arg(drawFilePath())
                          .arg(content.strayBytes),
                      MessageKind::Warning);
    }
    if (content.undatedDraws > 0 && !reportedUndated_) {
        reportedUndated_ = true;
        seam_.message(this, kTitle,
                      QStringLiteral("Die Ziehungsdatei %1 ist beschädigt: %2 Ziehungen haben kein gültiges Datum; "
                                     "statt ihres Datums stehen Fragezeichen.")
                          .arg(drawFilePath())
                          .arg(content.undatedDraws),
                      MessageKind::Warning);
    }
    return true;
}

QString TForm1::soundFile() const {
    const QString name = QStringLiteral("yippee.wav");
    if (QFileInfo::exists(folder_ + name)) return folder_ + name;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

int TForm1::Komplettcheck() {
    const tombolix::SlateEvaluation result = tombolix::Komplettcheck(slate_->texts(), aktuelleZiehung, auswertungAktiv);
    klassenzaehler = result.counts;
    if (!result.ran) return 0;
    slate_->showEvaluation(result);
    for (int i = 0; i < result.winningRows; ++i) seam_.playSound(soundFile());
    return result.bestCode;
}

void TForm1::evaluate() { Komplettcheck(); }

void TForm1::buildMenu() {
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
    };
    for (const Item& item : items) {
        QAction* action = file->addAction(item.caption);
        action->setObjectName(QLatin1String(item.name));
        action->setShortcut(item.shortcut);
        action->setEnabled(false);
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
        connect(action, &QAction::triggered, this, [this, number = lang.number] { state_.sprache = number; });
    }
}

void TForm1::buildPages() {
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->addTab(buildTipOverviewPage(pages_), QStringLiteral("Tipp-Übersicht"));
    pages_->addTab(buildCalculationPage(pages_), QStringLiteral("Berechnung"));
    pages_->addTab(buildChartPage(pages_, seam_), QStringLiteral("Diagramm"));
    pages_->addTab(buildDatabasePage(pages_), QStringLiteral("Datenbank"));
    pages_->addTab(buildInternetPage(pages_), QStringLiteral("Internet-Optionen"));
    for (int i = 0; i < pages_->count(); ++i) pages_->widget(i)->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
    setCentralWidget(pages_);
    basePointSize_ = pages_->font().pointSizeF();
}

void TForm1::buildStatusBar() {
    auto* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    const int widths[2] = {150, 50};
    for (int i = 0; i < 2; ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setMinimumWidth(widths[i]);
    }
    panels_[0]->setFixedWidth(widths[0]);
    bar->addWidget(panels_[0]);
    bar->addWidget(panels_[1], 1);
}

QString TForm1::statusText(int panel) const { return panels_[panel]->text(); }
void TForm1::setStatusText(int panel, const QString& text) { panels_[panel]->setText(text); }

void TForm1::connectLinks() {
    for (const char* name : {"Label52", "Label53", "Label54"})
        if (auto* link = control<ClickLabel>(QLatin1String(name)))
            connect(link, &ClickLabel::clicked, this, [this, link] { seam_.openExternal(link->text()); });
    for (const char* name : {"Label43", "Label44"})
        if (auto* banner = control<ClickLabel>(QLatin1String(name)))
            connect(banner, &ClickLabel::clicked, this,
                    [this] { seam_.openExternal(QLatin1String(tombolix::kDefaultHomePage)); });
}

// A control's hint shows in panel 1 while the mouse is over it.
void TForm1::installHints() {
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->toolTip().isEmpty()) w->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (auto* w = qobject_cast<QWidget*>(watched)) setStatusText(1, w->toolTip());
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::formCreate() {
    // Formats: every date and number text goes through the core's fixed formats.
    eurozahlMax_ = today_ < tombolix::dayNumber(2014, 10, 10) - 6 ? 8 : 10;
    maxLaeufe = 100000;
    auswertungAktiv = false;
    rechnungLaeuft = false;

    tombolix::RestoreOutcome restored = tombolix::restoreWindowState(*store_, today_);
    state_ = restored.state;
    rememberedHeight_ = height();
    resize(state_.width.value_or(kDesignWidth), state_.height.value_or(kDesignHeight));
    applyWindowState(pages_, state_);
    if (!restored.resetValues.empty()) {
        QStringList names;
        for (const auto& name : restored.resetValues) names << QString::fromStdString(name);
        seam_.message(this, kTitle,
                      QStringLiteral("Diese gespeicherten Einstellungen waren nicht lesbar und wurden "
                                     "zurückgesetzt: %1")
                          .arg(names.join(QStringLiteral(", "))),
                      MessageKind::Warning);
    }
    if (!settingsLoadError_.isEmpty())
        seam_.message(this, kTitle,
                      QStringLiteral("Die gespeicherten Einstellungen konnten nicht gelesen werden (%1). Es gelten "
                                     "die Voreinstellungen; die Datei wird beim Beenden nicht überschrieben.")
                          .arg(settingsLoadError_),
                      MessageKind::Warning);
    if (!instance_->alone())
        seam_.message(this, kTitle,
                      QStringLiteral("Ein anderes Programm arbeitet bereits mit dem Ordner %1. Änderungen an der "
                                     "Ziehungsdatei werden nacheinander gespeichert; die Tipp-Liste speichert das "
                                     "Fenster, das zuletzt geschlossen wird.")
                          .arg(QDir::toNativeSeparators(folder_)),
                      MessageKind::Warning);
    auswertungAktiv = true;
    maxLaeufe = tombolix::runBudget(control<UpDown>(QStringLiteral("UpDown7"))->position());

    migrateDrawFile();
    tombolix::zufall().seedFromClock();
    control<DatePicker>(QStringLiteral("DateTimePicker1"))->setDay(today_);
    options_->readControls();
    loadTipList();
}

void TForm1::migrateDrawFile() {
    try {
        tombolix::DrawFile(toPath(folder_)).migrateOldFile();
    } catch (const std::exception& e) {
        // Start-up goes on: the generator must be seeded and the window usable all the same.
        seam_.message(this, kTitle, QString::fromStdString(e.what()), MessageKind::Error);
    }
}

void TForm1::afterStart() {
    for (QAction* action : languages_->actions())
        if (action->data().toInt() == state_.sprache) action->setChecked(true);
    currentDraw_->selectByDate();
    statistics_->SpeedButton2Click();
}

void TForm1::loadTipList() {
    auto* list = control<QListWidget>(QStringLiteral("Gewinnzahlen"));
    const QString file = folder_ + QLatin1String(tombolix::kTipListTextFile);
    if (!list || list->isHidden() || !QFileInfo::exists(file)) return;
    try {
        for (const std::string& line : tombolix::readTextLines(toPath(file))) list->addItem(QString::fromStdString(line));
    } catch (const std::exception& e) {
        seam_.message(this, kTitle, QString::fromStdString(e.what()), MessageKind::Error);
    }
}

void TForm1::saveTipList() {
    auto* list = control<QListWidget>(QStringLiteral("Gewinnzahlen"));
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
    tombolix::saveTipList(toPath(folder_), lines);
}

void TForm1::storeSettings() {
    try {
        state_ = collectWindowState(pages_, state_);
        if (windowState() == Qt::WindowNoState) {
            state_.height = height();
            state_.width = width();
        }
        const auto* list = control<QListWidget>(QStringLiteral("Gewinnzahlen"));
        if (list && list->count() > 0 &&
            (state_.listView || seam_.question(this, QStringLiteral("Save"),
                                               QStringLiteral("Tipp-Liste speichern? Should I save the Tip List")))) {
            try {
                saveTipList();
            } catch (const std::exception&) {
                // A list that cannot be written must not cost the settings as well.
            }
        }
        tombolix::storeWindowState(*store_, state_, windowState() == Qt::WindowNoState);
        store_->save();
    } catch (const std::exception&) {
        // Closing never fails: what could not be stored keeps its previous value.
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (calculation_->isRunning()) {
        // The run is on the call stack below this event: stop it, and close once it has ended.
        closeAfterRun = true;
        calculation_->Label28Click();
        event->ignore();
        return;
    }
    storeSettings();
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (height() != rememberedHeight_ && rememberedHeight_ > 0) {
        scalePages(static_cast<double>(height()) / rememberedHeight_);
        rememberedHeight_ = height();
    }
}

void TForm1::scalePages(double factor) {
    pageScale_ *= factor;
    QFont font = pages_->font();
    font.setPointSizeF(std::max(1.0, basePointSize_ * pageScale_));
    pages_->setFont(font);
}

void TForm1::createDialogs() {
    // The manual draw entry is made anew for each entry.
    new TForm5(this);
    numberChoice_ = new TForm6(this, seam_, messages_);
    new TAbgabeForm(this);
    new TVKSForm(this);
}

std::unique_ptr<TForm1> startProgram(const StartOptions& options, ModalSeam& seam) {
    auto form = std::make_unique<TForm1>(options, seam);
    form->createDialogs();
    form->afterStart();
    return form;
}
