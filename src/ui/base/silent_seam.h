#pragma once
// A seam for programs that drive the windows without a user (tools, benchmarks): it shows nothing, answers
// every question No, cancels every dialog and opens the file named in nextOpen.
#include <QDialog>
#include <QString>
#include <QStringList>

#include "ui/base/modal_seam.h"

class SilentSeam : public ModalSeam {
public:
    void message(QWidget*, const QString&, const QString&, MessageKind) override {}
    bool question(QWidget*, const QString&, const QString&) override { return false; }
    int choose(QWidget*, const QString&, const QString&, const QStringList&) override { return -1; }
    QString inputBox(QWidget*, const QString&, const QString&, const QString& proposed) override { return proposed; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return nextOpen; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    int runDialog(QDialog&) override { return QDialog::Rejected; }
    bool openExternal(const QString&) override { return false; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
    void playSound(const QString&) override {}
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }

    QString nextOpen;  // the file the open dialog "chooses"
};
