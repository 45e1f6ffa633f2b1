#pragma once

// What the tests that run one table over all tool pages share: each row says how to build its
// page, and the frame shows whichever page the row builds.

#include "ImageTestSupport.h"
#include "ToolPageFixture.h"

#include "core/Config.h"
#include "core/FennetTranslatorManage.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/Screenshot.h"
#include "tools/common/ToolListWidget.h"
#include "tools/common/ToolPage.h"

#include <functional>

using PageMaker = std::function<ToolPage *()>;
Q_DECLARE_METATYPE(PageMaker)
Q_DECLARE_METATYPE(Database::ConvertType)

namespace toolpagetest {

template <class Page> PageMaker maker()
{
    return [] { return new Page; };
}

class PageTableFixture : protected PageFixture<ToolPage, ToolListWidget>
{
protected:
    // Files of every page's kind, and one no page takes.
    QString m_video;
    QString m_secondVideo;
    QString m_song;
    QString m_voice;
    QString m_photo;
    QString m_picture;
    QString m_text;

    // Once per test case: the styled, English program with the media the rows take.
    bool setUpTable()
    {
        if (!setUpCase() || !testsupport::applyGlobalStyleSheet())
            return false;
        FennetTranslatorManage::instance()->setLanguage(QString());
        Config::instance()->setEnhancerSetting(false, false);
        m_video = m_dir.filePath("clip.mkv");
        m_secondVideo = m_dir.filePath("second.mp4");
        m_song = m_dir.filePath("song.mp3");
        m_voice = m_dir.filePath("voice.wav");
        m_photo = m_dir.filePath("photo.jpg");
        m_picture = m_dir.filePath("picture.png");
        m_text = m_dir.filePath("readme.txt");
        QFile text(m_text);
        return testsupport::MediaFactory::makeVideo(m_video)
            && testsupport::MediaFactory::makeVideo(m_secondVideo)
            && testsupport::MediaFactory::makeAudio(m_song)
            && testsupport::MediaFactory::makeAudio(m_voice)
            && imagetest::makeSource(imagetest::Source::PhotoJpeg, m_photo)
            && imagetest::makeSource(imagetest::Source::TransparentPng, m_picture)
            && text.open(QIODevice::WriteOnly) && text.write("hello") == 5;
    }

    bool showPage(const PageMaker &make) { return openPage(make, QSize(1055, 600)); }
};

} // namespace toolpagetest
