// The view of a report the program wrote: the columns of a tab-separated report stand under their headings,
// on the screen and on paper.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "scripted_seam.h"
#include "ui/dialogs/report_view.h"
#include "ui_test_registry.h"

class ReportViewTest : public QObject {
    Q_OBJECT

private slots:
    void columnsStandUnderTheirHeadingsOnScreenAndPaper();
};

namespace {

// The heading and one count line as the parameter analysis writes them.
const QString kHeading = QStringLiteral("Anzahl ohne Eurozahlen\t1x Eurozahl\t2x Eurozahl");
const QString kCounts = QStringLiteral("0x\t=> 12\t\t=> 3\t\t=> 0");

// Where the n-th occurrence of `part` begins in `line`.
int nth(const QString& line, const QString& part, int n) {
    int at = -1;
    for (int i = 0; i < n; ++i) at = line.indexOf(part, at + 1);
    return at;
}

}  // namespace

void ReportViewTest::columnsStandUnderTheirHeadingsOnScreenAndPaper() {
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/Test.txt");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write((kHeading + QStringLiteral("\r\n") + kCounts + QStringLiteral("\r\n")).toLatin1());
    out.close();
    ScriptedSeam seam;
    ReportView view(nullptr, seam, file);
    view.load();
    auto* edit = view.findChild<QPlainTextEdit*>(QStringLiteral("ReportText"));
    QVERIFY(edit);

    // A tab every eight characters of the fixed font.
    const QFont font = edit->font();
    QCOMPARE(edit->tabStopDistance(), 8 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));

    // "1x Eurozahl" over the count with one Euro number, "2x Eurozahl" over the count with two.
    const auto checkColumns = [](const std::function<qreal(int line, int position)>& x, const QString& where) {
        for (int column = 1; column <= 2; ++column) {
            const qreal heading = x(0, kHeading.indexOf(QStringLiteral("%1x ").arg(column)));
            const qreal count = x(1, nth(kCounts, QStringLiteral("=>"), column + 1));
            QVERIFY2(qAbs(heading - count) < 1.0,
                     qPrintable(QStringLiteral("%1, column %2: heading at %3, count at %4").arg(where).arg(column).arg(heading).arg(count)));
        }
    };
    checkColumns(
        [edit](int line, int position) {
            QTextCursor cursor(edit->document()->findBlockByNumber(line));
            cursor.setPosition(cursor.block().position() + position);
            return qreal(edit->cursorRect(cursor).left());
        },
        QStringLiteral("screen"));

    // On paper the same eight characters, measured on the device it is printed on.
    QPdfWriter pdf(dir.path() + QStringLiteral("/measure.pdf"));
    const std::unique_ptr<QTextDocument> printed = view.printDocument(pdf);
    printed->documentLayout()->documentSize();  // lays it out
    const QTextBlock first = printed->firstBlock();
    const qreal tab = first.layout()->lineAt(0).cursorToX(kHeading.indexOf(QLatin1Char('\t')) + 1) -
                      first.layout()->lineAt(0).cursorToX(0);
    const qreal eight = 8 * QFontMetricsF(font, &pdf).horizontalAdvance(QLatin1Char(' '));
    QVERIFY2(qAbs(tab - 3 * eight) < eight / 20,  // "Anzahl ohne Eurozahlen" takes 22 characters: the third stop
             qPrintable(QStringLiteral("tab stop at %1, eight characters are %2").arg(tab).arg(eight)));
    checkColumns(
        [&printed](int line, int position) {
            return printed->findBlockByNumber(line).layout()->lineAt(0).cursorToX(position);
        },
        QStringLiteral("paper"));

    // Printing goes through that document into the file the printer dialog chose.
    const QString pdfFile = dir.path() + QStringLiteral("/Test.pdf");
    seam.printFiles << pdfFile;
    view.findChild<QPushButton*>(QStringLiteral("ReportPrintButton"))->click();
    QVERIFY(QFileInfo(pdfFile).size() > 0);
}

TOMBOLIX_UI_TEST(ReportViewTest)
#include "report_view_test.moc"
