/*
 * Builds the modal dialog in which the user picks a click-script template and fills the four
 * parameters the form filler is started with. The caller fills the fields with setParameters,
 * calls listTemplates to fill the template box from the given folders, then runs the dialog and
 * reads parameters() afterwards. OK first runs the callback given to setBeforeAccept, and every
 * way of closing passes through done, which writes "0" into empty number fields. The object names
 * given to the controls are what the language texts are matched by.
 */
#include "ui/handover/script_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "ui/dialogs/button_room.h"
#include "ui/language/language_loader.h"

namespace {

// The object name is the key the language texts use, so a renamed edit loses its translated
// caption and hint.
QLineEdit* parameterEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

ScriptDialog::ScriptDialog(QWidget* parent, ModalSeam& seam, const QStringList& templateFolders)
    : QDialog(parent), seam_(seam), templateFolders_(templateFolders) {
    setObjectName(QStringLiteral("TVKSForm"));
    setWindowTitle(QStringLiteral("Script für Zahlenübergabe auswählen!"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* templateLabel = new QLabel(QStringLiteral("Varnholts Click-Script-Datei"), this);
    templateLabel->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(templateLabel);
    auto* templateRow = new QHBoxLayout;
    template_ = new QComboBox(this);
    template_->setObjectName(QStringLiteral("LabeledEdit1"));
    // Editable with NoInsert: any typed path is kept as the current text, which parameters()
    // reads, without being added to the list.
    template_->setEditable(true);
    template_->setInsertPolicy(QComboBox::NoInsert);
    template_->setMinimumContentsLength(48);
    template_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    templateLabel->setBuddy(template_);
    templateRow->addWidget(template_, 1);
    auto* browse = new QPushButton(QStringLiteral("…"), this);
    browse->setObjectName(QStringLiteral("BitBtn1"));
    browse->setToolTip(QStringLiteral("Script-Datei suchen"));
    connect(browse, &QPushButton::clicked, this, &ScriptDialog::browse);
    templateRow->addWidget(browse);
    layout->addLayout(templateRow);

    auto* parameterLabel = new QLabel(QStringLiteral("Parameter "), this);
    parameterLabel->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(parameterLabel);
    auto* form = new QFormLayout;
    zahl1_ = parameterEdit(this, "LabeledEdit2");
    zahl2_ = parameterEdit(this, "LabeledEdit3");
    text1_ = parameterEdit(this, "LabeledEdit4");
    text2_ = parameterEdit(this, "LabeledEdit5");
    // The parameters' names as the click scripts spell them.
    const std::pair<QLineEdit*, QString> rows[] = {{zahl1_, QStringLiteral("ZAHL1")}, {zahl2_, QStringLiteral("ZAHL2")},
                                                   {text1_, QStringLiteral("TEXT1")}, {text2_, QStringLiteral("TEXT2")}};
    for (const auto& [edit, name] : rows) {
        auto* caption = new QLabel(name, this);
        // Each caption is named after its edit, e.g. "LabeledEdit2Label", so the language texts
        // can address it separately from the edit.
        caption->setObjectName(edit->objectName() + QStringLiteral("Label"));
        form->addRow(caption, edit);
    }
    layout->addLayout(form);

    // Cancel left of OK on every desktop, as in the program's other dialogs.
    auto* cancelBox = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    auto* okBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* cancel = cancelBox->button(QDialogButtonBox::Cancel);
    QPushButton* ok = okBox->button(QDialogButtonBox::Ok);
    cancel->setObjectName(QStringLiteral("BitBtn3"));
    ok->setObjectName(QStringLiteral("BitBtn2"));
    ok->setDefault(true);
    connect(cancelBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(okBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelBox);
    buttons->addWidget(okBox);
    layout->addLayout(buttons);
    giveRoomForText(cancel);
    giveRoomForText(ok);
    // This comes last, once every control is named; it does nothing while no language has been
    // chosen.
    LanguageLoader::translateCreated(*this);
}

void ScriptDialog::setParameters(const tombolix::ScriptParameters& p) {
    // Set as edit text, not chosen from the items: the stored path need not be among the listed
    // templates.
    template_->setEditText(QString::fromStdString(p.templatePath));
    zahl1_->setText(QString::fromStdString(p.zahl1));
    text1_->setText(QString::fromStdString(p.text1));
    zahl2_->setText(QString::fromStdString(p.zahl2));
    text2_->setText(QString::fromStdString(p.text2));
}

tombolix::ScriptParameters ScriptDialog::parameters() const {
    // The braces follow ScriptParameters' member order, the same order setParameters reads:
    // template path, zahl1, text1, zahl2, text2, not the order the form shows them in.
    return {template_->currentText().toStdString(), zahl1_->text().toStdString(), text1_->text().toStdString(),
            zahl2_->text().toStdString(), text2_->text().toStdString()};
}

void ScriptDialog::listTemplates() {
    // Read before the items are cleared and set again at the end, so a path from setParameters or
    // typed by the user survives the relisting.
    const QString text = template_->currentText();
    template_->clear();
    QStringList names;
    for (const QString& path : std::as_const(templateFolders_)) {
        const QDir folder(path);
        // Only files, sorted by name inside each folder; because earlier folders are listed first,
        // their names are the ones that win.
        for (const QString& name : folder.entryList({QStringLiteral("*.vks")}, QDir::Files, QDir::Name)) {
            if (names.contains(name)) continue;  // the user's own copy wins over the shipped one
            names << name;
            template_->addItem(folder.absoluteFilePath(name));
        }
    }
    // Example: an empty field with the items ".../a.vks" and ".../b.vks" takes ".../b.vks"; a
    // non-empty field, or an empty one with no items, keeps its text.
    template_->setEditText(text.isEmpty() && template_->count() > 0 ? template_->itemText(template_->count() - 1) : text);
}

void ScriptDialog::browse() {
    // Opens in the first template folder, or with no start folder when none were given.
    const QString file = seam_.openFileName(this, messageText(tombolix::Msg::ScriptOpenCaption),
                                            templateFolders_.isEmpty() ? QString() : templateFolders_.first(),
                                            messageText(tombolix::Msg::ScriptFilter));
    // An empty result means the user cancelled, so the field keeps its text.
    if (!file.isEmpty()) template_->setEditText(file);
}

void ScriptDialog::accept() {
    // Runs while the dialog is still open, so anything it asks appears above it; it cannot keep
    // the dialog from closing.
    if (beforeAccept_) beforeAccept_();
    QDialog::accept();
}

void ScriptDialog::done(int result) {
    // Only the ZAHL fields; the TEXT fields may stay empty. This runs on Cancel and Escape too, so
    // the fields change even when the caller then discards them.
    for (QLineEdit* number : {zahl1_, zahl2_})
        if (number->text().isEmpty()) number->setText(QStringLiteral("0"));
    QDialog::done(result);
}
