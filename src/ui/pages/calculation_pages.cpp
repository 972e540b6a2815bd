#include "ui/pages/calculation_pages.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/pages/option_page_builder.h"
#include "ui/widgets/radio_group.h"

QStringList euroOptionTexts() {
    return {QStringLiteral("einfach per Zufall bestimmen"), QStringLiteral("die am seltensten gezogen Eurozahl verwenden"),
            QStringLiteral("die am längsten ausstehende Eurozahl verwenden")};
}

namespace {

QWidget* statisticalPage(QWidget* parent, CalculationPage& w) {
    auto* page = new QWidget(parent);
    OptionPageBuilder b(page, w.options, QStringLiteral("Statistisch"));
    const QString percentHint = QStringLiteral("Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen");
    b.heading(QStringLiteral("Zahlen für die Tipps über Statistik bevorzugen"));
    b.check(2, QStringLiteral("Zahlen die besonders oft gezogen wurden bevorzugen"),
            QStringLiteral("Die ersten X% der am häufigsten gezogenen Zahlen bevorzugen"));
    b.spin(12, percentHint);
    w.shortcuts.frequency = b.chartButton("SpeedButton26");
    b.check(14, QStringLiteral("Zahlen die besonders selten gezogen wurden bevorzugen"),
            QStringLiteral("die ersten X% der am seltensten gezogenen Zahlen bevorzugen"));
    b.spin(14, percentHint);
    b.check(10, QStringLiteral("Zahlen die am längsten überfällig sind"),
            QStringLiteral("die ersten X% der am längsten überfälligen Zahlen bevorzugen"));
    b.spin(13, percentHint);
    w.shortcuts.overdue = b.chartButton("SpeedButton22");
    b.check(1, QStringLiteral("Zahlen mit einer häufigen Paarebildung bevorzugen"));
    b.check(11, QStringLiteral("seltensten"), {}, true);
    w.shortcuts.pairs = b.chartButton("SpeedButton23");
    b.check(6, QStringLiteral("Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen"));
    b.check(12, QStringLiteral("seltensten"), {}, true);
    w.shortcuts.triples = b.chartButton("SpeedButton24");
    b.check(7, QStringLiteral("Zahlen mit einer häufigen Viergruppenbildung bevorzugen"));
    b.check(13, QStringLiteral("seltensten"), {}, true);
    w.shortcuts.quads = b.chartButton("SpeedButton25");
    b.check(19, QStringLiteral("benachbarte Zahlen der letzten Ziehung bevorzugen"));
    b.help(QStringLiteral("Unter \"Allgemein\" können Sie festlegen, dass nur diese Zahlen für die Tippberechnung verwendet werden"));
    b.help(QStringLiteral("Für die Tippberechnung werden die jeweils ersten x% verwendet. (z.B. bis 30% vom Maximum)"));
    b.finish();
    return page;
}

QWidget* slipOptimisationPage(QWidget* parent, CalculationPage& w) {
    auto* page = new QWidget(parent);
    OptionPageBuilder b(page, w.options, QStringLiteral("Optimierung"));
    const QString lastDrawHint = QStringLiteral("Übereinstimmung mit Zahlen aus vorhergehender Ziehung");
    const QString historyHint = QStringLiteral(
        "Tipp vor noch keinen Xer aus der Datenbank entsprechen, beginnen mit dem Datum  aus deer Diagrammübersicht");
    b.heading(QStringLiteral("Optimierung der einzelnen Tipps miteinander im Schein "));
    b.check(3, QStringLiteral("maximale Übereinstimmungen mit anderen Tipps zulassen"));
    b.spin(3);
    b.check(24, QStringLiteral("minimale Übereinstimmungen mit anderen Tipps zulassen"));
    b.spin(9);
    b.check(27, QStringLiteral("Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden"));
    b.heading(QStringLiteral("Optimierung der einzelnen Tipps über die vergangenen Ziehungen"));
    b.check(4, QStringLiteral("maximal zu verwendente Zahlen der letzten Ziehung"), lastDrawHint);
    b.spin(4);
    b.check(5, QStringLiteral("maximal zu verwendente Zahlen der vorletzten Ziehung"), lastDrawHint);
    b.spin(5);
    b.check(23, QStringLiteral("maximal zu verwendente Zahlen der vorvorletzten Ziehung"), lastDrawHint);
    b.spin(11);
    // The fields stand in the gaps of the sentences.
    b.checkWithFields(
        9, QStringLiteral("Tipp darf noch keinen              er aus der Datenbank entsprechen"), historyHint,
        {{6, QStringLiteral("Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden")}});
    b.checkWithFields(
        28, QStringLiteral("Tipp darf keinen              er aus den letzten                  Ziehungen sein"),
        historyHint,
        {{17, QStringLiteral("Setzen Sie den Wert auf 4 oder 5 falls Sie die Ziehungszahl sehr groß wählen")},
         {18, QStringLiteral("Hier können Sie nochmal  ab ev. 3 oder 4 der letzten Ziehungen ausschließen")}});
    b.check(31, QStringLiteral("Eurozahlen in Übereinstimmungsberechnung mit einbeziehen!"));
    b.heading(QStringLiteral("Für höherer Quoten können verschiedene Zahlen  \"benachteiligt\" werden"));
    b.check(29, QStringLiteral("vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) "));
    b.check(30, QStringLiteral("Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  selterner im Tipp enthalten"));
    b.finish();
    return page;
}

QWidget* mathematicalPage(QWidget* parent, CalculationPage& w) {
    auto* page = new QWidget(parent);
    OptionPageBuilder b(page, w.options, QStringLiteral("Mathematisch"));
    b.heading(QStringLiteral("Diese Bedingungen werden in jeder Tippreihe berücksichtigt"));
    // The two fields stand in the gaps of the sentence.
    b.label(QStringLiteral("Quersummen von"), true);
    b.spin(1);
    b.label(QStringLiteral("bis"));
    b.spin(2);
    b.label(QStringLiteral("im Tipp zulassen"));
    b.check(22, QStringLiteral("mindest Anzahl von Primzahlen in jedem Tipp erzwingen"));
    b.spin(10);
    b.check(25, QStringLiteral("mindest Anzahl von gerade Zahlen in jedem Tipp erzwingen"));
    b.spin(15);
    b.check(26, QStringLiteral("mindest Anzahl von ungerade Zahlen in jedem Tipp erzwingen"));
    b.spin(16);
    b.check(8, QStringLiteral("eine Paarbildung pro Tipp erzwingen"));
    b.check(18, QStringLiteral("keine Dreier, Vierer... Gruppen"));
    b.help(QStringLiteral("Durch das Begrenzen der Quersummer können Sie Tipps wie 1-2-3-4-5-6 oder 39-41-43-46-47-49"));
    b.help(QStringLiteral("Mochten Sie auf höhere Quoten Tippen, wählen Sie Quersummer größer 130. (Datumstipper)"));
    w.shortcuts.pairsLink = b.link(
        "Label89", QStringLiteral("Paare entstehen meist automatisch, aber hier können Sie auch erzwungen werden."));
    w.shortcuts.triplesLink = b.link("Label91", QStringLiteral("Dreier, "));
    w.shortcuts.quadsLink =
        b.link("Label90",
               QStringLiteral("Vierer ... (3-4-5  oder 28-29-30-31) entstehen relativ selten, können hier ganz "
                              "verhindert werden"),
               false);
    w.shortcuts.crossSumsLink =
        b.link("Label88",
               QStringLiteral("Die Quersummerverteilung der vergangenen Ziehungen sehen Sie im Diagramm unter QS  "));
    b.finish();
    return page;
}

QWidget* euroPage(QWidget* parent, CalculationPage& w) {
    auto* page = new QWidget(parent);
    OptionPageBuilder b(page, w.options, QStringLiteral("Eurozahlen"));
    // Both Euro numbers have the same options, each under its own control names.
    struct EuroGroup {
        const char* frequencyButton;
        const char* overdueButton;
        int notRecentCheck;
        int recentDrawsSpin;
    };
    const EuroGroup groups[2] = {{"Superselten", "SuperAus", 16, 19}, {"SpeedButton18", "SpeedButton17", 17, 20}};
    for (std::size_t i = 0; i < 2; ++i) {
        const EuroGroup& g = groups[i];
        b.heading(QStringLiteral("Berechnungsoptionen für  den %1. Eurozahl").arg(i + 1));
        w.options.euroOptions[i] = new RadioGroup(QStringLiteral("RadioGroup%1").arg(i + 1),
                                                  QStringLiteral("Eurozahlen Option"), euroOptionTexts(), page);
        b.place(w.options.euroOptions[i]);
        w.shortcuts.euroFrequency[i] =
            b.chartButton(g.frequencyButton, QStringLiteral("Wie oft wurden die einzelnen Eurozahlen gezogen?"));
        w.shortcuts.euroOverdue[i] =
            b.chartButton(g.overdueButton, QStringLiteral("Welche Eurozahl wurde am längsten nicht gezogen?"));
        b.check(g.notRecentCheck, QStringLiteral("kein Stern aus den letzten Ziehungen verwenden"));
        b.spin(g.recentDrawsSpin);
    }
    b.finish();
    return page;
}

QWidget* generalPage(QWidget* parent, CalculationPage& w) {
    auto* page = new QWidget(parent);
    OptionPageBuilder b(page, w.options, QStringLiteral("Allgemein"));
    b.heading(QStringLiteral("Allgemeine Berechnungsoptionen"));
    b.check(15, QStringLiteral("für den Tipp nur bevorzugte Zahlen verwenden!"));
    b.check(20, QStringLiteral("Liste für Zahlenreihengenerierung anzeigen / bearbeiten"));
    b.label(QStringLiteral("Max. Berechnungsläufe"), true);
    b.spin(7);
    b.label(QStringLiteral("Tausend"));
    b.help(QStringLiteral("Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren Einstellungen nicht alle "
                          "Reihen berechnet werden konnten. "));
    b.finish();
    return page;
}

}  // namespace

CalculationPage buildCalculationPage(QWidget* parent) {
    CalculationPage w;
    auto* page = new QWidget(parent);
    w.page = page;
    auto* layout = new QVBoxLayout(page);
    auto* tabs = new QTabWidget(page);
    tabs->setObjectName(QStringLiteral("PageControl2"));
    tabs->addTab(statisticalPage(tabs, w), QStringLiteral("Statistisch"));
    tabs->addTab(slipOptimisationPage(tabs, w), QStringLiteral("Schein Optimierung"));
    tabs->addTab(mathematicalPage(tabs, w), QStringLiteral("Mathematisch"));
    tabs->addTab(euroPage(tabs, w), QStringLiteral("Eurozahlen"));
    tabs->addTab(generalPage(tabs, w), QStringLiteral("Allgemein"));
    const char* sheetNames[] = {"TabSheet6", "TabSheet7", "TabSheet8", "TabSheet9", "TabSheet10"};
    for (int i = 0; i < tabs->count(); ++i) tabs->widget(i)->setObjectName(QLatin1String(sheetNames[i]));
    layout->addWidget(tabs);
    return w;
}
