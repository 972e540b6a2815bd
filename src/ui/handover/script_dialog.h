#pragma once
// The script dialog of the hand-over to the form filler ("TVKSForm"): the click-script template and the
// four parameters the form filler is started with.
#include <QDialog>
#include <functional>

#include "core/handover/script_settings.h"

class ModalSeam;
class QComboBox;
class QLineEdit;
class QPushButton;

class ScriptDialog : public QDialog {
    Q_OBJECT
public:
    // The template folders: the program folder's "Script" first, then the shipped one (may be left out).
    ScriptDialog(QWidget* parent, ModalSeam& seam, const QStringList& templateFolders);

    void setParameters(const tombolix::ScriptParameters& parameters);
    tombolix::ScriptParameters parameters() const;

    // Lists the templates of the template folders, a shipped one only where the user has none of its name;
    // an empty template field takes the last one.
    // Called before the dialog is shown.
    void listTemplates();
    // Runs when OK is pressed, before the dialog closes.
    void setBeforeAccept(std::function<void()> beforeAccept) { beforeAccept_ = std::move(beforeAccept); }

    QComboBox* templateBox() const { return template_; }  // LabeledEdit1
    QLineEdit* zahl1() const { return zahl1_; }            // LabeledEdit2
    QLineEdit* zahl2() const { return zahl2_; }            // LabeledEdit3
    QLineEdit* text1() const { return text1_; }            // LabeledEdit4
    QLineEdit* text2() const { return text2_; }            // LabeledEdit5

    void accept() override;
    // Whichever way it closes, an empty number parameter becomes "0": the form filler expects a number.
    void done(int result) override;

private:
    void browse();

    ModalSeam& seam_;
    QStringList templateFolders_;
    std::function<void()> beforeAccept_;
    QComboBox* template_;
    QLineEdit* zahl1_;
    QLineEdit* zahl2_;
    QLineEdit* text1_;
    QLineEdit* text2_;
};
