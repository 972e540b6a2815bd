// The real seam's sound: a missing file or a machine without audio device must not disturb anything,
// and must not hold up the end of the program.
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "ui/base/modal_seam.h"
#include "ui_test_registry.h"

class DesktopSeamTest : public QObject {
    Q_OBJECT

private slots:
    // A server's answer shown in a message box is text, whatever markup it holds.
    void messagesShowTheirTextAsPlainText() {
        DesktopSeam seam;
        const QString answer = QStringLiteral("<b>Fehler</b><img src=\"http://127.0.0.1:1/x.png\">");
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->text();
            format = box->textFormat();
            box->accept();
        });
        seam.message(nullptr, QStringLiteral("Tombolix"), answer, MessageKind::Error);
        QCOMPARE(shown, answer);
        QCOMPARE(format, Qt::PlainText);
    }

    // An address no program on the desktop takes: said, with the address, instead of nothing happening.
    void anAddressNothingOpensIsSaid() {
        DesktopSeam seam;
        QString shown;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->text();
            box->accept();
        });
        QVERIFY(!seam.openExternal(QStringLiteral("nosuchscheme-tombolix:nothing")));
        QCOMPARE(shown, QStringLiteral("„nosuchscheme-tombolix:nothing“ konnte nicht geöffnet werden: auf diesem Rechner "
                                       "ist kein Programm dafür eingerichtet."));
    }

    void soundWithoutAudioDeviceOrFileIsHarmless() {
        DesktopSeam seam;
        seam.playSound(sound());
        seam.playSound(sound());  // a second winning row starts it again
        seam.playSound(QStringLiteral("/nonexistent/yippee.wav"));
        QTest::qWait(50);
    }

    // The audio back end is loaded by the first sound that is really played, not before.
    void soundIsLoadedByTheFirstPlayedSound_data() {
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("nothing") << QStringList{} << false;
        QTest::newRow("missing file") << QStringList{QStringLiteral("/nonexistent/yippee.wav")} << false;
        QTest::newRow("the sound") << QStringList{sound()} << true;
        QTest::newRow("missing file after the sound")
            << QStringList{sound(), QStringLiteral("/nonexistent/yippee.wav")} << true;
    }

    void soundIsLoadedByTheFirstPlayedSound() {
        QFETCH(QStringList, played);
        QFETCH(bool, loaded);
        DesktopSeam seam;
        for (const QString& file : played) seam.playSound(file);
        QCOMPARE(seam.soundLoaded(), loaded);
    }

    // How long the seam takes to go away, as the window's close waits for it. Reported, not asserted:
    // the time depends on the machine's sound back end.
    void closeTime_data() {
        QTest::addColumn<int>("plays");
        QTest::newRow("no sound played") << 0;
        QTest::newRow("sound played") << 1;
        QTest::newRow("sound played twice") << 2;
    }

    void closeTime() {
        QFETCH(int, plays);
        QElapsedTimer clock;
        qint64 playing = 0, destroyed = 0;
        {
            DesktopSeam seam;
            clock.start();
            for (int i = 0; i < plays; ++i) seam.playSound(sound());
            playing = clock.elapsed();
            QTest::qWait(50);
            clock.restart();
        }
        destroyed = clock.elapsed();
        qInfo("%s: started in %lld ms, seam destroyed in %lld ms", QTest::currentDataTag(), playing, destroyed);
    }

    // A started program gets each argument as it is: no shell splits, expands or runs anything in it.
    void startedProgramGetsItsArgumentsUnchanged() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString program = dir.filePath(QStringLiteral("echo-args"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n"
                   "here=$(dirname \"$0\")\n"
                   "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$here/args.part\"\n"
                   "mv \"$here/args.part\" \"$here/args\"\n");
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
        const QString tricky = QStringLiteral("a \"b c\"; $(touch x) `touch y` | touch z\nsecond line");
        const QStringList arguments{QStringLiteral("START"), tricky, QString(), QStringLiteral("ü")};

        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));  // where a shell would have touched its files
        const bool started = DesktopSeam().startProgram(program, arguments);
        QDir::setCurrent(previous);
        QVERIFY(started);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("args"))), 5000);

        QFile args(dir.filePath(QStringLiteral("args")));
        QVERIFY(args.open(QIODevice::ReadOnly));
        QByteArray expected;
        for (const QString& argument : arguments) expected += argument.toUtf8() + '\0';
        QCOMPARE(args.readAll(), expected);
        for (const char* name : {"x", "y", "z"}) QVERIFY2(!QFile::exists(dir.filePath(QLatin1String(name))), name);
    }

private:
    static QString sound() {
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/../../src/ui/yippee.wav");
        if (!QFile::exists(file)) qFatal("the sound file is missing: %s", qPrintable(file));
        return file;
    }
};

TOMBOLIX_UI_TEST(DesktopSeamTest)
#include "desktop_seam_test.moc"
