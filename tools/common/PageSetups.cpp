/*
 * Holds the fixed table that gives a tool page its picture, texts, accepted files and main window
 * page, and finds the entry for a history type. ToolPage::setUpSkeleton copies the entry it gets
 * into the page. The texts are stored untranslated, only marked for the translation tools, and are
 * translated when the page shows them.
 */
#include "tools/common/ToolPage.h"

#include "core/ui/IMainWindow.h"

#include <QtGlobal>

// The entries are static, so the returned reference stays valid after the call. A null
// processingText is allowed, as setUpSkeleton tests for it, while toolTitle and convertAll go to
// pageText untested and must be set.
const ToolPage::Setup &ToolPage::setupOf(Database::ConvertType convertType)
{
    // Each text's context is its page's class, which pageText translates in.
    static const Setup setups[] = {
        { Database::Convert, ":/image/add_file_converter@2x.png",
            QT_TRANSLATE_NOOP("AVConverterPage", "Converting"),
            QT_TRANSLATE_NOOP("AVConverterPage", "Converter"),
            QT_TRANSLATE_NOOP("AVConverterPage", "Convert All"), PageFiles::Media,
            IMainWindow::PageKind::Converter },
        { Database::Compressor, ":/image/add_file_compressor@2x.png",
            QT_TRANSLATE_NOOP("AVCompressorPage", "Compressing"),
            QT_TRANSLATE_NOOP("AVCompressorPage", "Compressor"),
            QT_TRANSLATE_NOOP("AVCompressorPage", "Compress All"), PageFiles::Media,
            IMainWindow::PageKind::Compressor },
        { Database::Trim, ":/image/add_file_trimmer@2x.png",
            QT_TRANSLATE_NOOP("AVTrimmerPage", "Trimming"),
            QT_TRANSLATE_NOOP("AVTrimmerPage", "Trimmer"),
            QT_TRANSLATE_NOOP("AVTrimmerPage", "Convert All"), PageFiles::Media,
            IMainWindow::PageKind::Trimmer },
        // The merger's tab keeps the form's "Processing".
        { Database::Merge, ":/image/add_file_merger@2x.png", nullptr,
            QT_TRANSLATE_NOOP("AVMergerPage", "Joiner"),
            QT_TRANSLATE_NOOP("AVMergerPage", "Merge All"), PageFiles::Video,
            IMainWindow::PageKind::Merger },
        { Database::ToGif, ":/image/add_file_togif@2x.png",
            QT_TRANSLATE_NOOP("VideoToGifPage", "Video to GIF"),
            QT_TRANSLATE_NOOP("VideoToGifPage", "Video to GIF"),
            QT_TRANSLATE_NOOP("VideoToGifPage", "Convert All"), PageFiles::Video,
            IMainWindow::PageKind::VideoToGif },
        { Database::ImageConverter, ":/image/add_file_image_converter@2x.png",
            QT_TRANSLATE_NOOP("ImageConverterPage", "Converting"),
            QT_TRANSLATE_NOOP("ImageConverterPage", "Image Converter"),
            QT_TRANSLATE_NOOP("ImageConverterPage", "Convert All"), PageFiles::Image,
            IMainWindow::PageKind::ImageConverter },
        { Database::Enhancer, ":/image/audio_enhancer/add_file_enhancer@2x.png",
            QT_TRANSLATE_NOOP("AVEnhancerPage", "Processsing"),
            QT_TRANSLATE_NOOP("AVEnhancerPage", "Audio Enhancer"),
            QT_TRANSLATE_NOOP("AVEnhancerPage", "Export All"), PageFiles::Audio,
            IMainWindow::PageKind::Enhancer },
    };
    // Matching is by convertType, so the table's order does not matter: Database::Trim passes over
    // two entries and returns the third.
    for (const Setup &setup : setups) {
        if (setup.convertType == convertType)
            return setup;
    }
    qFatal("No tool page keeps the history of type %d", int(convertType));
    // qFatal ends the program before this; the return only gives each path a value.
    return setups[0];
}
