/*
 * Builds the chart, database and internet pages. Each returns a struct of pointers to its
 * controls, which the window connects. Every control and text is created with the page as parent
 * and given an object name, so the language files can reach it by that name. Each page stacks
 * horizontal bars and other layouts in a vertical layout.
 */
#include "ui/pages/simple_pages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/settings/window_state.h"
#include "ui/pages/page_buttons.h"
#include "ui/widgets/click_label.h"
#include "ui/stats/chart_panel.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/program_text.h"

namespace {

// A text of the page with a name, so the language files can reach it.
QLabel* namedLabel(const char* name, const QString& text, QWidget* page) {
    // The object name comes from a fixed C string, interpreted as Latin-1.
    auto* label = new QLabel(text, page);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

ChartPage buildChartPage(QWidget* parent, ModalSeam& seam) {
    ChartPage w;
    auto* page = new QWidget(parent);
    w.page = page;
    auto* layout = new QVBoxLayout(page);
    auto* bar = new QHBoxLayout;
    // This button has no caption and shows a standard style icon instead. Its hint is its only
    // tooltip.
    w.frequency = makeToolButton(page, "SpeedButton2", QString(), QStringLiteral("Verteilung der gezogenen Zahlen"));
    w.frequency->setIcon(page->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    w.crossSums = makeToolButton(page, "SpeedButton9", QStringLiteral("QS"));
    w.pairs = makeToolButton(page, "SpeedButton1", QStringLiteral("2er"));
    w.triples = makeToolButton(page, "SpeedButton3", QStringLiteral("3er"));
    w.quads = makeToolButton(page, "SpeedButton12", QStringLiteral("4er"));
    w.overdue = makeToolButton(page, "SpeedButton19", QStringLiteral("Ausstehende"));
    w.euroFrequency = makeToolButton(page, "SpeedButton20", QStringLiteral("Eurozahl"));
    w.euroOverdue = makeToolButton(page, "SpeedButton21", QStringLiteral("Eurozahl offen"),
                               QStringLiteral("wie lange sind die einzelnen Sternzahlen überfällig"));
    w.fairness = makeToolButton(page, "FairnessButton", QStringLiteral("Sind die Ziehungen zufällig?"),
                                QStringLiteral("Prüft die Ziehungen ab dem Startdatum auf Zufälligkeit"));
    // The order of the bar follows this list, not the order of creation.
    for (QToolButton* b : {w.frequency, w.crossSums, w.pairs, w.triples, w.quads, w.overdue, w.euroFrequency,
                           w.euroOverdue, w.fairness})
        bar->addWidget(b);
    bar->addWidget(namedLabel("StartDateLabel", QStringLiteral("Ziehungen ab:"), page));
    // The picker is named so it can be reached by name, and tombolix::kFirstDrawDay is passed in
    // as its starting day.
    w.startDate = new DatePicker(QStringLiteral("DateTimePicker2"), tombolix::kFirstDrawDay, page);
    bar->addWidget(w.startDate);
    bar->addStretch(1);
    layout->addLayout(bar);
    // A stretch factor of 1 gives the chart all the height the bar leaves over.
    w.chart = new ChartPanel(seam, page);
    layout->addWidget(w.chart, 1);
    return w;
}

DatabasePage buildDatabasePage(QWidget* parent) {
    DatabasePage w;
    auto* page = new QWidget(parent);
    w.page = page;
    auto* layout = new QVBoxLayout(page);
    auto* bar = new QHBoxLayout;
    bar->addWidget(namedLabel("DrawDateLabel", QStringLiteral("Ziehung vom:"), page));
    w.drawDate = new DatePicker(QStringLiteral("DateTimePicker1"), tombolix::kFirstDrawDay, page);
    bar->addWidget(w.drawDate);
    auto* select = new QToolButton(page);
    w.showDraw = select;
    select->setObjectName(QStringLiteral("SpeedButton5"));
    select->setText(QStringLiteral("Anzeigen"));
    select->setToolTip(QStringLiteral("Bewertung des Tipps für die Ziehung des gewählten Datums"));
    bar->addWidget(select);
    bar->addStretch(1);
    layout->addLayout(bar);

    w.drawText = new QLabel(page);
    w.drawText->setObjectName(QStringLiteral("Label29"));
    markProgramText(w.drawText);
    layout->addWidget(w.drawText);

    auto* edit = new QHBoxLayout;
    // The lambda captures page and edit by reference, so each button is added to the edit bar in
    // call order.
    auto button = [&](const char* name, const QString& caption, const QString& hint) {
        QPushButton* b = makePushButton(page, name, caption, hint);
        edit->addWidget(b);
        return b;
    };
    w.deleteDraw =
        button("BitBtn6", QStringLiteral("Löschen"), QStringLiteral("Löschen der aktuell angezeigten Ziehung"));
    w.enterDraw = button("BitBtn8", QStringLiteral("Eingeben"), QStringLiteral("manuelle eingaben der Ziehungsdaten."));
    // In Qt, the "&" before "D" marks Alt+D as the button's keyboard mnemonic.
    w.update = button("BitBtn1", QStringLiteral("&Datenbank aktualisieren"),
                      QStringLiteral("Die fehlenden Ziehungen vom Ziehungsserver laden"));
    w.importDraws = button("ZiehungenImportieren", QStringLiteral("Ziehungen importieren …"),
                           QStringLiteral("Ziehungen aus einer Datei einer Ergebnisseite übernehmen (CSV)"));
    edit->addStretch(1);
    layout->addLayout(edit);

    auto* statistics = new QHBoxLayout;
    w.pairs = makePushButton(page, "Button2", QStringLiteral("Paare suchen"),
                         QStringLiteral("Erzeugen der Grafik für die Paarbildung der Zahlen"));
    w.triples = makePushButton(page, "Button3", QStringLiteral("Dreier suchen"),
                           QStringLiteral("Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen"));
    w.quads = makePushButton(page, "Button4", QStringLiteral("Vierer suchen"),
                         QStringLiteral("Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen"));
    w.overdue = makePushButton(page, "Button5", QStringLiteral("Ausstehende"),
                           QStringLiteral("Erzeugt die Grafik für die Ausstehenden Zahlen"));
    w.euroOverdue = makePushButton(page, "Button8", QStringLiteral("Sternzahl ausstehende"),
                               QStringLiteral("Welche Sternzahl ist am länsten überfällig"));
    for (QPushButton* b : {w.pairs, w.triples, w.quads, w.overdue, w.euroOverdue}) statistics->addWidget(b);
    statistics->addStretch(1);
    layout->addLayout(statistics);

    // The two back-tests, each under the question it answers.
    const QString hint = QStringLiteral("Berechnung und Erfolg beginnend mit dem oben gewählten Datum");
    layout->addWidget(namedLabel("ParameterAnalysisLabel", QStringLiteral("Anhand der eingestellten Parameter werden Tipps berechnet und ausgewertet"), page));
    w.parameterAnalysis = makePushButton(page, "BitBtn9",
                                     QStringLiteral("Historische Analyse der Parameter beginnenden mit oben gewähltem Datum"), hint);
    // Left alignment keeps the button at its own width instead of stretching it across the page.
    layout->addWidget(w.parameterAnalysis, 0, Qt::AlignLeft);
    layout->addWidget(namedLabel("DatabaseAnalysisLabel", QStringLiteral("War eine Ziehung schonmal ein 4er oder 5er?"), page));
    w.databaseAnalysis =
        makePushButton(page, "BitBtn19", QStringLiteral("Historische Analyse beginnend mit dem oben gewähltem Datum"), hint);
    layout->addWidget(w.databaseAnalysis, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return w;
}

InternetPage buildInternetPage(QWidget* parent) {
    InternetPage w;
    auto* page = new QWidget(parent);
    w.page = page;
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    // Each field's label is named after the field plus "Label", so "ProxyHostEdit" gets
    // "ProxyHostEditLabel". addRow puts the label and the field on one form row.
    auto addField = [&](const char* name, const QString& label, const QString& text, const QString& hint) {
        auto* edit = new QLineEdit(text, page);
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(hint);
        auto* caption = new QLabel(label, page);
        caption->setObjectName(QLatin1String(name) + QStringLiteral("Label"));
        form->addRow(caption, edit);
        return edit;
    };
    w.proxyHost = addField("ProxyHostEdit", QStringLiteral("Proxy-Server:"), QString(),
                           QStringLiteral("Name oder Adresse des Proxy-Servers, leer ohne Proxy"));
    // The port is plain text in a line edit, pre-filled with "80". Nothing on this page restricts
    // it to digits.
    w.proxyPort = addField("ProxyPortEdit", QStringLiteral("Proxy-Port:"), QStringLiteral("80"),
                           QStringLiteral("Port des Proxy-Servers"));
    // The object names of these two fields come from the settings constants instead of literals.
    // The server field starts filled with tombolix::kDefaultDrawServer.
    w.drawServer = addField(tombolix::kDrawServerSetting, QStringLiteral("Ziehungsserver:"),
                            QLatin1String(tombolix::kDefaultDrawServer),
                            QStringLiteral("Server, von dem die Ziehungsdaten und Quoten geladen werden: Name (http) oder Adresse mit http:// oder https://"));
    w.resultsFile = addField(tombolix::kResultsFileSetting, QStringLiteral("Ergebnisdatei:"), QString(),
                             QStringLiteral("Adresse (http:// oder https://) einer veröffentlichten Ergebnisdatei, aus der die Aktualisierung die fehlenden Ziehungen übernimmt; leer: Ziehungsserver"));
    layout->addLayout(form);

    layout->addWidget(namedLabel("LinksLabel", QStringLiteral("Weitere Informationen im Internet:"), page));
    const char* const links[][2] = {
        {"Label52", "https://www.varnholt.example/"},
        {"Label53", "https://www.varnholt.example/tombolix/"},
        {"Label54", "https://www.ravaderizad.example/"},
    };
    // The table has three rows, and the loop runs over w.links, so the array must not hold more
    // entries than the table.
    for (std::size_t i = 0; i < w.links.size(); ++i) {
        auto* label = new ClickLabel(QLatin1String(links[i][0]), QLatin1String(links[i][1]), page);
        w.links[i] = label;
        markProgramText(label);
        QFont underlined = label->font();
        underlined.setUnderline(true);
        label->setFont(underlined);
        label->setForegroundRole(QPalette::Link);  // the palette's link colour, kept readable by the window
        layout->addWidget(label);
    }
    // The final stretch keeps the form and the links at the top of the page.
    layout->addStretch(1);
    return w;
}
