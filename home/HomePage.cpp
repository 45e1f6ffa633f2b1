/*
 * Turns clicks on the home page into requests to open a tool. Most controls emit sButtonClicked
 * with a tool type for whoever is listening, while four cards open a page of the web site and
 * count the click. The constructor builds the form, then initCards prepares the tiles and wires
 * the page shown, and initConnections wires the remaining buttons. Tile titles are remembered in
 * English so that changeEvent can translate them again.
 */
#include "home/HomePage.h"

#include "core/GAnalytics.h"
#include "platform/DesktopServices.h"
#include "ui_HomePage.h"
#include "widgets/CardShadowEffect.h"

#include <QEvent>
#include <QUrl>

// setupUi comes first because init dereferences the form's widgets.
HomePage::HomePage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::HomePage>())
{
    m_ui->setupUi(this);
    init();
}

// Defined here, where ui_HomePage.h has made Ui::HomePage complete, as unique_ptr needs that to
// delete it.
HomePage::~HomePage() = default;

QString HomePage::webSite()
{
    // Has no trailing slash; the paths joined to it begin with one.
    return QStringLiteral("https://www.lumtrel.example");
}

void HomePage::init()
{
    initCards();
    initConnections();
}

// The page on screen is home_qv_new: give its tiles their titles and pictures and wire its
// cards, so every control the user can see does something.
void HomePage::initCards()
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->home_qv_new);

    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget *button : { static_cast<QWidget *>(m_ui->converter_btn_2),
             static_cast<QWidget *>(m_ui->compressor_btn_2),
             static_cast<QWidget *>(m_ui->download_btn_2) }) {
        // One effect per button, since a graphics effect can serve a single widget;
        // setGraphicsEffect then takes ownership of it. An alpha of 60 out of 255 is roughly 24 %
        // opaque, and the zero offset keeps the shadow centred.
        auto *shadow = new CardShadowEffect(button);
        shadow->setBlurRadius(10);
        shadow->setColor(QColor(0, 0, 0, 60));
        shadow->setOffset(0, 0);
        button->setGraphicsEffect(shadow);
    }

    struct Tile
    {
        HomePageBtn_2 *tile;
        const char *title;
        const char *normal;
        const char *hover;
    };
    // QT_TR_NOOP marks a title for the translation tools but leaves it in English, so tr() has to
    // be applied when it is shown.
    const Tile tiles[] = {
        { m_ui->trimmer_video_btn, QT_TR_NOOP("Trim Video"), ":/image/trim_video_n.png",
            ":/image/trim_video_h.png" },
        { m_ui->crop_video_btn, QT_TR_NOOP("Crop Video"), ":/image/crop_video_n.png",
            ":/image/crop_video_h.png" },
        { m_ui->merge_video_btn, QT_TR_NOOP("Merge Videos"), ":/image/merge_video_n.png",
            ":/image/merge_video_h.png" },
        { m_ui->video_to_gif_btn, QT_TR_NOOP("Video to GIF"), ":/image/video_gif_n.png",
            ":/image/video_gif_h.png" },
        { m_ui->image_conver_btn, QT_TR_NOOP("Image Converter"), ":/image/Refresh_2-1.png",
            ":/image/Refresh_2.png" },
    };
    for (const Tile &t : tiles) {
        // Keeping the bare pointer is fine after this array is gone, because string literals last
        // as long as the program.
        m_tileTitles.append({ t.tile, t.title });
        t.tile->setTitle(tr(t.title));
        t.tile->setIcon(QPixmap(QString::fromLatin1(t.normal), nullptr, Qt::AutoColor),
            QPixmap(QString::fromLatin1(t.hover), nullptr, Qt::AutoColor));
    }

    // Returns a slot that holds its own copy of type, so it outlives this function. Passing this
    // as the context in connect ends the connection along with the page.
    auto emitFor = [this](HomePageType type) {
        return [this, type] { emit sButtonClicked(type, false, false); };
    };
    connect(m_ui->converter_btn, &HoverMoveWd::sClicked, this, emitFor(Converter));
    connect(m_ui->converter_btn_2, &QPushButton::clicked, this, emitFor(Converter));
    connect(m_ui->compressor_btn, &HoverMoveWd::sClicked, this, emitFor(Compressor));
    connect(m_ui->compressor_btn_2, &QPushButton::clicked, this, emitFor(Compressor));
    connect(m_ui->download_btn, &HoverMoveWd::sClicked, this, emitFor(Downloader));
    connect(m_ui->download_btn_2, &QPushButton::clicked, this, emitFor(Downloader));
    connect(m_ui->trimmer_video_btn, &QPushButton::clicked, this, emitFor(Trimmer));
    // Cropping opens the same tool type as trimming; the extra event is what tells the two tiles
    // apart in the statistics.
    connect(m_ui->crop_video_btn, &QPushButton::clicked, this, [this] {
        emit sButtonClicked(Trimmer, false, false);
        GAnalytics::instance()->sendEvent(QStringLiteral("home_crop"));
    });
    connect(m_ui->merge_video_btn, &QPushButton::clicked, this, emitFor(Merger));
    connect(m_ui->video_to_gif_btn, &QPushButton::clicked, this, emitFor(VideoToGif));
    connect(m_ui->image_conver_btn, &QPushButton::clicked, this, emitFor(ImageConverter));
}

// Wires the btn… buttons. Those for tools emit the same signal as the tiles, with both flags
// false; the video downloader, MP3 downloader, background remover and watermark remover go to the
// web site instead.
void HomePage::initConnections()
{
    auto emitFor = [this](HomePageType type) {
        return [this, type] { emit sButtonClicked(type, false, false); };
    };
    connect(m_ui->btnConverter, &QPushButton::clicked, this, emitFor(Converter));
    connect(m_ui->btnCompressor, &QPushButton::clicked, this, emitFor(Compressor));
    connect(m_ui->btnVideoToGif, &QPushButton::clicked, this, emitFor(VideoToGif));
    connect(m_ui->btnTrimmer, &QPushButton::clicked, this, emitFor(Trimmer));
    connect(m_ui->btnMerger, &QPushButton::clicked, this, emitFor(Merger));
    connect(m_ui->btnImageConverter, &QPushButton::clicked, this, emitFor(ImageConverter));
    connect(m_ui->btnVideoDownloader, &QPushButton::clicked, this, [this] {
        openWebCard(
            QStringLiteral("/online-video-download-2/"), QStringLiteral("click_Video_Downloader"));
    });
    connect(m_ui->btnMP3Downloader, &QPushButton::clicked, this, [this] {
        openWebCard(
            QStringLiteral("/free-mp3-finder-online-5/"), QStringLiteral("click_MP3_Downloader"));
    });
    connect(m_ui->btnBackgroundRemover, &QPushButton::clicked, this, [this] {
        openWebCard(QStringLiteral("/background-remover/remove-background-from-image/"),
            QStringLiteral("click_Background_Remover"));
    });
    connect(m_ui->btnWatermarkRemover, &QPushButton::clicked, this, [this] {
        openWebCard(QStringLiteral("/watermark-remover/remove-watermark-from-photo/"),
            QStringLiteral("click_Watermark_Remover"));
    });
    // Unlike btnVideoDownloader, this one asks for the Downloader tool inside the program.
    connect(m_ui->btnDownloader, &QPushButton::clicked, this, emitFor(Downloader));
}

// path must start with a slash, since it is appended directly to webSite(). event is the name the
// click is counted under.
void HomePage::openWebCard(const QString &path, const QString &event)
{
    // Whether a browser took the address or not, the click is counted.
    platform::openUrl(QUrl(webSite() + path, QUrl::TolerantMode));
    GAnalytics::instance()->sendEvent(event);
}

// Qt delivers LanguageChange after a translator is installed or removed. The form's own texts are
// refreshed first, then the tile titles, which initCards set outside the form.
void HomePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // A tile keeps the text it was given, already translated; only from its English source
        // can it follow a second change of language, so the page hands it the new text.
        for (const auto &title : qAsConst(m_tileTitles))
            title.first->setTitle(tr(title.second));
        return;
    }
    QWidget::changeEvent(event);
}
