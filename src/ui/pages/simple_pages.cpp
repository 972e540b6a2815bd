#include "pages/simple_pages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/window_state.h"
#include "widgets/click_label.h"
#include "stats/chart_panel.h"
#include "widgets/date_picker.h"

namespace {

QToolButton* toolButton(QWidget* page, const char* name, const QString& text, const QString& hint = {}) {
    auto* b = new QToolButton(page);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

QPushButton* pushButton(QWidget* page, const char* name, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, page);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    return b;
}

}  // namespace

QWidget* buildChartPage(QWidget* parent, ModalSeam& seam) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* bar = new QHBoxLayout;
    auto* frequency = toolButton(page, "SpeedButton2", QString(), QStringLiteral("Verteilung der gezogenen Zahlen"));
    frequency->setIcon(page->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    bar->addWidget(frequency);
    bar->addWidget(toolButton(page, "SpeedButton9", QStringLiteral("QS")));
    bar->addWidget(toolButton(page, "SpeedButton1", QStringLiteral("2er")));
    bar->addWidget(toolButton(page, "SpeedButton3", QStringLiteral("3er")));
    bar->addWidget(toolButton(page, "SpeedButton12", QStringLiteral("4er")));
    bar->addWidget(toolButton(page, "SpeedButton19", QStringLiteral("Ausstehende")));
    bar->addWidget(toolButton(page, "SpeedButton20", QStringLiteral("Eurozahl")));
    bar->addWidget(toolButton(page, "SpeedButton21", QStringLiteral("Eurozahl offen"),
                              QStringLiteral("wie lange sind die einzelnen Sternzahlen überfällig")));
    bar->addWidget(new QLabel(QStringLiteral("Ziehungen ab:"), page));
    bar->addWidget(new DatePicker(QStringLiteral("DateTimePicker2"), tombolix::kFirstDrawDay, page));
    bar->addStretch(1);
    layout->addLayout(bar);
    layout->addWidget(new ChartPanel(seam, page), 1);
    return page;
}

QWidget* buildDatabasePage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Ziehung vom:"), page));
    bar->addWidget(new DatePicker(QStringLiteral("DateTimePicker1"), tombolix::kFirstDrawDay, page));
    auto* select = new QToolButton(page);
    select->setObjectName(QStringLiteral("SpeedButton5"));
    select->setText(QStringLiteral("Anzeigen"));
    select->setToolTip(QStringLiteral("Bewertung des Tipps für die Ziehung des gewählten Datums"));
    bar->addWidget(select);
    bar->addStretch(1);
    layout->addLayout(bar);

    auto* draw = new QLabel(page);
    draw->setObjectName(QStringLiteral("Label29"));
    layout->addWidget(draw);

    auto* edit = new QHBoxLayout;
    auto button = [&](const char* name, const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, page);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        edit->addWidget(b);
    };
    button("BitBtn6", QStringLiteral("Löschen"), QStringLiteral("Löschen der aktuell angezeigten Ziehung"));
    button("BitBtn8", QStringLiteral("Eingeben"), QStringLiteral("manuelle eingaben der Ziehungsdaten."));
    edit->addStretch(1);
    layout->addLayout(edit);

    auto* statistics = new QHBoxLayout;
    statistics->addWidget(pushButton(page, "Button2", QStringLiteral("Paare suchen"),
                                     QStringLiteral("Erzeugen der Grafik für die Paarbildung der Zahlen")));
    statistics->addWidget(pushButton(page, "Button3", QStringLiteral("Dreier suchen"),
                                     QStringLiteral("Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen")));
    statistics->addWidget(pushButton(page, "Button4", QStringLiteral("Vierer suchen"),
                                     QStringLiteral("Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen")));
    statistics->addWidget(pushButton(page, "Button5", QStringLiteral("Ausstehende"),
                                     QStringLiteral("Erzeugt die Grafik für die Ausstehenden Zahlen")));
    statistics->addWidget(pushButton(page, "Button8", QStringLiteral("Sternzahl ausstehende"),
                                     QStringLiteral("Welche Sternzahl ist am länsten überfällig")));
    statistics->addStretch(1);
    layout->addLayout(statistics);
    layout->addStretch(1);
    return page;
}

QWidget* buildInternetPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    auto addField = [&](const char* name, const QString& label, const QString& text, const QString& hint) {
        auto* edit = new QLineEdit(text, page);
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(hint);
        form->addRow(label, edit);
    };
    addField("ProxyHostEdit", QStringLiteral("Proxy-Server:"), QString(),
             QStringLiteral("Name oder Adresse des Proxy-Servers, leer ohne Proxy"));
    addField("ProxyPortEdit", QStringLiteral("Proxy-Port:"), QStringLiteral("80"), QStringLiteral("Port des Proxy-Servers"));
    addField(tombolix::kDrawServerSetting, QStringLiteral("Ziehungsserver:"), QLatin1String(tombolix::kDefaultDrawServer),
             QStringLiteral("Server, von dem die Ziehungsdaten und Quoten geladen werden"));
    layout->addLayout(form);

    layout->addWidget(new QLabel(QStringLiteral("Weitere Informationen im Internet:"), page));
    const char* const links[][2] = {
        {"Label52", "https://www.varnholt.example/"},
        {"Label53", "https://www.varnholt.example/tombolix/"},
        {"Label54", "https://www.ravaderizad.example/"},
    };
    for (const auto& link : links) {
        auto* label = new ClickLabel(QLatin1String(link[0]), QLatin1String(link[1]), page);
        label->setProperty("tag", 8);  // the language files leave web addresses alone
        QFont underlined = label->font();
        underlined.setUnderline(true);
        label->setFont(underlined);
        label->setStyleSheet(QStringLiteral("color: blue;"));
        layout->addWidget(label);
    }
    layout->addStretch(1);
    return page;
}
