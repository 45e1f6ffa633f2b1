/*
 * Runs the whole converter page, from the Add Files button through real conversions to output
 * files and history records. The fixture opens a page for each test, and addFiles feeds it by
 * preparing the file dialog's answer before the click. Convert All then works through the rows.
 * Converted rows leave the list while failed and stopped ones stay, so waiting for an empty list
 * means waiting for full success. The output folder and the remembered suffix are shared between
 * tests and are reset around each one.
 */
#include "ImageTestSupport.h"
#include "ToolPageFixture.h"

#include "ConverterTestSupport.h"
#include "core/Config.h"
#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "jobs/JobManager.h"
#include "tests/support/RecordingMainWindow.h"
#include "tests/support/Screenshot.h"
#include "tools/image/ImageConverterListWidget.h"
#include "tools/image/ImageConverterPage.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdButton.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace imagetest;

using toolpagetest::child;

namespace {

QStringList outputFiles()
{
    // Returns bare names. Callers put StoragePath::outputDir() in front, which already ends in a
    // slash.
    return QDir(StoragePath::outputDir()).entryList(QDir::Files | QDir::Hidden);
}

QStringList pendingFiles()
{
    // Names starting with a dot are hidden files on Unix, so without QDir::Hidden this would
    // always look empty there.
    return QDir(StoragePath::tempDir()).entryList({ ".pending*" }, QDir::Files | QDir::Hidden);
}

} // namespace

// QObject has to stay the first base, as moc requires. The fixture brings m_page, m_window, m_dir
// and list().
class tst_ImageConverterPage
    : public QObject,
      private toolpagetest::PageFixture<ImageConverterPage, ImageConverterListWidget>
{
    Q_OBJECT

private:
    ImageConverterListItemWidget *rowAt(int i) const
    {
        // The index is the row's present place. It shifts when converted rows leave the list, so
        // use it before a conversion or for rows that stay.
        return qobject_cast<ImageConverterListItemWidget *>(list()->itemWidget(list()->item(i)));
    }

    // Adds through the Add Files button, as the user picks files in the dialog.
    void addFiles(const QStringList &files)
    {
        const int before = list()->count();
        // Only files on disk are expected to become rows. Duplicates count each time: the same
        // path given nine times must give nine rows.
        int accepted = 0;
        for (const QString &file : files)
            accepted += QFileInfo(file).exists() ? 1 : 0;
        // Must come before the click, which opens the dialog that takes this answer.
        FileDialogs::setNextOpenFiles(files);
        QTest::mouseClick(child<QPushButton>(m_page, "btnAddFiles"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), before + accepted, 120000);
    }

    // One button serves both ways: it reads "Convert All" when nothing runs and "Cancel All"
    // during a conversion.
    QPushButton *convertAllButton() const { return child<QPushButton>(m_page, "btnConvertAll"); }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpCase());
        testsupport::applyGlobalStyleSheet();
    }

    void init()
    {
        QVERIFY(openPage(QSize(1055, 640), true));
        // Output names are numbered around files already there. A leftover again.jpg would turn
        // the expected again.jpg and again(1).jpg into other names.
        for (const QString &name : outputFiles())
            QFile::remove(StoragePath::outputDir() + name);
    }

    void cleanup()
    {
        closePage();
        // The suffix would otherwise carry over to the next page. With PNG left stored, the tests
        // that count on the JPG default would get .png files.
        Config::instance()->setImageConvertLastSuffix(QString());
    }

    void storedSuffix_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("PNG") << "PNG"
                             << "PNG"
                             << "PNG";
        // PSD can be converted from but is not offered as an output, so the page falls back to
        // JPG. JPEG is not matched to JPG either and gets there by the same fallback.
        QTest::newRow("PSD") << "PSD"
                             << "JPG"
                             << "jpg";
        QTest::newRow("JPEG") << "JPEG"
                              << "JPG"
                              << "jpg";
        QTest::newRow("empty") << ""
                               << "JPG"
                               << "jpg";
    }

    void storedSuffix()
    {
        QFETCH(QString, stored);
        // The page built by init has already read the setting, so it is replaced by one made after
        // the new value is stored.
        delete m_page;
        Config::instance()->setImageConvertLastSuffix(stored);
        m_page = new ImageConverterPage(m_window->widget());
        QTEST(child<QComboBox>(m_page, "comboBox_outputformat")->currentText(), "shown");
        // Note the case: a stored PNG comes back in capitals, while the fallback is a lower-case
        // "jpg".
        QTEST(m_page->currentOutputFormat().getSuffix(), "suffix");
    }

    void realConversions_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("name");
        const QList<QPair<Source, QString>> sources { { Source::PhotoJpeg, "photo.jpg" },
            { Source::TransparentPng, "clear.png" }, { Source::TwoFrameGif, "anim.gif" },
            { Source::Psd, "layers.psd" }, { Source::Svg, "drawing.svg" },
            { Source::Heic, "phone.heic" } };
        for (const auto &source : sources)
            QTest::newRow(qPrintable(source.second)) << int(source.first) << source.second;
    }

    // Every source kind to every output type, through the page's box and Convert All.
    void realConversions()
    {
        QFETCH(int, source);
        QFETCH(QString, name);
        const QString path = m_dir.filePath(name);
        if (!QFileInfo::exists(path))
            QVERIFY(makeSource(Source(source), path, 320, 240));
        const QStringList suffixes { "JPG", "PNG", "BMP", "TIFF", "WEBP", "GIF", "ICO", "SVG",
            "HEIC" };
        // Maps each suffix to the type name read back from the written file. JPG is the only one
        // where they differ.
        const QMap<QString, QString> types { { "JPG", "JPEG" }, { "PNG", "PNG" }, { "BMP", "BMP" },
            { "TIFF", "TIFF" }, { "WEBP", "WEBP" }, { "GIF", "GIF" }, { "ICO", "ICO" },
            { "SVG", "SVG" }, { "HEIC", "HEIC" } };
        // The same source is added once per output type, giving nine rows that are each set to
        // another format below.
        QStringList files;
        for (int i = 0; i < suffixes.size(); ++i)
            files << path;
        addFiles(files);
        QCOMPARE(m_window->callsOf("showPage ImageConverter").size(), suffixes.size());
        for (int i = 0; i < suffixes.size(); ++i) {
            static_cast<IImageOutputFormatChangable *>(rowAt(i))->onImageOutputFormatChanged(
                formatOf(suffixes.at(i)));
        }
        QTest::mouseClick(convertAllButton(), Qt::LeftButton);
        // A failed row would stay on the list, so this wait ends early only if all nine
        // conversions succeed.
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, 300000);

        const QList<Database::ConvertHistoryItem> history
            = Database::instance()->convertHistory(Database::ImageConverter);
        QCOMPARE(history.size(), suffixes.size());
        QSet<QString> written;
        // Records may come in any order, so each is judged by the suffix of its own output file
        // and not by its position.
        for (const Database::ConvertHistoryItem &record : history) {
            const QFileInfo out(record.dest_path);
            QVERIFY2(out.exists() && out.size() > 0, qPrintable(record.dest_path));
            QCOMPARE(out.absolutePath() + "/", StoragePath::outputDir());
            QCOMPARE(record.src_path, path);
            written << record.dest_path;
            const QString suffix = out.suffix().toUpper();
            const QString seen = identifyFirstFrame(record.dest_path);
            // Only the size is compared for SVG, and the loop moves on, so the checks below do not
            // apply to it.
            if (suffix == "SVG") {
                QVERIFY2(seen.endsWith("320x240"), qPrintable(seen));
                continue;
            }
            // From the 320x240 source, ICO must come out as 128x128 and be recorded as "128*128".
            // The other types keep the source size.
            const QString size = suffix == "ICO" ? "128x128" : "320x240";
            QCOMPARE(seen, types.value(suffix) + " " + size);
            QCOMPARE(record.resolution, QString(size).replace('x', '*'));
            // A transparent PNG lies on white in every type but PNG and ICO.
            if (Source(source) == Source::TransparentPng && suffix != "PNG" && suffix != "ICO"
                && suffix != "GIF") {
                // The value is the darkest channel of the corner pixel, with 1.0 for white. Going
                // over 0.95 rules out black and any clear tint but leaves room for lossy types.
                // GIF is not checked.
                const double corner = darkestChannelAt(record.dest_path, 0, 0);
                QVERIFY2(corner > 0.95, qPrintable(suffix + " " + QString::number(corner)));
            }
        }
        QCOMPARE(written.size(), suffixes.size()); // unique names
        QVERIFY2(pendingFiles().isEmpty(), qPrintable(pendingFiles().join(',')));
    }

    void deletedSourceFails()
    {
        const QString path = m_dir.filePath("gone.jpg");
        QVERIFY(makeSource(Source::PhotoJpeg, path));
        addFiles({ path });
        // Removed only after the row exists, since addFiles expects no row for a missing file.
        QVERIFY(QFile::remove(path));
        const int before = convertertest::queuedEventNames().count("Export Failed");
        QTest::mouseClick(convertAllButton(), Qt::LeftButton);
        QCOMPARE(convertAllButton()->text(), QString("Cancel All"));
        testsupport::saveScreenshot(m_window->widget(), "image-page-converting");
        QTRY_COMPARE_WITH_TIMEOUT(rowAt(0)->rowState(), int(AbstractJob::Failed), 60000);
        QCOMPARE(convertertest::queuedEventNames().count("Export Failed"), before + 1);
        QVERIFY(Database::instance()->convertHistory(Database::ImageConverter).isEmpty());
        // A failure must leave neither an output file nor a pending one behind, and no history
        // record.
        QVERIFY(outputFiles().isEmpty());
        QVERIFY(pendingFiles().isEmpty());
        QCOMPARE(convertAllButton()->text(), QString("Convert All"));
        // Convert All passes the failed row by.
        QTest::mouseClick(convertAllButton(), Qt::LeftButton);
        QCOMPARE(rowAt(0)->rowState(), int(AbstractJob::Failed));
        testsupport::saveScreenshot(m_window->widget(), "image-page-failed-row");
    }

    void cancelAllThenConvertAgain()
    {
        const QString path = m_dir.filePath("again.png");
        QVERIFY(makeSource(Source::TransparentPng, path));
        // Two rows from one file compete for the same output name, which is what leads to
        // again(1).jpg below.
        addFiles({ path, path });
        testsupport::saveScreenshot(m_window->widget(), "image-page-rows");
        QTest::mouseClick(convertAllButton(), Qt::LeftButton);
        QVERIFY(m_page->hasRunningItem());

        // The answer is set before the click that asks the question. Rejected must leave the
        // conversion running.
        QuestionDialog::setNextAnswer(QDialog::Rejected);
        QTest::mouseClick(convertAllButton(), Qt::LeftButton);
        QVERIFY(m_page->hasRunningItem());
        // Exactly one text proves that the first click, which started the conversion, asked
        // nothing.
        QCOMPARE(QuestionDialog::answeredTexts(),
            QStringList({ "Are you sure you want to cancel conversion?" }));

        QuestionDialog::setNextAnswer(QDialog::Accepted);
        QTest::mouseClick(convertAllButton(), Qt::LeftButton);
        QVERIFY(!m_page->hasRunningItem());
        QCOMPARE(rowAt(0)->rowState(), int(AbstractJob::Stopped));
        QCOMPARE(convertAllButton()->text(), QString("Convert All"));

        // Both rows stayed on the list as Stopped, so Convert All takes them up again and two
        // records and two files follow.
        QTest::mouseClick(convertAllButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, 60000);
        QCOMPARE(Database::instance()->convertHistory(Database::ImageConverter).size(), 2);
        QCOMPARE(outputFiles().size(), 2);
        QVERIFY(outputFiles().contains("again.jpg") && outputFiles().contains("again(1).jpg"));
        // The finished conversion lit the badge; the Finished tab puts it out.
        auto *finished = child<StdButton>(m_page, "btnFinished");
        QVERIFY(finished->badge()->isVisible());
        QTest::mouseClick(finished, Qt::LeftButton);
        QVERIFY(!finished->badge()->isVisible());
        QVERIFY(child<QWidget>(m_page, "page_finished")->isVisible());
        QVERIFY(!child<QWidget>(m_page, "page_processing")->isVisible());
    }

    void hostileNames_data()
    {
        // Each name holds characters that an image tool's command line could read as syntax: a
        // type prefix before a colon, a frame number in brackets, an option dash or a list file
        // after @.
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks and quotes") << "my 'quoted' \"pic\".png";
        QTest::newRow("hash and percent") << "a#1 100%d.png";
        QTest::newRow("colon") << "png:not-a-coder.jpg";
        QTest::newRow("brackets") << "a[1].png";
        QTest::newRow("brackets before a frame pick") << "frame[1].gif";
        QTest::newRow("line break") << "two\nlines.jpg";
        QTest::newRow("non-Latin") << "фото 写真.png";
        QTest::newRow("leading dash") << "-resize.jpg";
        QTest::newRow("leading at") << "@list.png";
    }

    void hostileNames()
    {
        QFETCH(QString, name);
        const QString path = m_dir.filePath(name);
        // The content has to fit the suffix, so "png:not-a-coder.jpg" gets a real JPEG despite its
        // prefix.
        const Source kind = name.endsWith(".gif") ? Source::TwoFrameGif
            : name.endsWith(".png")               ? Source::TransparentPng
                                                  : Source::PhotoJpeg;
        // Made under a plain name, so the tool never reads the odd one while making it.
        const QString plain = m_dir.filePath("plain." + QFileInfo(name).suffix());
        // Several data rows share plain.png or plain.jpg. Both names are cleared first because
        // QFile::rename does not overwrite an existing file.
        QFile::remove(plain);
        QVERIFY(makeSource(kind, plain, 64, 48));
        QFile::remove(path);
        QVERIFY(QFile::rename(plain, path));
        addFiles({ path });
        // Picked after the file was added, so the page's box must also reach rows already on the
        // list.
        child<QComboBox>(m_page, "comboBox_outputformat")->setCurrentText("PNG");
        QTest::mouseClick(convertAllButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(list()->count(), 0, 60000);
        const auto history = Database::instance()->convertHistory(Database::ImageConverter);
        QCOMPARE(history.size(), 1);
        // The size of 64x48 shows that the named file itself was converted, whole. For the GIF it
        // is the first frame that is read back.
        QCOMPARE(identifyFirstFrame(history.first().dest_path), QString("PNG 64x48"));
    }

    // Clear List on both tabs is checked with the other pages in tst_ToolPagesClearList, the
    // ways files come in and the output folder in tst_ToolPagesAddRoad.
};

QTEST_MAIN(tst_ImageConverterPage)
#include "tst_ImageConverterPage.moc"
