#pragma once

#include <QObject>
#include <QSharedMemory>
#include <QString>

class QLocalServer;

namespace platform {

// One running copy of the program per key. The first copy holds a one-byte shared-memory segment
// for as long as it lives and serves a local socket on which a later copy asks it to bring its
// window forward.
//
// A segment outlives a process that is killed, so a later start attaches to it, detaches (which
// frees a segment nobody else holds) and tries to create it once more: only when that fails too
// does another copy run. The raise socket of a killed copy is replaced the same way.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another copy holds the key; that copy has then been asked to raise its window.
    // False when this copy now holds the key and listens for raise requests.
    bool isAnotherRunning();

    // Where the raise requests arrive: a socket in the user's own runtime folder.
    static QString serverName(const QString &key);

signals:
    // A later copy was started; the window, if there is one yet, should come forward.
    void raiseRequested();

private:
    bool createSegment(char mark);
    void listenForRaise();
    void askFirstToRaise();

    QString m_key;
    QSharedMemory m_memory;
    QLocalServer *m_server = nullptr;
};

} // namespace platform
