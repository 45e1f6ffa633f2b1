// The compiled-in resource bundle: every image the interface asks for, the fonts registered at
// start, the translation catalogues and the global style sheet.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// Each case reads the bundle through ":/" paths, so it sees what was compiled into the test
// binary. Qt Test calls a slot ending in _data before its namesake and then runs the namesake once
// per row, so the two must agree on their names, and the QFETCH names and types on the columns.
// Registered fonts and the style sheet belong to the application and are shared by the cases of
// one run.
class tst_ResourceBundle : public QObject
{
    Q_OBJECT

private slots:
    void imageLoads_data();
    void imageLoads();
    void missingImageIsNull();
    void startupFontsRegister_data();
    void startupFontsRegister();
    void everyFontFileIsPresent();
    void catalogues_data();
    void catalogues();
    void englishCatalogueOnlyCorrectsSourceTexts();
    void cataloguesTranslateEveryText_data();
    void cataloguesTranslateEveryText();
    void styleSheetGivesDialogButtonsTheirLook_data();
    void styleSheetGivesDialogButtonsTheirLook();
};

// Every image path the interface names. Some are written without a suffix; the image reader finds
// them by trying the known suffixes, as the code that uses them relies on.
static const char *const kImages[] = {
    "Refresh_2-1.png",
    "Refresh_2.png",
    "add_file_18x18.hover@2x.png",
    "add_file_18x18@2x.png",
    "add_file_compressor@2x.png",
    "add_file_converter@2x.png",
    "add_file_dropdown@2x.png",
    "add_file_image_converter@2x.png",
    "add_file_merger@2x.png",
    "add_file_togif@2x.png",
    "add_file_trimmer@2x.png",
    "ai.png",
    "ai@2x.png",
    "app_logo@2x.png",
    "audio_enhancer/Setting_line@2x.png",
    "audio_enhancer/add_file_enhancer@2x.png",
    "audio_merge_bg.png",
    "audio_tool/arrow.png",
    "audio_tool/check.png",
    "audio_tool/close.png",
    "audio_tool/ellipse.png",
    "audio_tool/music.png",
    "audio_tool/pause.png",
    "audio_tool/play.png",
    "audio_tool/question.png",
    "audio_tool/uncheck.png",
    "audio_trimmer_bg.png",
    "center.bottom.dropdown.png",
    "center.bottom.selectfolder.hover.png",
    "center.bottom.selectfolder.png",
    "center.list.audio.png",
    "center.list.convertto.png",
    "center.list.cut.png",
    "center.list.filesize.png",
    "center.list.itemfinished.png",
    "center.list.movedown.png",
    "center.list.moveup.png",
    "center.list.outputformat.png",
    "center.list.playvideo.png",
    "center.list.reomoveitem.png",
    "center.list.resolution.png",
    "center.list.time.png",
    "center.list.video.png",
    "center.top.clearlist.hover.png",
    "center.top.clearlist.png",
    "change_folder.png",
    "change_folder_hover.png",
    "checkbox_checked.png",
    "checkbox_checked_16x16@2x.png",
    "checkbox_unchecked.png",
    "checkbox_unchecked_16x16@2x.png",
    "close.png",
    "compressor.hover@2x.png",
    "compressor@2x.png",
    "compressor_bg.png",
    "converter_bg.png",
    "crop_video_h.png",
    "crop_video_n.png",
    "dialog.cut.png",
    "dialog.outputformat.audio.png",
    "dialog.outputformat.audioformat.png",
    "dialog.outputformat.video.png",
    "dialog.outputformat.videoformat.png",
    "dialog.pause.png",
    "dialog.play.png",
    "dialog_close@2x.png",
    "downloaded_noresultsfound@2x.png",
    "downloaded_play.png",
    "downloaded_search_o.png",
    "downloaded_search_x.png",
    "downloader_bg.png",
    "downloading_picture.png",
    "filesize_bubble@2x.png",
    "folder.png",
    "folder_18x18.hover@2x.png",
    "folder_18x18@2x.png",
    "home.hover@2x.png",
    "home@2x.png",
    "home_menu/audio_enhancer.png",
    "home_menu/audio_enhancer_active.png",
    "hot@2x.png",
    "hwacc_off@2x.png",
    "hwacc_on@2x.png",
    "icon_upgrade.png",
    "image.png",
    "image@2x.png",
    "image_converter.hover@2x.png",
    "image_converter@2x.png",
    "left.converter.hover@2x.png",
    "left.converter@2x.png",
    "left.downloader.hover@2x.png",
    "left.downloader@2x.png",
    "left.merger.hover@2x.png",
    "left.merger@2x.png",
    "left.togif.hover@2x.png",
    "left.togif@2x.png",
    "left.trimmer.hover@2x.png",
    "left.trimmer@2x.png",
    "loading@2x.png",
    "logo-64.png",
    "logo@2x.png",
    "logo_melvaro.png",
    "logo_melvaro_72x72",
    "logo_melvaro_72x72.png",
    "main_window_shadow.png",
    "menu_search.png",
    "merge_video_h.png",
    "merge_video_n.png",
    "more_18x18.hover@2x.png",
    "more_18x18@2x.png",
    "msg_failed_icon@2x.png",
    "msg_success_icon@2x.png",
    "music.png",
    "nav_close.png",
    "nav_close@2x.png",
    "nav_close_hover_main@2x.png",
    "nav_feedback@2x.png",
    "nav_feedback_hover_main@2x.png",
    "nav_logo@2x.png",
    "nav_max@2x.png",
    "nav_max_hover_main@2x.png",
    "nav_min@2x.png",
    "nav_min_hover_main@2x.png",
    "nav_option@2x.png",
    "nav_option_hover_main@2x.png",
    "nav_restore@2x.png",
    "nav_restore_hover_main@2x.png",
    "opt_lang_checked@2x.png",
    "player_audio@2x.png",
    "preview_pause.hover@2x.png",
    "preview_pause@2x.png",
    "preview_play.hover@2x.png",
    "preview_play@2x.png",
    "preview_slider_handler@2x.png",
    "preview_volumn_mute.hover@2x.png",
    "preview_volumn_mute@2x.png",
    "preview_volumn_on.hover@2x.png",
    "preview_volumn_on@2x.png",
    "products.png",
    "products_active.png",
    "question_tip.hover@2x.png",
    "question_tip@2x.png",
    "radiobox_checked_16x16@2x.png",
    "radiobox_unchecked_16x16@2x.png",
    "rename.hover@2x.png",
    "rename@2x.png",
    "report_an_issue_logo_2x.png",
    "select_folder.png",
    "setting_20x20.hover@2x.png",
    "setting_20x20@2x.png",
    "slider_disable.png",
    "std_dropdown.png",
    "std_dropup.png",
    "std_input_x.png",
    "trim_video_h.png",
    "trim_video_n.png",
    "upgrade_bg.png",
    "upgrade_todate_bg.png",
    "video_gif_h.png",
    "video_gif_n.png",
    "volumn_slider_handle_8x8@2x.png",
};

void tst_ResourceBundle::imageLoads_data()
{
    QTest::addColumn<QString>("path");
    // The row is named after the bare entry, so a failure names the picture: "ai.png" becomes the
    // row "ai.png" with the path ":/image/ai.png".
    for (const char *name : kImages)
        QTest::newRow(name) << QStringLiteral(":/image/") + QLatin1String(name);
}

void tst_ResourceBundle::imageLoads()
{
    QFETCH(QString, path);
    // The reader is used rather than QImage's own loading because it keeps an error text for the
    // failure message. An entry without a suffix, such as "logo_melvaro_72x72", goes in as it
    // stands.
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
    // Both sides must reach 8 pixels, so a picture of 8 by 7 fails although it decodes.
    QVERIFY(image.width() >= 8 && image.height() >= 8);
    // A blank picture would pass the load; every image must draw something.
    bool drawn = false;
    // Both loop conditions look at drawn, so the scan ends at the first pixel that is not fully
    // transparent. An alpha of 1 is enough, and a picture without an alpha channel passes at its
    // first pixel, since its pixels read as 255.
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = qAlpha(image.pixel(x, y)) > 0;
    QVERIFY2(drawn, qPrintable(path));
}

// The counterpart of imageLoads: an absent path must give a null image and a file that does not
// open, otherwise the null check there would prove nothing.
void tst_ResourceBundle::missingImageIsNull()
{
    QVERIFY(QImage(":/image/no_such_picture@2x.png").isNull());
    QVERIFY(!QFile(":/image/no_such_picture@2x.png").open(QIODevice::ReadOnly));
}

// One row per font file, with the file name lacking ".ttf" and the start of the family name it has
// to register under.
void tst_ResourceBundle::startupFontsRegister_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("family");
    QTest::newRow("OpenSans-Semibold") << "OpenSans-Semibold"
                                       << "Open Sans";
    QTest::newRow("OpenSans-Regular") << "OpenSans-Regular"
                                      << "Open Sans";
    const char *const poppins[] = {
        "Black",
        "BlackItalic",
        "Bold",
        "BoldItalic",
        "ExtraBold",
        "ExtraBoldItalic",
        "ExtraLight",
        "ExtraLightItalic",
        "Italic",
        "Light",
        "LightItalic",
        "Medium",
        "MediumItalic",
        "Regular",
        "SemiBold",
        "SemiBoldItalic",
        "Thin",
        "ThinItalic",
    };
    for (const char *style : poppins) {
        // The style "Thin" gives the file and row name "Poppins-Thin"; the expected family stays
        // "Poppins" for each style.
        const QString file = QStringLiteral("Poppins-") + QLatin1String(style);
        QTest::newRow(qPrintable(file)) << file << "Poppins";
    }
}

void tst_ResourceBundle::startupFontsRegister()
{
    QFETCH(QString, file);
    QFETCH(QString, family);
    // The id is -1 when the font cannot be loaded, hence the check before it is used to ask for
    // families. The font is not removed again, so it stays registered for the cases that run later
    // in the process.
    const int id = QFontDatabase::addApplicationFont(":/font/" + file + ".ttf");
    QVERIFY2(id >= 0, qPrintable(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QVERIFY2(!families.isEmpty(), qPrintable(file));
    // Only the beginning is compared, because a font may put its weight into the family name:
    // "Poppins Thin" would pass for "Poppins". The list has to be known as non-empty before
    // first() is called.
    QVERIFY2(families.first().startsWith(family), qPrintable(families.join(',')));
}

// Covers the Open Sans styles by opening the files, without registering them; the Poppins files
// are opened by startupFontsRegister.
void tst_ResourceBundle::everyFontFileIsPresent()
{
    const char *const openSans[] = {
        "Bold",
        "BoldItalic",
        "ExtraBold",
        "ExtraBoldItalic",
        "Italic",
        "Light",
        "LightItalic",
        "Regular",
        "Semibold",
        "SemiboldItalic",
    };
    for (const char *style : openSans) {
        QFile f(QStringLiteral(":/font/OpenSans-") + QLatin1String(style) + ".ttf");
        // The file must be open and hold more than 10000 bytes, so an entry that is present but
        // empty or cut down to a stub fails.
        QVERIFY2(f.open(QIODevice::ReadOnly) && f.size() > 10000, qPrintable(f.fileName()));
    }
}

void tst_ResourceBundle::catalogues_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code :
        { "de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh-cn", "zh-tw" })
        QTest::newRow(code) << QString::fromLatin1(code);
}

void tst_ResourceBundle::catalogues()
{
    QFETCH(QString, code);
    // The .ts source has to be in the bundle beside the compiled .qm, since englishSourceTexts
    // reads ":/ts/en.ts" from there.
    QVERIFY(QFile::exists(":/ts/" + code + ".ts"));
    QTranslator translator;
    QVERIFY2(translator.load(":/ts/" + code + ".qm"), qPrintable(code));
}

// English shows the source texts, except where a source text has a typo the catalogue corrects.
void tst_ResourceBundle::englishCatalogueOnlyCorrectsSourceTexts()
{
    // The translator is asked directly and never installed, so the result is the catalogue's own
    // answer, without the fallback to the source text that tr() makes.
    QTranslator translator;
    QVERIFY(translator.load(":/ts/en.qm"));
    // An empty result means the catalogue has no translation, which is what lets the source text
    // show through.
    QCOMPARE(translator.translate("StdButton", "Loading"), QString());
    // The misspelt text is the lookup key and must match the source letter for letter. Changing
    // the spelling in the page means changing it here and in the catalogues too.
    QCOMPARE(translator.translate("AVEnhancerPage", "Processsing"), QString("Processing"));
}

// What a catalogue lookup needs for one message: context, source and comment together form the
// key, and plural decides whether a number goes with it.
struct SourceText
{
    QString context;
    QString source;
    QString comment;
    bool plural = false;
};

// The texts the English source lists, each with the context it is declared in.
static QList<SourceText> englishSourceTexts()
{
    // A single pass over the XML that relies on its order: a context's name comes before its
    // messages, and a message's start tag before its source and comment. The name is therefore
    // remembered and copied into each message that follows, until the next name replaces it.
    QList<SourceText> texts;
    QFile file(":/ts/en.ts");
    // An unreadable file gives an empty list, which the caller has to check, or a loop over no
    // texts would pass.
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            SourceText text;
            text.context = context;
            text.plural = xml.attributes().value("numerus") == QLatin1String("yes");
            // Appended at the start tag, before the text is known; the source and comment elements
            // then fill in the last entry. The isEmpty() checks below keep last() from being
            // called on an empty list.
            texts.append(text);
        } else if (xml.name() == QLatin1String("source") && !texts.isEmpty()) {
            texts.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment") && !texts.isEmpty()) {
            texts.last().comment = xml.readElementText();
        }
    }
    return texts;
}

// English is left out on purpose: its catalogue leaves correct texts untranslated, as
// englishCatalogueOnlyCorrectsSourceTexts expects, so it would fail here.
void tst_ResourceBundle::cataloguesTranslateEveryText_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code :
        { "de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh-cn", "zh-tw" })
        QTest::newRow(code) << QString::fromLatin1(code);
}

// A text missing from a catalogue would show up in English in the middle of a translated form.
void tst_ResourceBundle::cataloguesTranslateEveryText()
{
    QFETCH(QString, code);
    const QList<SourceText> texts = englishSourceTexts();
    QVERIFY(!texts.isEmpty());
    QTranslator translator;
    QVERIFY(translator.load(":/ts/" + code + ".qm"));
    QStringList untranslated;
    for (const SourceText &text : texts) {
        const QByteArray comment = text.comment.toUtf8();
        // A plural message is looked up with the number 2, so only the form the language uses for
        // 2 is checked; -1 stands for a message without a number. The comment tells apart equal
        // sources within one context.
        const QString translation
            = translator.translate(text.context.toUtf8(), text.source.toUtf8(),
                comment.isEmpty() ? nullptr : comment.constData(), text.plural ? 2 : -1);
        // Gaps are collected rather than failed at once, so one run lists all that the language
        // lacks, as lines of "context: source".
        if (translation.isEmpty())
            untranslated << text.context + ": " + text.source;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
}

void tst_ResourceBundle::styleSheetGivesDialogButtonsTheirLook_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QColor>("fill");
    // The object name is what selects the button's look in the style sheet, and the colour is the
    // fill expected for it. A change of either button's fill in default.qss has to be repeated
    // here.
    QTest::newRow("btnYes") << "btnYes" << QColor(116, 25, 227);
    QTest::newRow("btnCancel") << "btnCancel" << QColor(255, 255, 255);
}

void tst_ResourceBundle::styleSheetGivesDialogButtonsTheirLook()
{
    QFETCH(QString, objectName);
    QFETCH(QColor, fill);
    QFile qss(":/qss/default.qss");
    QVERIFY(qss.open(QIODevice::ReadOnly));
    // Set on the whole application, as a global style sheet is, and before the button is made and
    // drawn.
    qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));

    QPushButton button("OK");
    button.setObjectName(objectName);
    // The fixed size is what gives the sampled point its meaning: in a button 32 high, y = 16 is
    // half way down, and x = 6 lies just inside the left edge. Another size, or a wider border or
    // corner radius, may call for another point.
    button.resize(100, 32);
    // Grabbing renders the button into a pixmap without showing it.
    const QImage shot = button.grab().toImage();
    // Cleared before the comparison, because QCOMPARE returns from the function on failure and the
    // style sheet would otherwise stay on for the next row.
    qApp->setStyleSheet(QString());
    // Sampled away from the rounded corners, the border and the text.
    QCOMPARE(QColor(shot.pixel(6, 16)).rgb(), fill.rgb());
}

// The full QTEST_MAIN is needed: it creates the QApplication that the button, qApp->setStyleSheet
// and the font database depend on, which a guiless main would not provide.
QTEST_MAIN(tst_ResourceBundle)
#include "tst_ResourceBundle.moc"
