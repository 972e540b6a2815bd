// The program's dialogs as the user meets them: room for every caption in each mode, Qt's own captions
// in the loaded language, number lists proposed in the start folder, and the manual entry's focus order.
// Saves a picture of each dialog under pictures/ for review, beside the page pictures.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "ui/base/qt_translations.h"
#include "ui/handover/script_dialog.h"
#include "ui/dialogs/draw_entry_dialog.h"
#include "ui/dialogs/number_choice_dialog.h"
#include "program_fixture.h"
#include "ui/widgets/date_picker.h"
#include "text_contrast_check.h"
#include "ui_test_registry.h"

namespace {

// Also records the path each file dialog would open with.
class ProposalSeam : public ScriptedSeam {
public:
    QStringList proposed;

    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override {
        proposed << folder;
        return ScriptedSeam::openFileName(parent, caption, folder, filter);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override {
        proposed << folder;
        return ScriptedSeam::saveFileName(parent, caption, folder, filter);
    }
};

// The caption as drawn: "&Zufall" shows as "Zufall".
QString drawnCaption(QString caption) { return caption.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// Focus and key presses need the dialog shown and active, as the modal run would have it. The offscreen
// platform activates no window by itself, so the application is told.
bool showActive(QDialog& dialog) {
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return false;
    QApplication::setActiveWindow(&dialog);
    return QApplication::activeWindow() == &dialog;
}

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyControlHasRoomForItsCaption_data();
    void everyControlHasRoomForItsCaption();
    void standardButtonsFollowTheLoadedLanguage();
    void numberListsAreProposedInTheStartFolder_data();
    void numberListsAreProposedInTheStartFolder();
    void entryTabsThroughTheNumbersThenTheDateThenTheButtons();
    void entryAbortStandsLeftOfOkAndEnterMeansOk();

private:
    // Checks the shown dialog at its own size and saves its picture.
    void examine(QDialog& dialog, const QString& picture);
    // Opens the manual entry as the database page's button does; the handler works it.
    void openEntry(const std::function<int(DrawEntryDialog&)>& handler);
    // Opens the number choice in row-edit mode as a row's edit button does.
    void openRowEdit(const std::function<int(NumberChoiceDialog&)>& handler);

    std::unique_ptr<ProgramFixture> p;
    QPalette light_;
};

// The program loads Qt's German texts at start (main.cpp); so do these tests.
void DialogsTest::initTestCase() {
    installQtTranslations(*qApp, QStringLiteral("de"));
    light_ = QApplication::palette();
}

void DialogsTest::init() {
    p = std::make_unique<ProgramFixture>();
    p->writeDraws({});  // the manual entry needs a draw file, even an empty one
    // Rows named "en-…" start in English, from the shipped language files; rows named "dark-…" on a dark desktop.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    if (tag.startsWith(QLatin1String("en-"))) p->chooseEnglishBeforeStart();
    if (tag.startsWith(QLatin1String("dark-"))) QApplication::setPalette(darkPalette());
    p->start();
}

void DialogsTest::cleanup() {
    p.reset();
    installQtTranslations(*qApp, QStringLiteral("de"));
    QApplication::setPalette(light_);
}

void DialogsTest::openEntry(const std::function<int(DrawEntryDialog&)>& handler) {
    p->seam.dialogHandlers.enqueue([handler](QDialog& d) { return handler(dynamic_cast<DrawEntryDialog&>(d)); });
    QTest::mouseClick(p->find<QPushButton>(QStringLiteral("BitBtn8")), Qt::LeftButton);
}

void DialogsTest::openRowEdit(const std::function<int(NumberChoiceDialog&)>& handler) {
    p->seam.dialogHandlers.enqueue([handler](QDialog& d) { return handler(dynamic_cast<NumberChoiceDialog&>(d)); });
    QTest::mouseClick(p->find<QToolButton>(QStringLiteral("Tipp5Edit")), Qt::LeftButton);
}

void DialogsTest::examine(QDialog& dialog, const QString& picture) {
    QVERIFY(showActive(dialog));
    const QRect inside = dialog.rect();
    QList<QRect> buttons;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog)) continue;
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button && !qobject_cast<QAbstractSpinBox*>(w)) continue;
        const QRect at(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        const QString which = QStringLiteral("%1 \"%2\" %3x%4 in %5x%6")
                                  .arg(w->objectName(), button ? button->text() : QString())
                                  .arg(w->width())
                                  .arg(w->height())
                                  .arg(dialog.width())
                                  .arg(dialog.height());
        // The dialog has a fixed size: a control given less than it asks for is cut off.
        QVERIFY2(w->width() >= w->sizeHint().width() && w->height() >= w->sizeHint().height(), qPrintable(which));
        QVERIFY2(inside.contains(at), qPrintable(which));
        if (!qobject_cast<QPushButton*>(w)) continue;
        // A push button's caption keeps clear of its frame by an average character at least on each side.
        const QFontMetrics metrics = button->fontMetrics();
        QVERIFY2(
            button->width() - metrics.horizontalAdvance(drawnCaption(button->text())) >= 2 * metrics.averageCharWidth(),
            qPrintable(which));
        for (const QRect& other : std::as_const(buttons)) QVERIFY2(!other.intersects(at), qPrintable(which));
        buttons << at;
    }
    const QString out = QDir::currentPath() + QStringLiteral("/pictures");
    QDir().mkpath(out);
    const QImage shot = dialog.grab().toImage();
    QVERIFY(shot.save(QStringLiteral("%1/dialog-%2.png").arg(out, picture)));
    // Measured in the picture: every text readable on what is behind it, in the light and the dark palette.
    const QStringList unreadable = poorlyReadableTexts(dialog, shot);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
}

// Each dialog in each of its modes, opened the way the program opens it where a control does.
void DialogsTest::everyControlHasRoomForItsCaption_data() {
    QTest::addColumn<QString>("picture");
    for (const char* name : {"form3-eingabe", "form6-zeile", "form6-zufall-laeuft", "form6-berechnung",
                             "form6-berechnung-nach-zeile", "tform5-warenkorb", "tvksform"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
        for (const char* variant : {"en-", "dark-"}) {
            const QString row = QLatin1String(variant) + QString::fromLatin1(name);
            QTest::newRow(qPrintable(row)) << row;
        }
    }
}

void DialogsTest::everyControlHasRoomForItsCaption() {
    QFETCH(QString, picture);
    const bool english = picture.startsWith(QLatin1String("en-"));
    QString mode = picture;
    for (const QLatin1String variant : {QLatin1String("en-"), QLatin1String("dark-")})
        if (mode.startsWith(variant)) mode = mode.mid(variant.size());
    MainWindow& w = p->window();
    int opened = 0;
    if (mode == QStringLiteral("form3-eingabe")) {
        openEntry([&](DrawEntryDialog& dialog) {
            ++opened;
            examine(dialog, picture);
            dialog.reject();
            return dialog.result();
        });
    } else if (mode == QStringLiteral("form6-zeile")) {
        openRowEdit([&](NumberChoiceDialog& dialog) {
            ++opened;
            examine(dialog, picture);
            dialog.reject();
            return dialog.result();
        });
    } else if (mode == QStringLiteral("form6-zufall-laeuft")) {
        // The running caption with the highest index is the widest the button shows.
        QString caption;
        openRowEdit([&](NumberChoiceDialog& dialog) {
            ++opened;
            for (int press = 1; press <= 5; ++press) dialog.pickAtRandom();
            dialog.redrawPicks();
            caption = dialog.zufallButton()->text();
            examine(dialog, picture);
            dialog.reject();  // stops the pick
            return dialog.result();
        });
        QCOMPARE(caption, english ? QStringLiteral("5 Stop") : QStringLiteral("5 Stopp"));
        QVERIFY(!w.numberChoice().isPicking());
    } else if (mode == QStringLiteral("form6-berechnung")) {
        ++opened;
        w.numberChoice().setCalculationMode();  // as the calculation asks for the numbers
        examine(w.numberChoice(), picture);
        w.numberChoice().reject();
    } else if (mode == QStringLiteral("form6-berechnung-nach-zeile")) {
        // A row edit leaves the dialog in calculation mode, at that mode's size again.
        NumberChoiceDialog& dialog = w.numberChoice();
        const QSize calculationSize = dialog.size();
        QSize rowEditSize;
        openRowEdit([&](NumberChoiceDialog& d) {
            rowEditSize = d.size();
            return int(QDialog::Rejected);
        });
        QVERIFY(rowEditSize.width() > calculationSize.width());  // OK and Zufall beside the others
        ++opened;
        QCOMPARE(dialog.size(), calculationSize);
        examine(dialog, picture);
        dialog.reject();
    } else if (mode == QStringLiteral("tform5-warenkorb")) {
        p->seam.dialogHandlers << [&](QDialog& dialog) {
            ++opened;
            examine(dialog, picture);
            return int(QDialog::Rejected);  // the close box: the cart still goes, with no number taken
        };
        p->find<QPushButton>(QStringLiteral("Warenkorb"))->click();
    } else {
        // The script dialog as the hand-over shows it, with the templates of the program folder listed.
        ScriptDialog dialog(&w, p->seam, {w.programFolder() + QStringLiteral("Script")});
        dialog.listTemplates();
        ++opened;
        examine(dialog, picture);
    }
    QCOMPARE(opened, 1);
}

void DialogsTest::standardButtonsFollowTheLoadedLanguage() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's German texts (qtbase_de.qm, package qt6-translations-l10n) are not installed");

    // What a standard button box shows, and the manual entry's two buttons, left to right.
    auto captions = [] {
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                             QDialogButtonBox::No | QDialogButtonBox::Abort);
        QStringList texts;
        for (auto b : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Yes, QDialogButtonBox::No,
                       QDialogButtonBox::Abort})
            texts << drawnCaption(box.button(b)->text());
        return texts;
    };
    auto entryCaptions = [this] {
        QStringList texts;
        openEntry([&](DrawEntryDialog& dialog) {
            texts << dialog.abortButton()->text() << dialog.okButton()->text();
            return int(QDialog::Rejected);
        });
        return texts;
    };
    const QStringList german = {"OK", "Abbrechen", "Ja", "Nein", "Abbrechen"};
    const QStringList english = {"OK", "Cancel", "Yes", "No", "Abort"};

    // Loaded by initTestCase, as at the program's start.
    QCOMPARE(captions(), german);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    QCOMPARE(entryCaptions(), (QStringList{"Abbrechen", "OK"}));

    // Each call replaces the translation before: German twice, then a language Qt has no texts for,
    // leaves Qt's own English, not a German translation left over underneath.
    QVERIFY(installQtTranslations(*qApp, QStringLiteral("de")));
    QVERIFY(!installQtTranslations(*qApp, QStringLiteral("xx")));
    QCOMPARE(captions(), english);
    QCOMPARE(entryCaptions(), (QStringList{"Abort", "OK"}));

    QVERIFY(installQtTranslations(*qApp, QStringLiteral("de")));
    QCOMPARE(captions(), german);
    if (QFileInfo::exists(folder + QStringLiteral("/qtbase_fr.qm"))) {
        QVERIFY(installQtTranslations(*qApp, QStringLiteral("fr")));
        QCOMPARE(captions().at(1), QStringLiteral("Annuler"));
    }
}

void DialogsTest::numberListsAreProposedInTheStartFolder_data() {
    QTest::addColumn<QString>("folder");
    const QString temp = QDir::tempPath();
    QTest::newRow("folder ending in a separator") << temp + QStringLiteral("/Tombolix Listen/");
    QTest::newRow("folder without a separator") << temp + QStringLiteral("/Tombolix Listen");
    QTest::newRow("no start folder: the working folder") << QString();
}

void DialogsTest::numberListsAreProposedInTheStartFolder() {
    QFETCH(QString, folder);
    ProposalSeam seam;
    const tombolix::MessageTable messages;
    NumberChoiceDialog dialog(nullptr, seam, messages);
    dialog.setStartFolder(folder);
    dialog.saveButton()->click();
    dialog.loadButton()->click();
    QCOMPARE(seam.count("save") + seam.count("open"), 2);  // both cancelled, nothing written

    const QString name = QString::fromStdString(tombolix::formatFileDate(tombolix::today())) + QStringLiteral(".vlw");
    QCOMPARE(seam.proposed.size(), 2);
    for (const QString& proposed : std::as_const(seam.proposed)) {
        if (folder.isEmpty()) {
            QCOMPARE(proposed, name);
        } else {
            QCOMPARE(QFileInfo(proposed).fileName(), name);
            QCOMPARE(QFileInfo(proposed).absolutePath(), QDir(folder).absolutePath());
        }
    }
}

void DialogsTest::entryTabsThroughTheNumbersThenTheDateThenTheButtons() {
    QString atOpening;
    QStringList forwards;
    QString backFromTheFirst;
    openEntry([&](DrawEntryDialog& dialog) {
        QList<QPair<QWidget*, QString>> controls;
        for (int i = 0; i < 7; ++i) controls.append({dialog.spin(i), dialog.spin(i)->objectName()});
        controls.append({dialog.datePicker(), dialog.datePicker()->objectName()});
        controls.append({dialog.abortButton(), QStringLiteral("Abbrechen")});
        controls.append({dialog.okButton(), QStringLiteral("OK")});
        // The control holding the focus (a spin box's focus sits in its line edit).
        auto focused = [&] {
            QWidget* f = QApplication::focusWidget();
            for (const auto& [control, name] : controls)
                if (f && (f == control || control->isAncestorOf(f))) return name;
            return f ? QStringLiteral("other: %1 %2 in %3")
                           .arg(f->metaObject()->className(), f->objectName(), f->window()->objectName())
                     : QStringLiteral("none");
        };
        if (!showActive(dialog)) return int(QDialog::Rejected);
        atOpening = focused();
        // Tab steps through the date's day, month and year before it leaves the date: each control once.
        for (int press = 0; press < 20 && (forwards.isEmpty() || forwards.last() != QStringLiteral("SpinEdit1"));
             ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (forwards.isEmpty() || forwards.last() != focused()) forwards << focused();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backFromTheFirst = focused();
        dialog.reject();
        return dialog.result();
    });
    QCOMPARE(atOpening, QStringLiteral("SpinEdit1"));
    QCOMPARE(forwards, (QStringList{"SpinEdit2", "SpinEdit3", "SpinEdit4", "SpinEdit5", "SpinEdit6", "SpinEdit7",
                                    "DateTimePicker1", "Abbrechen", "OK", "SpinEdit1"}));
    QCOMPARE(backFromTheFirst, QStringLiteral("OK"));
}

void DialogsTest::entryAbortStandsLeftOfOkAndEnterMeansOk() {
    QPoint abortAt, okAt;
    int result = -1;
    openEntry([&](DrawEntryDialog& dialog) {
        if (!showActive(dialog)) return int(QDialog::Rejected);
        abortAt = dialog.abortButton()->mapTo(&dialog, QPoint(0, 0));
        okAt = dialog.okButton()->mapTo(&dialog, QPoint(0, 0));
        // Enter in the first number, where the dialog opens, takes the offered draw.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        result = dialog.result();
        if (dialog.isVisible()) dialog.reject();
        return dialog.result();
    });
    QCOMPARE(abortAt.y(), okAt.y());
    QVERIFY2(abortAt.x() < okAt.x(),
             qPrintable(QStringLiteral("Abbrechen at %1, OK at %2").arg(abortAt.x()).arg(okAt.x())));
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(p->storedDraws().size(), std::size_t(1));  // the offered 23.03.2012, 1 2 3 4 5, Euro 1 2
}

TOMBOLIX_UI_TEST(DialogsTest)
#include "dialogs_test.moc"
