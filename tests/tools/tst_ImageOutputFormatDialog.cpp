/*
 * Drives the output format dialog through real widgets and clicks: its tabs, the suffix search,
 * custom sizes and the way a choice travels. A chosen format goes to the receiver that was set, or
 * out through outputFormatChanged when that is null, and it also enters the recent list. Each test
 * gets a fresh main window, which owns the dialog, so cleanup can delete both at once. Expected
 * results are read from the tables, from the signal count and from the two ini files.
 */
#include "ImageTestSupport.h"

#include "core/GAnalytics.h"
#include "jobs/ImageConvertJob.h"
#include "jobs/JobManager.h"
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/Screenshot.h"
#include "tools/image/IImageOutputFormatChangable.h"
#include "tools/image/ImageConverterListWidget.h"
#include "tools/image/ImageOutputFormatDialog.h"
#include "tools/image/ImageOutputFormatRecently.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace imagetest;

namespace {

// Searches the whole tree below the widget by type and object name. The result is null when no
// such widget exists or it has another type.
template <typename T> T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

QStringList column(QTableWidget *table, int col)
{
    QStringList texts;
    // A cell without an item gives an empty text, so the list has one entry per row and positions
    // still match row numbers.
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, col) ? table->item(row, col)->text() : QString());
    return texts;
}

QStringList visibleItems(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden())
            texts << list->item(i)->text();
    }
    return texts;
}

void clickCell(QTableWidget *table, int row, int col)
{
    // visualRect is in viewport coordinates, so the click goes to the viewport. It reaches the
    // table itself even where a cell holds a button.
    const QRect rect = table->visualRect(table->model()->index(row, col));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Answers the custom-size dialog the next add opens: width and height as typed (null leaves
// the field as it is), then Confirm, or Cancel when confirm is false.
void answerCustomDialog(const QString &width, const QString &height, bool confirm = true)
{
    // Has to be called before the click that opens the dialog, since that click does not return
    // until the dialog is closed. The timer fires in the dialog's own event loop, after this
    // function has returned, which is why the arguments are captured by value.
    QTimer::singleShot(0, [=] {
        QWidget *custom = QApplication::activeModalWidget();
        QVERIFY(custom);
        if (!width.isNull())
            custom->findChild<QLineEdit *>("lineEdit_width")->setText(width);
        if (!height.isNull())
            custom->findChild<QLineEdit *>("lineEdit_height")->setText(height);
        QTest::mouseClick(
            custom->findChild<QPushButton *>(confirm ? "btnYes" : "btnCancel"), Qt::LeftButton);
    });
}

// Keeps the formats it is handed in order of arrival. It is created with new so that a test can
// delete it while the dialog is still in use.
struct Receiver : public QObject, public IImageOutputFormatChangable
{
    void onImageOutputFormatChanged(const ImageOutputFormat &format) override
    {
        received << format;
    }
    QList<ImageOutputFormat> received;
};

} // namespace

class tst_ImageOutputFormatDialog : public QObject
{
    Q_OBJECT

private:
    testsupport::RecordingMainWindow *m_window = nullptr;
    // Becomes null when the dialog is destroyed, which lets cleanup see that the window took it
    // along.
    QPointer<ImageOutputFormatDialog> m_dialog;

    QTableWidget *imageTable() const
    {
        return child<QTableWidget>(m_dialog, "tableWidget_image_format");
    }

    void open()
    {
        // Without a receiver a choice is announced through outputFormatChanged. A test that sets a
        // receiver must therefore show the dialog itself and not call open.
        m_dialog->setImageOutputFormatChangable(nullptr);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    }

private slots:
    void initTestCase() { GAnalytics::instance()->setEnabled(false); }

    void init()
    {
        // The files go before the dialog is created, so that it starts without custom or recent
        // formats left by an earlier test.
        QFile::remove(ImageOutputFormatDialog::customFormatsFilePath());
        QFile::remove(ImageOutputFormatRecently::iniFilePath());
        m_window = new testsupport::RecordingMainWindow;
        // The window has to exist first, because the dialog is expected to have it as its parent.
        m_dialog = ImageOutputFormatDialog::instance();
        QCOMPARE(m_dialog->parentWidget(), m_window->widget());
    }

    void cleanup()
    {
        delete m_window; // takes the dialog with it
        QVERIFY(m_dialog.isNull());
    }

    void firstShowing()
    {
        open();
        QCOMPARE(m_dialog->windowFlags() & (Qt::Popup | Qt::FramelessWindowHint),
            Qt::Popup | Qt::FramelessWindowHint);
        auto *tabs = child<QTabWidget>(m_dialog, "tabWidget");
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(tabs->tabText(0), QString("Recent"));
        QCOMPARE(tabs->tabText(1), QString("Image"));
        QCOMPARE(m_dialog->currentSuffix(), QString("PNG"));
        // Column 1 holds the display name, column 2 the resolution and column 3 the remove button,
        // which the two built-in rows lack.
        QCOMPARE(column(imageTable(), 1), QStringList({ "PNG Same as Source", "PNG 1920*1080" }));
        QCOMPARE(column(imageTable(), 2), QStringList({ "", "1920*1080" }));
        QVERIFY(!imageTable()->cellWidget(0, 3) && !imageTable()->cellWidget(1, 3));
        QCOMPARE(
            child<QLineEdit>(m_dialog, "lineEdit_search")->placeholderText(), QString("Search"));
        testsupport::saveScreenshot(m_dialog, "image-format-dialog-image");
        tabs->setCurrentIndex(0);
        testsupport::saveScreenshot(m_dialog, "image-format-dialog-recent");
    }

    void search()
    {
        open();
        auto *list = child<QListWidget>(m_dialog, "listWidget_image_suffix");
        auto *search = child<QLineEdit>(m_dialog, "lineEdit_search");
        QTest::keyClicks(search, "jp");
        // The search ignores case. PNG was current and is now hidden, so the selection moves to
        // JPG and the table follows it.
        QCOMPARE(visibleItems(list), QStringList({ "JPG" }));
        QCOMPARE(m_dialog->currentSuffix(), QString("JPG"));
        QCOMPARE(column(imageTable(), 1), QStringList({ "JPG Same as Source", "JPG 1920*1080" }));
        search->setText("x");
        QVERIFY(visibleItems(list).isEmpty());
        // With no match left the last suffix stays current and its two rows remain. Clearing the
        // search then selects the first suffix, PNG, again.
        QCOMPARE(m_dialog->currentSuffix(), QString("JPG"));
        QCOMPARE(imageTable()->rowCount(), 2);
        search->clear();
        QCOMPARE(visibleItems(list), QStringList({ "PNG", "JPG" }));
        QCOMPARE(m_dialog->currentSuffix(), QString("PNG"));
    }

    void customSizes()
    {
        open();
        // Null arguments leave both fields untouched, so the new row shows the dialog's own
        // defaults of 1024 by 768.
        answerCustomDialog(QString(), QString());
        QTest::mouseClick(
            child<QPushButton>(m_dialog, "pushButton_add_custom_settings"), Qt::LeftButton);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(column(imageTable(), 1),
            QStringList({ "PNG Same as Source", "PNG 1920*1080", "PNG 1024*768" }));
        // Rows 0 and 1 are built in, so the custom size is row 2, with a button in column 3.
        auto *remove = qobject_cast<QPushButton *>(imageTable()->cellWidget(2, 3));
        QVERIFY(remove);
        QCOMPARE(remove->objectName(), QString("btnDeleteVideoFormat"));
        QCOMPARE(remove->toolTip(), QString("Remove"));
        {
            QFile file(ImageOutputFormatDialog::customFormatsFilePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            QVERIFY2(text.contains("[PNG]") && text.contains("1\\custom=true")
                    && text.contains("1\\width=1024") && text.contains("1\\height=768")
                    && text.contains("1\\suffix=PNG") && text.contains("size=1"),
                qPrintable(text));
        }
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(imageTable()->rowCount(), 2);
        {
            QSettings settings(
                ImageOutputFormatDialog::customFormatsFilePath(), QSettings::IniFormat);
            // Removing the size also rewrites the file: the keys of entry 1 are gone and the array
            // is left with size 0.
            QCOMPARE(settings.allKeys(), QStringList({ "PNG/size" }));
            QCOMPARE(settings.value("PNG/size").toInt(), 0);
        }

        // An empty width and a width below the edit's bound are stored as typed.
        answerCustomDialog("", "600");
        QTest::mouseClick(
            child<QPushButton>(m_dialog, "pushButton_add_custom_settings"), Qt::LeftButton);
        answerCustomDialog("50", "600");
        QTest::mouseClick(
            child<QPushButton>(m_dialog, "pushButton_add_custom_settings"), Qt::LeftButton);
        QCOMPARE(column(imageTable(), 1),
            QStringList(
                { "PNG Same as Source", "PNG 1920*1080", "PNG Same as Source", "PNG 50*600" }));
        QCOMPARE(column(imageTable(), 2), QStringList({ "", "1920*1080", "", "50*600" }));

        // A rejected dialog adds nothing; a JPG size shows only under JPG.
        answerCustomDialog("800", "600", false);
        QTest::mouseClick(
            child<QPushButton>(m_dialog, "pushButton_add_custom_settings"), Qt::LeftButton);
        QCOMPARE(imageTable()->rowCount(), 4);
        // Row 1 of the suffix list is JPG, so the size added next belongs to that suffix.
        child<QListWidget>(m_dialog, "listWidget_image_suffix")->setCurrentRow(1);
        answerCustomDialog("800", "600");
        QTest::mouseClick(
            child<QPushButton>(m_dialog, "pushButton_add_custom_settings"), Qt::LeftButton);
        QCOMPARE(column(imageTable(), 1),
            QStringList({ "JPG Same as Source", "JPG 1920*1080", "JPG 800*600" }));
        QSettings settings(ImageOutputFormatDialog::customFormatsFilePath(), QSettings::IniFormat);
        QCOMPARE(settings.value("JPG/1/suffix").toString(), QString("JPG"));
        // Each suffix has an array of its own in the file. PNG keeps its two entries, the one
        // without a width and 50 by 600, beside the new JPG entry.
        QCOMPARE(settings.value("PNG/size").toInt(), 2);
    }

    void choiceReachesItsReceiver()
    {
        QSignalSpy announced(m_dialog, &ImageOutputFormatDialog::outputFormatChanged);
        auto *receiver = new Receiver;
        // Set before show, and open is not used here because it would put the receiver back to
        // null.
        m_dialog->setImageOutputFormatChangable(receiver);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        clickCell(imageTable(), 1, 3); // beside the (absent) remove button chooses too
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(receiver->received, QList<ImageOutputFormat>({ formatOf("PNG", 1920, 1080) }));
        // The format went to the receiver, which takes the place of the signal.
        QCOMPARE(announced.count(), 0);

        // A receiver that is gone is never called; the choice is dropped.
        delete receiver;
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        // The receiver is gone but had been set, so the dialog does not fall back to the signal
        // either.
        clickCell(imageTable(), 0, 1);
        QCOMPARE(announced.count(), 0);

        // The chosen format went into the recent list and its file.
        ImageOutputFormatRecently::instance()->load();
        // load reads the file again, so this shows what was written. It holds the first choice
        // alone: the dropped one, "PNG Same as Source", was not recorded.
        QCOMPARE(ImageOutputFormatRecently::instance()->formats(),
            QList<ImageOutputFormat>({ formatOf("PNG", 1920, 1080) }));
    }

    void choiceFromThePageReachesEveryIdleRow()
    {
        ImageConverterListWidget list;
        QList<ImageConverterListItemWidget *> rows;
        // Builds two rows of 800 by 600, each tied to a list item and to a job known to the
        // manager. The dialog is not told about them, so the choice has to reach them through the
        // list.
        for (int i = 0; i < 2; ++i) {
            auto *item = new ImageConverterListWidgetItem(
                QStringLiteral("/in/%1.png").arg(i), QSize(800, 600));
            list.addItem(item);
            auto *job = new ImageConvertJob;
            JobManager::instance()->addJob(job);
            auto *row = new ImageConverterListItemWidget(job->getJobId());
            row->setListWidgetItem(item);
            list.setItemWidget(item, row);
            rows << row;
        }
        QSignalSpy announced(m_dialog, &ImageOutputFormatDialog::outputFormatChanged);
        open();
        clickCell(imageTable(), 1, 1);
        QCOMPARE(announced.count(), 1);
        for (ImageConverterListItemWidget *row : rows)
            QCOMPARE(row->listWidgetItem()->outputFormat(), formatOf("PNG", 1920, 1080));

        // The Recent tab offers it; its remove column chooses nothing.
        auto *recent = child<QTableWidget>(m_dialog, "tableWidget_recently");
        // The columns differ from those of the Image tab: 1 is the suffix, 2 the display name and
        // 4 the remove button.
        QCOMPARE(column(recent, 1), QStringList({ "PNG" }));
        QCOMPARE(column(recent, 2), QStringList({ "PNG 1920*1080" }));
        child<QTabWidget>(m_dialog, "tabWidget")->setCurrentIndex(0);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        // This click goes to the viewport and not to the button in the cell, so the dialog closes
        // while the entry stays and no format is announced.
        clickCell(recent, 0, 4);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(announced.count(), 1);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        // Pressing the button itself removes the entry. Loading again afterwards shows that the
        // file was rewritten as well.
        QTest::mouseClick(qobject_cast<QPushButton *>(recent->cellWidget(0, 4)), Qt::LeftButton);
        QCOMPARE(recent->rowCount(), 0);
        ImageOutputFormatRecently::instance()->load();
        QVERIFY(ImageOutputFormatRecently::instance()->formats().isEmpty());
        list.removeAll();
    }
};

QTEST_MAIN(tst_ImageOutputFormatDialog)
#include "tst_ImageOutputFormatDialog.moc"
