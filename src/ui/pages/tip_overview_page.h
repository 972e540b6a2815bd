#pragma once
class QWidget;

// The "Tipp-Übersicht" page: the slate of twelve rows, the row count and the side banners.
QWidget* buildTipOverviewPage(QWidget* parent);
