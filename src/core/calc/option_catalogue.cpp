/*
 * Builds the single table of calculation options and gives access to it by row. standardRows lists
 * every check box, then every spin button, then both radio groups, each in its enum's value order,
 * so the row a typed OptionId computes is that control's row. It then copies check box captions
 * onto the spin buttons that sit with them and gives the link switch its own storage. The
 * catalogue is built on the first call of optionCatalogue; rows added later with add go after the
 * typed rows.
 */
#include "core/calc/option_catalogue.h"

#include <stdexcept>
#include <utility>

namespace tombolix {

namespace {

// A check box row is named CheckBox<n> and stored as Chekcbox<n>, with n the enum value, so
// Check::HistoryRule gives CheckBox9 and Chekcbox9. The range is 0 to 1, and the first value is 1
// only when ticked is set.
OptionRow check(Check c, OptionPage page, bool ticked, std::string caption, std::string hint = {}) {
    const int n = static_cast<int>(c);
    return {.name = "CheckBox" + std::to_string(n),
            .kind = OptionKind::Check,
            .settingName = "Chekcbox" + std::to_string(n),
            .minimum = 0,
            .maximum = 1,
            .firstValue = ticked ? 1 : 0,
            .page = page,
            .caption = std::move(caption),
            .hint = std::move(hint)};
}

// caption: the label the spin button stands in or beside, when it has one of its own; the others take their
// check box's caption below.
OptionRow spin(Spin s, OptionPage page, const char* editName, int minimum, int maximum, int firstValue,
               std::string hint = {}, std::string caption = {}) {
    // A spin button's control and setting names are the same UpDown<n>. Without a caption argument
    // the row's caption stays empty until standardRows copies one from a check box.
    const std::string name = "UpDown" + std::to_string(static_cast<int>(s));
    return {.name = name,
            .kind = OptionKind::Spin,
            .settingName = name,
            .minimum = minimum,
            .maximum = maximum,
            .firstValue = firstValue,
            .page = page,
            .caption = std::move(caption),
            .hint = std::move(hint),
            .editName = editName};
}

// Both Euro radio groups share one title and the same three items. The range 0 to 2 covers the
// item indices, and the first value 0 selects the first item, EuroOption::Random. The option
// record, not this range, lets the -1 of no selection through.
OptionRow euroChoice(Radio r) {
    const std::string name = "RadioGroup" + std::to_string(static_cast<int>(r));
    return {.name = name,
            .kind = OptionKind::Choice,
            .settingName = name,
            .minimum = 0,
            .maximum = 2,
            .firstValue = 0,
            .page = OptionPage::EuroNumbers,
            .caption = "Eurozahlen Option",
            .items = {"einfach per Zufall bestimmen", "die am seltensten gezogen Eurozahl verwenden",
                      "die am längsten ausstehende Eurozahl verwenden"}};
}

// Row i must be the control that OptionId computes for i: check boxes 1 to 31 take rows 0 to 30,
// spin buttons rows 31 to 50, and radio groups rows 51 and 52. For example, Spin::HistoryHits is
// 31 + 6 − 1 = row 36. Moving a row out of enum order gives every typed lookup after it the wrong
// row. Eleven boxes start ticked: 3, 4, 5, 9, 10, 14, 18, 23, 24, 27 and 28. HistoryHits is listed
// with maximum 7, and the option record narrows that to 5.
std::vector<OptionRow> standardRows() {
    using P = OptionPage;
    // Shared tool tip of the three boxes that limit numbers from the last, second last and third
    // last draw.
    const std::string lastDrawHint = "Übereinstimmung mit Zahlen aus vorhergehender Ziehung";
    // Tool tip shared by HistoryRule and RecentRule.
    const std::string historyHint =
        "Tipp vor noch keinen Xer aus der Datenbank entsprechen, beginnen mit dem Datum  aus deer Diagrammübersicht";
    // Tool tip of the three percent spin buttons for frequent, overdue and rare numbers.
    const std::string percentHint = "Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen";
    // Caption shared by the check boxes of the first and second Euro number.
    const std::string noStar = "kein Stern aus den letzten Ziehungen verwenden";
    // Both cross-sum fields stand in the gaps of one label, the budget's in the gap of its own.
    const std::string crossSums = "Quersummen von                  bis                     im Tipp zulassen";
    const std::string budget = "Max. Berechnungsläufe                  Tausend";
    // The captions with runs of blanks hold their spin buttons in those gaps.
    std::vector<OptionRow> rows{
        check(Check::FrequentPairs, P::Statistical, false, "Zahlen mit einer häufigen Paarebildung bevorzugen"),
        check(Check::FrequentNumbers, P::Statistical, false, "Zahlen die besonders oft gezogen wurden bevorzugen",
              "Die ersten X% der am häufigsten gezogenen Zahlen bevorzugen"),
        check(Check::OverlapMaximum, P::SlipOptimisation, true,
              "maximale Übereinstimmungen mit anderen Tipps zulassen"),
        check(Check::LastDrawLimit, P::SlipOptimisation, true, "maximal zu verwendente Zahlen der letzten Ziehung",
              lastDrawHint),
        check(Check::DrawBeforeLimit, P::SlipOptimisation, true, "maximal zu verwendente Zahlen der vorletzten Ziehung",
              lastDrawHint),
        check(Check::FrequentTriples, P::Statistical, false,
              "Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen"),
        check(Check::FrequentQuads, P::Statistical, false, "Zahlen mit einer häufigen Viergruppenbildung bevorzugen"),
        check(Check::ForcedPair, P::Mathematical, false, "eine Paarbildung pro Tipp erzwingen"),
        check(Check::HistoryRule, P::SlipOptimisation, true,
              "Tipp darf noch keinen              er aus der Datenbank entsprechen", historyHint),
        check(Check::OverdueNumbers, P::Statistical, true, "Zahlen die am längsten überfällig sind",
              "die ersten X% der am längsten überfälligen Zahlen bevorzugen"),
        check(Check::RarePairs, P::Statistical, false, "seltensten"),
        check(Check::RareTriples, P::Statistical, false, "seltensten"),
        check(Check::RareQuads, P::Statistical, false, "seltensten"),
        check(Check::RareNumbers, P::Statistical, true, "Zahlen die besonders selten gezogen wurden bevorzugen",
              "die ersten X% der am seltensten gezogenen Zahlen bevorzugen"),
        check(Check::PreferredOnly, P::General, false, "für den Tipp nur bevorzugte Zahlen verwenden!"),
        check(Check::FirstEuroNotRecent, P::EuroNumbers, false, noStar),
        check(Check::SecondEuroNotRecent, P::EuroNumbers, false, noStar),
        check(Check::NoRunOfThree, P::Mathematical, true, "keine Dreier, Vierer... Gruppen"),
        check(Check::Neighbours, P::Statistical, false, "benachbarte Zahlen der letzten Ziehung bevorzugen"),
        check(Check::ShowNumberChoice, P::General, false, "Liste für Zahlenreihengenerierung anzeigen / bearbeiten"),
        check(Check::LinkPage, P::TipOverview, false, "Linkseite aktivieren"),
        check(Check::MinimumPrimes, P::Mathematical, false, "mindest Anzahl von Primzahlen in jedem Tipp erzwingen"),
        check(Check::ThirdLastDrawLimit, P::SlipOptimisation, true,
              "maximal zu verwendente Zahlen der vorvorletzten Ziehung", lastDrawHint),
        check(Check::OverlapMinimum, P::SlipOptimisation, true,
              "minimale Übereinstimmungen mit anderen Tipps zulassen"),
        check(Check::MinimumEven, P::Mathematical, false, "mindest Anzahl von gerade Zahlen in jedem Tipp erzwingen"),
        check(Check::MinimumOdd, P::Mathematical, false, "mindest Anzahl von ungerade Zahlen in jedem Tipp erzwingen"),
        check(Check::OverlapWithEveryTip, P::SlipOptimisation, true,
              "Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden"),
        check(Check::RecentRule, P::SlipOptimisation, true,
              "Tipp darf keinen              er aus den letzten                  Ziehungen sein", historyHint),
        check(Check::AvoidMonths, P::SlipOptimisation, false,
              "vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) "),
        check(Check::FewerDays, P::SlipOptimisation, false,
              "Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  selterner im Tipp enthalten"),
        check(Check::EuroNumbersCount, P::SlipOptimisation, false,
              "Eurozahlen in Übereinstimmungsberechnung mit einbeziehen!"),

        spin(Spin::CrossSumLowest, P::Mathematical, "Edit37", 21, 279, 50, {}, crossSums),
        spin(Spin::CrossSumHighest, P::Mathematical, "Edit38", 21, 239, 200, {}, crossSums),
        spin(Spin::OverlapMaximum, P::SlipOptimisation, "Edit39", 0, 5, 2),
        spin(Spin::LastDrawLimit, P::SlipOptimisation, "Edit40", 0, 5, 0),
        spin(Spin::DrawBeforeLimit, P::SlipOptimisation, "Edit41", 0, 5, 1),
        spin(Spin::HistoryHits, P::SlipOptimisation, "Edit42", 3, 7, 5,
             "Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden"),
        spin(Spin::Budget, P::General, "Edit55", 1, 30000, 50, {}, budget),
        spin(Spin::Rows, P::TipOverview, "Edit80", 1, 12, 5, {}, "Anzahl der Tipps:"),
        spin(Spin::OverlapMinimum, P::SlipOptimisation, "Edit88", 0, 5, 1),
        spin(Spin::MinimumPrimes, P::Mathematical, "Edit83", 0, 6, 2),
        spin(Spin::ThirdLastDrawLimit, P::SlipOptimisation, "Edit84", 0, 5, 2),
        spin(Spin::FrequentPercent, P::Statistical, "Edit85", 5, 75, 30, percentHint),
        spin(Spin::OverduePercent, P::Statistical, "Edit86", 5, 75, 30, percentHint),
        spin(Spin::RarePercent, P::Statistical, "Edit87", 5, 75, 20, percentHint),
        spin(Spin::MinimumEven, P::Mathematical, "Edit89", 0, 6, 2),
        spin(Spin::MinimumOdd, P::Mathematical, "Edit90", 0, 6, 2),
        spin(Spin::RecentHits, P::SlipOptimisation, "Edit91", 2, 6, 3,
             "Setzen Sie den Wert auf 4 oder 5 falls Sie die Ziehungszahl sehr groß wählen"),
        spin(Spin::RecentDraws, P::SlipOptimisation, "Edit92", 4, 128, 20,
             "Hier können Sie nochmal  ab ev. 3 oder 4 der letzten Ziehungen ausschließen"),
        spin(Spin::FirstEuroRecentDraws, P::EuroNumbers, "Edit105", 1, 3, 1),
        spin(Spin::SecondEuroRecentDraws, P::EuroNumbers, "Edit106", 1, 3, 1),

        euroChoice(Radio::FirstEuro),
        euroChoice(Radio::SecondEuro),
    };
    // The other spin buttons stand beside a check box, or in the gaps of its caption.
    constexpr std::pair<Spin, Check> besideCheck[] = {
        {Spin::OverlapMaximum, Check::OverlapMaximum},
        {Spin::LastDrawLimit, Check::LastDrawLimit},
        {Spin::DrawBeforeLimit, Check::DrawBeforeLimit},
        {Spin::HistoryHits, Check::HistoryRule},
        {Spin::OverlapMinimum, Check::OverlapMinimum},
        {Spin::MinimumPrimes, Check::MinimumPrimes},
        {Spin::ThirdLastDrawLimit, Check::ThirdLastDrawLimit},
        {Spin::FrequentPercent, Check::FrequentNumbers},
        {Spin::OverduePercent, Check::OverdueNumbers},
        {Spin::RarePercent, Check::RareNumbers},
        {Spin::MinimumEven, Check::MinimumEven},
        {Spin::MinimumOdd, Check::MinimumOdd},
        {Spin::RecentHits, Check::RecentRule},
        {Spin::RecentDraws, Check::RecentRule},
        {Spin::FirstEuroRecentDraws, Check::FirstEuroNotRecent},
        {Spin::SecondEuroRecentDraws, Check::SecondEuroNotRecent},
    };
    // Gives each listed spin button its check box's caption. RecentHits and RecentDraws both take
    // RecentRule's caption, which has two gaps. The indices are the ones the typed constructors
    // compute, so this depends on the list order above: for example, Spin::OverlapMaximum (row 33)
    // receives the caption of Check::OverlapMaximum (row 2).
    for (const auto& [spinButton, box] : besideCheck)
        rows[OptionId(spinButton).index].caption = rows[OptionId(box).index].caption;
    // The link switch is stored under its own older name, on its own.
    OptionRow& linkPage = rows[static_cast<std::size_t>(OptionId(Check::LinkPage).index)];
    // Replaces the Chekcbox21 name that check() gave. OnItsOwn makes this value read alone rather
    // than in the check box group.
    linkPage.settingName = "Browser";
    linkPage.store = OptionStore::OnItsOwn;
    return rows;
}

}  // namespace

// The standard rows are built once, here; afterwards only add changes rows_.
OptionCatalogue::OptionCatalogue() : rows_(standardRows()) {}

// Linear scan by control name, and the first match wins. Names stay unique because the standard
// names differ and add rejects repeats. Setting names are not searched, so "Browser" finds
// nothing.
std::optional<OptionId> OptionCatalogue::find(std::string_view name) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].name == name) return OptionId(i);
    return std::nullopt;
}

// On a repeated control name this throws std::invalid_argument and leaves the catalogue unchanged.
// Otherwise the new row's id is its position at the end.
OptionId OptionCatalogue::add(OptionRow row) {
    if (find(row.name)) throw std::invalid_argument("the option " + row.name + " is already in the catalogue");
    rows_.push_back(std::move(row));
    return OptionId(rows_.size() - 1);
}

// A function-local static, built on the first call with thread-safe initialisation. Every caller
// shares this mutable catalogue, so a row added through it is seen by all later lookups.
OptionCatalogue& optionCatalogue() {
    static OptionCatalogue catalogue;
    return catalogue;
}

}  // namespace tombolix
