// The window's draw history keeps the draws it read: the file is read again only when it changed, by the
// window's own changes or by a program beside it.
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "core/draws/draw_file.h"
#include "core/program/program.h"
#include "scripted_seam.h"
#include "ui/draws/draw_history.h"
#include "ui_test_registry.h"

namespace {

tombolix::Ziehung draw(int day, int first) {
    tombolix::Ziehung z;
    z.date = tombolix::dayNumber(2026, 1, day);
    for (std::size_t i = 0; i < 5; ++i) z.numbers[i] = static_cast<std::uint8_t>(first + static_cast<int>(i));
    z.numbers[6] = 1;
    z.numbers[7] = 2;
    return z;
}

std::vector<tombolix::Ziehung> readThrough(DrawHistory& history) {
    std::vector<tombolix::Ziehung> draws;
    if (!history.read(draws)) QTest::qFail("the draw history could not be read", __FILE__, __LINE__);
    return draws;
}

}  // namespace

class DrawHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheFileOnlyWhenItChanged();
};

void DrawHistoryTest::readsTheFileOnlyWhenItChanged() {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const tombolix::DrawFile file(std::filesystem::path(folder.toStdString()));
    QVERIFY(file.create({draw(2, 1), draw(6, 10)}));
    QWidget window;
    ScriptedSeam seam;
    tombolix::Program program(folder.toStdString(), (dir.path() + QStringLiteral("/s.conf")).toStdString());
    DrawHistory history(program, seam, &window, [] { return tombolix::dayNumber(2026, 12, 12); });
    QCOMPARE(readThrough(history).size(), 2u);

    // The same size and time, other bytes: an unchanged file is not read again.
    const std::filesystem::path path = file.path();
    const auto modified = std::filesystem::last_write_time(path);
    {
        std::fstream bytes(path, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(8);
        bytes.put(static_cast<char>(40));
    }
    std::filesystem::last_write_time(path, modified);
    QCOMPARE(readThrough(history)[0].numbers[0], std::uint8_t{1});

    // A program beside the window adds a draw: seen at the next read.
    file.store(draw(9, 20));
    QCOMPARE(readThrough(history).size(), 3u);

    // The window's own changes are read back, whatever the clock's resolution.
    QVERIFY(history.deleteDraw(tombolix::dayNumber(2026, 1, 9)));
    QCOMPARE(readThrough(history).size(), 2u);
    QVERIFY(history.storeDraw(draw(13, 30)));
    QCOMPARE(readThrough(history).back().numbers[0], std::uint8_t{30});
    QCOMPARE(seam.count(QStringLiteral("message")), 0);
}

TOMBOLIX_UI_TEST(DrawHistoryTest)
#include "draw_history_test.moc"
