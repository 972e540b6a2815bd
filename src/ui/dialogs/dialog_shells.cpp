#include "dialogs/dialog_shells.h"

namespace {
void setUp(QDialog* dialog, const char* name, const QString& caption) {
    dialog->setObjectName(QLatin1String(name));
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
}
}  // namespace

TForm5::TForm5(QWidget* parent) : QDialog(parent) { setUp(this, "Form5", QStringLiteral("Losnummer")); }
TAbgabeForm::TAbgabeForm(QWidget* parent) : QDialog(parent) {
    setUp(this, "AbgabeForm", QStringLiteral("Tipps abgeben"));
}
TVKSForm::TVKSForm(QWidget* parent) : QDialog(parent) { setUp(this, "VKSForm", QStringLiteral("Klickskript")); }
