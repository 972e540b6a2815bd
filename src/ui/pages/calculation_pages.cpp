/*
 * Builds the calculation page as a tab widget with five option sub-pages. Each sub-page is an
 * empty widget that an OptionPageBuilder fills, and every builder shares the one OptionWidgets
 * record, so each control is filed under its catalogue row. The page helpers also write the chart
 * buttons and links they create into the CalculationPage's shortcuts for the window to connect.
 * Each helper ends with finish(), which adds any of that page's catalogue rows that were not
 * placed explicitly. Only after all five tabs are added are the sheets given their names, by
 * position.
 */
#include "ui/pages/calculation_pages.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/pages/option_page_builder.h"
#include "ui/widgets/gap_fields.h"
#include "ui/widgets/radio_group.h"

namespace {

using tombolix::Check;
using tombolix::OptionPage;
using tombolix::Radio;
using tombolix::Spin;

// The words of a spin button's caption between the gaps its fields stand in, each its own label.
QStringList textsAroundGaps(Spin spin) {
    // Splits the caption at each gap GapFields finds and keeps the trimmed text before each gap,
    // and then the rest. For example, gaps spanning 5–10 and 15–20 give the pieces 0–5, 10–15 and
    // 20 to the end. A caption with no gaps gives a single piece: the whole caption, trimmed.
    const QString caption = QString::fromStdString(tombolix::optionRow(spin).caption);
    QStringList texts;
    int from = 0;
    // Each gap's end becomes the start of the next piece, so the gap's own characters are never
    // copied into a label.
    for (const auto& [start, end] : GapFields::gaps(caption)) {
        texts << caption.mid(from, start - from).trimmed();
        from = end;
    }
    return texts << caption.mid(from).trimmed();
}

// The order of the builder calls is the order of the lines. check() starts a new line, while
// spin() and chartButton() join the line opened last, so each spin and chart button sits beside
// the check box above it.
QWidget* statisticalPage(QWidget* parent, CalculationPage& w) {
    auto* page = new QWidget(parent);
    OptionPageBuilder b(page, OptionPage::Statistical, w.options, QStringLiteral("Statistisch"));
    b.heading(QStringLiteral("Zahlen für die Tipps über Statistik bevorzugen"));
    b.check(Check::FrequentNumbers);
    b.spin(Spin::FrequentPercent);
    // The returned buttons are kept so the window can make them open the matching statistic on the
    // chart page.
    w.shortcuts.frequency = b.chartButton("SpeedButton26");
    b.check(Check::RareNumbers);
    b.spin(Spin::RarePercent);
    b.check(Check::OverdueNumbers);
    b.spin(Spin::OverduePercent);
    w.shortcuts.overdue = b.chartButton("SpeedButton22");
    b.check(Check::FrequentPairs);
    // Passing true puts the rare-pairs box on the same line as the frequent-pairs box, and the
    // chart button then follows both.
    b.check(Check::RarePairs, true);
    w.shortcuts.pairs = b.chartButton("SpeedButton23");
    b.check(Check::FrequentTriples);
    b.check(Check::RareTriples, true);
    w.shortcuts.triples = b.chartButton("SpeedButton24");
    b.check(Check::FrequentQuads);
    b.check(Check::RareQuads, true);
    w.shortcuts.quads = b.chartButton("SpeedButton25");
    b.check(Check::Neighbours);
    // Each help text starts its own line and takes all the width left on it, with word wrap on.
    b.help(QStringLiteral("Unter \"Allgemein\" können Sie festlegen, dass nur diese Zahlen für die Tippberechnung verwendet werden"));
    b.help(QStringLiteral("Für die Tippberechnung werden die jeweils ersten x% verwendet. (z.B. bis 30% vom Maximum)"));
    // Adds every catalogue row of the statistical page that none of the calls above placed, then
    // closes the page.
    b.finish();
    return page;
}

QWidget* slipOptimisationPage(QWidget* parent, CalculationPage& w) {
    auto* page = new QWidget(parent);
    OptionPageBuilder b(page, OptionPage::SlipOptimisation, w.options, QStringLiteral("Optimierung"));
    b.heading(QStringLiteral("Optimierung der einzelnen Tipps miteinander im Schein "));
    b.check(Check::OverlapMaximum);
    b.spin(Spin::OverlapMaximum);
    b.check(Check::OverlapMinimum);
    b.spin(Spin::OverlapMinimum);
    b.check(Check::OverlapWithEveryTip);
    b.heading(QStringLiteral("Optimierung der einzelnen Tipps über die vergangenen Ziehungen"));
    b.check(Check::LastDrawLimit);
    b.spin(Spin::LastDrawLimit);
    b.check(Check::DrawBeforeLimit);
    b.spin(Spin::DrawBeforeLimit);
    b.check(Check::ThirdLastDrawLimit);
    b.spin(Spin::ThirdLastDrawLimit);
    // The fields stand in the gaps of the sentences.
    b.checkWithFields(Check::HistoryRule, {Spin::HistoryHits});
    // The two spins fill the caption's gaps in the order listed: the first gap gets RecentHits and
    // the second gets RecentDraws.
    b.checkWithFields(Check::RecentRule, {Spin::RecentHits, Spin::RecentDraws});
    b.check(Check::EuroNumbersCount);
    b.heading(QStringLiteral("Für höherer Quoten können verschiedene Zahlen  \"benachteiligt\" werden"));
    b.check(Check::AvoidMonths);
    b.check(Check::FewerDays);
    b.finish();
    return page;
}

QWidget* mathematicalPage(QWidget* parent, CalculationPage& w) {
    auto* page = new QWidget(parent);
    OptionPageBuilder b(page, OptionPage::Mathematical, w.options, QStringLiteral("Mathematisch"));
    b.heading(QStringLiteral("Diese Bedingungen werden in jeder Tippreihe berücksichtigt"));
    // The two fields stand in the gaps of the sentence.
    const QStringList crossSums = textsAroundGaps(Spin::CrossSumLowest);
    // value() returns an empty string when the caption has fewer gaps than expected, so a missing
    // piece becomes an empty label instead of an out-of-range read. Only the first piece opens a
    // new line.
    b.label(crossSums.value(0), true);
    b.spin(Spin::CrossSumLowest);
    b.label(crossSums.value(1));
    b.spin(Spin::CrossSumHighest);
    b.label(crossSums.value(2));
    b.check(Check::MinimumPrimes);
    b.spin(Spin::MinimumPrimes);
    b.check(Check::MinimumEven);
    b.spin(Spin::MinimumEven);
    b.check(Check::MinimumOdd);
    b.spin(Spin::MinimumOdd);
    b.check(Check::ForcedPair);
    b.check(Check::NoRunOfThree);
    b.help(QStringLiteral("Durch das Begrenzen der Quersummer können Sie Tipps wie 1-2-3-4-5-6 oder 39-41-43-46-47-49"));
    b.help(QStringLiteral("Mochten Sie auf höhere Quoten Tippen, wählen Sie Quersummer größer 130. (Datumstipper)"));
    // Each link is named so the language files can reach it, and each is stored so a click can
    // switch to the chart page.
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
    OptionPageBuilder b(page, OptionPage::EuroNumbers, w.options, QStringLiteral("Eurozahlen"));
    // Both Euro numbers have the same options, each under its own control names.
    struct EuroGroup {
        const char* frequencyButton;
        const char* overdueButton;
        Radio choice;
        Check notRecentCheck;
        Spin recentDrawsSpin;
    };
    const EuroGroup groups[2] = {
        {"Superselten", "SuperAus", Radio::FirstEuro, Check::FirstEuroNotRecent, Spin::FirstEuroRecentDraws},
        {"SpeedButton18", "SpeedButton17", Radio::SecondEuro, Check::SecondEuroNotRecent, Spin::SecondEuroRecentDraws}};
    // i is 0 and then 1: it selects the group, indexes the shortcut arrays and, as i + 1, numbers
    // the heading "1." and "2.".
    for (std::size_t i = 0; i < 2; ++i) {
        const EuroGroup& g = groups[i];
        b.heading(QStringLiteral("Berechnungsoptionen für  den %1. Eurozahl").arg(i + 1));
        b.choice(g.choice);
        w.shortcuts.euroFrequency[i] =
            b.chartButton(g.frequencyButton, QStringLiteral("Wie oft wurden die einzelnen Eurozahlen gezogen?"));
        w.shortcuts.euroOverdue[i] =
            b.chartButton(g.overdueButton, QStringLiteral("Welche Eurozahl wurde am längsten nicht gezogen?"));
        b.check(g.notRecentCheck);
        b.spin(g.recentDrawsSpin);
    }
    b.finish();
    return page;
}

QWidget* generalPage(QWidget* parent, CalculationPage& w) {
    auto* page = new QWidget(parent);
    OptionPageBuilder b(page, OptionPage::General, w.options, QStringLiteral("Allgemein"));
    b.heading(QStringLiteral("Allgemeine Berechnungsoptionen"));
    b.check(Check::PreferredOnly);
    b.check(Check::ShowNumberChoice);
    // The budget caption is expected to have one gap, giving a text before the spin and a text
    // after it.
    const QStringList budget = textsAroundGaps(Spin::Budget);
    b.label(budget.value(0), true);
    b.spin(Spin::Budget);
    b.label(budget.value(1));
    b.help(QStringLiteral("Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren Einstellungen nicht alle "
                          "Reihen berechnet werden konnten. "));
    b.finish();
    return page;
}

}  // namespace

// Each sub-page is created with the tab widget as parent, and addTab then moves it into the tab
// widget's own page stack.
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
    // The names match the five tabs added above, by position. The loop reads one name per tab, so
    // the number of tabs must not exceed the number of names.
    const char* sheetNames[] = {"TabSheet6", "TabSheet7", "TabSheet8", "TabSheet9", "TabSheet10"};
    for (int i = 0; i < tabs->count(); ++i) tabs->widget(i)->setObjectName(QLatin1String(sheetNames[i]));
    layout->addWidget(tabs);
    // Only pointers are copied out. The widgets themselves belong to the parent chain that begins
    // at `parent`.
    return w;
}
