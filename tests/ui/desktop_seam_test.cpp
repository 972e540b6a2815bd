// The real seam's sound: a missing file or a machine without audio device must not disturb anything.
#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include "app/modal_seam.h"

class DesktopSeamTest : public QObject {
    Q_OBJECT

private slots:
    void soundWithoutAudioDeviceOrFileIsHarmless() {
        DesktopSeam seam;
        const QString sound = QCoreApplication::applicationDirPath() + QStringLiteral("/../../src/ui/yippee.wav");
        QVERIFY(QFile::exists(sound));
        seam.playSound(sound);
        seam.playSound(sound);  // a second winning row starts it again
        seam.playSound(QStringLiteral("/nonexistent/yippee.wav"));
        QTest::qWait(50);
    }
};

QTEST_MAIN(DesktopSeamTest)
#include "desktop_seam_test.moc"
