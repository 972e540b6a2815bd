#include "ui/handover/click_script_controller.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <exception>

#include "core/base/file_access.h"
#include "ui/base/file_path.h"
#include "ui/base/message_text.h"
#include "ui/base/modal_seam.h"
#include "core/settings/settings_store.h"
#include "core/base/text_codec.h"
#include "core/handover/click_script.h"
#include "core/handover/click_script_files.h"
#include "core/handover/click_script_update.h"
#include "core/handover/form_filler.h"
#include "ui/handover/script_dialog.h"
#include "core/handover/script_settings.h"
#include "net/http_client.h"
#include "ui/slate/slate_controller.h"
#include "core/slate/tip_file.h"
#include "ui/widgets/date_picker.h"

namespace {

QString fromPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

ClickScriptController::ClickScriptController(const ClickScriptWidgets& widgets, const ClickScriptParts& parts,
                                             QWidget* window)
    : QObject(window), w_(widgets), parts_(parts), window_(window) {
    connect(w_.button, &QPushButton::clicked, this, &ClickScriptController::handOver);
    w_.menuItem->setEnabled(true);
    connect(w_.menuItem, &QAction::triggered, this, &ClickScriptController::handOver);
}

void ClickScriptController::showError(const QString& text) {
    parts_.seam.message(window_, window_->windowTitle(), text, MessageKind::Error);
}

void ClickScriptController::handOver() {
    const std::filesystem::path folder = toPath(parts_.folder);
    // The slate's rows, also while the list view is shown: the form filler fills at most twelve rows.
    const std::filesystem::path tipFile = tombolix::handoverTipFile(folder, w_.picker->day(), parts_.slate.eurozahlMax());
    try {
        // A path the script could not name stops the hand-over before anything is written.
        tombolix::checkScriptablePath(tipFile.string());
        tombolix::writeHandoverTipFile(folder, tipFile, tombolix::slateTipFileLines(parts_.slate.texts()));
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
        return;
    }
    const tombolix::HandoverFlags flags = tombolix::handoverFlagsOn(parts_.today());

    const tombolix::FormFillerSettings filler = tombolix::readFormFillerSettings(parts_.store);
    const std::filesystem::path program = tombolix::findFormFiller(
        {.storedFolder = filler.folder, .programFolder = parts_.folder.toStdString(),
         .searchPath = qEnvironmentVariable("PATH").toStdString()});
    if (program.empty() || !QFileInfo::exists(fromPath(program))) {
        if (parts_.seam.question(window_, messageText(tombolix::Msg::InstallFillerCaption),
                                 messageText(tombolix::Msg::InstallFillerQuestion)))
            parts_.seam.openExternal(QString::fromStdString(filler.installerAddress));
        return;
    }

    const std::vector<std::filesystem::path> templateFolders =
        tombolix::templateFolders(parts_.folder.toStdString(), parts_.shippedFolder.toStdString());
    QStringList folders;
    for (const std::filesystem::path& f : templateFolders) folders << fromPath(f);
    ScriptDialog dialog(window_, parts_.seam, folders);
    dialog.setParameters(
        tombolix::readScriptParameters(parts_.store, parts_.folder.toStdString(), parts_.shippedFolder.toStdString()));
    dialog.listTemplates();
    dialog.setBeforeAccept([this, &dialog] { offerNewerTemplate(dialog.templateBox()->currentText()); });
    if (parts_.seam.runDialog(dialog) != QDialog::Accepted) return;
    const tombolix::ScriptParameters parameters = dialog.parameters();
    tombolix::writeScriptParameters(parts_.store, parameters);
    const std::filesystem::path templateFile(parameters.templatePath);
    if (!QFileInfo(QString::fromStdString(parameters.templatePath)).isFile()) {
        // Nothing to fill: said, with where templates are kept, instead of a hand-over that silently never starts.
        showError(messageText(tombolix::Msg::ScriptTemplateMissing, QString::fromStdString(parameters.templatePath),
                              fromPath(tipFile), folders.join(QStringLiteral(", "))));
        return;
    }

    const std::filesystem::path script = tombolix::clickScriptFile(folder, parts_.today());
    try {
        const std::string bytes = tombolix::clickScriptBytes(tombolix::readRegularFile(templateFile),
                                                             tombolix::readTextLines(tipFile), flags, tipFile.string());
        tombolix::saveClickScript(folder, script, bytes);
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
        return;
    }

    const QString executable = fromPath(program);
    const QStringList arguments{QStringLiteral("START"),
                                fromPath(script),
                                QString::fromStdString(parameters.zahl1),
                                QString::fromStdString(parameters.text1),
                                QString::fromStdString(parameters.zahl2),
                                QString::fromStdString(parameters.text2)};
    bool tooLong = static_cast<std::size_t>(executable.size()) > tombolix::kMaxHandoverArgument;
    for (const QString& argument : arguments)
        tooLong = tooLong || static_cast<std::size_t>(argument.size()) > tombolix::kMaxHandoverArgument;
    if (tooLong) {
        showError(messageText(tombolix::Msg::HandoverArgumentTooLong, tombolix::kMaxHandoverArgument));
        return;
    }
    // The form filler reports its own problems; a start that fails leaves nothing to undo here.
    parts_.seam.startProgram(executable, arguments);
}

void ClickScriptController::offerNewerTemplate(const QString& templatePath) {
    const tombolix::FormFillerSettings settings = tombolix::readFormFillerSettings(parts_.store);
    const std::filesystem::path templateFile = toPath(templatePath);
    const std::optional<std::string> address =
        tombolix::templateUpdateAddress(settings.templateUpdateAddress, templateFile, parts_.plainHttpUpdates);
    // A template that does not exist is never fetched: the user chose another one or none.
    if (!address || !tombolix::templateWriteTime(templateFile)) return;
    // Through the Internet page's proxy; a port that is no number is a failure like any other here: silent.
    tombolix::net::Proxy proxy;
    if (w_.proxyHost && w_.proxyPort) {
        const tombolix::net::ProxyFromFields fields = tombolix::net::proxyFromFields(w_.proxyHost->text(), w_.proxyPort->text());
        if (fields.error) return;
        proxy = fields.proxy;
    }
    tombolix::net::HttpClient client;
    const tombolix::HttpAnswer answer = client.getAndWait(QUrl(QString::fromStdString(*address)), proxy);
    // No answer, an error status or nothing newer: the local template is used as it is, without a word.
    if (!answer.ok() || !tombolix::isNewerTemplate(answer.lastModified, templateFile)) return;
    if (!parts_.seam.question(window_, messageText(tombolix::Msg::TemplateCaption),
                              messageText(tombolix::Msg::TemplateQuestion)))
        return;
    try {
        tombolix::replaceTemplate(toPath(parts_.folder), templateFile, answer.body);
    } catch (const std::exception&) {
        // Kept silent as a failed download: the local template stays and is used.
    }
}
