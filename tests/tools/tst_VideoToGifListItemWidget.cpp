/*
 * Drives single rows of the GIF list by calling their slots directly, and reads the outcome from
 * their labels, their list entry's cut and their state. No conversion is run here. The rows get
 * made-up media records, so the sizes and lengths they show come from the record and not from the
 * two-second clip behind them. The trim dialog is a fake that is shared by all tests: a row opens
 * it, and the test then saves a cut through it as the user would.
 */
#include "ConverterTestSupport.h"
#include "GifTestSupport.h"

#include "tests/support/MediaFactory.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace giftest;
using convertertest::mediaOf;

// One row of the GIF page: the ten-second cap, the starting GIF size, the trim result for its
// own entry only, renaming, and what convert and cancel do in each state.
class tst_VideoToGifListItemWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_clip;
    QListWidget *m_list = nullptr;
    convertertest::FakeVideoCutDialog *m_cutDialog = nullptr;

    // Finds a label by its object name in the row's form, so renaming a label there means changing
    // the tests too.
    QString text(QWidget *row, const char *name)
    {
        return row->findChild<QLabel *>(QLatin1String(name))->text();
    }

private slots:
    void initTestCase()
    {
        m_clip = m_dir.filePath("clip.mp4");
        QVERIFY(testsupport::MediaFactory::makeVideo(m_clip, 2.0));
        m_cutDialog = new convertertest::FakeVideoCutDialog;
        IVideoCutDialog::setFactory([this] { return m_cutDialog; });
    }

    // The list is really shown because isVisible() is true only for a widget whose parents are
    // visible as well. The dialog's call log is cleared so that a "show" found in it comes from
    // the current test.
    void init()
    {
        m_list = new QListWidget;
        m_list->resize(1060, 300);
        m_list->show();
        m_cutDialog->calls.clear();
    }

    void cleanup() { delete m_list; }

    // The end is the earliest of the wished end, the start plus ten seconds, and the source's end,
    // written with three decimals. From 00:59:55.000 the cap falls at 01:00:05.000, carried over
    // the hour. The two-hour source keeps its own end out of the first four rows.
    void capsTheStretchAtTenSeconds_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<qint64>("sourceMs");
        QTest::addColumn<QString>("capped");
        const qint64 twoHours = 7200000;
        QTest::newRow("exactly ten") << "00:00:05.000"
                                     << "00:00:15.000" << twoHours << "00:00:15.000";
        QTest::newRow("a millisecond over") << "00:00:05.000"
                                            << "00:00:15.001" << twoHours << "00:00:15.000";
        QTest::newRow("one decimal") << "00:00:00.000"
                                     << "00:00:07.5" << twoHours << "00:00:07.500";
        QTest::newRow("across an hour") << "00:59:55.000"
                                        << "01:30:00.000" << twoHours << "01:00:05.000";
        // The ten seconds the trim dialog falls back to, on sources shorter than that.
        QTest::newRow("past a 3 s source") << "00:00:00.000"
                                           << "00:00:10.000" << qint64(3000) << "00:00:03.000";
        QTest::newRow("past a 2.6 s source") << "00:00:00.000"
                                             << "00:00:10.000" << qint64(2600) << "00:00:02.600";
        QTest::newRow("within a short source") << "00:00:01.000"
                                               << "00:00:02.000" << qint64(3000) << "00:00:02.000";
        // A source length of 0 means unknown and sets no limit; taken as a real length, it would
        // leave an empty stretch.
        QTest::newRow("source length unknown") << "00:00:00.000"
                                               << "00:00:10.000" << qint64(0) << "00:00:10.000";
    }
    void capsTheStretchAtTenSeconds()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(qint64, sourceMs);
        QTEST(VideoToGifListItemWidget::capGifEndTime(start, end, sourceMs), "capped");
    }

    // The starting width is 240 and the height follows the shape with its fraction dropped: 240 *
    // 1920 / 1080 is 426.7 and gives 426.
    void startingSize_data()
    {
        QTest::addColumn<QSize>("video");
        QTest::addColumn<QString>("shown");
        QTest::newRow("landscape") << QSize(1920, 1080) << "240*135";
        QTest::newRow("portrait") << QSize(1080, 1920) << "240*426";
        // A record without one of its sides keeps the default size: there is no shape to keep.
        QTest::newRow("no width") << QSize(0, 1080) << "0*0";
        QTest::newRow("no height") << QSize(1920, 0) << "0*0";
        QTest::newRow("no size") << QSize(0, 0) << "0*0";
    }
    void startingSize()
    {
        QFETCH(QSize, video);
        VideoToGifListItemWidget *row
            = addGifRow(*m_list, m_clip, mediaOf(video.width(), video.height()));
        QTEST(text(row, "lblOutputResolution"), "shown");
        const QSize start = VideoToGifListItemWidget::initialGifSize(video.width(), video.height());
        // QSize counts as empty as soon as one side is 0, so this covers the rows with a single
        // missing side too.
        QCOMPARE(start.isEmpty(), video.isEmpty());
        // No range has been set yet, and the row already shows the ten seconds that a GIF is
        // limited to.
        QCOMPARE(text(row, "outputDuration"), QString("00:00:10"));
        QCOMPARE(text(row, "lblOutputFormat"), QString("GIF"));
        QCOMPARE(itemOf(*m_list, row)->cutInfo().sourceVideoWidth, video.width());
    }

    // Two rows share the same file, so a result matched by path would reach both; the saved cut
    // has to reach just the row that opened the dialog.
    void trimResultOnlyForItsOwnEntry()
    {
        VideoToGifListItemWidget *mine = addGifRow(*m_list, m_clip, mediaOf(1920, 1080));
        VideoToGifListItemWidget *other = addGifRow(*m_list, m_clip, mediaOf(1920, 1080));
        mine->onBtnCutClicked();
        QVERIFY(m_cutDialog->calls.contains("show"));
        AVCutInfo cut = itemOf(*m_list, mine)->cutInfo();
        cut.startTime = "00:00:05.000";
        cut.endTime = "00:00:25.000";
        cut.outputSize = QSize(480, 270);
        m_cutDialog->save(cut);
        // The saved stretch of 20 seconds is capped on its way into the entry: 5 s + 10 s = 15 s.
        QCOMPARE(itemOf(*m_list, mine)->cutInfo().endTime, QString("00:00:15.000"));
        QCOMPARE(text(mine, "outputDuration"), QString("00:00:10"));
        QCOMPARE(text(mine, "lblOutputResolution"), QString("480*270"));
        // The style is compared as plain text, so a new colour or even other spacing in the row
        // has to be repeated here.
        QCOMPARE(mine->findChild<QLabel *>("lblOutputResolution")->styleSheet(),
            QString("color: #7419E3;"));
        QCOMPARE(text(other, "lblOutputResolution"), QString("240*135"));
        QVERIFY(itemOf(*m_list, other)->cutInfo().endTime.isEmpty());
    }

    // The field starts with the file's name without its ending. Blanks around and inside a name
    // are kept as typed, but a name of blanks alone is dropped and the earlier name stays.
    void renameKeepsBlanksButNotAnEmptyName()
    {
        VideoToGifListItemWidget *row = addGifRow(*m_list, m_clip, mediaOf(320, 240));
        auto *edit = row->findChild<QLineEdit *>("lineEditRename");
        row->onBtnRenameClicked();
        QCOMPARE(edit->text(), QString("clip"));
        edit->setText("  my  gif ");
        row->onRenameOutputFile();
        QCOMPARE(itemOf(*m_list, row)->outputFileName(), QString("  my  gif "));
        row->onBtnRenameClicked();
        edit->setText("   ");
        row->onRenameOutputFile();
        QCOMPARE(itemOf(*m_list, row)->outputFileName(), QString("  my  gif "));
        QVERIFY(edit->isHidden());
    }

    // No job is running for this row, yet cancelling still emits the signal once and brings back
    // the convert button, unchecked, in place of the progress part.
    void cancelOnAnIdleRowShowsTheStoppedLook()
    {
        VideoToGifListItemWidget *row = addGifRow(*m_list, m_clip, mediaOf(320, 240));
        // The spy has to exist before the click, as it records only signals sent after it was
        // connected.
        QSignalSpy cancelled(row, &VideoToGifListItemWidget::cancelConvert);
        row->onBtnCancelConvertClicked();
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(row->state(), AbstractJob::Stopped);
        QVERIFY(row->findChild<QWidget *>("widget_convert")->isVisible());
        QVERIFY(!row->findChild<QWidget *>("widget_converting")->isVisible());
        QVERIFY(!row->findChild<QPushButton *>("btnConvert")->isChecked());
    }
};

QTEST_MAIN(tst_VideoToGifListItemWidget)
#include "tst_VideoToGifListItemWidget.moc"
