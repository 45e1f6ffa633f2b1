// The video trim-and-crop dialog's rules with a stand-in player that records what it is asked
// and reports the positions a test gives it.
#include "core/GAnalytics.h"
#include "core/TextUtils.h"
#include "media/FFProbe.h"
#include "platform/ToolLocator.h"
#include "player/VideoSlider.h"
#include "tests/support/FakeTools.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/TimeMark.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/trimmer/dialogs/CutPreviewPlayer.h"
#include "tools/trimmer/dialogs/VideoCutDialog.h"
#include "tools/trimmer/dialogs/VideoCutDialogLink.h"
#include "widgets/RangeSlider.h"
#include "widgets/ResizableWidgetContainer.h"
#include "widgets/StdIconDropdown.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <memory>

using testsupport::FakeTools;
using testsupport::MediaFactory;

namespace {

// Stands in for the real preview. Each command becomes one line of text in calls, in the order
// given, so a test can compare commands as strings; positions go the other way, through report().
class FakePlayer : public CutPreviewPlayer
{
public:
    explicit FakePlayer(QWidget *parent)
        : CutPreviewPlayer(parent)
        , m_widget(new QWidget(parent))
    {
    }
    // The widget is a child of the parent given to the constructor, not of the player, so Qt
    // deletes it with that parent.
    QWidget *widget() const override { return m_widget; }
    bool setMedia(const QString &file) override
    {
        // Loading succeeds for whatever path is given, so the dialog does not meet a refused file
        // in these tests.
        calls << "setMedia " + file;
        return true;
    }
    void setLoopFile(bool loop) override { calls << QString("loop %1").arg(loop); }
    void pause() override { calls << "pause"; }
    void resume() override { calls << "resume"; }
    void stopPlay() override { calls << "stop"; }
    void seek(qint64 ms) override { calls << QString("seek %1").arg(ms); }
    // The number is formatted by arg(), and the tests build the expected text with the same call,
    // so 640.0 / 360 matches without a tolerance.
    void setVideoAspect(double aspect) override { calls << QString("aspect %1").arg(aspect); }

    // The pattern is anchored and ends in a space, so a path that happens to contain the word is
    // not counted as a seek.
    QStringList seeks() const { return calls.filter(QRegularExpression("^seek ")); }
    // Plays the part of a player that has reached ms; the dialog hears it through the base class's
    // signal.
    void report(qint64 ms) { emit positionChanged(ms); }

    QStringList calls;

private:
    QWidget *m_widget;
};

} // namespace

// Each test gets a new dialog and a probed list entry from init(). Most of them call open(), act
// on the child widgets by object name, and then compare the fields, the sliders, the player's
// calls and the entry's cut info. The crop is counted in pixels of the 364x214 preview, not of the
// source picture, and times are in milliseconds on the sliders but text in the fields and the cut
// info.
class tst_VideoCutDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Shared by the whole run, so tests that note probe runs here use file names of their own.
    QTemporaryDir m_tools;
    QString m_clip; // 640x360, 10 s
    QString m_short; // 0.6 s
    std::unique_ptr<VideoCutDialog> m_dialog;
    std::unique_ptr<AVConverterListWidgetItem> m_item;
    // The latest player the factory made. It is not owned here, and is replaced when the next
    // dialog asks for one.
    FakePlayer *m_player = nullptr;

    // Gives null when no child of that type has the object name, and the callers use the result
    // unchecked, so renaming a widget in the dialog makes the tests crash and not merely fail.
    template <typename T> T *child(const char *name) const
    {
        return m_dialog->findChild<T *>(QString::fromLatin1(name));
    }
    QLineEdit *edit(const char *name) const { return child<QLineEdit>(name); }
    QStringList cropTexts() const
    {
        return { edit("editX")->text(), edit("editY")->text(), edit("editWidth")->text(),
            edit("editHeight")->text() };
    }

    std::unique_ptr<AVConverterListWidgetItem> itemFor(
        const QString &path, Database::ConvertType type = Database::Trim)
    {
        auto item = std::make_unique<AVConverterListWidgetItem>(type);
        item->setFilePath(path);
        // The file is probed here, on the test's thread, with whichever ffprobe is set at that
        // moment. If probing fails the entry simply has no media info.
        FFProbe probe;
        if (probe.probe(path, 10000))
            item->setMediaInfo(probe.getMediaInfo());
        // The source size has to be copied into the cut info by hand, after the media info is set.
        // The times stay empty, which the dialog takes as the whole clip.
        AVCutInfo cut = item->cutInfo();
        cut.sourceVideoWidth = item->videoWidth();
        cut.sourceVideoHeight = item->videoHeight();
        item->setCutInfo(cut);
        return item;
    }

    // The rows' opening sequence, through the interface they hold.
    void open(AVConverterListWidgetItem *item, bool gif = false)
    {
        // The file comes first, then the entry, then its cut info, and the GIF sizes last. A test
        // that wants other cut info must therefore put it into the entry before calling open().
        IVideoCutDialog *link = new VideoCutDialogLink(m_dialog.get());
        link->resetCropValues();
        link->setModal(true);
        link->setVideoFile(item->filePath());
        link->setListItem(item);
        link->setCutInfo(item->cutInfo());
        if (gif)
            link->setGifOutputSizeVisible(true);
        link->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        // Lets the events queued by showing the window run, so the tests start from a settled
        // dialog.
        QCoreApplication::processEvents();
    }

    // Puts text into a field and finishes the edit, as typing it and pressing Enter does.
    void type(QLineEdit *line, const QString &text)
    {
        // setText() clears the modified flag and does not emit textEdited, unlike real typing. The
        // flag is therefore set after the text, and both signals are emitted by hand, first the
        // edit and then its end.
        line->setFocus();
        line->selectAll();
        line->setText(text);
        line->setModified(true);
        emit line->textEdited(text);
        emit line->editingFinished();
    }

    // An ffprobe that notes each run in runs and then, once gate exists, runs the real one.
    void installProbe(const QString &runs, const QString &gate = QString())
    {
        // The real tool is looked up on the PATH, not in the locator's search directory, so the
        // script cannot end up calling itself.
        const QString real = QStandardPaths::findExecutable("ffprobe");
        QVERIFY(!real.isEmpty());
        // The mark is written before the wait, so a test can see that a probe has started while it
        // is still held back.
        QString body = QString("echo run >> '%1'\n").arg(runs);
        if (!gate.isEmpty())
            body += QString("while [ ! -f '%1' ]; do sleep 0.05; done\n").arg(gate);
        // exec replaces the shell, so output and exit code are those of the real ffprobe, and "$@"
        // hands its arguments on unchanged.
        body += QString("exec '%1' \"$@\"").arg(real);
        QVERIFY(FakeTools::write(m_tools.path(), "ffprobe", body));
        platform::ToolLocator::setSearchDirectory(m_tools.path());
    }

private slots:
    void initTestCase()
    {
        GAnalytics::instance()->setEnabled(false);
        m_clip = m_dir.filePath("clip.mp4");
        m_short = m_dir.filePath("short.mp4");
        QVERIFY(MediaFactory::makeVideo(m_clip, 10.0, 640, 360));
        // At 0.6 s this clip is shorter than the one second the dialog keeps between start and
        // end.
        QVERIFY(MediaFactory::makeVideo(m_short, 0.6, 320, 240));
        // Has to be in place before init() builds the first dialog, or the dialog would not get
        // the fake. The lambda also keeps m_player pointing at the newest one.
        CutPreviewPlayer::setFactory([this](QWidget *parent) {
            m_player = new FakePlayer(parent);
            return m_player;
        });
    }

    void init()
    {
        m_dialog = std::make_unique<VideoCutDialog>();
        // Probed before a test can call installProbe(), so this probe leaves no mark in a runs
        // file.
        m_item = itemFor(m_clip);
    }

    void cleanup()
    {
        // Takes back the search directory that installProbe() set, so the next init() does not
        // probe through the script. The dialog then goes before m_item, as it may still hold a
        // pointer to it.
        platform::ToolLocator::setSearchDirectory(QString());
        m_dialog.reset();
        m_item.reset();
    }

    void freshItemOpensOnTheWholeClip()
    {
        open(m_item.get());
        QCOMPARE(edit("editStartTime")->text(), QString("00:00:00.000"));
        QCOMPARE(edit("editEndTime")->text(), QString("00:00:10.000"));
        // An entry without a crop opens with the frame over the whole preview, which is 364x214
        // although the clip is 640x360.
        QCOMPARE(cropTexts(), QStringList({ "0", "0", "364", "214" }));
        auto *timeline = child<VideoSlider>("videoProgressSlider");
        auto *range = child<RangeSlider>("videoRangeSlider");
        QCOMPARE(timeline->maximum(), 10000);
        QCOMPARE(range->maximum(), int64_t(10000));
        QCOMPARE(range->upperValue(), int64_t(10000));
        QCOMPARE(child<QLabel>("duration")->text(), QString("00:00:10"));
        QVERIFY(m_player->calls.contains("setMedia " + m_clip));
        QVERIFY(m_player->calls.contains(QString("aspect %1").arg(640.0 / 360)));
        QCOMPARE(m_dialog->size(), QSize(780, 382));
        QVERIFY(m_dialog->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(m_player->widget()->geometry() == QRect(0, 0, 364, 214));
        QVERIFY(child<QWidget>("widget_gifOutputSize")->isHidden());
    }

    void lowerHandleStopsASecondBeforeTheEnd()
    {
        open(m_item.get());
        m_player->calls.clear();
        // The clip ends at 10000 ms and a second must remain, so the start can be at most 9000;
        // 9600 is pulled back to that in the field and on both sliders.
        emit child<RangeSlider>("videoRangeSlider")->lowerValueMoved(9600);
        QCOMPARE(edit("editStartTime")->text(), QString("00:00:09.000"));
        QCOMPARE(child<VideoSlider>("videoProgressSlider")->lowerValue(), qint64(9000));
        QCOMPARE(child<RangeSlider>("videoRangeSlider")->lowerValue(), int64_t(9000));
        // The preview still shows where the handle went.
        QTRY_COMPARE(m_player->seeks(), QStringList("seek 9600"));
    }

    void typedTimes_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("startShown");
        QTest::addColumn<QString>("endShown");
        // An end before the start moves to one second after it: 3 s + 1 s gives 4 s.
        QTest::newRow("end typed as zero") << "00:00:03.000"
                                           << "00:00:00.000"
                                           << "00:00:03.000"
                                           << "00:00:04.000";
        // The clip is 10 s long, so an end at 30 s is cut to 10 s.
        QTest::newRow("end past the duration") << "00:00:01.500"
                                               << "00:00:30.000"
                                               << "00:00:01.500"
                                               << "00:00:10.000";
    }
    void typedTimes()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        open(m_item.get());
        // The start is entered first because the end is then checked against it; in the first data
        // row the 4 s follow from the 3 s typed here.
        type(edit("editStartTime"), start);
        type(edit("editEndTime"), end);
        QTEST(edit("editStartTime")->text(), "startShown");
        QTEST(edit("editEndTime")->text(), "endShown");
        m_dialog->onSave();
        QTEST(m_item->cutInfo().startTime, "startShown");
        QTEST(m_item->cutInfo().endTime, "endShown");
    }

    // A time is checked when its edit is finished, not on each key: emptying a field to type
    // another time leaves it empty until then.
    void typedTimeIsCheckedWhenTheEditEnds_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("finish"); // "Enter", "focus out" or "Save"
        QTest::addColumn<QString>("shown");
        QTest::newRow("end past the duration, Enter") << "editEndTime"
                                                      << "00:00:30.000"
                                                      << "Enter"
                                                      << "00:00:10.000";
        // The end is at 10 s, so the latest start is 9 s and 9.8 s is taken back to it.
        QTest::newRow("start at the end, focus out") << "editStartTime"
                                                     << "00:00:09.800"
                                                     << "focus out"
                                                     << "00:00:09.000";
        // Neither Enter nor a focus change ends this edit, so saving itself has to take up what
        // the field holds.
        QTest::newRow("end within the clip, Save") << "editEndTime"
                                                   << "00:00:06.500"
                                                   << "Save"
                                                   << "00:00:06.500";
    }
    void typedTimeIsCheckedWhenTheEditEnds()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, finish);
        QFETCH(QString, shown);
        open(m_item.get());
        auto *range = child<RangeSlider>("videoRangeSlider");
        QLineEdit *line = edit(qPrintable(field));
        m_player->calls.clear();
        // The field puts in the separators itself, so the keys are just the digits: "00:00:30.000"
        // becomes "000030000". After the first five, "00003", the field shows "00:00:3", which is
        // the first seven characters of the typed text.
        const QString digits = QString(typed).remove(QRegularExpression("[:.]"));

        // Emptied, then half typed: the field shows what the user typed and nothing moves.
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        QVERIFY2(!line->displayText().contains(QRegularExpression("[0-9]")),
            qPrintable(line->displayText()));
        QTest::keyClicks(line, digits.left(5));
        QCoreApplication::processEvents();
        QVERIFY2(line->displayText().startsWith(typed.left(7)), qPrintable(line->displayText()));
        QTest::keyClicks(line, digits.mid(5));
        QCoreApplication::processEvents();
        QCOMPARE(line->text(), typed);
        // Even with the whole time typed, both handles are still at the ends of the clip and the
        // player has not been asked to seek.
        QCOMPARE(range->lowerValue(), int64_t(0));
        QCOMPARE(range->upperValue(), int64_t(10000));
        QVERIFY(m_player->seeks().isEmpty());

        if (finish == "Save") {
            m_dialog->onSave();
            const AVCutInfo saved = m_item->cutInfo();
            QCOMPARE(field == "editEndTime" ? saved.endTime : saved.startTime, shown);
            return;
        }
        if (finish == "Enter") {
            QTest::keyClick(line, Qt::Key_Return);
        } else {
            // The event is sent straight to the field, so the result does not depend on the window
            // system moving the focus.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(line, &out);
        }
        QCOMPARE(line->text(), shown);
        // The handle goes to the corrected time while the preview seeks to the typed one: for an
        // end of 30 s the handle stands at 10000 and the seek is 30000.
        QCOMPARE(field == "editEndTime" ? range->upperValue() : range->lowerValue(),
            int64_t(parseTimeToMs(shown)));
        // The preview goes where the user typed.
        QTRY_COMPARE(
            m_player->seeks(), QStringList("seek " + QString::number(parseTimeToMs(typed))));
    }

    // Opening and the first Play take the length and picture size from the list entry, which
    // probed the file when it was added: no ffprobe runs on the window's thread.
    void openingAndPlayUseTheEntrysFacts()
    {
        const QString runs = m_tools.filePath("runs-known");
        // m_item was probed in init(), before the script goes in, so a mark in the file could come
        // only from the dialog.
        installProbe(runs);
        open(m_item.get());
        QCOMPARE(m_dialog->duration(), qint64(10000));
        QCOMPARE(edit("editEndTime")->text(), QString("00:00:10.000"));
        QVERIFY(m_player->calls.contains(QString("aspect %1").arg(640.0 / 360)));
        child<QPushButton>("btnPlay")->click();
        QVERIFY(m_player->calls.contains("resume"));
        // One load comes from opening the window and the other from the first Play.
        QCOMPARE(m_player->calls.filter("setMedia").size(), 2);
        // The window decides on a probe from the event loop and runs it in the shared pool: past
        // that decision and with the pool idle, a probe started would have left its mark.
        const testsupport::TimeMark decided(0);
        QTRY_VERIFY(decided.passed());
        // A probe still running would not be proof of anything yet, so the pool has to be idle
        // before the missing file counts.
        QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, 30000);
        QVERIFY(!QFile::exists(runs));
    }

    // A file whose entry holds no length is probed on a worker thread: the window opens while
    // ffprobe is still busy and takes the length when it ends.
    void unknownLengthIsProbedBesideTheWindow()
    {
        const QString runs = m_tools.filePath("runs-unknown");
        const QString gate = m_tools.filePath("gate");
        installProbe(runs, gate);
        // This entry is made without itemFor(), so it has a path but no media info, and the dialog
        // has no length to take from it.
        AVConverterListWidgetItem item(Database::Trim);
        item.setFilePath(m_clip);
        open(&item);
        // The mark shows that ffprobe has started, and the missing gate keeps it waiting, so a
        // duration of 0 on the next line is no matter of timing.
        QTRY_VERIFY(QFile::exists(runs));
        QCOMPARE(m_dialog->duration(), qint64(0));
        // An empty file is enough, as the script tests only that it exists. From here on the
        // variable hides the open() helper.
        QFile open(gate);
        QVERIFY(open.open(QIODevice::WriteOnly));
        open.close();
        QTRY_COMPARE_WITH_TIMEOUT(m_dialog->duration(), qint64(10000), 30000);
        QCOMPARE(edit("editEndTime")->text(), QString("00:00:10.000"));
        QCOMPARE(child<RangeSlider>("videoRangeSlider")->upperValue(), int64_t(10000));
        QVERIFY(m_player->calls.contains(QString("aspect %1").arg(640.0 / 360)));
    }

    void clipUnderASecond()
    {
        auto item = itemFor(m_short);
        open(item.get());
        QCOMPARE(m_dialog->duration(), qint64(600));
        // With 600 ms there is no room for a one-second gap, so neither handle can move: the start
        // goes back to 0 and the end to 600.
        emit child<RangeSlider>("videoRangeSlider")->lowerValueMoved(300);
        emit child<RangeSlider>("videoRangeSlider")->upperValueMoved(100);
        QCOMPARE(edit("editStartTime")->text(), QString("00:00:00.000"));
        QCOMPARE(edit("editEndTime")->text(), QString("00:00:00.600"));
    }

    void cropEdits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        // The frame is at least 20 wide, so X can be at most 364 - 20 = 344, and the width shrinks
        // from 364 to 20 to fit.
        QTest::newRow("X 500") << "editX"
                               << "500" << QStringList { "344", "0", "20", "214" };
        QTest::newRow("width 0") << "editWidth"
                                 << "0" << QStringList { "0", "0", "20", "214" };
        // A width beyond the preview is cut to the room right of X, here 364 - 0.
        QTest::newRow("width 400") << "editWidth"
                                   << "400" << QStringList { "0", "0", "364", "214" };
        QTest::newRow("X -5") << "editX"
                              << "-5" << QStringList { "0", "0", "364", "214" };
        // Text that is no number counts as 0 here, and the other fields keep their values.
        QTest::newRow("Y not a number") << "editY"
                                        << "-" << QStringList { "0", "0", "364", "214" };
    }
    void cropEdits()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        open(m_item.get());
        type(m_dialog->findChild<QLineEdit *>(field), text);
        QCOMPARE(cropTexts(), values);
        // The fields and the frame drawn over the preview show the same crop and must agree after
        // each edit.
        const QRect frame = m_dialog->findChild<ResizableWidgetContainer *>()->resizableGeometry();
        QCOMPARE(frame,
            QRect(values[0].toInt(), values[1].toInt(), values[2].toInt(), values[3].toInt()));
        QVERIFY(QRect(0, 0, 364, 214).contains(frame));
    }

    void saveStoresAndEmits()
    {
        open(m_item.get());
        // X 182 is half of the preview's 364 and leaves exactly 182 for the width.
        type(edit("editX"), "182");
        type(edit("editWidth"), "182");
        type(edit("editStartTime"), "00:00:02.000");
        QSignalSpy saved(m_dialog.get(), &VideoCutDialog::videoCutInfoChanged);
        m_dialog->findChild<QPushButton *>("btnSave")->click();
        QCOMPARE(saved.size(), 1);
        QVERIFY(!m_dialog->isVisible());
        const AVCutInfo cut = m_item->cutInfo();
        QCOMPARE(QRect(cut.x, cut.y, cut.width, cut.height), QRect(182, 0, 182, 214));
        // The crop is stored in preview pixels together with the preview's size, so it can be
        // scaled later: 182 of 364 is 320 of the source's 640.
        QCOMPARE(QSize(cut.frameWidth, cut.frameHeight), QSize(364, 214));
        QCOMPARE(cut.startTime, QString("00:00:02.000"));
        QCOMPARE(cut.endTime, QString("00:00:10.000"));
        QCOMPARE(QSize(cut.sourceVideoWidth, cut.sourceVideoHeight), QSize(640, 360));
        QCOMPARE(saved.first().first().value<AVCutInfo>().x, 182);
        // Closing leaves the times for the next file and the frame over the whole preview.
        QCOMPARE(edit("editEndTime")->text(), QString("00:00:00.000"));
        QCOMPARE(m_dialog->findChild<ResizableWidgetContainer *>()->resizableGeometry(),
            QRect(0, 0, 364, 214));
        QVERIFY(m_player->calls.contains("stop"));
    }

    void cancelStoresNothingButAGifRowAlways_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("emissions");
        QTest::newRow("trim row, Cancel") << int(Database::Trim) << "btnCancel" << 0;
        QTest::newRow("trim row, Close") << int(Database::Trim) << "btnClose" << 0;
        // Closing a GIF row stores the selection whichever button was used, so Cancel emits once
        // and Save once more than that.
        QTest::newRow("GIF row, Cancel") << int(Database::ToGif) << "btnCancel" << 1;
        QTest::newRow("GIF row, Save") << int(Database::ToGif) << "btnSave" << 2;
    }
    void cancelStoresNothingButAGifRowAlways()
    {
        QFETCH(int, type);
        QFETCH(QString, button);
        QFETCH(int, emissions);
        auto item = itemFor(m_clip, Database::ConvertType(type));
        open(item.get(), type == Database::ToGif);
        QSignalSpy saved(m_dialog.get(), &VideoCutDialog::videoCutInfoChanged);
        m_dialog->findChild<QPushButton *>(button)->click();
        QCOMPARE(saved.size(), emissions);
        QVERIFY(!m_dialog->isVisible());
        if (type == Database::ToGif) {
            // The whole video selected: ten seconds from the start.
            QCOMPARE(item->cutInfo().startTime, QString("00:00:00.000"));
            QCOMPARE(item->cutInfo().endTime, QString("00:00:10.000"));
            QCOMPARE(saved.last().first().value<AVCutInfo>().endTime, QString("00:00:10.000"));
        } else {
            // itemFor() filled in no times, so an empty end time shows that the dialog wrote
            // nothing back.
            QVERIFY(item->cutInfo().endTime.isEmpty());
        }
        QVERIFY(child<QWidget>("widget_gifOutputSize")->isHidden());
    }

    void withoutAnItemNothingIsStored()
    {
        // The dialog gets a file but no entry and is not shown. Saving still emits its signal,
        // with a source width of 0, and must cope with having no entry to write to.
        m_dialog->setVideoFile(m_clip);
        QSignalSpy saved(m_dialog.get(), &VideoCutDialog::videoCutInfoChanged);
        m_dialog->onSave();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().first().value<AVCutInfo>().sourceVideoWidth, 0);
    }

    void keysDoNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void keysDoNothing()
    {
        QFETCH(int, key);
        open(m_item.get());
        QSignalSpy saved(m_dialog.get(), &VideoCutDialog::videoCutInfoChanged);
        // In a plain QDialog these keys can press a default button, which could save or close the
        // window in the middle of an edit.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_dialog.get(), &press);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(saved.size(), 0);
    }

    // Esc leaves as Cancel does: the dialog closes and nothing is stored.
    void escapeCancels()
    {
        open(m_item.get());
        QSignalSpy saved(m_dialog.get(), &VideoCutDialog::videoCutInfoChanged);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_dialog.get(), &press);
        QTRY_VERIFY(!m_dialog->isVisible());
        QCOMPARE(saved.size(), 0);
    }

    void onlyTheTopDrags()
    {
        open(m_item.get());
        const QPoint start = m_dialog->pos();
        // At y 100 the press is below the strip that moves the window, so the move that follows
        // leaves it in place; the second press, at y 20, is inside it.
        QTest::mousePress(m_dialog.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
        // Moves carry the pointer's place on the screen, as the window system's do.
        QMouseEvent moveLow(QEvent::MouseMove, QPoint(350, 130),
            m_dialog->mapToGlobal(QPoint(350, 130)), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(m_dialog.get(), &moveLow);
        QTest::mouseRelease(m_dialog.get(), Qt::LeftButton, Qt::NoModifier, QPoint(350, 130));
        QCOMPARE(m_dialog->pos(), start);
        QTest::mousePress(m_dialog.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
        QMouseEvent moveTop(QEvent::MouseMove, QPoint(350, 50),
            m_dialog->mapToGlobal(QPoint(350, 50)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_dialog.get(), &moveTop);
        QTest::mouseRelease(m_dialog.get(), Qt::LeftButton, Qt::NoModifier, QPoint(350, 50));
        // The pointer went from (300, 20) to (350, 50), so the window moves by 50 and 30.
        QCOMPARE(m_dialog->pos(), start + QPoint(50, 30));
    }

    void timelineSeeks()
    {
        open(m_item.get());
        auto *timeline = child<VideoSlider>("videoProgressSlider");
        m_player->calls.clear();
        // With no seek under way, the timeline follows the position the player reports.
        m_player->report(1000);
        QCOMPARE(timeline->value(), 1000);

        // Click, drag, release: one seek, at the release.
        const int y = timeline->height() / 2;
        QTest::mousePress(timeline, Qt::LeftButton, Qt::NoModifier, QPoint(105, y));
        QMouseEvent drag(
            QEvent::MouseMove, QPoint(126, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(timeline, &drag);
        QVERIFY(m_player->seeks().isEmpty());
        QTest::mouseRelease(timeline, Qt::LeftButton, Qt::NoModifier, QPoint(126, y));
        QCOMPARE(m_player->seeks().size(), 1);
        const int target = timeline->value();
        QVERIFY(target > 5000);

        // The player has not arrived yet: the timeline stays where the user left it.
        m_player->report(1100);
        QCOMPARE(timeline->value(), target);
        m_player->report(target + 40);
        QCOMPARE(timeline->value(), target + 40);

        // The next click seeks at once and again at the release.
        m_player->calls.clear();
        QTest::mousePress(timeline, Qt::LeftButton, Qt::NoModifier, QPoint(21, y));
        QCOMPARE(m_player->seeks().size(), 1);
        QTest::mouseRelease(timeline, Qt::LeftButton, Qt::NoModifier, QPoint(21, y));
        QCOMPARE(m_player->seeks().size(), 2);
    }

    void gifSizes_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QRect>("crop");
        QTest::addColumn<QStringList>("sizes");
        // A crop of -1, -1, 0, 0 stands for no crop. Heights follow the picture's shape and are
        // rounded down: 360 * 1080 / 1920 is 202.5 and gives 202.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(-1, -1, 0, 0)
                                   << QStringList { "240*135", "360*202", "480*270", "640*360" };
        // The smallest width offered is 240, so a picture 200 wide gets no sizes.
        QTest::newRow("200 wide") << QSize(200, 100) << QRect(-1, -1, 0, 0) << QStringList();
        // The preview's 364x214 is a quarter of this source each way, so the crop of 150 is 600
        // source pixels wide. That allows 240, 360 and 480 but not 640.
        QTest::newRow("square crop") << QSize(1456, 856) << QRect(40, 20, 150, 150)
                                     << QStringList { "240*240", "360*360", "480*480" };
    }
    void gifSizes()
    {
        QFETCH(QSize, source);
        QFETCH(QRect, crop);
        QFETCH(QStringList, sizes);
        auto item = itemFor(m_clip, Database::ToGif);
        AVCutInfo cut = item->cutInfo();
        cut.sourceVideoWidth = source.width();
        cut.sourceVideoHeight = source.height();
        cut.x = crop.x();
        cut.y = crop.y();
        cut.width = crop.width();
        cut.height = crop.height();
        // Only the width of the earlier choice is set, and the dialog has to select the entry that
        // begins with it whatever its height.
        cut.outputSize = QSize(360, 0);
        item->setCutInfo(cut);
        open(item.get(), true);
        auto *combo = child<StdIconDropdown>("comboBoxGifResolution");
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        QCOMPARE(shown, sizes);
        if (!sizes.isEmpty())
            QCOMPARE(combo->currentText().left(4), QString("360*"));
        QVERIFY(!child<QWidget>("widget_gifOutputSize")->isHidden());
    }
};

QTEST_MAIN(tst_VideoCutDialog)
#include "tst_VideoCutDialog.moc"
