#include "tools/trimmer/dialogs/CutPreviewPlayer.h"

namespace {

class MpvCutPreviewPlayer : public CutPreviewPlayer
{
public:
    explicit MpvCutPreviewPlayer(QWidget *parent)
        : CutPreviewPlayer(parent)
        , m_player(new MPVPlayer(parent))
    {
        // The crop frame is drawn over the whole preview and scaled by the preview's size, so
        // the picture must fill it exactly, whatever its aspect.
        m_player->setProperty(QStringLiteral("keepaspect"), false);
        connect(m_player, &MPVPlayer::stateChanged, this, &CutPreviewPlayer::stateChanged);
        connect(m_player, &MPVPlayer::positionChanged, this, &CutPreviewPlayer::positionChanged);
    }

    QWidget *widget() const override { return m_player; }
    bool setMedia(const QString &file) override { return m_player->setMedia(file); }
    void setLoopFile(bool loop) override { m_player->setLoopFile(loop); }
    void pause() override { m_player->pause(); }
    void resume() override { m_player->resume(); }
    void stopPlay() override { m_player->stopPlay(); }
    void seek(qint64 ms) override { m_player->seek(int(ms), false); }
    // The picture fills the preview, so the stored aspect does not change what is shown.
    void setVideoAspect(double aspect) override { m_player->setVideoAspect(aspect); }

private:
    MPVPlayer *m_player;
};

CutPreviewPlayer::Factory &factory()
{
    static CutPreviewPlayer::Factory f;
    return f;
}

} // namespace

CutPreviewPlayer *CutPreviewPlayer::create(QWidget *parent)
{
    if (factory())
        return factory()(parent);
    return new MpvCutPreviewPlayer(parent);
}

void CutPreviewPlayer::setFactory(const Factory &f)
{
    factory() = f;
}
