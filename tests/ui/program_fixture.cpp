/*
 * Builds the setting for a UI test in a temporary directory: a program folder and a settings file
 * beside it are filled through writeSettings, writeDraws or chooseEnglishBeforeStart, then start
 * hands both paths, a chosen day and the fixture's seam to startProgram and keeps the window it
 * returns. Anything written this way is meant to come before start, while storedSettings and
 * storedDraws read the files back afterwards. close drops the window, and restart closes and
 * starts again on the default day.
 */
#include "program_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "../support/test_paths.h"

ProgramFixture::ProgramFixture(bool historyAnswered) {
    // Created at once, so writeDraws, DrawFile and the language copy can write into the folder
    // before the program has ever run.
    QDir().mkpath(folder());
    if (historyAnswered) writeSettings([](tombolix::SettingsStore& s) { s.writeInt("EmptyHistoryChoice", 3); });
}

tombolix::FileSettingsStore ProgramFixture::storedSettings() const {
    return tombolix::FileSettingsStore(settingsFile().toStdString());
}

// Stops at the first file that fails; QFile::copy does not overwrite, so a file of the same name
// already in landFolder also yields false.
bool ProgramFixture::copyShippedLanguageFiles(const QString& landFolder) {
    const QDir shipped(QString::fromUtf8(tombolix::test::shippedLandDir()));
    QDir().mkpath(landFolder);
    for (const QString& name : shipped.entryList(QDir::Files))
        if (!QFile::copy(shipped.filePath(name), landFolder + QLatin1Char('/') + name)) return false;
    return true;
}

void ProgramFixture::chooseEnglishBeforeStart() {
    // On a failed copy QVERIFY returns from this helper only, marking the test failed, and the
    // language setting is then not written.
    QVERIFY(copyShippedLanguageFiles(folder() + QStringLiteral("land")));
    writeSettings([](tombolix::SettingsStore& s) { s.writeInt("Sprache", 2); });
}

void ProgramFixture::writeSettings(const std::function<void(tombolix::SettingsStore&)>& write) {
    tombolix::FileSettingsStore store(settingsFile().toStdString());
    write(store);
    store.save();
}

void ProgramFixture::writeDraws(const std::vector<std::array<int, 10>>& draws) {
    std::vector<tombolix::Ziehung> records;
    for (const auto& d : draws) {
        tombolix::Ziehung z;
        // The array holds day, month and year in that order while dayNumber takes year first: {11,
        // 12, 2026, 1, 2, 3, 4, 5, 1, 2} gives dayNumber(2026, 12, 11), main numbers 1 to 5 in
        // slots 0 to 4 and Euro numbers 1 and 2 in slots 6 and 7; slot 5 keeps what a fresh
        // Ziehung holds.
        z.date = tombolix::dayNumber(d[2], d[1], d[0]);
        for (int i = 0; i < 5; ++i) z.numbers[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(d[static_cast<std::size_t>(3 + i)]);
        z.numbers[6] = static_cast<std::uint8_t>(d[8]);
        z.numbers[7] = static_cast<std::uint8_t>(d[9]);
        records.push_back(z);
    }
    // Written as they stand, so a test can also give the window a file no writer of the program would make.
    std::ofstream out(std::filesystem::path(folder().toStdString()) / tombolix::DrawFile::kFileName, std::ios::binary);
    for (const tombolix::Ziehung& z : records) {
        const tombolix::Ziehung::Bytes record = z.toBytes();
        out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    }
}

std::vector<tombolix::Ziehung> ProgramFixture::storedDraws() const {
    return tombolix::DrawFile(folder().toStdString()).read().draws;
}

MainWindow& ProgramFixture::start(tombolix::DayNumber today) {
    StartOptions options;
    options.folder = folder();
    options.settingsFile = settingsFile();
    options.today = today;
    // Assigning to the unique_ptr destroys any window still held from an earlier start.
    window_ = startProgram(options, seam);
    window_->show();
    // Only warns, so a test on a display that never exposes the window still runs on.
    if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("main window was not exposed");
    return *window_;
}

void ProgramFixture::savePicture(const QString& name) {
    const QString out = QDir::currentPath() + QStringLiteral("/pictures");
    QDir().mkpath(out);
    // The short wait lets pending layout and paint events run before the grab.
    QTest::qWait(20);
    if (!window_->grab().save(out + QStringLiteral("/%1.png").arg(name))) qWarning("picture %s not saved", qPrintable(name));
    const QSize size = window_->size();
    window_->resize(800, 560);
    QTest::qWait(20);
    if (!window_->grab().save(out + QStringLiteral("/%1-small.png").arg(name))) qWarning("picture %s not saved", qPrintable(name));
    window_->resize(size);
}

void ProgramFixture::close() {
    // Closed first so the window's own close handling runs, then deleted; calling this without a
    // window does nothing.
    if (window_) window_->close();
    window_.reset();
}

MainWindow& ProgramFixture::restart() {
    close();
    return start();
}
