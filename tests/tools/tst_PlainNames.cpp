// Names and notes come from the user and from files, and a file may well be called
// "<b>bold.mp4": every row and dialog that shows one shows it as it is, in its label and in
// its tool tip, never as markup that Qt renders (a bold word, or a picture it loads).
#include "CompressorTestSupport.h"
#include "ConverterTestSupport.h"
#include "GifTestSupport.h"
#include "finished/FinishedListItemWidget.h"
#include "media/intake/AddFileDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TextsFit.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/image/ImageConverterListItemWidget.h"
#include "tools/image/ImageConverterListWidgetItem.h"
#include "tools/merger/AVMergerListItemWidget.h"
#include "widgets/MessageDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

// No closing tag: a file name holds no "/".
const QString kName = QStringLiteral("<b>bold");
const QString kNote = QStringLiteral("<img src=\"/nowhere/cat.png\"> could be read");

// What a reader sees of text shown in format: the text itself, or what its markup comes to.
QString seen(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

struct Shown
{
    // Labels and tool tips under the root that hold the supplied text, read or not.
    int places = 0;
    // Those that show something else than the supplied text: "object: what it shows".
    QStringList misread;
};

// Where the widgets under root show a text that holds word, a word of supplied that its markup
// would keep or name, and what they show of supplied.
Shown shown(QWidget *root, const QString &supplied, const QString &word)
{
    Shown result;
    const auto check = [&](const QWidget *widget, const QString &shownText, Qt::TextFormat format) {
        // The marks a wrapped label's text gets for its line breaks are not seen, and a no-break
        // space reads as a blank.
        QString text = shownText;
        text.remove(QChar(0x200B)).remove(QChar(0x2060)).replace(QChar::Nbsp, QLatin1Char(' '));
        if (!text.contains(word))
            return;
        ++result.places;
        const QString reads = seen(text, format);
        if (!reads.contains(supplied))
            result.misread << widget->objectName() + QStringLiteral(": ") + reads;
    };
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (const QWidget *widget : qAsConst(widgets)) {
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            check(label, label->text(), label->textFormat());
        // Qt decides a tool tip's format as a label's automatic one does.
        check(widget, widget->toolTip(), Qt::AutoText);
    }
    return result;
}

} // namespace

class tst_PlainNames : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    void build(const QString &widget, const QString &baseName, QListWidget *list,
        std::unique_ptr<QWidget> &alone);

private slots:
    void initTestCase() { testsupport::applyGlobalStyleSheet(); }
    void namesAndNotesShowAsTheyAre_data();
    void namesAndNotesShowAsTheyAre();
    void longNamesEndInAnEllipsisWithTheirTip_data();
    void longNamesEndInAnEllipsisWithTheirTip();
};

// The widget of the given kind showing the file baseName.mp4: a row in list, or a window of its
// own in alone.
void tst_PlainNames::build(const QString &widget, const QString &baseName, QListWidget *list,
    std::unique_ptr<QWidget> &alone)
{
    const QString path = m_dir.filePath(baseName + QStringLiteral(".mp4"));
    const MediaInfo media = convertertest::mediaOf(320, 240);

    if (widget == "finished") {
        auto row = std::make_unique<FinishedListItemWidget>();
        row->resize(1000, 116);
        Database::ConvertHistoryItem item;
        item.dest_path = path;
        item.convert_type = Database::Convert;
        item.resolution = QStringLiteral("320*240");
        item.note = kNote;
        row->setHistoryItem(item);
        alone = std::move(row);
    } else if (widget == "enhancer") {
        auto *item = new AVEnhancerListWidgetItem(Database::Enhancer);
        item->setSizeHint(QSize(1000, 116));
        item->setFilePath(path);
        item->setMediaInfo(media);
        list->addItem(item);
        auto *row = new AVEnhancerListItemWidget(list);
        row->setListWidgetItem(item);
        row->updateStateView();
        list->setItemWidget(item, row);
    } else if (widget == "converter") {
        convertertest::addRow(*list, path, media);
    } else if (widget == "compressor") {
        compressortest::addRow(*list, path, media);
    } else if (widget == "gif") {
        giftest::addGifRow(*list, path, media);
    } else if (widget == "image") {
        auto *item = new ImageConverterListWidgetItem;
        item->setSizeHint(QSize(1000, 116));
        item->setFilePath(m_dir.filePath(baseName + QStringLiteral(".png")));
        item->setSourceSize(QSize(320, 240));
        list->addItem(item);
        // A row that has no job yet, as before its first conversion.
        auto *row = new ImageConverterListItemWidget(-1, list->viewport());
        row->setListWidgetItem(item);
        row->updateStateView();
        list->setItemWidget(item, row);
    } else if (widget == "merger") {
        auto *item = new AVConverterListWidgetItem(Database::Merge);
        item->setSizeHint(QSize(1000, 116));
        item->setFilePath(path);
        item->setMediaInfo(media);
        list->addItem(item);
        auto *row = new AVMergerListItemWidget;
        list->setItemWidget(item, row);
        row->setListWidgetItem(item);
    } else if (widget == "adding") {
        auto dialog = std::make_unique<AddFileDialog>();
        dialog->setFileNameAndProgress(QFileInfo(path).fileName(), 1, 2);
        alone = std::move(dialog);
    } else if (widget == "refused") {
        auto dialog = std::make_unique<AddFileFailedDialog>();
        dialog->setFailedFiles({}, { path });
        dialog->setFileReasons({ { path, path + QStringLiteral(": Invalid data") } });
        alone = std::move(dialog);
    } else if (widget == "message") {
        alone = std::make_unique<MessageDialog>(
            QStringLiteral("The file could not be renamed: ") + path);
    }
}

void tst_PlainNames::namesAndNotesShowAsTheyAre_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("supplied");
    QTest::addColumn<QString>("word");
    // The label and its tool tip, or the label alone where it has room enough.
    QTest::addColumn<int>("places");
    QTest::newRow("finished row, name") << "finished" << kName << "bold" << 2;
    QTest::newRow("finished row, note") << "finished" << kNote << "cat.png" << 2;
    QTest::newRow("enhancer row") << "enhancer" << kName << "bold" << 2;
    QTest::newRow("converter row") << "converter" << kName << "bold" << 2;
    QTest::newRow("compressor row") << "compressor" << kName << "bold" << 2;
    QTest::newRow("GIF row") << "gif" << kName << "bold" << 2;
    QTest::newRow("image row") << "image" << kName << "bold" << 2;
    QTest::newRow("joiner row") << "merger" << kName << "bold" << 1;
    QTest::newRow("adding dialog") << "adding" << kName << "bold" << 1;
    QTest::newRow("refused files' reason") << "refused" << kName << "bold" << 1;
    QTest::newRow("message") << "message" << kName << "bold" << 1;
}

void tst_PlainNames::namesAndNotesShowAsTheyAre()
{
    QFETCH(QString, widget);
    QFETCH(QString, supplied);
    QFETCH(QString, word);
    QFETCH(int, places);
    QListWidget list;
    list.resize(1100, 300);
    std::unique_ptr<QWidget> alone;
    build(widget, kName, &list, alone);
    QWidget *root = alone ? alone.get() : &list;
    root->show();
    QVERIFY(QTest::qWaitForWindowExposed(root));
    testsupport::saveScreenshot(root, QStringLiteral("PlainNames-") + QTest::currentDataTag());

    const Shown result = shown(root, supplied, word);
    QVERIFY2(result.misread.isEmpty(), qPrintable(result.misread.join('\n')));
    QCOMPARE(result.places, places);
}

void tst_PlainNames::longNamesEndInAnEllipsisWithTheirTip_data()
{
    QTest::addColumn<QString>("widget");
    for (const char *widget :
        { "finished", "enhancer", "converter", "compressor", "gif", "image", "merger", "adding" })
        QTest::newRow(widget) << widget;
}

// A name longer than its room is cut with "…" and kept whole in the tool tip, never clipped.
void tst_PlainNames::longNamesEndInAnEllipsisWithTheirTip()
{
    QFETCH(QString, widget);
    QListWidget list;
    list.resize(1100, 300);
    std::unique_ptr<QWidget> alone;
    build(widget,
        QStringLiteral("Episode 12 - what we learnt this year about soil, seeds, watering, "
                       "tomatoes, peppers and beans, and what we will grow next spring"),
        &list, alone);
    QWidget *root = alone ? alone.get() : &list;
    root->show();
    QVERIFY(QTest::qWaitForWindowExposed(root));
    testsupport::saveScreenshot(root, QStringLiteral("LongNames-") + QTest::currentDataTag());
    const QStringList clipped = testsupport::clippedTexts(root);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
}

QTEST_MAIN(tst_PlainNames)
#include "tst_PlainNames.moc"
