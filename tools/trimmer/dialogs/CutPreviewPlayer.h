#pragma once

#include "player/MPVPlayer.h"

#include <QObject>

#include <functional>

class QWidget;

// What the video trim-and-crop dialog uses of its preview player. The program's player is libmpv
// showing the whole frame over the whole preview; tests put a stand-in here through setFactory().
class CutPreviewPlayer : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<CutPreviewPlayer *(QWidget *parent)>;

    // The player for a dialog, its widget a child of parent.
    static CutPreviewPlayer *create(QWidget *parent);
    // Replaces the factory for every later create(); an empty one restores libmpv.
    static void setFactory(const Factory &factory);

    virtual QWidget *widget() const = 0;
    virtual bool setMedia(const QString &file) = 0;
    virtual void setLoopFile(bool loop) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stopPlay() = 0;
    virtual void seek(qint64 ms) = 0;
    virtual void setVideoAspect(double aspect) = 0;

signals:
    void stateChanged(MPVPlayer::PlayState state);
    void positionChanged(int64_t ms);

protected:
    using QObject::QObject;
};
