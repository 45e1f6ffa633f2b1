#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

namespace platform {

class FileLock;

// One running copy of the program per key and per user. The first copy holds an exclusive lock
// on a file only its user can reach (in the user's runtime folder) for as long as it lives, and
// serves a local socket beside it on which a later copy asks it to bring its window forward.
//
// The kernel releases the lock when the holding process ends, however it ends, so a copy that
// was killed never blocks the next start; and another account, with folders of its own, never
// meets this user's lock at all. The raise socket of a killed copy is replaced by the next
// holder.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another copy of this user holds the key; that copy has then been asked to raise
    // its window. False when this copy now holds the key and listens for raise requests.
    bool isAnotherRunning();

    // Where the raise requests arrive: a socket in the user's own runtime folder.
    static QString serverName(const QString &key);
    // The file whose lock marks the running copy: beside the socket, or in the user's own data
    // folder when the system gives no runtime folder.
    static QString lockFileName(const QString &key);

signals:
    // A later copy was started; the window, if there is one yet, should come forward.
    void raiseRequested();

private:
    void listenForRaise();
    void askFirstToRaise();

    QString m_key;
    std::unique_ptr<FileLock> m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace platform
