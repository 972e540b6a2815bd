// The window on the screen it is shown on, at the scale factor the test runs with (QT_SCALE_FACTOR; ctest
// runs it at 1, 1.5 and 2 on a 1600×1000 screen, and on a small 1024×600 screen): it opens inside the
// screen, goes down to the screen's size, and every page gets at least the room its layout needs, so
// nothing is cut off. Where the window is smaller the page scrolls, and only the page: the tabs above it and
// the status bar below stay where they are.
#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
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
        for (QTabWidget* inner : page.findChildren<QTabWidget*>()) forEveryPage(*inner, check);
    }
}

// Where a widget stands in the window.
QRect inWindow(const QWidget& widget) { return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()}; }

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
    auto* pages = p.find<QTabWidget>(QStringLiteral("PageControl1"));
    const QTabBar* tabs = pages->tabBar();
    forEveryPage(*pages, [&](QWidget& page, const QString& name) {
        // A page of the window scrolls within itself, a page of an inner tab widget with the page it is on.
        auto* scroller = page.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* up = page.parentWidget(); !scroller && up; up = up->parentWidget()) scroller = qobject_cast<QScrollArea*>(up);
        QVERIFY2(scroller, qPrintable(name));
        QWidget& laidOut = scroller->widget()->isAncestorOf(&page) ? page : *scroller->widget();
        // A page switched to asks its parents for room through posted layout requests: given a moment.
        const auto roomy = [&laidOut] {
            const QSize needed = laidOut.minimumSizeHint();
            return laidOut.width() >= needed.width() && laidOut.height() >= needed.height();
        };
        QTRY_VERIFY_WITH_TIMEOUT(roomy(), 2000);
        const QSize needed = laidOut.minimumSizeHint();
        QVERIFY2(roomy(), qPrintable(QStringLiteral("%1 is %2×%3, its layout needs %4×%5")
                                         .arg(name).arg(laidOut.width()).arg(laidOut.height()).arg(needed.width()).arg(needed.height())));
        w.grab().save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
        // The far corner of the page comes into view by scrolling, and the tabs and the status bar stay put.
        const QRect tabsBefore = inWindow(*tabs), statusBefore = inWindow(*w.statusBar());
        // Asked again until the page's layout has settled: a slower build lays it out after the first scroll.
        const auto farCornerInView = [&] {
            const QPoint far = laidOut.mapTo(scroller->widget(), QPoint(laidOut.width() - 1, laidOut.height() - 1));
            scroller->ensureVisible(far.x(), far.y());
            return scroller->viewport()->rect().contains(scroller->widget()->mapTo(scroller->viewport(), far));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(farCornerInView(), qPrintable(name), 2000);
        QCOMPARE(inWindow(*tabs), tabsBefore);
        QCOMPARE(inWindow(*w.statusBar()), statusBefore);
        QVERIFY2(w.rect().contains(tabsBefore) && w.rect().contains(statusBefore), qPrintable(name));
        w.grab().save(out + QLatin1Char('/') + name + QStringLiteral("-scrolled.png"));
        scroller->ensureVisible(0, 0);
    });
}

TOMBOLIX_UI_TEST(ScreenFitTest)
#include "screen_fit_test.moc"
