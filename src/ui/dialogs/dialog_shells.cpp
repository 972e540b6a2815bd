/*
 * Gives each start-up dialog its object name, its German title and modality through one shared
 * helper; the dialogs have no controls of their own yet.
 */
#include "dialogs/dialog_shells.h"

namespace {
void setUp(QDialog* dialog, const char* name, const QString& caption) {
    dialog->setObjectName(QLatin1String(name));
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
}
}  // namespace

TicketNumberDialog::TicketNumberDialog(QWidget* parent) : QDialog(parent) {
    setUp(this, "Form5", QStringLiteral("Losnummer"));
}
HandOverDialog::HandOverDialog(QWidget* parent) : QDialog(parent) {
    setUp(this, "AbgabeForm", QStringLiteral("Tipps abgeben"));
}
ClickScriptDialog::ClickScriptDialog(QWidget* parent) : QDialog(parent) {
    setUp(this, "VKSForm", QStringLiteral("Klickskript"));
}
