// Saves a picture of every main-window page into the build tree, for review of the layout.
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "calc/calculation_controller.h"
#include "draws/current_draw_controller.h"
#include "program_fixture.h"
#include "slate/list_view_controller.h"
#include "slate/slate_controller.h"
#include "slate/tip_list_model.h"

class PagePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPageRendersWithItsControls() {
        ProgramFixture p;
        const tombolix::DrawFile draws(p.folder().toStdString());
        draws.createEmpty();
        draws.append(tombolix::makeDemoHistory(tombolix::dayNumber(2026, 12, 11)));
        MainWindow& w = p.start(tombolix::dayNumber(2026, 12, 12));
        const auto& last = w.currentDraw().draw();
        const QStringList row = {QString::number(last.main(0)), QString::number(last.main(1)), "3", "4", "5",
                                 QString::number(last.euro(0)), "9"};
        for (int i = 0; i < 7; ++i) w.slate().field(1, i)->setText(row[i]);
        w.slate().evaluate();
        auto* pages = p.find<QTabWidget>(QStringLiteral("PageControl1"));
        auto* sub = p.find<QTabWidget>(QStringLiteral("PageControl2"));
        const QString out = QDir::currentPath() + QStringLiteral("/pictures");
        QDir().mkpath(out);
        // The design size first, then a large screen, a small one and the smallest the window allows.
        for (const QSize size : {w.size(), QSize(1400, 900), QSize(1024, 700), QSize(861, 500)}) {
            w.resize(size);
            QCoreApplication::processEvents();
            const QString prefix = size == QSize(MainWindow::kDesignWidth, MainWindow::kDesignHeight)
                                       ? QString()
                                       : QStringLiteral("%1x%2-").arg(size.width()).arg(size.height());
            int picture = 0;
            auto save = [&](const QString& name) {
                QCoreApplication::processEvents();
                const QImage image = w.grab().toImage();
                QVERIFY(!image.isNull());
                // A page that rendered nothing would be one flat colour.
                QVERIFY(image.pixel(w.width() / 2, w.height() / 2) != image.pixel(5, w.height() - 5) ||
                        image.pixel(w.width() / 3, 120) != image.pixel(w.width() / 2, 120));
                QVERIFY(image.save(QStringLiteral("%1/%2%3-%4.png")
                                       .arg(out, prefix)
                                       .arg(picture++, 2, 10, QLatin1Char('0'))
                                       .arg(name)));
            };
            for (int i = 0; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                if (pages->widget(i)->isAncestorOf(sub)) {
                    for (int j = 0; j < sub->count(); ++j) {
                        sub->setCurrentIndex(j);
                        save(QStringLiteral("berechnung-%1").arg(j + 1));
                    }
                } else {
                    save(QStringLiteral("page-%1").arg(i + 1));
                }
            }
        }
        // The list view in place of the slate, at the design size.
        w.resize(MainWindow::kDesignWidth, MainWindow::kDesignHeight);
        pages->setCurrentIndex(0);
        w.listView().tips().append({"3\t12\t17\t40\t44\t\t\t5\t7", "18\t19\t27\t34\t45\t1\t2", "1\t2\t3\t4\t5\t6\t7"});
        w.listView().setShown(true);
        w.listView().evaluate();
        QCoreApplication::processEvents();
        QVERIFY(w.grab().toImage().save(out + QStringLiteral("/list-view.png")));
    }
};

QTEST_MAIN(PagePicturesTest)
#include "page_pictures_test.moc"
