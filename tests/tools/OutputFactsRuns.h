#pragma once

#include "OutputFactsProbe.h"

#include <QAtomicInt>
#include <QHash>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <functional>

// What one ffmpeg list wrote: its complaint when it failed, else the file's audio.
struct RunOutcome
{
    bool written = false;
    QString log;
    AudioStreamFacts audio;
};

// What a row's list came to.
struct ListOutcome
{
    // The audio the list writes: its own run, or the run of the list it was shrunk to.
    RunOutcome audio;
    // True where the audio was written at a smaller picture than the list asks for. The list's
    // own picture was then written by `picture`: a list with the same picture arguments (this
    // one, or another that differs from it only in its audio), run as it is.
    bool shrunk = false;
    RunOutcome picture;
    bool pictureIsOwn = false;
};

// Runs the matrices' ffmpeg lists for what they write of the audio, paying for the audio.
//
// - Equal lists (the output path aside) write equal files: each runs once.
// - The picture size a list asks for does not change the audio ffmpeg writes: the encoders of
//   a file's streams are separate, and no list builder derives an audio option from the
//   picture. A list asking for a picture larger than the sources' is run for its audio without
//   its size option, which makes the lists of many size rows one list. Whether the encoder
//   takes the size is still a fact of the row (its file must be written): each distinct
//   picture (the list without its audio options, from any of the sources, which share one
//   picture) is run once as a row builds it, a frame or two at its full size, and that run's
//   audio must equal its shrunk run's.
// - Lists that read the same inputs run as the outputs of one ffmpeg process, each output
//   with exactly the options its own list gives it: a process start costs more than a short
//   output. A process that fails is run again list by list, so a failure is the list's own.
class OutputFactsRuns
{
public:
    // sourcePicture: the video sources' frame size. interchangeable: the inputs that hold that
    // same picture. anySize: whether the video encoder of a container (by suffix) writes any
    // picture size; one that takes only fixed sizes keeps the size its list asks for.
    OutputFactsRuns(QSize sourcePicture, QSet<QString> interchangeable,
        std::function<bool(const QString &)> anySize);

    void add(const QStringList &arguments);
    // Runs everything added, as many processes at once as workers.
    void run(int workers);
    ListOutcome outcome(const QStringList &arguments) const;

    int lists() const { return m_lists.size(); }
    int audioRuns() const { return m_audioRuns; }
    int pictureRuns() const { return m_pictureRuns; }
    int processes() const { return m_processes.loadRelaxed(); }

    // A list without its output path, which only names the file; the suffix stays, since it
    // chooses the container.
    static QString key(QStringList arguments);

private:
    struct Job
    {
        QStringList arguments;
        qint64 pixels = 0;
        RunOutcome outcome;
    };

    QStringList shrunk(const QStringList &arguments) const;
    QString pictureKey(const QStringList &arguments) const;
    int addJob(const QStringList &arguments, QHash<QString, int> &byKey);
    void runChunk(const QVector<Job *> &jobs);
    RunOutcome runAlone(const QStringList &arguments);
    // Reads the written file's audio, then removes the file.
    static RunOutcome probed(const QStringList &arguments);

    QSize m_sourcePicture;
    QSet<QString> m_interchangeable;
    std::function<bool(const QString &)> m_anySize;
    QHash<QString, QStringList> m_lists; // by key
    QVector<Job> m_jobs;
    QHash<QString, int> m_audioJob; // a list's audio run, by the list's key
    QHash<QString, int> m_pictureJob; // a shrunk list's picture run, by the list's key
    QHash<QString, QString> m_pictureOwner; // the list a picture run is, by the list's key
    int m_audioRuns = 0;
    int m_pictureRuns = 0;
    QAtomicInt m_processes;
};
