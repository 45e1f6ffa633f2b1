/*
 * Checks the panel that takes dropped files: its first texts and sizes, its colours during a drag,
 * its signals, the focus ring of its button and its change of language. Drags are played by
 * sending the events straight to the panel, an enter first and then a move and a leave, or a drop.
 * The background colour, read from a grabbed picture, shows whether the panel is in its resting or
 * its drag-over state.
 */
#include "core/FennetTranslatorManage.h"
#include "media/intake/AddFileWd.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/FocusWalk.h"
#include "tests/support/Screenshot.h"
#include "widgets/FilledButtonRing.h"

#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The colour the panel paints away from its edges, where nothing else is drawn.
QColor panelColour(AddFileWd &panel)
{
    // A colour made from a QRgb drops the alpha and is opaque, so it can equal the constants
    // below. The point is counted in the picture's own pixels: at a scale factor of 2 it is (2, 2)
    // on the panel.
    return QColor(panel.grab().toImage().pixel(4, 4));
}

// Compared exactly, so a change to the panel's shades must be made here too.
const QColor kResting(252, 249, 255);
const QColor kDragOver(245, 237, 255);
} // namespace

class tst_AddFileWd : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt();
    void dragOverColours_data();
    void dragOverColours();
    void dropReportsOnceAndRestsAgain();
    void buttonAsksForFiles();
    void buttonRingsItsOwnEdge();
    void titleFollowsLanguage();
};

void tst_AddFileWd::formAsBuilt()
{
    AddFileWd panel;
    QCOMPARE(panel.objectName(), QStringLiteral("AddFileWd"));
    QVERIFY(panel.acceptDrops());
    // The text shown until setTitle() is called.
    QCOMPARE(panel.findChild<QLabel *>("lblAddFilesTitle")->text(), QStringLiteral("Title"));
    QCOMPARE(panel.findChild<QLabel *>("lblAddFilesTitle2")->text(),
        QStringLiteral("Drag and drop file here"));
    QCOMPARE(panel.findChild<QPushButton *>("btnAddFile")->text(), QStringLiteral("+ Add Files"));
    QCOMPARE(panel.findChild<QLabel *>("lblAddFilesImage")->size(), QSize(222, 156));

    // As large as the image label checked above, so it fits without scaling.
    QPixmap picture(222, 156);
    picture.fill(QColor(116, 25, 227));
    panel.setImage(picture);
    panel.setTitle(QStringLiteral("Video Converter"));
    panel.resize(600, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panelColour(panel), kResting);
    testsupport::saveScreenshot(&panel, QStringLiteral("AddFileWd"));
}

void tst_AddFileWd::dragOverColours_data()
{
    // The drag-over colour is expected in both rows; only the answer to the move differs. Plain
    // text colours the panel and is still refused.
    QTest::addColumn<bool>("withUrls");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("files") << true << true;
    QTest::newRow("plain text") << false << false;
}

void tst_AddFileWd::dragOverColours()
{
    QFETCH(bool, withUrls);
    QFETCH(bool, accepted);

    AddFileWd panel;
    panel.resize(600, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    QMimeData data;
    if (withUrls)
        data.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/a.mp4")) });
    else
        data.setText(QStringLiteral("just text"));
    // The event only points to the mime data, which must therefore outlive it. The enter comes
    // first because Qt brings the later drag events to a widget that has accepted it.
    QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &enter);
    QCOMPARE(panelColour(panel), kDragOver);
    // Whether a drop is allowed is the answer to the moves that follow the enter.
    QDragMoveEvent move(QPoint(310, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Cleared beforehand, so an accepted move can only be the panel's own answer.
    move.setAccepted(false);
    QApplication::sendEvent(&panel, &move);
    QCOMPARE(move.isAccepted(), accepted);
    if (withUrls)
        testsupport::saveScreenshot(&panel, QStringLiteral("AddFileWd-dragover"));

    QDragLeaveEvent leave;
    QApplication::sendEvent(&panel, &leave);
    QCOMPARE(panelColour(panel), kResting);
}

void tst_AddFileWd::dropReportsOnceAndRestsAgain()
{
    AddFileWd panel;
    panel.resize(600, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    QMimeData data;
    // In a URL '#' starts a fragment and '%' an escape. Made with fromLocalFile and read with
    // toLocalFile, both names must come back unchanged.
    const QList<QUrl> urls { QUrl::fromLocalFile(QStringLiteral("/tmp/one #1.mp4")),
        QUrl::fromLocalFile(QStringLiteral("/tmp/two %.mp3")) };
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &enter);
    QCOMPARE(panelColour(panel), kDragOver);

    QStringList dropped;
    int drops = 0;
    // The signal hands on a pointer to the event, which in a real drag lasts only as long as its
    // delivery, so the paths are copied out at once.
    connect(&panel, &AddFileWd::sFileDropped, this, [&](QDropEvent *event) {
        ++drops;
        for (const QUrl &url : event->mimeData()->urls())
            dropped << url.toLocalFile();
    });
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &drop);
    QCOMPARE(drops, 1);
    QCOMPARE(dropped, QStringList({ "/tmp/one #1.mp4", "/tmp/two %.mp3" }));
    // No leave follows a drop, so the drop itself must bring the resting colour back.
    QCOMPARE(panelColour(panel), kResting);
}

void tst_AddFileWd::buttonAsksForFiles()
{
    AddFileWd panel;
    QSignalSpy clicked(&panel, &AddFileWd::sAddFileClicked);
    // The panel is never shown; QTest hands the click directly to the button.
    QTest::mouseClick(panel.findChild<QPushButton *>("btnAddFile"), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

// The add button, filled with the accent, shows its focus along its own edge, not as a rectangle
// set in from it.
void tst_AddFileWd::buttonRingsItsOwnEdge()
{
    // Comes before the panel is built, so it is in place when the button is first painted.
    FilledButtonRing::install();
    AddFileWd panel;
    panel.resize(600, 400);
    panel.show();
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    // The window gives its only control the focus as it becomes active.
    auto *button = panel.findChild<QPushButton *>("btnAddFile");
    button->clearFocus();
    const QImage plain = button->grab().toImage();
    // The focus arrives as if by the Tab key, since focus gained by a click may be drawn
    // differently. The two pictures of the button should then differ by the focus mark alone.
    button->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(button->hasFocus());
    const QImage focused = button->grab().toImage();
    testsupport::saveScreenshot(&panel, QStringLiteral("AddFileWd-focus"));
    const QString off = testsupport::ringOffTheEdge(plain, focused);
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

void tst_AddFileWd::titleFollowsLanguage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString tsPath = dir.filePath(QStringLiteral("de.ts"));
    QFile ts(tsPath);
    QVERIFY(ts.open(QIODevice::WriteOnly));
    // Ties the source text to the context ConverterPage. setTitle() is given only the text, so the
    // context needed to translate it has to come from this map.
    ts.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\" language=\"de\">"
             "<context><name>ConverterPage</name><message><source>Video Converter</source>"
             "<translation>Videokonverter</translation></message></context></TS>");
    // Closing writes out the buffered text before the file is handed on by its path.
    ts.close();
    FennetTranslatorManage::instance()->loadContextMap(tsPath);

    AddFileWd panel;
    auto *title = panel.findChild<QLabel *>("lblAddFilesTitle");
    auto *hint = panel.findChild<QLabel *>("lblAddFilesTitle2");

    testsupport::FakeTranslator german;
    german.add("ConverterPage", "Video Converter", QStringLiteral("Videokonverter"));
    german.add("AddFileWd", "Drag and drop file here", QStringLiteral("Datei hierher ziehen"));

    // Set in English before the translator is installed, so the German title below shows that the
    // panel translates again when the language changes.
    panel.setTitle(QStringLiteral("Video Converter"));
    QCoreApplication::installTranslator(&german);
    // Installing a translator reaches the widgets as a posted LanguageChange event, hence the
    // wait. Once the title has changed, the hint is checked without a further one.
    QTRY_COMPARE(title->text(), QStringLiteral("Videokonverter"));
    QCOMPARE(hint->text(), QStringLiteral("Datei hierher ziehen"));

    // A text the map does not know (already translated by the page) stays as it is.
    panel.setTitle(QStringLiteral("Bereits übersetzt"));
    QCoreApplication::removeTranslator(&german);
    // Waits on the hint, which must change back, before looking at the title, which must not.
    // Checked first, the title would pass even if the event had not yet arrived.
    QTRY_COMPARE(hint->text(), QStringLiteral("Drag and drop file here"));
    QCOMPARE(title->text(), QStringLiteral("Bereits übersetzt"));
}

QTEST_MAIN(tst_AddFileWd)
#include "tst_AddFileWd.moc"
