// The window on the screen it is shown on, at the scale factor the test runs with (QT_SCALE_FACTOR; ctest
// runs it at 1, 1.5 and 2 on a 1600×1000 screen, and on the platform's small default screen): it opens
// inside the screen, goes down to the screen's size, keeps its status bar in sight, and every page gets at
// least the room its layout needs (scrolling where the window is smaller), so nothing is cut off.
#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include "program_fixture.h"
#include "ui_test_registry.h"

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowFitsTheScreenAndNoPageIsSquashed();
};

namespace {

// Every page and sub-page, shown one after the other; `check` sees each while it is shown.
void forEveryPage(QTabWidget& tabs, const std::function<void(QWidget&, const QString&)>& check) {
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.setCurrentIndex(i);
        QWidget& page = *tabs.widget(i);
        QTest::qWait(10);
        check(page, tabs.objectName() + QLatin1Char('-') + QString::number(i + 1));
        for (QTabWidget* inner : page.findChildren<QTabWidget*>(Qt::FindDirectChildrenOnly)) forEveryPage(*inner, check);
    }
}

}  // namespace

void ScreenFitTest::theWindowFitsTheScreenAndNoPageIsSquashed() {
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    ProgramFixture p;
    p.writeDraws({{{11, 12, 2026, 1, 2, 3, 4, 5, 1, 2}}});
    MainWindow& w = p.start(tombolix::dayNumber(2026, 12, 12));
    const QSize screen = w.screen()->availableGeometry().size();
    QVERIFY2(w.width() <= screen.width() && w.height() <= screen.height(),
             qPrintable(QStringLiteral("opens at %1×%2 on %3×%4").arg(w.width()).arg(w.height()).arg(screen.width()).arg(screen.height())));

    // As large as the screen and no larger: nothing holds the window wider or higher than that.
    const QSize fitted = screen - QSize(16, 48);
    w.resize(fitted);
    QTest::qWait(20);
    QCOMPARE(w.size(), fitted);
    QVERIFY(w.statusBar()->isVisible());
    QVERIFY(w.statusBar()->geometry().bottom() < w.height());

    const QString out = QDir::currentPath() +
                        QStringLiteral("/pictures/scale-%1-%2x%3").arg(scale).arg(screen.width()).arg(screen.height());
    QDir().mkpath(out);
    auto* scroller = qobject_cast<QScrollArea*>(w.centralWidget());
    QVERIFY(scroller);
    forEveryPage(*p.find<QTabWidget>(QStringLiteral("PageControl1")), [&](QWidget& page, const QString& name) {
        // A page switched to asks its parents for room through posted layout requests: given a moment.
        const auto roomy = [&page] {
            const QSize needed = page.minimumSizeHint();
            return page.width() >= needed.width() && page.height() >= needed.height();
        };
        QTRY_VERIFY_WITH_TIMEOUT(roomy(), 2000);
        const QSize needed = page.minimumSizeHint();
        QVERIFY2(roomy(), qPrintable(QStringLiteral("%1 is %2×%3, its layout needs %4×%5")
                                         .arg(name).arg(page.width()).arg(page.height()).arg(needed.width()).arg(needed.height())));
        w.grab().save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
        // The far corner of the page comes into view by scrolling.
        scroller->ensureVisible(scroller->widget()->width() - 1, scroller->widget()->height() - 1);
        QTest::qWait(10);
        w.grab().save(out + QLatin1Char('/') + name + QStringLiteral("-scrolled.png"));
        scroller->ensureVisible(0, 0);
    });
}

TOMBOLIX_UI_TEST(ScreenFitTest)
#include "screen_fit_test.moc"
