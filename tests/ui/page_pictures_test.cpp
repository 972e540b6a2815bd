// Saves a picture of every main-window page into the build tree, for review of the layout.
#include <QAbstractButton>
#include <QApplication>
#include <QPalette>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "ui/calc/calculation_controller.h"
#include "ui/draws/current_draw_controller.h"
#include "program_fixture.h"
#include "ui/slate/list_view_controller.h"
#include "ui/slate/slate_controller.h"
#include "ui/slate/tip_list_model.h"
#include "text_contrast_check.h"
#include "ui_test_registry.h"

class PagePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPageRendersWithItsControls() { savePictures(QString(), {}); }

    // English from the shipped files: the same pictures, and no text cut off at the window's design size.
    void everyPageInEnglish() {
        savePictures(QStringLiteral("en/"), [](ProgramFixture& p) { p.chooseEnglishBeforeStart(); });
    }

    // A dark desktop: every text the window colours itself stays readable on its dark background.
    void everyPageInADarkPalette() {
        const QPalette light = QApplication::palette();
        const QPalette dark = darkPalette();
        QApplication::setPalette(dark);
        savePictures(QStringLiteral("dark/"), {}, [&](MainWindow& w, ProgramFixture& p) {
            SlateController& slate = w.slate();
            // Row 1 wins (its hits text red); row 2 hits nothing: its text in the palette's text colour.
            // A hit field is dark on its light green.
            QStringList none;
            const auto& draw = w.currentDraw().draw();
            for (int n = 1; none.size() < 5; ++n) {
                bool drawn = false;
                for (int i = 0; i < 5; ++i) drawn = drawn || draw.main(i) == n;
                if (!drawn) none << QString::number(n);
            }
            for (int e = 1; none.size() < 7; ++e)
                if (draw.euro(0) != e && draw.euro(1) != e) none << QString::number(e);
            for (int i = 0; i < 7; ++i) slate.field(2, i)->setText(none[i]);
            slate.evaluate();
            QCOMPARE(slate.hitsLabel(2)->text(), QStringLiteral("0"));
            QCOMPARE(slate.hitsLabel(2)->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
            int hits = 0;
            for (int i = 0; i < 7; ++i) {
                QLineEdit* field = slate.field(1, i);
                hits += SlateController::isHit(field) ? 1 : 0;
                QVERIFY2(field->palette().color(QPalette::Text) ==
                             (SlateController::isHit(field) ? QColor(Qt::black) : dark.color(QPalette::Text)),
                         qPrintable(QStringLiteral("field %1 \"%2\": %3 on %4").arg(i).arg(field->text(),
                             field->palette().color(QPalette::Text).name(), field->palette().color(QPalette::Base).name())));
            }
            QVERIFY(hits >= 2);
            // The links stay the palette's blue, lightened where the page is too dark for it.
            for (QLabel* link : p.find<QWidget>(QStringLiteral("TabSheet5"))->findChildren<QLabel*>())
                if (link->property("tag").toInt() == 8)
                    QVERIFY(qAbs(link->palette().color(link->foregroundRole()).hue() - dark.color(QPalette::Link).hue()) <= 2);
        });
        QApplication::setPalette(light);
    }

private:
    // Texts of the shown page narrower than they need: cut off.
    static QStringList clippedTexts(QWidget& page) {
        QStringList clipped;
        for (QWidget* w : page.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->objectName().isEmpty() || w->property("tag").toInt() == 8) continue;
            const auto* label = qobject_cast<QLabel*>(w);
            if (label && (label->wordWrap() || label->text().isEmpty())) continue;
            if (!label && !qobject_cast<QAbstractButton*>(w)) continue;
            if (w->sizeHint().width() > w->width())
                clipped << QStringLiteral("%1 (%2 < %3)").arg(w->objectName()).arg(w->width()).arg(w->sizeHint().width());
        }
        return clipped;
    }

    void savePictures(const QString& subfolder, const std::function<void(ProgramFixture&)>& prepare,
                      const std::function<void(MainWindow&, ProgramFixture&)>& check = {}) {
        ProgramFixture p;
        if (prepare) prepare(p);
        const tombolix::DrawFile draws(p.folder().toStdString());
        draws.createEmpty();
        draws.append(tombolix::makeDemoHistory(tombolix::dayNumber(2026, 12, 11)));
        MainWindow& w = p.start(tombolix::dayNumber(2026, 12, 12));
        const auto& last = w.currentDraw().draw();
        const QStringList row = {QString::number(last.main(0)), QString::number(last.main(1)), "3", "4", "5",
                                 QString::number(last.euro(0)), "9"};
        for (int i = 0; i < 7; ++i) w.slate().field(1, i)->setText(row[i]);
        w.slate().evaluate();
        w.slate().toggleLock(12);  // a locked row's label is red
        if (check) check(w, p);
        auto* pages = p.find<QTabWidget>(QStringLiteral("PageControl1"));
        auto* sub = p.find<QTabWidget>(QStringLiteral("PageControl2"));
        const QString out = QDir::currentPath() + QStringLiteral("/pictures/") + subfolder;
        QDir().mkpath(out);
        QStringList clipped;
        QStringList unreadable;
        // The design size first, then a large screen, a small one and the smallest the window allows.
        for (const QSize size : {w.size(), QSize(1400, 900), QSize(1024, 700), QSize(861, 500)}) {
            w.resize(size);
            QCoreApplication::processEvents();
            const bool designSize = size == QSize(MainWindow::kDesignWidth, MainWindow::kDesignHeight);
            const QString prefix = designSize ? QString() : QStringLiteral("%1x%2-").arg(size.width()).arg(size.height());
            int picture = 0;
            auto save = [&](const QString& name, QWidget* page) {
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
                if (!designSize) return;
                for (const QString& text : clippedTexts(*page)) clipped << name + QStringLiteral(": ") + text;
                // Measured in the picture: every text, the coloured ones above all, readable where it stands.
                for (const QString& text : poorlyReadableTexts(w, image) + poorlyReadableChartTexts(*page))
                    unreadable << name + QStringLiteral(": ") + text;
            };
            for (int i = 0; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                if (pages->widget(i)->isAncestorOf(sub)) {
                    for (int j = 0; j < sub->count(); ++j) {
                        sub->setCurrentIndex(j);
                        save(QStringLiteral("berechnung-%1").arg(j + 1), sub->widget(j));
                    }
                } else {
                    save(QStringLiteral("page-%1").arg(i + 1), pages->widget(i));
                }
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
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

TOMBOLIX_UI_TEST(PagePicturesTest)
#include "page_pictures_test.moc"
