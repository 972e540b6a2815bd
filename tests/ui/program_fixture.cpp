#include "program_fixture.h"

#include <QDir>
#include <QTest>

ProgramFixture::ProgramFixture() { QDir().mkpath(folder()); }

tombolix::FileSettingsStore ProgramFixture::storedSettings() const {
    return tombolix::FileSettingsStore(settingsFile().toStdString());
}

void ProgramFixture::writeSettings(const std::function<void(tombolix::SettingsStore&)>& write) {
    tombolix::FileSettingsStore store(settingsFile().toStdString());
    write(store);
    store.save();
}

TForm1& ProgramFixture::start(tombolix::DayNumber today) {
    StartOptions options;
    options.folder = folder();
    options.settingsFile = settingsFile();
    options.today = today;
    window_ = startProgram(options, seam);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("main window was not exposed");
    return *window_;
}

void ProgramFixture::close() {
    if (window_) window_->close();
    window_.reset();
}

TForm1& ProgramFixture::restart() {
    close();
    return start();
}
