#pragma once
// Buttons of the pages: the control name (also its stored and translated name), caption and hint.
#include <QString>

class QPushButton;
class QToolButton;
class QWidget;

QToolButton* makeToolButton(QWidget* page, const char* name, const QString& text, const QString& hint = {});
QPushButton* makePushButton(QWidget* page, const char* name, const QString& text, const QString& hint = {});
