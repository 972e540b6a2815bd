// The winnings dialog as the user meets it: the counts and sums it opens with, the rows exchanged on the
// day the classes changed, typing into its fields, the average quotes, the quote download through a fake
// server, and its size following the main window's. Saves pictures at the default size and a small one.
#include "ui/eval/winnings_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <optional>

#include "../support/test_paths.h"
#include "scripted_seam.h"
#include "ui/app/main_window.h"
#include "ui/base/message_text.h"
#include "ui/language/language_loader.h"
#include "ui_test_registry.h"

using tombolix::DayNumber;
using tombolix::HttpAnswer;
using tombolix::Klassenzaehler;

namespace {

// Default draw day for open(). On this day and later, the rows Label7 and Label8 hold "3 + S" and
// then "2 + S + S". On the day before, the two rows are swapped, as the data rows of
// rowsOfClassesNineAndEightFollowTheDrawDate check.
const DayNumber kChangeDay = tombolix::dayNumber(2014, 10, 10);

// Turns pairs of (main hits, Euro hits) into class counts. Euro hits map to two flags: 0 gives
// none, 1 gives euro1, and 2 or more gives both. For example, {2, 1} adds one result with mainHits
// 2 and only euro1 set.
Klassenzaehler countsOf(std::initializer_list<std::pair<int, int>> results) {
    Klassenzaehler counts;
    for (const auto& [mainHits, euroHits] : results) {
        tombolix::Trefferbild t;
        t.mainHits = mainHits;
        t.euro1 = euroHits > 0;
        t.euro2 = euroHits > 1;
        counts.add(t);
    }
    return counts;
}

// A quote server whose answer the test gives; it answers at once unless told to wait.
struct FakeServer {
    // The answer handed to every request; more than one request gets the same one.
    std::optional<HttpAnswer> answer;  // none: the request cannot start
    bool wait = false;
    QStringList requests;
    // Holds the completion callback while `wait` is set, so the test decides when the answer
    // arrives, and may deliver it after the dialog is gone.
    std::function<void(const HttpAnswer&)> pending;

    // The returned callable captures this, so the server must stay at the same address while a
    // dialog can call it. The tests reassign `server = FakeServer{}` instead of replacing the
    // member, which keeps that address. Each request path is recorded, even one that cannot start.
    WinningsDialog::StartDownload start() {
        return [this](const std::string& pathAndQuery, std::function<void(const HttpAnswer&)> done) {
            requests << QString::fromStdString(pathAndQuery);
            if (!answer) return false;
            if (wait) pending = std::move(done);
            else done(*answer);
            return true;
        };
    }
};

// A successful 200 answer carrying `body`.
HttpAnswer ok(const std::string& body) { return {true, 200, "OK", "HTTP/1.1 200 OK", body}; }

// Quotes of classes 1 to 12.
const std::string kAnswer =
    "Quoten,10.10.2014;12.345.678,00;unbesetzt;1.000.000,00;50.000,00;4.000,00;200,00;100,00;50,00;20,00;15,00;"
    "15,00;10,00;1.234,50 EUR;";

// Selecting everything first makes the typed text replace the old one. keyClicks sends one key at
// a time, so the dialog sees each prefix as its own edit, which the "abc" case counts on.
void type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Reads the twelve rows, top to bottom, through a getter member pointer. A second overload takes
// the QLineEdit getters, because the two kinds of getter return different types.
QStringList column(const WinningsDialog& d, QLabel* (WinningsDialog::*label)(int) const) {
    QStringList texts;
    for (int r = 0; r < 12; ++r) texts << (d.*label)(r)->text();
    return texts;
}
QStringList column(const WinningsDialog& d, QLineEdit* (WinningsDialog::*field)(int) const) {
    QStringList texts;
    for (int r = 0; r < 12; ++r) texts << (d.*field)(r)->text();
    return texts;
}

}  // namespace

// Every test builds its own dialog with open(), without a parent. The seam records the messages
// shown, and the fake server supplies the quote download, so no network is used.
class WinningsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheCountsTheAverageQuotesAndTheirSums();
    void rowsOfClassesNineAndEightFollowTheDrawDate_data();
    void rowsOfClassesNineAndEightFollowTheDrawDate();
    void typingRecomputesAndANonNumberStopsAtItsRow();
    void quoteDownload_data();
    void quoteDownload();
    void theButtonWaitsForTheAnswer();
    void sizeAndFontFollowTheMainWindow();
    void pictures_data();
    void pictures();

private:
    ScriptedSeam seam;
    FakeServer server;
    // The defaults are the change day, the main window's design height and no chance note. The
    // unique_ptr destroys the dialog at the end of each test.
    std::unique_ptr<WinningsDialog> open(const Klassenzaehler& counts, DayNumber date = kChangeDay,
                                         int mainHeight = MainWindow::kDesignHeight, const QString& chance = {}) {
        // Clears what earlier dialogs left in the seam, so the captions and messages checked
        // afterwards come from this dialog.
        seam.shown.clear();
        return std::make_unique<WinningsDialog>(nullptr, counts, date, mainHeight, seam, server.start(), chance);
    }
};

void WinningsDialogTest::opensWithTheCountsTheAverageQuotesAndTheirSums() {
    // {2,1} lands in row 0 ("2 + S"), {3,0} in row 2, and {0,0} in no row. With the average quotes
    // 8 and 15 the sums are 8,00 and 15,00, so the total is 23,00.
    const auto d = open(countsOf({{2, 1}, {3, 0}, {0, 0}}));
    QCOMPARE(d->objectName(), QStringLiteral("TForm9"));
    QCOMPARE(d->windowTitle(), QStringLiteral("Auswertung und Gewinnberechnung"));
    QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Edit1")), d->countField(0));
    QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Edit24")), d->quoteField(11));
    QCOMPARE(d->findChild<QLabel*>(QStringLiteral("Label28")), d->sumLabel(11));
    QCOMPARE(column(*d, &WinningsDialog::countField),
             QStringList({"1", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    QCOMPARE(column(*d, &WinningsDialog::quoteField),
             QStringList({"8", "10", "15", "15", "20", "50", "100", "200", "5000", "50000", "250000", "10000000"}));
    QCOMPARE(column(*d, &WinningsDialog::sumLabel), QStringList({"8,00", "0,00", "15,00", "0,00", "0,00", "0,00",
                                                                "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    QCOMPARE(d->totalLabel()->text(), QStringLiteral("23,00"));
    // Only rows with a nonzero count take a quote.
    for (int r = 0; r < 12; ++r) QCOMPARE(d->quoteField(r)->isEnabled(), r == 0 || r == 2);
    QCOMPARE(d->quoteField(0)->toolTip(), QStringLiteral("1:35"));
    QCOMPARE(d->quoteField(11)->toolTip(), QStringLiteral("1 : 59.325.280"));
    QCOMPARE(d->quoteField(0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(d->sumLabel(0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(d->averageButton()->toolTip(), QStringLiteral("durchschnittlische Quote eintragen"));
    QCOMPARE(seam.count(QStringLiteral("message")), 0);
}

void WinningsDialogTest::rowsOfClassesNineAndEightFollowTheDrawDate_data() {
    QTest::addColumn<DayNumber>("date");
    QTest::addColumn<QStringList>("labels");  // Label7, Label8
    QTest::addColumn<QStringList>("counts");  // Edit4, Edit5
    // With one "2 + S + S" result and two "3 + S" results, Edit4 and Edit5 read 1 and 2 on the day
    // before and 2 and 1 on the change day. Each row's count follows the class that row stands for
    // on that day.
    QTest::newRow("09.10.2014") << tombolix::dayNumber(2014, 10, 9) << QStringList{"2 + S + S", "3 + S"}
                                << QStringList{"1", "2"};
    QTest::newRow("10.10.2014") << kChangeDay << QStringList{"3 + S", "2 + S + S"} << QStringList{"2", "1"};
}

void WinningsDialogTest::rowsOfClassesNineAndEightFollowTheDrawDate() {
    QFETCH(DayNumber, date);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, counts);
    const auto d = open(countsOf({{2, 2}, {3, 1}, {3, 1}}), date);
    QCOMPARE(d->findChild<QLabel*>(QStringLiteral("Label7"))->text(), labels[0]);
    QCOMPARE(d->findChild<QLabel*>(QStringLiteral("Label8"))->text(), labels[1]);
    QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Edit4"))->text(), counts[0]);
    QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Edit5"))->text(), counts[1]);
    // Rows 0 and 11 keep their classes on both days.
    QCOMPARE(d->classLabel(0)->text(), QStringLiteral("2 + S"));
    QCOMPARE(d->classLabel(11)->text(), QStringLiteral("5 + S + S"));
}

void WinningsDialogTest::typingRecomputesAndANonNumberStopsAtItsRow() {
    const auto d = open(countsOf({{2, 1}, {3, 0}}));
    // 3 × 8 = 24,00, and the total becomes 24 + 15 = 39,00.
    type(d->countField(0), QStringLiteral("3"));
    QCOMPARE(d->sumLabel(0)->text(), QStringLiteral("24,00"));
    QCOMPARE(d->totalLabel()->text(), QStringLiteral("39,00"));

    // One result in class 1 at the average quote: more digits than the row shows in fixed form.
    QVERIFY(!d->quoteField(11)->isEnabled());
    type(d->countField(11), QStringLiteral("1"));
    // Typing a count of 1 enables that row's quote. Its sum of 10,000,000 is shown in exponent
    // form, and the total becomes 10,000,000 + 39 = 10000039,00.
    QVERIFY(d->quoteField(11)->isEnabled());
    QCOMPARE(d->sumLabel(11)->text(), QStringLiteral("1,000000E+007"));
    QCOMPARE(d->totalLabel()->text(), QStringLiteral("10000039,00"));
    QCOMPARE(seam.count(QStringLiteral("message")), 0);

    QSignalSpy finished(d.get(), &QDialog::finished);
    type(d->quoteField(0), QStringLiteral("7,5"));
    // 3 × 7,5 = 22,50.
    QTest::keyClick(d->quoteField(0), Qt::Key_Return);  // takes the quote; the dialog stays
    QCOMPARE(d->sumLabel(0)->text(), QStringLiteral("22,50"));
    QCOMPARE(finished.count(), 0);

    // Each key press recomputes: "a", "ab", "abc" each stop at row 3.
    type(d->quoteField(2), QStringLiteral("abc"));
    // Three messages, one for each prefix typed. Row 2 keeps its earlier sum of 15,00.
    QCOMPARE(seam.texts(QStringLiteral("message")).last(), QStringLiteral("'abc' ist kein gültiger Gleitkommawert."));
    QCOMPARE(seam.count(QStringLiteral("message")), 3);
    QCOMPARE(seam.shown.last().caption, QStringLiteral("Auswertung und Gewinnberechnung"));
    QCOMPARE(d->sumLabel(2)->text(), QStringLiteral("15,00"));
    // The recompute still stops at row 2, so row 11 is not reached. The total is made from the
    // sums as they stand: 22,50 + 15,00 + 10,000,000 = 10000037,50.
    type(d->countField(11), QStringLiteral("2"));  // a row below the stop keeps its sum
    QCOMPARE(d->sumLabel(11)->text(), QStringLiteral("1,000000E+007"));
    QCOMPARE(d->totalLabel()->text(), QStringLiteral("10000037,50"));

    // A count below the stop is not reached yet.
    type(d->countField(5), QStringLiteral("x"));
    // The 'x' in row 5 raises no message of its own, because the recompute stops at row 2 before
    // reaching it. Row 5's quote also stays disabled.
    QCOMPARE(seam.texts(QStringLiteral("message")).last(), QStringLiteral("'abc' ist kein gültiger Gleitkommawert."));
    QVERIFY(!d->quoteField(5)->isEnabled());

    // The average quotes put every quote back; now the count stops the recompute.
    QTest::mouseClick(d->averageButton(), Qt::LeftButton);
    // With the quotes restored, row 2 no longer stops the recompute. Row 0 goes back to 3 × 8 =
    // 24,00, and the next stop is the count 'x' in row 5.
    QCOMPARE(d->quoteField(2)->text(), QStringLiteral("15"));
    QCOMPARE(d->quoteField(0)->text(), QStringLiteral("8"));
    QCOMPARE(d->sumLabel(0)->text(), QStringLiteral("24,00"));
    QCOMPARE(seam.texts(QStringLiteral("message")).last(), QStringLiteral("'x' ist keine gültige ganze Zahl."));
    // With the stop gone, row 11 is reached: 2 × 10,000,000 + 24 + 15 = 20000039,00.
    type(d->countField(5), QStringLiteral("0"));
    QCOMPARE(d->totalLabel()->text(), QStringLiteral("20000039,00"));
}

void WinningsDialogTest::quoteDownload_data() {
    QTest::addColumn<std::optional<HttpAnswer>>("answer");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("panels");
    QTest::addColumn<QString>("quote12");  // Edit9
    QTest::addColumn<QString>("quote1");   // Edit24
    QTest::addColumn<QStringList>("messages");

    const QString unchanged = QStringLiteral("Auswertung und Gewinnberechnung");
    // In the answer, the first field after the date is the stake, shown in the caption. Class 1's
    // "unbesetzt" gives 0,00 in Edit24, and class 12's "1.234,50 EUR" gives 1234,50 in Edit9.
    QTest::newRow("read") << std::optional(ok(kAnswer)) << QStringLiteral("Spieleinsatz: 12345678 EUR")
                          << QStringList{"Angabe ohne Gewähr", "Quote für den 10.10.14 geladen"}
                          << QStringLiteral("1234,50") << QStringLiteral("0,00") << QStringList{};
    QStringList dashes;
    // Exactly one message, raised when the recompute meets the dash in row 0.
    for (int i = 0; i < 1; ++i) dashes << QStringLiteral("'-' ist kein gültiger Gleitkommawert.");
    // Dropping the final semicolon leaves class 12's field unclosed, which makes Edit9 show "-".
    // Swapping out the stake makes the caption say it is not available yet. The 13 is the length
    // of the replaced figure.
    std::string unclosed = kAnswer.substr(0, kAnswer.size() - 1);
    unclosed.replace(unclosed.find("12.345.678,00"), 13, "offen");
    QTest::newRow("last quote not closed") << std::optional(ok(unclosed))
                                           << QStringLiteral("Spieleinsatz: noch nicht verfügbar!")
                                           << QStringList{"Angabe ohne Gewähr", "Quote für den 10.10.14 geladen"}
                                           << QStringLiteral("-") << QStringLiteral("0,00") << dashes;
    // A body without a semicolon leaves every quote and the caption unchanged. The panel reports
    // the bytes received.
    QTest::newRow("no semicolon") << std::optional(ok("leer")) << unchanged
                                  << QStringList{"4 Bytes empfangen", "konnte Quote nicht laden"} << QStringLiteral("8")
                                  << QStringLiteral("10000000") << QStringList{};
    // A non-200 status fails even though the body could be read.
    QTest::newRow("not found") << std::optional(HttpAnswer{true, 404, "Not Found", "HTTP/1.1 404 Not Found", kAnswer})
                               << unchanged << QStringList{"Fehlgeschlagen: 404 Not Found", "konnte Quote nicht laden"}
                               << QStringLiteral("8") << QStringLiteral("10000000") << QStringList{};
    // The leading false marks an answer that never came, and the panel shows its reason.
    QTest::newRow("no answer") << std::optional(HttpAnswer{false, 0, "Host not found", "", ""}) << unchanged
                               << QStringList{"Fehlgeschlagen: 0 Host not found", "konnte Quote nicht laden"}
                               << QStringLiteral("8") << QStringLiteral("10000000") << QStringList{};
    // Nothing is loading after a request that could not start: the panels stay as they were.
    QTest::newRow("not started") << std::optional<HttpAnswer>() << unchanged << QStringList{"", ""}
                                 << QStringLiteral("8") << QStringLiteral("10000000") << QStringList{};
}

void WinningsDialogTest::quoteDownload() {
    QFETCH(std::optional<HttpAnswer>, answer);
    QFETCH(QString, caption);
    QFETCH(QStringList, panels);
    QFETCH(QString, quote12);
    QFETCH(QString, quote1);
    QFETCH(QStringList, messages);
    // A fresh server for each data row, so `requests` holds only this row's call.
    server = FakeServer{};
    server.answer = answer;
    const auto d = open(countsOf({{2, 1}, {3, 0}}));
    QTest::mouseClick(d->downloadButton(), Qt::LeftButton);
    // The request carries the dialog's draw day in digits.
    QCOMPARE(server.requests, QStringList{"/zahlen/duzuz_neu.asp?Programm=Tombolix&Datum=20141010"});
    QCOMPARE(d->windowTitle(), caption);
    QCOMPARE((QStringList{d->panelText(0), d->panelText(1)}), panels);
    QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Edit9"))->text(), quote12);
    QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Edit24"))->text(), quote1);
    QCOMPARE(seam.texts(QStringLiteral("message")), messages);
    // The answer came at once, so the button is usable again.
    QVERIFY(d->downloadButton()->isEnabled());
    if (QTest::currentDataTag() == QByteArray("read")) {
        // 1 * 1234,50 + 1 * 15,00 with the downloaded quotes.
        QCOMPARE(d->quoteField(2)->text(), QStringLiteral("15,00"));
        QCOMPARE(d->totalLabel()->text(), QStringLiteral("1249,50"));
    } else if (quote12 == QStringLiteral("-")) {
        // The dash stops the recompute at row 0, so row 0 and the total keep the figures the
        // dialog opened with.
        QCOMPARE(d->sumLabel(0)->text(), QStringLiteral("8,00"));  // the stop keeps the last sum
        QCOMPARE(d->totalLabel()->text(), QStringLiteral("23,00"));
    }
}

void WinningsDialogTest::theButtonWaitsForTheAnswer() {
    server = FakeServer{};
    server.answer = ok(kAnswer);
    // The answer is held in `pending` until the test calls it.
    server.wait = true;
    auto d = open(countsOf({{2, 1}}));
    QTest::mouseClick(d->downloadButton(), Qt::LeftButton);
    // While the answer is outstanding, the button stays off, the panel shows "Laden", and the
    // quotes are untouched.
    QVERIFY(!d->downloadButton()->isEnabled());
    QCOMPARE(d->panelText(0), QStringLiteral("Laden"));
    QCOMPARE(d->quoteField(0)->text(), QStringLiteral("8"));
    server.pending(*server.answer);
    QVERIFY(d->downloadButton()->isEnabled());
    // Row 0 (class 12) takes the downloaded 1234,50.
    QCOMPARE(d->quoteField(0)->text(), QStringLiteral("1234,50"));

    // An answer after the dialog has gone is dropped.
    QTest::mouseClick(d->downloadButton(), Qt::LeftButton);
    d.reset();
    // The dialog is destroyed before its answer is delivered. The test passes only if that late
    // answer no longer reaches it.
    server.pending(*server.answer);
}

void WinningsDialogTest::sizeAndFontFollowTheMainWindow() {
    // At the reference height the dialog opens at its design size, with scale 1.
    const auto reference = open(Klassenzaehler{}, kChangeDay, WinningsDialog::kReferenceMainHeight);
    const QSize design = reference->designSize();
    QCOMPARE(reference->size(), design);
    QCOMPARE(reference->scale(), 1.0);

    const auto d = open(Klassenzaehler{}, kChangeDay, 720);
    // Each side is scaled by 720/505. For example, a design width of 505 would open as 720.
    QCOMPARE(d->size(), QSize(qRound(design.width() * 720.0 / 505), qRound(design.height() * 720.0 / 505)));
    // At the main window's design height the dialog shows the application's font.
    QVERIFY(qAbs(d->font().pointSizeF() - QApplication::font().pointSizeF()) < 0.01);
    // A taller main window gives a larger font than the reference dialog's.
    QVERIFY(d->font().pointSizeF() > reference->font().pointSizeF());

    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    // Halving the height halves the font.
    d->resize(d->width(), d->height() / 2);
    QVERIFY(qAbs(d->font().pointSizeF() - QApplication::font().pointSizeF() / 2) < 0.05);
    d->resize(d->width() / 2, d->height());  // the width alone changes nothing
    QVERIFY(qAbs(d->font().pointSizeF() - QApplication::font().pointSizeF() / 2) < 0.05);
}

void WinningsDialogTest::pictures_data() {
    QTest::addColumn<int>("mainHeight");
    QTest::addColumn<bool>("english");
    QTest::newRow("default") << MainWindow::kDesignHeight << false;
    QTest::newRow("small") << 500 << false;  // the smallest main window the page pictures show
    QTest::newRow("en-default") << MainWindow::kDesignHeight << true;
    QTest::newRow("en-small") << 500 << true;
}

void WinningsDialogTest::pictures() {
    QFETCH(int, mainHeight);
    QFETCH(bool, english);
    // English from the shipped files, as a dialog made after the choice gets it.
    tombolix::MessageTable messages;
    std::optional<LanguageLoader> language;
    if (english) {
        // The loader gets the parent directory of the shipped language folder. Loading "en" fills
        // `messages`, which then becomes the current message table.
        language.emplace(QString(), QFileInfo(QString::fromUtf8(tombolix::test::shippedLandDir())).path(), messages);
        language->DateiLaden1Click(QStringLiteral("en"), {}, {});
        tombolix::setCurrentMessages(&messages);
    }
    // Runs even when a QVERIFY returns early, so no later test sees the English table. It is
    // declared after `messages`, so it is destroyed first and clears the pointer before the table
    // goes away.
    struct Restore {
        ~Restore() { tombolix::setCurrentMessages(nullptr); }
    } restore;
    server = FakeServer{};
    server.answer = ok(kAnswer);
    // The longest note the languages have, with a long figure.
    const tombolix::Msg note = tombolix::Msg::ChanceWinningDraw;
    // Four results spread over four rows. The chance note uses each language's decimal separator,
    // so the longest text gets a long figure.
    const auto d = open(countsOf({{2, 1}, {3, 0}, {5, 2}, {4, 1}}), kChangeDay, mainHeight,
                        english ? messageText(note, "12345.6", "12345", "< 0.01")
                                : messageText(note, "12345,6", "12345", "< 0,01"));
    // Downloading before the dialog is shown puts the loaded caption and panel texts into the
    // pictures and the layout checks.
    QTest::mouseClick(d->downloadButton(), Qt::LeftButton);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    // Lets the layout settle before the geometry is read.
    QCoreApplication::processEvents();

    // Nothing cut off: every control inside the dialog, every text within its control, no two overlapping.
    QList<QRect> taken;
    // Only named controls that are visible within the dialog are checked. Qt's own children, named
    // with "qt_", are skipped.
    for (QWidget* w : d->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(d.get()) || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // The control's rectangle in dialog coordinates, so it can be compared with the dialog and
        // with the other controls.
        const QRect at(w->mapTo(d.get(), QPoint(0, 0)), w->size());
        const QString which = QStringLiteral("%1 %2x%3 at %4,%5 in %6x%7")
                                  .arg(w->objectName())
                                  .arg(w->width())
                                  .arg(w->height())
                                  .arg(at.x())
                                  .arg(at.y())
                                  .arg(d->width())
                                  .arg(d->height());
        QVERIFY2(d->rect().contains(at), qPrintable(which));
        QVERIFY2(w->height() >= w->minimumSizeHint().height(), qPrintable(which));
        QString text;
        // A word-wrapped label passes when its text fits the label's height at the label's width.
        // Other labels are measured by the width of their text.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(which));
        else if (label)
            text = label->text();
        // The two extra characters leave room for the field's frame around the text.
        if (auto* field = qobject_cast<QLineEdit*>(w)) text = field->text() + QStringLiteral("00");  // its frame
        if (!text.isEmpty())
            QVERIFY2(w->fontMetrics().horizontalAdvance(text) <= w->width(), qPrintable(which + " " + text));
        // The status bar is still checked for fitting inside the dialog. It is kept out of the
        // overlap list, because its panels lie within it.
        if (w->objectName() == QLatin1String("StatusBar1")) continue;  // holds its panels
        for (const QRect& other : std::as_const(taken)) QVERIFY2(!other.intersects(at), qPrintable(which));
        taken << at;
    }
    // The English title must not fall back to the German caption.
    if (english) QCOMPARE(d->windowTitle().contains(QStringLiteral("Auswertung")), false);
    const QString out = QDir::currentPath() + QStringLiteral("/pictures");
    QDir().mkpath(out);
    // One picture per data row, named by its tag.
    QVERIFY(d->grab().toImage().save(
        QStringLiteral("%1/dialog-tform9-%2.png").arg(out, QString::fromLatin1(QTest::currentDataTag()))));
}

TOMBOLIX_UI_TEST(WinningsDialogTest)
#include "winnings_dialog_test.moc"
