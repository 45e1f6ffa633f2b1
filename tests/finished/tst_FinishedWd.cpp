// The finished panel against a real history in a temporary home: which records it shows, how it
// follows the database, and what the search box and the count do.
#include "finished/FinishedListItemWidget.h"
#include "finished/FinishedListWidget.h"
#include "finished/FinishedWd.h"
#include "media/intake/AddFileWd.h"
#include "tests/finished/FinishedTesting.h"
#include "tests/support/FakeTranslator.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/Screenshot.h"
#include "widgets/MessageDialog.h"
#include "widgets/StdSearchInput.h"

#include <QDirIterator>
#include <QDropEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QtTest>

using namespace finishedtesting;

// Drives a finished panel against a history database in a temporary directory, and reads rows,
// count, page and guide back through child widgets found by object name. A typical test adds
// records, builds a panel, calls loadConvertHistory for one type, then changes the database or the
// search text and expects the panel to follow. The directory and the database serve the whole run:
// initTestCase opens the history once, and init empties it before each test function and each data
// row. A plain QCOMPARE right after a change requires the panel to react within the call, while
// the QTRY forms allow for changes that need the event loop.
class tst_FinishedWd : public QObject
{
    Q_OBJECT

private:
    // Outlives the single tests, so a name used in two of them means the same path; the directory
    // is removed when the test object is destroyed.
    QTemporaryDir m_dir;

    QString file(const QString &name) { return makeFile(QDir(m_dir.path()), name); }
    static FinishedListWidget *list(FinishedWd &panel)
    {
        // The lookup goes by object name and type and gives null if either changes in the panel.
        // The tests use the result unchecked, so renaming a child there must be followed here.
        return panel.findChild<FinishedListWidget *>("finishedListWidget");
    }
    static StdSearchInput *search(FinishedWd &panel)
    {
        return panel.findChild<StdSearchInput *>("finishedSearchEdit");
    }
    static QString count(FinishedWd &panel)
    {
        return panel.findChild<QLabel *>("label_itemCount")->text();
    }
    static QString page(FinishedWd &panel)
    {
        // Pages are compared by object name rather than index, so reordering the stack does not
        // disturb the tests.
        return panel.findChild<QStackedWidget *>("stackedWidget")->currentWidget()->objectName();
    }
    static bool guideShown(FinishedWd &panel)
    {
        // isVisibleTo asks whether the widget would show if the panel were shown, so this works
        // for panels that are never put on screen. A true result needs the guide visible and the
        // rows hidden together.
        const bool guide = panel.findChild<QWidget *>("finished_guide_widget")->isVisibleTo(&panel);
        const bool rows = panel.findChild<QWidget *>("finished_widget")->isVisibleTo(&panel);
        return guide && !rows;
    }
    // The ids of the rows, top first, and of the visible ones.
    static QList<int> ids(FinishedWd &panel, bool visibleOnly = false)
    {
        QList<int> out;
        FinishedListWidget *l = list(panel);
        // Walks the list in display order, so comparing the result checks the sorting as well as
        // the content. Rows hidden by the search are still in the list and are left out only with
        // visibleOnly.
        for (int row = 0; row < l->count(); ++row) {
            if (!visibleOnly || !l->isRowHidden(row))
                out << l->rowWidget(row)->historyId();
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase makes Qt Test skip the test functions, so none of them
        // runs without its directory.
        QVERIFY(m_dir.isValid());
        openHistory(m_dir.path());
    }
    // Qt Test calls this before each test function and again before each data row, so records from
    // one row never show up in the next.
    void init() { clearHistory(); }

    void newPanelShowsTheGuide();
    void loadsOnlyItsTypeNewestFirst();
    void loadsOnce();
    void followsAddedRecords();
    void followsDeletedRecords();
    void dropsRecordsWhoseFileVanished();
    void followsClearedHistory();
    void search_data();
    void search();
    void noMatchPage();
    void recordAddedWhileFiltered();
    void deletingLastRows();
    void isEmptyCountsHiddenRows();
    void clearSearchShowsAll();
    void guideSignalsReachThePage();
    void languageChange();
    void searchBoxShowsItsWholeHint_data();
    void searchBoxShowsItsWholeHint();
    void renameEndedWithEnterKeepsTheFocusOnItsRow_data();
    void renameEndedWithEnterKeepsTheFocusOnItsRow();
    void screenshots();
};

// The search box's hint is shown whole in a longer language: the box grows rather than cut it,
// whether the language was chosen before the panel was built or while it is on screen. The
// German catalogue's hint sits right at the edge of the designed width in the program's font.
void tst_FinishedWd::searchBoxShowsItsWholeHint_data()
{
    // Crosses two hints with two moments of choosing the language. Chosen before, the panel is
    // built with the translated text; changed on screen, a box already laid out for the English
    // hint has to grow.
    QTest::addColumn<bool>("chosenBefore");
    QTest::addColumn<QString>("hint");
    const QString edge = QStringLiteral("Lokale Dateien suchen");
    const QString longer = QStringLiteral("Lokale Dateien und Ordner durchsuchen");
    QTest::newRow("at the edge, chosen before") << true << edge;
    QTest::newRow("at the edge, changed on screen") << false << edge;
    QTest::newRow("longer, chosen before") << true << longer;
    QTest::newRow("longer, changed on screen") << false << longer;
}

void tst_FinishedWd::searchBoxShowsItsWholeHint()
{
    QFETCH(bool, chosenBefore);
    QFETCH(QString, hint);
    // The look the program starts with: its own fonts, application font and global style sheet.
    QDirIterator fonts(":/font");
    // The width of a text depends on the font, so the fonts in the program's resources are
    // registered before a family is asked for by name.
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    // Copied before the application font is replaced, since the guard below needs the former one
    // to put back.
    const QFont oldFont = QApplication::font();
    QFont font;
    font.setFamilies({ QStringLiteral("Poppins") });
    // A size in pixels does not vary with the screen's resolution, and without hinting the glyph
    // widths are not rounded to the pixel grid. Both matter for a hint that only just fits.
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    QVERIFY(testsupport::applyGlobalStyleSheet());
    // QVERIFY and QCOMPARE leave the function at once when they fail. The guard still runs then,
    // so the style sheet and the font do not leak into later tests.
    const auto restore = qScopeGuard([oldFont] {
        qApp->setStyleSheet(QString());
        QApplication::setFont(oldFont);
    });
    // Declared before the panel and so destroyed after it; an installed translator has to stay
    // alive while widgets may still ask it for texts.
    testsupport::FakeTranslator translator;
    translator.add("FinishedWd", "Find local files", hint);
    if (chosenBefore)
        QCoreApplication::installTranslator(&translator);
    // One record is enough to replace the guide by the rows, which brings the search box into
    // view.
    addRecord(record(file("a.mp4")));
    FinishedWd panel;
    panel.loadConvertHistory(Database::Convert);
    panel.resize(900, 500);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    StdSearchInput *box = search(panel);
    QVERIFY(box->isVisible());
    // The hint as the line edit paints it: elided to the room inside its padding, where it keeps
    // two pixels on each side of its text.
    const auto shown = [box] {
        // Rebuilds the style option a line edit would use, so that the style sheet's padding and
        // frame enter the calculation. A contents rectangle 160 pixels wide, for example, leaves
        // 156 for the text.
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const int room
            = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 4;
        // elidedText returns the text unchanged if it fits and ends it with an ellipsis if not, so
        // equality with the hint means that nothing was cut.
        return box->fontMetrics().elidedText(box->placeholderText(), Qt::ElideRight, room);
    };
    if (!chosenBefore) {
        // Makes sure the English hint was whole to begin with, so the later check measures the
        // effect of the language change alone.
        QCOMPARE(shown(), QString("Find local files"));
        QCoreApplication::installTranslator(&translator);
    }
    // Top-level widgets get the language change as a posted event, so the new hint may appear only
    // after the event loop has run. The text is awaited first, then the room for it.
    QTRY_COMPARE(box->placeholderText(), hint);
    QTRY_COMPARE(shown(), hint);
    QCoreApplication::removeTranslator(&translator);
    // Back to the short hint: back to the designed width.
    QTRY_COMPARE(box->width(), 190);
}

void tst_FinishedWd::newPanelShowsTheGuide()
{
    // No loadConvertHistory call here: this is the state a page sees before it has named its type.
    FinishedWd panel;
    QVERIFY(guideShown(panel));
    QCOMPARE(count(panel), QStringLiteral("0"));
    QVERIFY(panel.isEmpty());
    QCOMPARE(panel.size(), QSize(762, 551));
    QCOMPARE(search(panel)->placeholderText(), QStringLiteral("Find local files"));
    QCOMPARE(list(panel)->verticalScrollBar()->minimumHeight(), 40);
}

void tst_FinishedWd::loadsOnlyItsTypeNewestFirst()
{
    // Takes the record by value and returns the changed copy, so it can wrap record() directly
    // inside the addRecord call.
    auto withPicture = [](Database::ConvertHistoryItem item) {
        QPixmap picture(130, 84);
        picture.fill(Qt::blue);
        item.thumbnail = picture;
        return item;
    };
    // Records of other types are put between the wanted ones. The order of adding is a, trim, b,
    // enhancer, c, so a Convert panel must skip two and show c, b, a.
    const int a = addRecord(withPicture(record(file("a.mp4"), Database::Convert)));
    addRecord(record(file("t.mp4"), Database::Trim));
    auto damaged = record(file("b.mp4"), Database::Convert);
    damaged.note = QStringLiteral("The source is damaged: 12:00 of 20:00 could be read");
    const int b = addRecord(damaged);
    addRecord(record(file("e.mp3"), Database::Enhancer));
    const int c = addRecord(record(file("c.mp4"), Database::Convert));

    FinishedWd panel;
    panel.loadConvertHistory(Database::Convert);
    QCOMPARE(panel.convertType(), Database::Convert);
    QCOMPARE(ids(panel), (QList<int> { c, b, a }));
    QCOMPARE(count(panel), QStringLiteral("3"));
    QVERIFY(!guideShown(panel));
    QCOMPARE(page(panel), QStringLiteral("finished_page"));
    // Each row shows the picture stored with its record, and none where none was stored.
    const QPixmap shown
        = list(panel)->rowWidget(2)->findChild<QLabel *>("thumbnail")->pixmap(Qt::ReturnByValue);
    // Row 2 is the oldest record, a, the one stored with a blue picture.
    QVERIFY(!shown.isNull());
    // Compares a point inside the picture, which tells the stored picture from any other
    // placeholder without depending on its scaled size.
    QCOMPARE(shown.toImage().pixelColor(10, 10), QColor(Qt::blue));
    // Row 0 is c, stored without a picture. A row that took over its neighbour's picture would
    // fail here.
    QVERIFY(list(panel)
                ->rowWidget(0)
                ->findChild<QLabel *>("thumbnail")
                ->pixmap(Qt::ReturnByValue)
                .isNull());
    // What a record tells is told by its row, and only by its row.
    for (int row = 0; row < 3; ++row) {
        // Row 1 is b, the only record with a note. In the other rows the label must be both hidden
        // and empty, so a text left behind in a hidden label is caught too.
        FinishedListItemWidget *entry = list(panel)->rowWidget(row);
        const QLabel *says = entry->findChild<QLabel *>("sourceDamage");
        QCOMPARE(says->isVisibleTo(entry), row == 1);
        QCOMPARE(says->text(), row == 1 ? damaged.note : QString());
    }
}

void tst_FinishedWd::loadsOnce()
{
    const int a = addRecord(record(file("a.mp4"), Database::Convert));
    addRecord(record(file("t.mp4"), Database::Trim));
    FinishedWd panel;
    panel.loadConvertHistory(Database::Convert);
    // Only the first call counts. Had this one been obeyed, the trim record would appear and the
    // type would change; had the next one loaded again, a could be listed twice.
    panel.loadConvertHistory(Database::Trim);
    panel.loadConvertHistory(Database::Convert);
    QCOMPARE(panel.convertType(), Database::Convert);
    QCOMPARE(ids(panel), QList<int> { a });
}

void tst_FinishedWd::followsAddedRecords()
{
    // One panel starts with a row and the other with none, so the additions below test both
    // putting a row on top and leaving the guide.
    const int first = addRecord(record(file("first.mp4"), Database::Trim));
    FinishedWd trim;
    trim.loadConvertHistory(Database::Trim);
    FinishedWd merge;
    merge.loadConvertHistory(Database::Merge);
    FinishedWd unloaded;

    // Both records are added while all three panels exist, so each panel has to sort out by type
    // what concerns it. No event loop runs before the checks.
    const int later = addRecord(record(file("later.mp4"), Database::Trim));
    const int merged = addRecord(record(file("merged.mp4"), Database::Merge));
    QCOMPARE(ids(trim), (QList<int> { later, first }));
    QCOMPARE(count(trim), QStringLiteral("2"));
    QCOMPARE(ids(merge), QList<int> { merged });
    QVERIFY(!guideShown(merge));
    // A panel whose page never named its type takes no record.
    QVERIFY(unloaded.isEmpty());
}

void tst_FinishedWd::followsDeletedRecords()
{
    const int a = addRecord(record(file("a.mp4")));
    const int b = addRecord(record(file("b.mp4")));
    FinishedWd panel;
    panel.loadConvertHistory(Database::Convert);

    // No record has this id here. Deleting it must leave rows and count as they are, which catches
    // a panel that removes some row without finding the id first.
    Database::instance()->deleteConvertHistory(12345);
    QCOMPARE(ids(panel), (QList<int> { b, a }));
    QCOMPARE(count(panel), QStringLiteral("2"));

    Database::instance()->deleteConvertHistory(b);
    QCOMPARE(ids(panel), QList<int> { a });
    QCOMPARE(count(panel), QStringLiteral("1"));
}

void tst_FinishedWd::dropsRecordsWhoseFileVanished()
{
    // The path is kept so that the file can be removed behind the panel's back, with the database
    // untouched by the test.
    const QString gone = file("gone.mp4");
    const int kept = addRecord(record(file("kept.mp4")));
    addRecord(record(gone));
    FinishedWd panel;
    panel.loadConvertHistory(Database::Convert);
    QCOMPARE(list(panel)->count(), 2);

    // No database call announces this, so the panel has to notice it by itself; the check
    // therefore waits instead of expecting the row to be gone at once.
    QVERIFY(QFile::remove(gone));
    QTRY_COMPARE(ids(panel), QList<int> { kept });
    QCOMPARE(count(panel), QStringLiteral("1"));
}

void tst_FinishedWd::followsClearedHistory()
{
    // Two types with a panel each: clearing one must bring back the guide there and leave the
    // other panel's row alone.
    addRecord(record(file("a.mp4"), Database::Compressor));
    addRecord(record(file("b.mp4"), Database::Convert));
    FinishedWd compressor;
    compressor.loadConvertHistory(Database::Compressor);
    FinishedWd converter;
    converter.loadConvertHistory(Database::Convert);

    Database::instance()->clearConvertHistory(Database::Compressor);
    QVERIFY(compressor.isEmpty());
    QVERIFY(guideShown(compressor));
    QCOMPARE(count(compressor), QStringLiteral("0"));
    QCOMPARE(converter.isEmpty(), false);
}

void tst_FinishedWd::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("cleanIcon");

    // Newest first, the reverse of the order in which search() adds the files, because the names
    // are compared as an ordered list.
    const QStringList all { "Résumé clip", "Take.Final", "holiday abc" };
    QTest::newRow("empty text shows all") << "" << all << false;
    QTest::newRow("other letter case") << "FINAL" << QStringList { "Take.Final" } << true;
    // The match crosses the dot inside the name, so only the last suffix is taken off:
    // "Take.Final.mp4" is searched as "Take.Final".
    QTest::newRow("anywhere in the name") << "ke.fi" << QStringList { "Take.Final" } << true;
    // Two of the three files end in .mp4, yet the expected list is empty.
    QTest::newRow("the last suffix is not searched") << "mp4" << QStringList {} << true;
    QTest::newRow("blanks around are trimmed")
        << "  abc  " << QStringList { "holiday abc" } << true;
    // Trimmed, the text is empty and filters nothing, but the box itself still holds three blanks,
    // so the clean icon is expected all the same.
    QTest::newRow("blanks only show all") << "   " << all << true;
    QTest::newRow("accented letters in other case")
        << "RÉSUMÉ" << QStringList { "Résumé clip" } << true;
    // Ignoring letter case must not turn into ignoring accents: "resume" does not find "Résumé".
    QTest::newRow("accents are letters of their own") << "resume" << QStringList {} << true;
}

void tst_FinishedWd::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    QFETCH(bool, cleanIcon);

    addRecord(record(file("holiday abc.mp4")));
    addRecord(record(file("Take.Final.mp4")));
    addRecord(record(file("Résumé clip.mkv")));
    FinishedWd panel;
    panel.loadConvertHistory(Database::Convert);
    // The search box settles its look with a short-lived text of blanks after it is built.
    QTRY_VERIFY(search(panel)->text().isEmpty());

    // The filter runs as the text changes, without Return, since the rows are checked straight
    // after this call.
    search(panel)->setText(text);
    QStringList names;
    FinishedListWidget *l = list(panel);
    for (int row = 0; row < l->count(); ++row) {
        if (!l->isRowHidden(row))
            names << l->rowWidget(row)->fileBaseName();
    }
    QCOMPARE(names, shown);
    QCOMPARE(count(panel), QString::number(shown.size()));
    QCOMPARE(search(panel)->cleanButton()->isVisibleTo(&panel), cleanIcon);
    // The search icon gives way to the clean icon by the raw text, not the trimmed one: blanks
    // alone already hide it.
    QCOMPARE(search(panel)->enterButton()->isVisibleTo(&panel), text.isEmpty());
    QCOMPARE(page(panel),
        shown.isEmpty() ? QStringLiteral("nofilesPage") : QStringLiteral("finished_page"));
    // Return (or the search icon) runs the same filter again without changing it.
    QTest::keyClick(search(panel), Qt::Key_Return);
    // The count is the number of visible rows, so an unchanged count shows that the second run hid
    // or revealed nothing on balance.
    QCOMPARE(count(panel), QString::number(shown.size()));
}

void tst_FinishedWd::noMatchPage()
{
    addRecord(record(file("clip.mp4")));
    FinishedWd panel;
    panel.loadConvertHistory(Database::Convert);
    panel.resize(900, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    // The blanks around the word are dropped from the message as well as from the filter; the
    // expected text has "zebra" right inside the span.
    search(panel)->setText(QStringLiteral(" zebra "));
    auto *label = panel.findChild<QLabel *>("could_not_find_label");
    QCOMPARE(page(panel), QStringLiteral("nofilesPage"));
    QCOMPARE(label->text(),
        QStringLiteral(
            "We couldn't find a match for \"<span style=\"color: #7419E3\">zebra</span>\""));
    QCOMPARE(count(panel), QStringLiteral("0"));
    // The bar and the search box must stay on screen without a match, or there would be no way to
    // change the text that hid the rows.
    QVERIFY(panel.findChild<QWidget *>("finished_bottom_widget")->isVisible());
    QVERIFY(search(panel)->isVisible());

    // A long text is cut at 330 pixels with an ellipsis; markup in it stays text.
    const QString longText = QString(80, QLatin1Char('w')) + QStringLiteral("<b>");
    // Eighty wide letters run well past the limit, so the cut falls before the markup at the end.
    // The short "<b>" below fits whole and therefore shows the escaping itself.
    search(panel)->setText(longText);
    QVERIFY(label->text().contains(QChar(0x2026)));
    QVERIFY(!label->text().contains(QStringLiteral("<b>")));
    search(panel)->setText(QStringLiteral("<b>"));
    QVERIFY(label->text().contains(QStringLiteral("&lt;b&gt;")));
}

void tst_FinishedWd::recordAddedWhileFiltered()
{
    addRecord(record(file("clip.mp4")));
    FinishedWd panel;
    panel.loadConvertHistory(Database::Convert);
    // Hides the only row, so the panel stands on the no-match page when the next record arrives.
    search(panel)->setText(QStringLiteral("zebra"));
    QCOMPARE(page(panel), QStringLiteral("nofilesPage"));

    const int added = addRecord(record(file("other.mp4")));
    QCOMPARE(page(panel), QStringLiteral("finished_page"));
    // The new row is visible although "other" does not match "zebra": a record just added is not
    // put through the filter. The older row stays hidden, hence a count of 1.
    QCOMPARE(ids(panel, true), QList<int> { added });
    QCOMPARE(count(panel), QStringLiteral("1"));
}

void tst_FinishedWd::deletingLastRows()
{
    const int match = addRecord(record(file("match.mp4")));
    const int other = addRecord(record(file("other.mp4")));
    FinishedWd panel;
    panel.loadConvertHistory(Database::Convert);
    search(panel)->setText(QStringLiteral("match"));

    // The last visible row goes, but "other" is still listed and hidden. That is a search without
    // a match, not an empty history, so the guide must not appear.
    Database::instance()->deleteConvertHistory(match);
    QCOMPARE(page(panel), QStringLiteral("nofilesPage"));
    QVERIFY(!guideShown(panel));
    QCOMPARE(count(panel), QStringLiteral("0"));

    // Now no row is left, hidden or not, and the guide takes over even though the search text is
    // still "match".
    Database::instance()->deleteConvertHistory(other);
    QVERIFY(guideShown(panel));
    QCOMPARE(count(panel), QStringLiteral("0"));
}

void tst_FinishedWd::isEmptyCountsHiddenRows()
{
    addRecord(record(file("clip.mp4")));
    FinishedWd panel;
    panel.loadConvertHistory(Database::Convert);
    search(panel)->setText(QStringLiteral("zebra"));
    QCOMPARE(count(panel), QStringLiteral("0"));
    // isEmpty speaks of the records, the count of the visible rows. With one row filtered out the
    // count is 0 and the panel is still not empty.
    QVERIFY(!panel.isEmpty());
}

void tst_FinishedWd::clearSearchShowsAll()
{
    addRecord(record(file("a.mp4")));
    addRecord(record(file("b.mp4")));
    FinishedWd panel;
    panel.loadConvertHistory(Database::Convert);
    // Matches "a" and not "b", which leaves one of two rows hidden for clearSearch to bring back.
    search(panel)->setText(QStringLiteral("a"));
    QCOMPARE(count(panel), QStringLiteral("1"));
    panel.clearSearch();
    QCOMPARE(search(panel)->text(), QString());
    QCOMPARE(count(panel), QStringLiteral("2"));
    QVERIFY(!search(panel)->cleanButton()->isVisibleTo(&panel));
}

void tst_FinishedWd::guideSignalsReachThePage()
{
    FinishedWd panel;
    QSignalSpy clicked(&panel, &FinishedWd::sAddFileClicked);
    QList<QDropEvent *> dropped;
    // Keeps the pointers as they arrive, so the check below can tell that the very same event is
    // passed on and not a copy.
    connect(&panel, &FinishedWd::sFileDropped, this, [&](QDropEvent *event) { dropped << event; });
    auto *guide = panel.findChild<AddFileWd *>("addFileWd");
    panel.findChild<QPushButton *>("btnAddFile")->click();
    QCOMPARE(clicked.count(), 1);
    // QDropEvent does not own its mime data, so the data is declared first and outlives the event.
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/a.mp4")) });
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Emits the guide's signal directly instead of dragging anything; what is tested is the link
    // from the guide to the panel's own signal.
    emit guide->sFileDropped(&drop);
    QCOMPARE(dropped, QList<QDropEvent *> { &drop });

    QPixmap picture(20, 20);
    picture.fill(Qt::red);
    panel.setAddFileIcon(picture);
    panel.setAddFileTitle(QStringLiteral("Video Trimmer"));
    QCOMPARE(
        panel.findChild<QLabel *>("lblAddFilesTitle")->text(), QStringLiteral("Video Trimmer"));
    QVERIFY(!panel.findChild<QLabel *>("lblAddFilesImage")->pixmap(Qt::ReturnByValue).isNull());
}

void tst_FinishedWd::languageChange()
{
    addRecord(record(file("a.mp4")));
    addRecord(record(file("b.mp4")));
    FinishedWd panel;
    panel.loadConvertHistory(Database::Convert);
    // Shows first that the filter works with a match, then moves on to the no-match page, whose
    // message is put together at run time and has to be rebuilt in the new language.
    search(panel)->setText(QStringLiteral("b"));
    QCOMPARE(count(panel), QStringLiteral("1"));
    search(panel)->setText(QStringLiteral("zebra"));

    testsupport::FakeTranslator translator;
    // The source text ends with the opening quote: only this beginning is looked up, while the
    // coloured search text and the closing quote are added around it.
    translator.add(
        "FinishedWd", "We couldn't find a match for \"", QStringLiteral("Kein Treffer für \""));
    translator.add("FinishedWd", "Items:", QStringLiteral("Einträge:"));
    translator.add("FinishedWd", "Find local files", QStringLiteral("Lokale Dateien suchen"));
    QCoreApplication::installTranslator(&translator);
    // Delivers the posted language change, so that the plain comparisons below see the new texts.
    QCoreApplication::processEvents();

    QCOMPARE(panel.findChild<QLabel *>("could_not_find_label")->text(),
        QStringLiteral("Kein Treffer für \"<span style=\"color: #7419E3\">zebra</span>\""));
    QCOMPARE(panel.findChild<QLabel *>("label_2")->text(), QStringLiteral("Einträge:"));
    QCOMPARE(search(panel)->placeholderText(), QStringLiteral("Lokale Dateien suchen"));
    // Changing the language must not disturb the filter: the one for "zebra" still hides both
    // rows.
    QCOMPARE(count(panel), QStringLiteral("0"));
    // Taken out before the end of the function, and the events are run, so the change back reaches
    // the panel while it still exists.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
}

void tst_FinishedWd::renameEndedWithEnterKeepsTheFocusOnItsRow_data()
{
    // The rename always takes place in row 1, file b. The column current is the list's current row
    // beforehand, with -1 for none, and named is the base name expected afterwards.
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    // The rename button is clicked: the list's current row may be another one, or none.
    QTest::newRow("no current row, renamed") << -1 << "renamed"
                                             << "renamed";
    QTest::newRow("another row current, renamed") << 0 << "renamed"
                                                  << "renamed";
    QTest::newRow("its row current, renamed") << 1 << "renamed"
                                              << "renamed";
    QTest::newRow("name unchanged") << -1 << "b"
                                    << "b";
    // The one case where typed and named differ: the name ".." is refused, a message comes up and
    // the row keeps "b". The focus has to return to the row after that message too.
    QTest::newRow("name refused, after the message") << 0 << ".."
                                                     << "b";
}

// A rename ended with Enter leaves the keyboard on the row renamed, as the list shows its
// current row: the name's box goes, and the focus with it would go on in Tab order, out of the
// list and round to the search box.
void tst_FinishedWd::renameEndedWithEnterKeepsTheFocusOnItsRow()
{
    QFETCH(int, current);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    // An earlier data row may have left this file in the shared directory, as init clears only the
    // history. The result is ignored because the file need not exist.
    QFile::remove(m_dir.filePath("renamed.mp4"));
    // Added in reverse, so that newest first gives a, b, c and row 1 is b, with a neighbour on
    // either side.
    addRecord(record(file("c.mp4")));
    addRecord(record(file("b.mp4")));
    addRecord(record(file("a.mp4")));
    FinishedWd panel;
    panel.loadConvertHistory(Database::Convert);
    panel.resize(1000, 600);
    // A widget has keyboard focus only in an active window, so being shown is not enough for the
    // checks below.
    QVERIFY(showActive(&panel));
    FinishedListWidget *rows = list(panel);
    FinishedListItemWidget *row = rows->rowWidget(1);
    QTRY_VERIFY(row->isVisible());
    QCOMPARE(row->fileBaseName(), QStringLiteral("b"));
    // With -1 the list has no current row, so the rename itself must make row 1 current.
    rows->setCurrentRow(current);

    QTest::mouseClick(row->findChild<QPushButton *>("btnRename"), Qt::LeftButton);
    auto *edit = row->findChild<QLineEdit *>("lineEditRename");
    // Typing has to wait for the focus: the keys are meant for the box that the rename button
    // opens.
    QTRY_VERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Set before Return is sent, because the message for a refused name appears and is answered
    // during that key press.
    MessageDialog::setNextAnswer(QDialog::Accepted);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(row->fileBaseName(), named);
    // One message for the refused name, none for a new or an unchanged one.
    QCOMPARE(MessageDialog::answeredTexts().size(), typed == named ? 0 : 1);
    MessageDialog::clearAnswers();

    QWidget *focus = QApplication::focusWidget();
    // Names the class of the widget that got the focus instead, or "nothing", since a bare failure
    // would not tell where the keyboard went.
    QVERIFY2(focus == row, focus ? focus->metaObject()->className() : "nothing");
    QCOMPARE(rows->currentRow(), 1);
    QVERIFY(!search(panel)->hasFocus());
}

void tst_FinishedWd::screenshots()
{
    testsupport::applyGlobalStyleSheet();
    {
        // Lives in its own block and is gone before records are added, so this picture shows the
        // guide alone.
        FinishedWd panel;
        panel.setAddFileIcon(QPixmap(QStringLiteral(":/image/player_audio@2x.png")));
        panel.setAddFileTitle(QStringLiteral("Add or drag files here to start"));
        panel.resize(1000, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The pictures are saved only on request; the panels are built, shown and checked in any
        // case.
        if (testsupport::screenshotsWanted())
            QVERIFY(
                !testsupport::saveScreenshot(&panel, QStringLiteral("FinishedWd-empty")).isEmpty());
    }

    // Real outputs with thumbnails taken from them, as the post-job actions store them.
    const QDir dir(m_dir.path());
    const QString video = dir.filePath("Holiday at the sea, final cut.mp4");
    const QString mkv = dir.filePath("interview.mkv");
    const QString audio = dir.filePath("podcast episode 12.mp3");
    const QString png = dir.filePath("poster.png");
    const QString jpg = dir.filePath("sunset over the hills.jpg");
    const QString frame = dir.filePath("frame.png");
    using testsupport::MediaFactory;
    QVERIFY(MediaFactory::makeVideo(video, 3.0, 320, 180));
    QVERIFY(MediaFactory::makeVideo(mkv, 2.0, 320, 240));
    QVERIFY(MediaFactory::makeAudio(audio, 65.0));
    QVERIFY(MediaFactory::makeImage(png, 640, 400));
    QVERIFY(MediaFactory::makeImage(jpg, 800, 600));
    QVERIFY(MediaFactory::makeImage(frame, 260, 168));

    // An empty path gives a null pixmap, which is how the audio record below ends up without a
    // thumbnail.
    auto withThumbnail = [](Database::ConvertHistoryItem item, const QString &picture) {
        item.thumbnail = QPixmap(picture);
        return item;
    };
    addRecord(withThumbnail(record(audio, Database::Convert, 65, "320kbps"), QString()));
    addRecord(withThumbnail(record(mkv, Database::Convert, 2, "320*240"), frame));
    // The duration is what the record says, not what the file holds: the video lasts 3 seconds,
    // but 3725 makes its row stand for 1:02:05.
    addRecord(withThumbnail(record(video, Database::Convert, 3725, "320*180"), frame));
    addRecord(withThumbnail(record(png, Database::ImageConverter, 0, "640*400"), png));
    addRecord(withThumbnail(record(jpg, Database::ImageConverter, 0, "800*600"), jpg));

    FinishedWd converter;
    converter.loadConvertHistory(Database::Convert);
    converter.resize(1000, 600);
    converter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&converter));
    // Three Convert records make item 2 the bottom row. Waiting for its widget keeps the picture
    // from being taken while the list is still filling.
    QTRY_VERIFY(list(converter)->itemWidget(list(converter)->item(2)));
    QTRY_VERIFY(search(converter)->text().isEmpty());
    if (testsupport::screenshotsWanted())
        QVERIFY(!testsupport::saveScreenshot(&converter, QStringLiteral("FinishedWd-video-audio"))
                     .isEmpty());

    FinishedWd images;
    images.loadConvertHistory(Database::ImageConverter);
    images.resize(1000, 600);
    images.show();
    QVERIFY(QTest::qWaitForWindowExposed(&images));
    // Only the two image records belong to this panel, so item 1 is its last row.
    QTRY_VERIFY(list(images)->itemWidget(list(images)->item(1)));
    QTRY_VERIFY(search(images)->text().isEmpty());
    if (testsupport::screenshotsWanted())
        QVERIFY(
            !testsupport::saveScreenshot(&images, QStringLiteral("FinishedWd-images")).isEmpty());

    // None of the three names contains this word, so the panel already on screen turns to its
    // no-match page.
    search(converter)->setText(QStringLiteral("birthday"));
    if (testsupport::screenshotsWanted())
        QVERIFY(!testsupport::saveScreenshot(&converter, QStringLiteral("FinishedWd-no-match"))
                     .isEmpty());
}

// Creates a QApplication, which the widgets need, and runs the slots. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_FinishedWd)
#include "tst_FinishedWd.moc"
