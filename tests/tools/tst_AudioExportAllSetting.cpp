/*
 * Checks the audio export settings dialog by finding its controls by object name and working them
 * as a user would. The setting travels as JSON text: the dialog reads it while it is being built,
 * Save writes it and emits settingChange, and the tests read it back through Config and as raw
 * text through Database. That stored setting is shared by the tests, so one that depends on the
 * starting choice writes it before building the dialog. A list row holds its own copy of the mode
 * and has to be told to reload it.
 */
#include "EnhancerStandIn.h"

#include "core/Config.h"
#include "core/Database.h"
#include "core/Settings.h"
#include "tests/support/Screenshot.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AudioExportAllSetting.h"
#include "widgets/StdButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

class tst_AudioExportAllSetting : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so the help button's size and the screenshot are taken with the
    // application's style in place.
    void initTestCase() { testsupport::applyGlobalStyleSheet(); }

    void opensOnTheStoredSetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("autoVolume");
        QTest::newRow("nothing stored") << "" << false << false;
        QTest::newRow("music") << R"({"enhancement_mode": 0, "auto_volume": 1})" << true << true;
        QTest::newRow("voice") << R"({"enhancement_mode": 1, "auto_volume": 0})" << false << false;
        // An object without the mode counts as music, just like a stored 0, and an auto volume of
        // 2 counts as on.
        QTest::newRow("mode missing") << R"({"auto_volume": 2})" << true << true;
        QTest::newRow("mode not whole") << R"({"enhancement_mode": 1.5})" << true << false;
        // A mode of 7 reads as voice, while 0.5 is no whole number and leaves auto volume off.
        QTest::newRow("volume not whole")
            << R"({"enhancement_mode": 7, "auto_volume": 0.5})" << false << false;
        // Text that is JSON but no object gives music, whereas empty text gives voice, so the two
        // cases cannot share one default.
        QTest::newRow("not an object") << "[1, 2]" << true << false;
    }
    void opensOnTheStoredSetting()
    {
        QFETCH(QString, stored);
        QFETCH(bool, music);
        // The text must be stored before the constructor runs, because the controls are checked
        // without the dialog ever being shown.
        Settings::instance()->setText(Setting::EnhancerSetting, stored);
        AudioExportAllSetting dialog(nullptr);
        QTEST(dialog.findChild<QRadioButton *>("music_btn")->isChecked(), "music");
        QCOMPARE(dialog.findChild<QRadioButton *>("voice_btn")->isChecked(), !music);
        QTEST(dialog.findChild<QCheckBox *>("loudnorChecked")->isChecked(), "autoVolume");
        auto *group = dialog.findChild<QButtonGroup *>("buttonGroup");
        QVERIFY(group && group->exclusive());
        // The button ids equal the numbers stored as enhancement_mode, 0 for music and 1 for
        // voice, so renumbering the group would swap the meaning of saved settings.
        QCOMPARE(group->id(dialog.findChild<QRadioButton *>("music_btn")), 0);
        QCOMPARE(group->id(dialog.findChild<QRadioButton *>("voice_btn")), 1);
    }

    void saveStoresAndAccepts_data()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("autoVolume");
        QTest::newRow("music, auto volume") << true << true;
        // Save without a change still writes the setting.
        QTest::newRow("voice unchanged") << false << false;
    }
    void saveStoresAndAccepts()
    {
        QFETCH(bool, music);
        QFETCH(bool, autoVolume);
        // With nothing stored the dialog opens on voice without auto volume, which is why the
        // voice row clicks no radio button.
        Settings::instance()->setText(Setting::EnhancerSetting, QString());
        AudioExportAllSetting dialog(nullptr);
        if (music)
            dialog.findChild<QRadioButton *>("music_btn")->click();
        dialog.findChild<QCheckBox *>("loudnorChecked")->setChecked(autoVolume);
        QSignalSpy changed(&dialog, &AudioExportAllSetting::settingChange);
        dialog.show();
        dialog.findChild<QPushButton *>("ok_btn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), music);
        QCOMPARE(changed.at(0).at(1).toBool(), autoVolume);
        // Both start as the opposite of what is expected, so a read that left them untouched would
        // fail the comparisons.
        bool storedMusic = !music, storedVolume = !autoVolume;
        Config::instance()->getEnhancerSetting(storedMusic, storedVolume);
        QCOMPARE(storedMusic, music);
        QCOMPARE(storedVolume, autoVolume);
        // The raw text is matched including the space after the colon: music with auto volume must
        // contain "enhancement_mode": 0 and "auto_volume": 1.
        const QString stored = Database::instance()->configValue("enhancer_setting");
        QVERIFY2(stored.contains(QString("\"enhancement_mode\": %1").arg(music ? 0 : 1)),
            qPrintable(stored));
        QVERIFY(stored.contains(QString("\"auto_volume\": %1").arg(autoVolume ? 1 : 0)));
    }

    void cancelAndCloseChangeNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("cancel") << "cancel_btn";
        QTest::newRow("close") << "closeBtn";
    }
    void cancelAndCloseChangeNothing()
    {
        QFETCH(QString, button);
        // Voice without auto volume is stored and both controls are then switched over, so either
        // one leaking into the setting would show.
        Config::instance()->setEnhancerSetting(false, false);
        AudioExportAllSetting dialog(nullptr);
        dialog.findChild<QRadioButton *>("music_btn")->click();
        dialog.findChild<QCheckBox *>("loudnorChecked")->setChecked(true);
        dialog.show();
        dialog.findChild<QPushButton *>(button)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        bool music = true, autoVolume = true;
        Config::instance()->getEnhancerSetting(music, autoVolume);
        QVERIFY(!music);
        QVERIFY(!autoVolume);
    }

    // Esc leaves like Cancel; nothing else (a press outside it) ends the dialog.
    void escapeClosesLikeCancel()
    {
        Config::instance()->setEnhancerSetting(false, false);
        QWidget other;
        other.resize(300, 300);
        other.move(700, 0);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        AudioExportAllSetting dialog(nullptr);
        dialog.findChild<QRadioButton *>("music_btn")->click();
        // Rejected is 0 and Accepted is 1, so -1 shows that the dialog has not finished yet.
        int finished = -1;
        connect(&dialog, &QDialog::finished, this, [&finished](int r) { finished = r; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // One click lands in another window and one near the dialog's own corner; the dialog has
        // to stay open after both.
        QTest::mouseClick(other.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QVERIFY(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(finished, int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        bool music = true, autoVolume = true;
        Config::instance()->getEnhancerSetting(music, autoVolume);
        QVERIFY(!music);
    }

    void rowsPickUpTheSetting()
    {
        EnhancerStandIn::install();
        QListWidget list;
        // The list takes ownership of the item and of the row widget, so neither is deleted here.
        auto *item = new AVEnhancerListWidgetItem(Database::Enhancer);
        item->setFilePath("/in/talk.wav");
        list.addItem(item);
        auto *row = new AVEnhancerListItemWidget(&list);
        row->setListWidgetItem(item);
        list.setItemWidget(item, row);

        AudioExportAllSetting dialog(nullptr);
        dialog.findChild<QRadioButton *>("music_btn")->click();
        dialog.findChild<QPushButton *>("ok_btn")->click();
        // Saving does not reach a row that already exists: it keeps the voice mode it was built
        // with until it reloads.
        QCOMPARE(row->enhancementMode(), int(AudioEnhancementRun::Voice));
        // What the page does after an accepted dialog.
        row->reloadEnhancerSetting();
        QCOMPARE(row->enhancementMode(), int(AudioEnhancementRun::Music));
        EnhancerStandIn::uninstall();
    }

    void lookAndHelp()
    {
        // Auto volume is on here, so a screenshot shows the box ticked.
        Config::instance()->setEnhancerSetting(false, true);
        AudioExportAllSetting dialog(nullptr);
        dialog.adjustSize();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *help = dialog.findChild<StdButton *>("help");
        QVERIFY(help);
        QCOMPARE(help->size(), QSize(16, 16));
        QCOMPARE(dialog.findChild<QPushButton *>("ok_btn")->text(), QString("Save"));
        if (testsupport::screenshotsWanted())
            QVERIFY(!testsupport::saveScreenshot(&dialog, "audio_export_all_setting").isEmpty());
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(tst_AudioExportAllSetting)
#include "tst_AudioExportAllSetting.moc"
