/*
 * Tests one row of the merger's list on its own, with no page and no real merge. A test writes a
 * filler file, pairs it with made-up media data in addRow(), and reads the outcome from child
 * widgets found by object name, so renaming such a child breaks the tests. init() gives each test
 * a fresh list on screen and an opener with nothing recorded, and cleanup() deletes the list.
 * Requests from the row are caught by signal spies, and files it wants played are noted by the
 * fake opener.
 */
#include "ConverterTestSupport.h"

#include "jobs/AbstractJob.h"
#include "tests/support/FakeOpener.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/Screenshot.h"
#include "tools/merger/AVMergerListItemWidget.h"
#include "tools/merger/AVMergerListWidget.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace convertertest;

namespace {

// The label must exist under exactly this object name, because the result of the lookup is used
// without a null check.
QString text(QWidget *row, const char *name)
{
    return row->findChild<QLabel *>(QLatin1String(name))->text();
}

// Gives null when no child has the name. The search covers all depths, so a control keeps being
// found when it moves to another container inside the row.
QWidget *part(QWidget *row, const char *name)
{
    return row->findChild<QWidget *>(QLatin1String(name));
}

} // namespace

// One file of the merger's list: what it shows of its entry, the progress band and the state
// views the page passes it, and the requests it sends.
class tst_AVMergerListItemWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QListWidget *m_list = nullptr;
    testsupport::FakeOpener m_opener;

    // Puts an entry into the list and binds a new row widget to it. The list owns both, the row
    // through setItemWidget(), so callers only borrow the returned pointer.
    AVMergerListItemWidget *addRow(
        const QString &path, const MediaInfo &media, QListWidget *list = nullptr)
    {
        // A default argument cannot name a member, so null stands for the list made in init().
        if (!list)
            list = m_list;
        auto *item = new AVConverterListWidgetItem(Database::Merge);
        // The layout checks in progress() build on this height: 116 less 28 for the margins gives
        // the band its 88.
        item->setSizeHint(QSize(600, 116));
        item->setFilePath(path);
        item->setMediaInfo(media);
        // The entry must be in the list before setItemWidget(), which finds the place by the
        // entry's index. Path and media are set earlier still, so they are there when the row is
        // bound to the entry.
        list->addItem(item);
        auto *row = new AVMergerListItemWidget;
        list->setItemWidget(item, row);
        row->setListWidgetItem(item);
        row->updateStateView(AbstractJob::Idle);
        return row;
    }

    // The content is filler, not playable media: only its length counts, as duration and
    // resolution come from the MediaInfo given to addRow(). If the file cannot be opened for
    // writing, the path comes back empty.
    QString writeFile(const QString &name, int bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(QByteArray(bytes, 'x'));
        return path;
    }

private slots:
    void initTestCase() { }

    void init()
    {
        m_list = new QListWidget;
        m_list->resize(1000, 400);
        m_list->show();
        // The list has to be on screen, since isVisible() is false for every child of a window
        // that is not shown.
        QVERIFY(QTest::qWaitForWindowExposed(m_list));
        m_opener.forget();
    }

    void cleanup() { delete m_list; }

    void fillsFromTheEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("resolution");
        // The sizes sit on the unit limits: 1023 stays in bytes, 1024 turns into 1.00KB and
        // 1048576, which is 1024 * 1024, into 1.00MB. Only the last suffix is cut from the name,
        // and 59.99 seconds is cut to 59, not rounded up.
        QTest::newRow("two dots") << "clip.part1.mp4" << 1023 << 59.99 << 1920 << "clip.part1"
                                  << "MP4"
                                  << "1023B"
                                  << "00:00:59"
                                  << "1920*1080";
        // 360000 / 3600 is 100, so the hours may grow to three digits and do not roll over into
        // days.
        QTest::newRow("no suffix") << "film" << 1024 << 360000.0 << 1920 << "film"
                                   << ""
                                   << "1.00KB"
                                   << "100:00:00"
                                   << "1920*1080";
        QTest::newRow("a mebibyte") << "a b#%.mkv" << 1048576 << 1.0 << 0 << "a b#%"
                                    << "MKV"
                                    << "1.00MB"
                                    << "00:00:01"
                                    << "None";
    }
    void fillsFromTheEntry()
    {
        QFETCH(QString, name);
        QFETCH(int, bytes);
        QFETCH(double, seconds);
        QFETCH(int, width);
        // A width of 0 brings a height of 0 with it, the case that must read None and not 0*0.
        MediaInfo media = mediaOf(width, width ? 1080 : 0);
        media.format.duration = seconds;
        AVMergerListItemWidget *row = addRow(writeFile(name, bytes), media);
        QTEST(text(row, "fileName"), "shownName");
        QTEST(text(row, "lblFormat"), "format");
        QTEST(text(row, "lblFileSize"), "size");
        QTEST(text(row, "duration"), "duration");
        QTEST(text(row, "lblResolution"), "resolution");
    }

    void aMissingFileShowsNoSizeAndDoesNotPlay()
    {
        AVMergerListItemWidget *row = addRow(m_dir.filePath("gone.mp4"), mediaOf(320, 240));
        QCOMPARE(text(row, "lblFileSize"), QString("0B"));
        row->onBtnPlayVideoClicked();

        // Played after the missing one: an opener started for that would note its path first.
        const QString there = writeFile("there #1.mp4", 10);
        AVMergerListItemWidget *playable = addRow(there, mediaOf(320, 240));
        playable->onBtnPlayVideoClicked();
        QTRY_VERIFY(!m_opener.opened().isEmpty());
        // The exact match also covers the space and the # in the name: in URL text a # starts the
        // fragment, which would cut the path short.
        QCOMPARE(m_opener.opened(), QStringList { there });
    }

    void progress_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("band");
        // Zero and less share one look, a bare 0% without a band. Above zero the figure gets two
        // decimals, so 37.5 reads 37.50%.
        QTest::newRow("nothing yet") << 0.0 << "0%" << false;
        QTest::newRow("below zero") << -3.0 << "0%" << false;
        QTest::newRow("part") << 37.5 << "37.50%" << true;
        QTest::newRow("all") << 100.0 << "100.00%" << true;
    }
    void progress()
    {
        QFETCH(double, percent);
        AVMergerListItemWidget *row = addRow(writeFile("p.mp4", 10), mediaOf(320, 240));
        row->updateStateView(AbstractJob::Running);
        row->setProgress(percent);
        QTEST(text(row, "progressText"), "shown");
        QWidget *band = nullptr;
        // The band is recognised by its exact style sheet text among the row's direct children, so
        // a new colour in the row has to be entered here too.
        for (QWidget *child : row->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->styleSheet() == "background-color: #F2E5FF")
                band = child;
        }
        QVERIFY(band);
        QTEST(band->isVisible(), "band");
        if (percent >= 100) {
            const QRect thumbnail = part(row, "thumbnail")->geometry();
            // QRect::right() is the last pixel inside, so + 2 leaves a gap of one pixel: the
            // thumbnail ends at 138 and the band starts at 140. Its width of row - 162 leaves 22
            // pixels free at the right.
            QCOMPARE(band->geometry(),
                QRect(thumbnail.right() + 2, 14, row->width() - 162, row->height() - 28));
            QCOMPARE(thumbnail.right() + 2, 140);
            QCOMPARE(band->height(), 88);
            testsupport::saveScreenshot(m_list, "AVMergerListItemWidget-running");
        }
    }

    void stateViews_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("controls");
        QTest::addColumn<bool>("percentShown");
        // The states are written as plain numbers and go to updateStateView() unchanged, so
        // renumbering the job states means changing these rows.
        QTest::newRow("idle") << 0 << true << false;
        QTest::newRow("waiting") << 1 << false << true;
        QTest::newRow("running") << 2 << false << true;
        QTest::newRow("completed") << 3 << true << false;
        QTest::newRow("failed") << 4 << true << false;
        QTest::newRow("stopped") << 5 << true << false;
    }
    void stateViews()
    {
        QFETCH(int, state);
        AVMergerListItemWidget *row = addRow(writeFile("s.mp4", 10), mediaOf(320, 240));
        // Each state is entered from a running row at 50 percent, so the states at rest must bring
        // the controls back and take the percentage away.
        row->updateStateView(AbstractJob::Running);
        row->setProgress(50);
        row->updateStateView(state);
        QTEST(part(row, "areaConvert")->isVisible(), "controls");
        QTEST(part(row, "progressText")->isVisible(), "percentShown");
        // Values outside the states change nothing.
        row->updateStateView(17);
        QTEST(part(row, "areaConvert")->isVisible(), "controls");
    }

    void hoverShowsPlayAndDeleteOnlyWhereTheyCanBeSeen()
    {
        AVMergerListItemWidget *row = addRow(writeFile("h.mp4", 10), mediaOf(320, 240));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(row, &enter);
        QVERIFY(part(row, "btnPlayVideo")->isVisible());
        QVERIFY(part(row, "btnRemoveItem")->isVisible());
        testsupport::saveScreenshot(m_list, "AVMergerListItemWidget-hover");
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(row, &leave);
        QVERIFY(!part(row, "btnPlayVideo")->isVisible());

        row->updateStateView(AbstractJob::Running);
        QApplication::sendEvent(row, &enter);
        QVERIFY(part(row, "btnPlayVideo")->isVisible());
        // isVisible() is also false when a parent is hidden, so this holds whether the button or
        // its container is hidden.
        QVERIFY(!part(row, "btnRemoveItem")->isVisible());
    }

    // The merger's list starts and stops none of its rows, which follow their page's one job;
    // the Delete key asks the selected row to leave, as its remove button does.
    void theListPassesDeleteToTheSelectedRow()
    {
        AVMergerListWidget list;
        AVMergerListItemWidget *first = addRow(writeFile("1.mp4", 10), mediaOf(320, 240), &list);
        AVMergerListItemWidget *second = addRow(writeFile("2.mp4", 10), mediaOf(320, 240), &list);
        // The spy is connected before the removing slot, and slots run in the order of connection,
        // so the request is recorded before the row is taken out.
        QSignalSpy removed(second, &AVMergerListItemWidget::sRemoveItem);
        connect(second, &AVMergerListItemWidget::sRemoveItem, &list,
            &AVMergerListWidget::removeItemByWidget);
        // The rows are idle here, yet the list must report them as finished or failed, and
        // convertAll() must leave none running.
        list.convertAll();
        list.cancelAll();
        QVERIFY(!list.hasRunningItem());
        QVERIFY(list.isAllFinishedOrFailed());
        list.setCurrentRow(1);
        QTest::keyClick(&list, Qt::Key_Delete);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.itemWidget(list.item(0)), first);
    }

    void requestsCarryTheRow()
    {
        AVMergerListItemWidget *row = addRow(writeFile("r.mp4", 10), mediaOf(320, 240));
        QSignalSpy removed(row, &AVMergerListItemWidget::sRemoveItem);
        QSignalSpy up(row, &AVMergerListItemWidget::sMoveUpItem);
        QSignalSpy down(row, &AVMergerListItemWidget::sMoveDownItem);
        row->setMoveUpVisible(true);
        row->setMoveDownVisible(true);
        QTest::mouseClick(row->findChild<QPushButton *>("btnMoveUp"), Qt::LeftButton);
        QTest::mouseClick(row->findChild<QPushButton *>("btnMoveDown"), Qt::LeftButton);
        // The key goes to the row itself, not to the list. Only spies listen here, so nothing
        // removes the row before it is compared below.
        QTest::keyClick(row, Qt::Key_Delete);
        QCOMPARE(up.size(), 1);
        QCOMPARE(down.size(), 1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().first().value<AVMergerListItemWidget *>(), row);
        row->setMoveUpVisible(false);
        QVERIFY(part(row, "btnMoveUp")->isHidden());
    }

    void languageChangeRelabelsToolTipsButNotNone()
    {
        AVMergerListItemWidget *row = addRow(writeFile("l.mp3.mp4", 10), mediaOf(0, 0));
        testsupport::FakeTranslator translator;
        translator.add("AVMergerListItemWidget", "Delete", "Löschen");
        // With this entry present, a label that was translated again would read Keine, so the
        // check for None below can really fail.
        translator.add("AVConverterListWidgetItem", "None", "Keine");
        QApplication::installTranslator(&translator);
        // The language change reaches widgets through the event loop.
        QTRY_COMPARE(part(row, "btnRemoveItem")->toolTip(), QString("Löschen"));
        QCOMPARE(text(row, "lblResolution"), QString("None"));
        QApplication::removeTranslator(&translator);
    }
};

// The class has Q_OBJECT in a .cpp file, so its generated moc code is included here, after the
// class it refers to.
QTEST_MAIN(tst_AVMergerListItemWidget)
#include "tst_AVMergerListItemWidget.moc"
