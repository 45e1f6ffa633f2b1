/*
 * Puts single converter rows on a shown list and checks how row, list item and job keep in step.
 * Each test starts with a new list. addRow registers a job whose state can be forced with the
 * shared JobManager, then ties a row to it by id. Tests press the row's buttons through its slots,
 * force job states or emit the manager's signals, then read child widgets by object name. As the
 * manager outlives the lists, cleanup empties the list before deleting it.
 */
#include "ImageTestSupport.h"

#include "ConverterTestSupport.h"
#include "core/GAnalytics.h"
#include "jobs/ImageConvertJob.h"
#include "jobs/JobManager.h"
#include "tools/image/ImageConverterListWidget.h"
#include "tools/image/ImageOutputFormatDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

using namespace imagetest;

namespace {

// A job whose state a test sets, as the manager's run of it would.
class StateJob : public ImageConvertJob
{
public:
    // Makes setState callable from a test. The row needs no extra call afterwards:
    // failedRowStaysFailed forces Failed and reads the new state from the row on the next line.
    void force(JobState state) { setState(state); }
};

template <typename T> T *child(QWidget *row, const char *name)
{
    // findChild searches the whole subtree, so the name may sit inside one of the row's nested
    // areas. A right name with the wrong type T gives null as well.
    T *found = row->findChild<T *>(QString::fromLatin1(name));
    // Callers use the result unchecked, so for a misspelt or renamed child this warning is the
    // last thing in the log before the crash and tells which name was wanted.
    if (!found)
        qWarning() << "no child" << name;
    return found;
}

QString labelText(QWidget *row, const char *name)
{
    return child<QLabel>(row, name)->text();
}

} // namespace

class tst_ImageConverterListItemWidget : public QObject
{
    Q_OBJECT

private:
    ImageConverterListWidget *m_list = nullptr;

    // A row on the list the way the page builds it, for a source of the given size.
    ImageConverterListItemWidget *addRow(const QString &path, const QSize &size,
        const ImageOutputFormat &format = ImageOutputFormat(), StateJob **jobOut = nullptr)
    {
        auto *item = new ImageConverterListWidgetItem;
        item->setSizeHint(QSize(600, 116));
        item->setFilePath(path);
        // Path and source size are set on the item before the row is bound to it, so they are in
        // place for whatever the row takes from the item then.
        item->setSourceSize(size);
        m_list->addItem(item);
        auto *job = new StateJob;
        // The row is handed nothing but the job's id, so the job has to be registered with the
        // manager for a lookup by that id to find it.
        JobManager::instance()->addJob(job);
        auto *row = new ImageConverterListItemWidget(job->getJobId(), m_list->viewport());
        row->setListWidgetItem(item);
        row->updateStateView();
        // From here the list owns the row and deletes it along with its item.
        m_list->setItemWidget(item, row);
        // The row comes up where the list places it, as the list lays out on the next pass.
        m_list->doItemsLayout();
        // A default-made format goes through the same slot. startsIdleWithNineSuffixes shows what
        // comes of it: JPG at the source's own size, 800*600.
        static_cast<IImageOutputFormatChangable *>(row)->onImageOutputFormatChanged(format);
        if (jobOut)
            *jobOut = job;
        return row;
    }

    static StateJob *jobOf(ImageConverterListItemWidget *row)
    {
        // The unchecked cast holds because the rows here come from addRow, which registers a
        // StateJob. It gives null once the row's job has left the manager.
        return static_cast<StateJob *>(JobManager::instance()->job(row->jobId()));
    }

private slots:
    void initTestCase() { GAnalytics::instance()->setEnabled(false); }

    void init()
    {
        m_list = new ImageConverterListWidget;
        m_list->resize(1100, 600);
        // isVisible() is true only when every ancestor is shown too, so without this show() the
        // visibility checks on the rows' children would fail.
        m_list->show();
    }

    void cleanup()
    {
        // Deleting the list is not enough to rely on for the jobs, which live in the shared
        // manager. removeAll takes them out of it, as listKeysDropsAndWheel checks, so the next
        // test starts without them.
        m_list->removeAll();
        delete m_list;
    }

    void startsIdleWithNineSuffixes()
    {
        // The name has two dots on purpose. Only the last part counts as the suffix, so the row
        // shows "Holiday.photo" as name and PNG as format.
        ImageConverterListItemWidget *row = addRow("/in/Holiday.photo.png", QSize(800, 600));
        auto *combo = child<QComboBox>(row, "comboBox_outputformat");
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // Compares order as well as content, so adding or moving an entry in the box has to be
        // matched here.
        QCOMPARE(items,
            QStringList({ "JPG", "PNG", "BMP", "TIFF", "WEBP", "GIF", "ICO", "SVG", "HEIC" }));
        QCOMPARE(combo->currentText(), QString("JPG"));
        QCOMPARE(row->fileName(), QString("Holiday.photo"));
        QCOMPARE(labelText(row, "label_format"), QString("PNG"));
        QCOMPARE(labelText(row, "label_resolution"), QString("800*600"));
        QCOMPARE(labelText(row, "label_output_format"), QString("JPG"));
        QCOMPARE(labelText(row, "label_output_resolution"), QString("800*600"));
        QVERIFY(child<QWidget>(row, "areaConvert")->isVisible());
        QVERIFY(!child<QWidget>(row, "areaConverting")->isVisible());
        QVERIFY(!child<QWidget>(row, "areaFinished")->isVisible());
        QVERIFY(!child<QWidget>(row, "button_output_format")->isVisible());
        QVERIFY(!child<QWidget>(row, "lineEdit_rename")->isVisible());
    }

    // An empty "combo" sends the "given" format through the row's slot. Otherwise the text is
    // picked in the box and "given" stays unused.
    void comboChoicesAndKeptSizes_data()
    {
        QTest::addColumn<ImageOutputFormat>("given");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("resolution");
        QTest::newRow("ICO in the box is 128 by 128") << ImageOutputFormat() << "ICO"
                                                      << "ICO"
                                                      << "128*128";
        QTest::newRow("PNG in the box keeps the source size") << ImageOutputFormat() << "PNG"
                                                              << "PNG"
                                                              << "800*600";
        // The slot also moves the box to PNG, and a change of the box on its own means source
        // size. The 1920*1080 must not fall back to 800*600 through that echo.
        QTest::newRow("a sized format survives the box following it")
            << formatOf("PNG", 1920, 1080) << ""
            << "PNG"
            << "1920*1080";
        // The box already stands on ICO, so setting it again emits no change signal. The fixed
        // 128*128 then has to come from the slot itself.
        QTest::newRow("ICO from the page while the box shows ICO") << formatOf("ICO") << ""
                                                                   << "ICO"
                                                                   << "128*128";
    }

    void comboChoicesAndKeptSizes()
    {
        QFETCH(ImageOutputFormat, given);
        QFETCH(QString, combo);
        QFETCH(QString, suffix);
        QFETCH(QString, resolution);
        ImageConverterListItemWidget *row = addRow("/in/a.png", QSize(800, 600));
        auto *box = child<QComboBox>(row, "comboBox_outputformat");
        // True only for the last data row, the others giving either no suffix or PNG. It puts the
        // box on ICO before the slot is called with ICO.
        if (given.getSuffix() == "ICO")
            box->setCurrentText("ICO");
        if (!combo.isEmpty())
            box->setCurrentText(combo);
        else
            row->onImageOutputFormatChanged(given);
        QCOMPARE(box->currentText(), suffix);
        QCOMPARE(row->listWidgetItem()->outputFormat().getSuffix().toUpper(), suffix);
        QCOMPARE(row->listWidgetItem()->outputResolutionText(), resolution);
        QCOMPARE(labelText(row, "label_output_resolution"), resolution);
        QCOMPARE(
            child<QLabel>(row, "label_output_format")->styleSheet(), QString("color: #7419E3;"));

        row->onBtnConvertClicked();
        // The arguments are read after Convert was clicked, so they reflect the format chosen just
        // above and not the one addRow set.
        const QStringList args = jobOf(row)->arguments();
        // Labels write sizes with a star and the command line with an x, so "1920*1080" is looked
        // for as "1920x1080". Its place, index 3, is fixed by the check below.
        const QString size = QString(resolution).replace('*', 'x');
        QCOMPARE(args.at(3), size);
        // Only ICO may carry -extent. The 1920x1080 PNG has another shape than its 800x600 source
        // and still must go without it.
        QCOMPARE(args.contains("-extent"), suffix == "ICO");
        QVERIFY(args.last().endsWith("." + suffix.toLower()));
        // The job writes under its pending name, with the final suffix kept at the end, and
        // carries that output path as its object name.
        QVERIFY(args.last().contains(jobOf(row)->getPendingName()));
        QCOMPARE(jobOf(row)->objectName(), args.last());
        // Takes the job out of the queue again, so no conversion of a made-up path is left waiting
        // when the next data row starts.
        row->onBtnCancelConvertClicked();
    }

    void progressBand()
    {
        ImageConverterListItemWidget *row = addRow("/in/a.png", QSize(800, 600));
        // A fixed width makes the band's geometry below predictable. The height of 116 equals the
        // size hint given in addRow.
        row->resize(1000, 116);
        emit JobManager::instance()->jobProgressUpdated(row->jobId(), 12.5);
        QCOMPARE(labelText(row, "label_progress"), QString("12.50%"));
        QVERIFY(row->progressOverlay()->isVisible());
        const QWidget *thumbnail = child<QWidget>(row, "thumbnail");
        // At 12.5 percent the usable width is 1000 - 32 - 130 = 838, and 838 * 0.125 = 104.75 is
        // cut to 104. The band is 88 high with 14 free above and below. As topRight().x() is the
        // thumbnail's last column, adding 2 leaves one pixel between them.
        QCOMPARE(row->progressOverlay()->geometry(),
            QRect(thumbnail->geometry().topRight().x() + 2, 14, int((1000 - 32 - 130) * 12.5 / 100),
                116 - 28));
        // The manager's signal reaches every row, so each must compare ids. This id belongs to no
        // row on the list, and the 50 must leave the label at 12.50%.
        emit JobManager::instance()->jobProgressUpdated(row->jobId() + 1000, 50);
        QCOMPARE(labelText(row, "label_progress"), QString("12.50%"));
        // Zero is a case of its own: the label drops the decimals and the band is hidden instead
        // of being drawn with no width.
        emit JobManager::instance()->jobProgressUpdated(row->jobId(), 0);
        QCOMPARE(labelText(row, "label_progress"), QString("0%"));
        QVERIFY(!row->progressOverlay()->isVisible());
    }

    void sameStateTwiceActsOnce()
    {
        ImageConverterListItemWidget *row = addRow("/in/a.png", QSize(8, 6));
        QSignalSpy finished(row, &ImageConverterListItemWidget::sItemFinished);
        // The event queue is shared by the tests in this run, so only the growth since this point
        // can be checked, not the total.
        const int before = convertertest::queuedEventNames().count("G_export_files");
        emit JobManager::instance()->jobStateChanged(row->jobId(), AbstractJob::Completed);
        // The repeat must be dropped by the row, or one conversion would be announced and counted
        // as two exports.
        emit JobManager::instance()->jobStateChanged(row->jobId(), AbstractJob::Completed);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(convertertest::queuedEventNames().count("G_export_files"), before + 1);
    }

    void failedRowStaysFailed()
    {
        StateJob *job = nullptr;
        ImageConverterListItemWidget *row = addRow("/in/a.png", QSize(8, 6), formatOf("PNG"), &job);
        const int before = convertertest::queuedEventNames().count("Export Failed");
        job->force(AbstractJob::Failed);
        QCOMPARE(row->rowState(), int(AbstractJob::Failed));
        QCOMPARE(convertertest::queuedEventNames().count("Export Failed"), before + 1);
        QVERIFY(child<QWidget>(row, "areaFinished")->isVisible());
        // A failed row shares areaFinished with completed ones. What differs is inside it: the
        // support label is shown, and the open button is hidden.
        QVERIFY(child<QWidget>(row, "label_contact_support_team")->isVisible());
        QVERIFY(!child<QWidget>(row, "button_open")->isVisible());
        QVERIFY(!child<QWidget>(row, "areaConvert")->isVisible());
        // Neither Convert nor Cancel touches it; it still takes a new format.
        row->onBtnConvertClicked();
        row->onBtnCancelConvertClicked();
        // Had Convert queued the job again it would be Waiting here, and Cancel would have left it
        // Stopped.
        QCOMPARE(job->jobState(), AbstractJob::Failed);
        row->onImageOutputFormatChanged(formatOf("BMP"));
        QCOMPARE(row->listWidgetItem()->outputFormat().getSuffix(), QString("BMP"));
    }

    void cancelAndConvertAgain()
    {
        StateJob *job = nullptr;
        ImageConverterListItemWidget *row = addRow("/in/a.png", QSize(8, 6), formatOf("PNG"), &job);
        row->onBtnConvertClicked();
        // Convert only queues the job. The state is still Waiting because nothing in this test
        // returns to the event loop.
        QCOMPARE(row->rowState(), int(AbstractJob::Waiting));
        QCOMPARE(labelText(row, "label_progress"), QString("Waiting"));
        QVERIFY(child<QWidget>(row, "areaConverting")->isVisible());
        QVERIFY(!child<QWidget>(row, "button_rename")->isVisible());
        // A converting row refuses a new format.
        row->onImageOutputFormatChanged(formatOf("BMP"));
        QCOMPARE(row->listWidgetItem()->outputFormat().getSuffix(), QString("PNG"));

        row->onBtnCancelConvertClicked();
        QCOMPARE(row->rowState(), int(AbstractJob::Stopped));
        QCOMPARE(job->jobState(), AbstractJob::Stopped);
        // Stopped brings back the same area as an idle row, which is what makes the second Convert
        // below possible.
        QVERIFY(child<QWidget>(row, "areaConvert")->isVisible());
        QVERIFY(!child<QWidget>(row, "areaConverting")->isVisible());

        row->onImageOutputFormatChanged(formatOf("BMP"));
        row->onBtnConvertClicked();
        // Converting again reuses the same job under the same id. Its arguments are built anew,
        // though, so the last one now ends in .bmp and not in .png.
        QCOMPARE(JobManager::instance()->job(row->jobId()), job);
        QCOMPARE(job->jobState(), AbstractJob::Waiting);
        QVERIFY(job->arguments().last().endsWith(".bmp"));
        row->onBtnCancelConvertClicked();
    }

    void cancelReachingAnIdleRowStopsIt()
    {
        StateJob *job = nullptr;
        ImageConverterListItemWidget *row = addRow("/in/a.png", QSize(8, 6), formatOf("PNG"), &job);
        // The row was never started, yet cancelAll moves it from idle to Stopped. It must go on
        // offering Convert and Rename as before.
        m_list->cancelAll();
        QCOMPARE(row->rowState(), int(AbstractJob::Stopped));
        QCOMPARE(job->jobState(), AbstractJob::Stopped);
        QVERIFY(child<QWidget>(row, "areaConvert")->isVisible());
        QVERIFY(child<QWidget>(row, "button_rename")->isVisible());
    }

    void rename()
    {
        ImageConverterListItemWidget *row = addRow("/in/a.png", QSize(8, 6));
        auto *edit = child<QLineEdit>(row, "lineEdit_rename");
        row->onBtnRenameClicked();
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->text(), QString("a"));
        // An empty name is refused: the row keeps "a", the item gets no output path, and the
        // editor closes all the same.
        edit->clear();
        row->onRenameOutputFile();
        QCOMPARE(row->fileName(), QString("a"));
        QVERIFY(row->listWidgetItem()->outputFilePath().isEmpty());
        QVERIFY(!edit->isVisible());
        QVERIFY(child<QWidget>(row, "label_filename")->isVisible());

        row->onBtnRenameClicked();
        // The slash is deliberate. At this level the text is kept as typed, and name, item and
        // tooltip must all agree on it.
        edit->setText("new/name");
        row->onRenameOutputFile();
        QCOMPARE(row->fileName(), QString("new/name"));
        QCOMPARE(row->listWidgetItem()->outputFilePath(), QString("new/name"));
        QCOMPARE(child<QLabel>(row, "label_filename")->toolTip(), QString("new/name"));
        // A page-wide format keeps the new name.
        m_list->setOutputFormatForAll(formatOf("GIF"));
        QCOMPARE(row->fileName(), QString("new/name"));
    }

    void removeCancelsTheJob()
    {
        ImageConverterListItemWidget *row = addRow("/in/a.png", QSize(8, 6));
        // Read before the removal, since the row may no longer be usable afterwards.
        const int id = row->jobId();
        QSignalSpy removed(row, &ImageConverterListItemWidget::sRemoveItem);
        row->onBtnRemoveItemClicked();
        QCOMPARE(removed.count(), 1);
        // Nothing but the spy is connected to sRemoveItem here, so it is the row itself that takes
        // its job out of the manager, not whoever handles the signal.
        QVERIFY(!JobManager::instance()->job(id));
    }

    void listFormatForAllSkipsConvertingRows()
    {
        StateJob *running = nullptr;
        StateJob *failed = nullptr;
        ImageConverterListItemWidget *idle = addRow("/in/a.png", QSize(8, 6));
        ImageConverterListItemWidget *busy
            = addRow("/in/b.png", QSize(8, 6), formatOf("PNG"), &running);
        ImageConverterListItemWidget *broken
            = addRow("/in/c.png", QSize(8, 6), formatOf("PNG"), &failed);
        // The three rows now cover the cases that matter to the list: idle, running and failed.
        running->force(AbstractJob::Running);
        failed->force(AbstractJob::Failed);
        QVERIFY(m_list->hasRunningItem());
        QVERIFY(!m_list->isAllFinishedOrFailed());

        // The page's handler runs first, then each row's own connection to the dialog.
        emit ImageOutputFormatDialog::instance()->outputFormatChanged(formatOf("JPG", 1920, 1080));
        m_list->setOutputFormatForAll(formatOf("JPG", 1920, 1080));
        // The same format arrives twice, by the dialog's signal and by the list, and must end in
        // the same result. The running row has to refuse it on both ways.
        QCOMPARE(idle->listWidgetItem()->outputFormat(), formatOf("JPG", 1920, 1080));
        QCOMPARE(broken->listWidgetItem()->outputFormat(), formatOf("JPG", 1920, 1080));
        QCOMPARE(busy->listWidgetItem()->outputFormat(), formatOf("PNG"));
        QCOMPARE(child<QComboBox>(idle, "comboBox_outputformat")->currentText(), QString("JPG"));
        QCOMPARE(labelText(idle, "label_output_resolution"), QString("1920*1080"));

        running->force(AbstractJob::Completed);
        QVERIFY(!m_list->hasRunningItem());
        QVERIFY(!m_list->isAllFinishedOrFailed()); // the idle row still counts
        idle->onBtnRemoveItemClicked();
        // Left are one Completed and one Failed row, and both count as done.
        QVERIFY(m_list->isAllFinishedOrFailed());
        // Stopped does not count as done, because such a row can still be converted.
        failed->force(AbstractJob::Stopped);
        QVERIFY(!m_list->isAllFinishedOrFailed());
    }

    void listKeysDropsAndWheel()
    {
        for (int i = 0; i < 8; ++i)
            addRow(QStringLiteral("/in/%1.png").arg(i), QSize(8, 6));
        int removedRows = 0;
        // Plays the page's part: the row only announces its removal, and the receiver takes it off
        // the list.
        for (int i = 0; i < m_list->count(); ++i)
            connect(
                static_cast<ImageConverterListItemWidget *>(m_list->itemWidget(m_list->item(i))),
                &ImageConverterListItemWidget::sRemoveItem, this, [&](ToolRowWidget *row) {
                    ++removedRows;
                    m_list->removeItemByWidget(row);
                });
        // No row is current yet, so Delete must do nothing. With row 2 current, the same key
        // removes exactly one of the eight.
        QTest::keyClick(m_list, Qt::Key_Delete);
        QCOMPARE(removedRows, 0);
        m_list->setCurrentRow(2);
        QTest::keyClick(m_list, Qt::Key_Delete);
        QCOMPARE(removedRows, 1);
        QCOMPARE(m_list->count(), 7);

        m_list->verticalScrollBar()->setValue(40);
        // One wheel notch down, an angle delta of -120, must move the bar by 8, from 40 to 48.
        // Seven rows of 116 are 812 high in a list of 600, so there is room to scroll.
        QWheelEvent wheel(QPointF(10, 10), m_list->mapToGlobal(QPoint(10, 10)), QPoint(),
            QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_list->viewport(), &wheel);
        QCOMPARE(m_list->verticalScrollBar()->value(), 48);

        QSignalSpy dropped(m_list, &ImageConverterListWidget::sFileDropped);
        QMimeData text;
        text.setText("no urls");
        // Sent to the viewport, as a scroll area gets its mouse and drag events there. Plain text
        // without URLs must be turned down at the enter stage.
        QDragEnterEvent refused(
            QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_list->viewport(), &refused);
        QVERIFY(!refused.isAccepted());
        QMimeData urls;
        urls.setUrls({ QUrl::fromLocalFile("/in/x.png") });
        QDragEnterEvent taken(QPoint(5, 5), Qt::CopyAction, &urls, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_list->viewport(), &taken);
        QVERIFY(taken.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &urls, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_list->viewport(), &drop);
        // The list only reports dropped files. It adds no row itself, so the count stays at 7.
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(m_list->count(), 7);

        // The ids are collected first because removeAll takes away the rows they are read from.
        QList<int> ids;
        for (int i = 0; i < m_list->count(); ++i)
            ids << static_cast<ImageConverterListItemWidget *>(m_list->itemWidget(m_list->item(i)))
                       ->jobId();
        m_list->removeAll();
        QCOMPARE(m_list->count(), 0);
        for (int id : ids)
            QVERIFY(!JobManager::instance()->job(id));
    }
};

// The .moc include must follow here, since the class with Q_OBJECT is declared in this .cpp file
// and not in a header.
QTEST_MAIN(tst_ImageConverterListItemWidget)
#include "tst_ImageConverterListItemWidget.moc"
