#pragma once

#include <QObject>
#include <QString>

class MainWindow;
class QTimer;

// The window's side of the companion downloader: what the companion's messages make the window
// do (come forward, hand a file to a tool, say who the program is) and the Downloader action,
// which brings the companion forward and covers the window while the companion is in front.
class CompanionLink : public QObject
{
    Q_OBJECT

public:
    // The name of the channel's server and the product the companion is told about.
    static constexpr const char *kProductName = "Quorvane";

    // Listens to the channel for the window, which owns the link.
    explicit CompanionLink(MainWindow *window);

    // Tells the companion who the program is; runs once per announcement of the companion.
    static void sendInfo();

    // Shows the companion, waiting for it while it has not announced itself yet; the window
    // stays covered until the companion gives the front back.
    void showCompanion();
    bool isWindowInFront() const { return m_windowInFront; }

    // One message of the companion, as the channel received it.
    void onMessage(const QString &data);

private:
    void onPollTimeout(QTimer *timer);
    void unreachable();
    void handOver(const QString &type, const QString &filePath);

    MainWindow *m_window;
    bool m_windowInFront = true;
    // Shared by every poll of the Downloader action, as a second click restarts the count.
    int m_pollTicks = 0;
};
