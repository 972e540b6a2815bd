/*
 * Builds the tip-overview page and fills a TipOverviewPage with pointers to its controls, so that
 * other code can connect to them; nothing here connects a signal. buildTipOverviewPage puts a
 * banner on each side of a central column. That column stacks four small bars made by helper
 * functions, the twelve-row slate grid, and a list area that takes the slate's place and starts
 * hidden. Each helper takes the page as parent and writes its controls into the same struct, so
 * Qt's parent chain makes the page own every widget.
 */
#include "ui/pages/tip_overview_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/pages/page_buttons.h"
#include "core/slate/slate_layout.h"
#include "core/base/dates.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/number_field.h"
#include "ui/widgets/steady_label.h"
#include "ui/widgets/up_down.h"
#include "ui/widgets/program_text.h"

namespace {

// Every slate field is a NumberField that carries the name from slateRowFieldNames. The QLineEdit
// return type lets it go straight into SlateRowWidgets::fields.
QLineEdit* slateField(const std::string& name, QWidget* parent) {
    return new NumberField(QString::fromStdString(name), parent);
}

// Coloured through the palette, not a style sheet, so the text scales with the pages' font.
ClickLabel* banner(const QString& name, QWidget* parent) {
    // Lines broken by markup: a language file holds one line per text.
    auto* label = new ClickLabel(name, QStringLiteral("Tombolix<br><br>Tipps<br>Statistik<br>Auswertung"), parent);
    // Rich text turns the <br> markup in the caption into line breaks instead of showing the tags
    // literally.
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignCenter);
    // Without autoFillBackground the palette's Window colour is not painted, so the yellow would
    // not show.
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, Qt::yellow);
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    label->setMargin(6);
    return label;
}

// Builds a grid of kSlateRows rows and fills rows[row-1] with the widgets of each row. Both
// slateRows() and the 12-element array are indexed by row-1, so kSlateRows must not exceed 12. The
// columns are: 0 the label, 1–5 the main numbers, 6 the edit button, 7–8 the two Euro fields, 9
// hits, 10 cross sum.
QWidget* slateGrid(QWidget* parent, std::array<SlateRowWidgets, 12>& rows) {
    auto* grid = new QWidget(parent);
    grid->setObjectName(QStringLiteral("Tippschein"));
    // Expanding vertically lets the grid take height from the slate area; the row stretches set
    // below then share that height out.
    grid->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* layout = new QGridLayout(grid);
    const QString lockHint = QStringLiteral("Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!");
    for (int row = 1; row <= tombolix::kSlateRows; ++row) {
        const auto& controls = tombolix::slateRows()[static_cast<std::size_t>(row - 1)];
        const auto names = tombolix::slateRowFieldNames(row);
        const int r = row - 1;
        SlateRowWidgets& widgets = rows[static_cast<std::size_t>(r)];
        // The object name comes from the table and the caption from the 1-based row, so row 3
        // gives "3. Tipp".
        auto* label = new ClickLabel(QLatin1String(controls.rowLabel), QStringLiteral("%1. Tipp").arg(row), grid);
        label->setToolTip(lockHint);
        label->setContentsMargins(0, 0, 8, 0);  // "12. Tipp" never touches its first field
        layout->addWidget(label, r, 0, Qt::AlignVCenter);
        widgets.label = label;
        // All seven fields are created before any is placed, because the edit button sits between
        // the fifth and sixth field. fields[5] and fields[6] are placed after it, in columns 7 and
        // 8.
        for (std::size_t i = 0; i < 7; ++i) widgets.fields[i] = slateField(names[i], grid);
        for (int i = 0; i < 5; ++i) layout->addWidget(widgets.fields[static_cast<std::size_t>(i)], r, 1 + i, Qt::AlignVCenter);
        auto* edit = new QToolButton(grid);
        widgets.edit = edit;
        edit->setObjectName(QLatin1String(controls.editButton));
        edit->setText(QStringLiteral("…"));
        // Rows 5 to 8 get the first hint text and every other row gets the second. For example,
        // row 6 takes the first, while rows 4 and 9 take the second.
        edit->setToolTip(row >= 5 && row <= 8
                             ? QStringLiteral("Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern oder per "
                                              "Zufallsgenerator erzeugen wollen")
                             : QStringLiteral("Klicken Sie hier um den Tipp zu ändern oder per Zufallsgenerator "
                                              "erzeugen wollen"));
        layout->addWidget(edit, r, 6, Qt::AlignVCenter);
        layout->addWidget(widgets.fields[5], r, 7, Qt::AlignVCenter);
        layout->addWidget(widgets.fields[6], r, 8, Qt::AlignVCenter);
        // Both result columns keep the width of their widest text, so the centred slate does not move.
        auto* hits = new SteadyLabel(QLatin1String(controls.hitsLabel), {QStringLiteral("5 + S1 + S2")}, grid);
        widgets.hits = hits;
        layout->addWidget(hits, r, 9, Qt::AlignVCenter);
        auto* crossSum = new SteadyLabel(QLatin1String(controls.crossSumLabel), {QStringLiteral("250")}, grid);
        widgets.crossSum = crossSum;
        layout->addWidget(crossSum, r, 10, Qt::AlignVCenter);
        layout->setRowStretch(r, 1);  // the rows share the height the page has (held by the alignment)
    }
    return grid;
}

// Controls that only carry stored values: fee fields, the link switch, the home-page address.
QCheckBox* addHiddenFields(QWidget* page) {
    // The lambda returns its argument, but each call below ignores the result.
    auto hide = [](QWidget* w) {
        w->hide();
        return w;
    };
    // These widgets are children of page but are never added to a layout, so hiding them is what
    // keeps them off screen. They keep their starting texts until something changes them.
    auto* fee2 = new QLineEdit(QStringLiteral("0,50"), page);
    fee2->setObjectName(QStringLiteral("Edit81"));
    hide(fee2);
    auto* fee1 = new QLineEdit(QStringLiteral("1,00"), page);
    fee1->setObjectName(QStringLiteral("Edit82"));
    hide(fee1);
    // The caption and object name of the link switch both come from the option-table entry for
    // Check::LinkPage. Only this checkbox is returned; the other three hidden controls can be
    // reached only through the page.
    const tombolix::OptionRow& linkRow = tombolix::optionRow(tombolix::Check::LinkPage);
    auto* links = new QCheckBox(QString::fromStdString(linkRow.caption), page);
    links->setObjectName(QString::fromStdString(linkRow.name));
    hide(links);
    auto* url = new QLineEdit(page);
    url->setObjectName(QStringLiteral("URLEdit"));
    url->setEnabled(false);
    hide(url);
    return links;
}

// The current draw between its two step buttons, and its cross sum.
QHBoxLayout* currentDrawBar(QWidget* page, TipOverviewPage& w) {
    // The addWidget calls give the left-to-right order: back, draw text, forward, update, stop and
    // cross sum, then a stretch, then the ticket number at the right edge.
    auto* bar = new QHBoxLayout;
    w.previousDraw =
        makeToolButton(page, "SpeedButton6", QStringLiteral("◀"), QStringLiteral("vorhergehende Ziehung anzeigen"));
    bar->addWidget(w.previousDraw);
    // As wide as the widest draw text, so the step buttons do not move from draw to draw.
    QStringList widest;
    // The list holds one sample per weekday name of the locale, each followed by the same fixed
    // draw-text pattern. The label therefore gets the width of the longest weekday plus that
    // pattern.
    for (const std::string& day : tombolix::localeWeekdayNames())
        widest << QString::fromStdString(day) + QStringLiteral(" 88.88.88     48  48  48  48  48     S: 10 S: 10");
    auto* draw = new SteadyLabel(QStringLiteral("Label35"), widest, page);
    w.drawText = draw;
    QFont bold = draw->font();
    bold.setBold(true);
    draw->setAutoFillBackground(true);
    // The background and text use the palette's tooltip roles, so the draw text follows the
    // platform's tooltip colours.
    draw->setBackgroundRole(QPalette::ToolTipBase);
    draw->setForegroundRole(QPalette::ToolTipText);
    draw->setMargin(3);
    draw->setFont(bold);
    bar->addWidget(draw);
    w.nextDraw = makeToolButton(page, "SpeedButton7", QStringLiteral("▶"), QStringLiteral("nächste Ziehung anzeigen"));
    bar->addWidget(w.nextDraw);
    w.updateDraws = makeToolButton(page, "SpeedButton10", QStringLiteral("⟳"), QStringLiteral("Ziehungsdaten laden"));
    bar->addWidget(w.updateDraws);
    w.stopUpdate = makeToolButton(page, "SpeedButton8", QStringLiteral("■"), QStringLiteral("Stoppt das Einlesen"));
    bar->addWidget(w.stopUpdate);
    w.drawCrossSum = new QLabel(QStringLiteral("Quersumme"), page);
    w.drawCrossSum->setObjectName(QStringLiteral("Label13"));
    markProgramText(w.drawCrossSum);
    bar->addWidget(w.drawCrossSum);
    // This stretch pushes the ticket number to the right end of the bar.
    bar->addStretch(1);
    w.ticketNumber = new QLabel(page);
    w.ticketNumber->setObjectName(QStringLiteral("Losnummer"));
    markProgramText(w.ticketNumber);
    bar->addWidget(w.ticketNumber);
    return bar;
}

// Tip files, the printout and the switch between slate and list.
QHBoxLayout* fileBar(QWidget* page, TipOverviewPage& w) {
    // The bar mixes tool buttons, which are added by hand, with push buttons, which the local
    // lambda creates and adds in one step. The stretch before the two view switches puts those
    // switches at the right end.
    auto* bar = new QHBoxLayout;
    w.saveTips = makeToolButton(page, "SpeedButton15", QStringLiteral("Speichern …"), QStringLiteral("Speichern des Tipps"));
    w.loadTips = makeToolButton(page, "SpeedButton16", QStringLiteral("Laden …"), QStringLiteral("Tipp laden aus Datei"));
    bar->addWidget(w.saveTips);
    bar->addWidget(w.loadTips);
    auto button = [&](const char* name, const QString& caption, const QString& hint) {
        QPushButton* b = makePushButton(page, name, caption, hint);
        bar->addWidget(b);
        return b;
    };
    w.printTips = button("BitBtn7", QStringLiteral("Tipp ausdrucken"), QStringLiteral("Drucken SIe hier die berechneten Tipps aus"));
    w.searchTips = makeToolButton(page, "SpeedButton4", QStringLiteral("Tipps in DB suchen"), QStringLiteral("Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"));
    bar->addWidget(w.searchTips);
    w.printOnPaper = button("DruckenButton", QStringLiteral("Drucken …"),
                            QStringLiteral("Die Tipps über den Druckdialog drucken oder als PDF speichern"));
    bar->addStretch(1);
    w.showList = button("Listenansicht", QStringLiteral("Listenansicht"),
                        QStringLiteral("Hier können auch größere Liste geladen und ausgewertet werden"));
    w.showSlate = button("Standardansicht", QStringLiteral("Standard"),
                         QStringLiteral("Hier können auch bis zu 12 Tipp berechnet und ausgewertet werden"));
    return bar;
}

// Below the slate: a wheel of many numbers, and the hand-over of the tips to the online portals.
QHBoxLayout* handoverBar(QWidget* page, TipOverviewPage& w) {
    // The trailing stretch keeps the three hand-over buttons together on the left.
    auto* bar = new QHBoxLayout;
    w.wheel = makePushButton(page, "WheelButton", QStringLiteral("System …"),
                             QStringLiteral("Viele Zahlen mit wenigen Tipps spielen, mit einer Garantie"));
    bar->addWidget(w.wheel);
    w.cart = makePushButton(page, "Warenkorb", QStringLiteral("Warenkorb"),
                            QStringLiteral("Die Tipps in den Warenkorb des Onlineportals legen"));
    bar->addWidget(w.cart);
    w.clickScript = makePushButton(page, "OnlineTipp", QStringLiteral("Tastler"),
                                   QStringLiteral("Hier können Sie den Tipp Online abgeben"));
    bar->addWidget(w.clickScript);
    bar->addStretch(1);
    return bar;
}

// Row count, calculation, evaluation and delete-all.
QHBoxLayout* actionBar(QWidget* page, TipOverviewPage& w) {
    auto* bar = new QHBoxLayout;
    // The label's caption and the UpDown both come from the option row for Spin::Rows, so one
    // table entry configures both.
    auto* rowCountLabel = new QLabel(QString::fromStdString(tombolix::optionRow(tombolix::Spin::Rows).caption), page);
    rowCountLabel->setObjectName(QStringLiteral("RowCountLabel"));
    bar->addWidget(rowCountLabel);
    w.rowCount = new UpDown(tombolix::optionRow(tombolix::Spin::Rows), page);
    bar->addWidget(w.rowCount);
    // calculate, evaluation and distribution are built directly instead of through makePushButton.
    // Each one still gets its object name and tooltip here.
    auto* calculate = new QPushButton(QStringLiteral("Tipps berechnen"), page);
    w.calculate = calculate;
    calculate->setObjectName(QStringLiteral("BitBtn4"));
    calculate->setToolTip(QStringLiteral("Starten Sie hier die Berechnung der Tippreihen."));
    bar->addWidget(calculate);
    w.luckyNumber = makeToolButton(page, "SpeedButton13", QStringLiteral("Glückszahl"), QStringLiteral("Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren"));
    bar->addWidget(w.luckyNumber);
    auto* evaluation = new QPushButton(QStringLiteral("Auswertung"), page);
    w.evaluation = evaluation;
    evaluation->setObjectName(QStringLiteral("auswertung"));
    evaluation->setToolTip(QStringLiteral("Auswertung und Ermittlung der Gewinnsumme"));
    bar->addWidget(evaluation);
    w.deleteAll = makeToolButton(page, "SpeedButton11", QStringLiteral("Löschen"), QStringLiteral("Löschen aller Tipps"));
    bar->addWidget(w.deleteAll);
    auto* distribution = new QPushButton(QStringLiteral("Verteilung der Tipps"), page);
    w.distribution = distribution;
    distribution->setObjectName(QStringLiteral("Button6"));
    distribution->setToolTip(QStringLiteral("Wie oft jede Zahl in den Tipps vorkommt"));
    bar->addWidget(distribution);
    bar->addStretch(1);
    return bar;
}

}  // namespace

// The struct is returned by value. The widgets belong to page, which is parented to parent, so
// every copy of the struct shares the same pointers.
TipOverviewPage buildTipOverviewPage(QWidget* parent) {
    TipOverviewPage w;
    auto* page = new QWidget(parent);
    w.page = page;
    auto* outer = new QHBoxLayout(page);
    w.banners[0] = banner(QStringLiteral("Label43"), page);
    outer->addWidget(w.banners[0]);

    auto* centre = new QVBoxLayout;
    // The centre column stacks, from top to bottom: current draw, actions, files, the slate or the
    // list, and the hand-over bar.
    centre->addLayout(currentDrawBar(page, w));
    centre->addLayout(actionBar(page, w));
    centre->addLayout(fileBar(page, w));

    // The slate, centred; two thirds of the spare height spread its rows, a third stays below.
    auto* slateArea = new QWidget(page);
    // Two equal stretches centre the grid horizontally. Vertically, the row with stretch 2 and the
    // trailing stretch 1 split spare height 2:1, so 300 spare pixels give 200 to the grid's rows
    // and 100 to the space below.
    auto* slateColumn = new QVBoxLayout(slateArea);
    slateColumn->setContentsMargins(0, 0, 0, 0);
    auto* slateRow = new QHBoxLayout;
    slateRow->addStretch(1);
    slateRow->addWidget(slateGrid(slateArea, w.rows), 0);
    slateRow->addStretch(1);
    slateColumn->addLayout(slateRow, 2);
    slateColumn->addStretch(1);
    w.slate = slateArea;
    // Both slateArea here and listArea below have stretch 1, so whichever of them is visible takes
    // the centre column's spare height.
    centre->addWidget(slateArea, 1);

    // The list view covers the slate's place; it is shown by the list-view switch.
    auto* listArea = new QWidget(page);
    listArea->setObjectName(QStringLiteral("Listenbereich"));
    auto* listRow = new QHBoxLayout(listArea);
    listRow->setContentsMargins(0, 0, 0, 0);
    w.tipList = new QListView(listArea);
    w.tipList->setObjectName(QStringLiteral("Gewinnzahlen"));
    w.winnings = new QListView(listArea);
    w.winnings->setObjectName(QStringLiteral("Gewinne"));
    // The width is fixed at three times the width of "5+2", using the view's font at the moment of
    // creation.
    w.winnings->setFixedWidth(w.winnings->fontMetrics().horizontalAdvance(QStringLiteral("5+2")) * 3);
    w.listEdit = new QToolButton(listArea);
    w.listEdit->setObjectName(QStringLiteral("SpeedButton28"));
    w.listEdit->setText(QStringLiteral("✎"));
    w.listEdit->setToolTip(QStringLiteral("Tippliste bearbeiten"));
    listRow->addWidget(w.tipList, 1);
    listRow->addWidget(w.winnings);
    listRow->addWidget(w.listEdit, 0, Qt::AlignTop);
    w.listArea = listArea;
    // Hidden themselves too: the stored view is whether the tip list is hidden.
    for (QWidget* hidden : {listArea, static_cast<QWidget*>(w.tipList), static_cast<QWidget*>(w.winnings),
                            static_cast<QWidget*>(w.listEdit)})
        hidden->hide();
    centre->addWidget(listArea, 1);
    centre->addLayout(handoverBar(page, w));
    outer->addLayout(centre, 1);

    w.banners[1] = banner(QStringLiteral("Label44"), page);
    outer->addWidget(w.banners[1]);
    // The hidden fields are created last, outside every layout. linkPage is the only one of them
    // the struct keeps.
    w.linkPage = addHiddenFields(page);
    return w;
}
