// The program's own messages on the real window follow the language menu: English from the shipped message
// file at start, German again after "Deutsch1"; texts made in the core as well as in the window.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <array>

#include "ui/dialogs/draw_entry_dialog.h"
#include "program_fixture.h"
#include "ui/widgets/date_picker.h"
#include "ui_test_registry.h"

class LanguageMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void messagesFollowTheChosenLanguage();
};

void LanguageMessagesTest::messagesFollowTheChosenLanguage() {
    ProgramFixture p;
    p.chooseEnglishBeforeStart();
    p.writeDraws({{5, 6, 2015, 1, 7, 12, 33, 40, 4, 9}});
    MainWindow& w = p.start();

    const struct {
        const char* language;  // the menu item chosen first; empty: the language of the start
        const char* refusal;   // the manual entry's answer to a main number given twice (made in the core)
        const char* question;  // "delete all tips" (made in the window)
    } cases[] = {
        {"", "Each main number may occur only once in a draw.", "Delete all the tips?"},
        {"Deutsch1", "Jede Hauptzahl darf in einer Ziehung nur einmal vorkommen.", "Alle Tipps löschen?"},
        {"Englich1", "Each main number may occur only once in a draw.", "Delete all the tips?"},
    };
    for (const auto& c : cases) {
        if (*c.language) w.findChild<QAction*>(QString::fromLatin1(c.language))->trigger();
        p.seam.shown.clear();
        p.seam.dialogHandlers.enqueue([](QDialog& dialog) {
            auto& entry = dynamic_cast<DrawEntryDialog&>(dialog);
            entry.datePicker()->setDate(QDate(2015, 6, 12));
            for (int i = 0; i < 7; ++i) entry.spin(i)->setValue(std::array{7, 7, 12, 33, 40, 1, 2}[std::size_t(i)]);
            entry.accept();
            if (entry.result() != QDialog::Accepted) entry.reject();
            return entry.result();
        });
        p.find<QPushButton>(QStringLiteral("BitBtn8"))->click();
        QCOMPARE(p.seam.texts("message"), QStringList{QString::fromUtf8(c.refusal)});

        p.seam.questionAnswers.enqueue(false);
        QTest::mouseClick(p.find<QToolButton>(QStringLiteral("SpeedButton11")), Qt::LeftButton);
        QCOMPARE(p.seam.shown.last().text, QString::fromUtf8(c.question));
    }
    QCOMPARE(p.storedDraws().size(), std::size_t(1));
}

TOMBOLIX_UI_TEST(LanguageMessagesTest)
#include "language_messages_test.moc"
