// Many files handed over to the trimmer by the companion, one message after another, through the
// real main window and its channel: one trim dialog opens, the other files wait in the list as
// rows, and each row's own button opens its dialog later.
#include "app/IPCServer.h"
#include "app/MainWindow.h"
#include "core/Config.h"
#include "core/GAnalytics.h"
#include "media/intake/AddFileDialog.h"
#include "platform/UserSocket.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/RemoteConfigService.h"
#include "tools/converter/AVConverterListItemWidget.h"
#include "tools/converter/AVConverterListWidget.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/trimmer/dialogs/IAudioTrimmerPage.h"
#include "tools/trimmer/dialogs/IVideoCutDialog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using testsupport::MediaFactory;

namespace {

const int kHandOvers = 20;

// What the trim dialogs went through.
struct Openings
{
    int count = 0; // times a dialog came up for a file
    int open = 0; // up now
    int mostOpen = 0; // most up at once
    QStringList files; // the file of each opening
    // Whether every handed-over file is in the list and no add is under way.
    std::function<bool()> allIn;

    void opened(const QString &file)
    {
        ++count;
        mostOpen = qMax(mostOpen, open);
        files << file;
    }
};
Openings g_openings;

// The audio trim dialog as a user keeps it open until every handed-over file has come in.
class KeptAudioTrim : public IAudioTrimmerPage
{
public:
    KeptAudioTrim(const QString &file, QObject *parent)
        : IAudioTrimmerPage(parent)
        , m_file(file)
    {
    }
    void setListItem(AVConverterListWidgetItem *) override { }
    int exec() override
    {
        ++g_openings.open;
        g_openings.opened(m_file);
        if (!QTest::qWaitFor(g_openings.allIn, 120000))
            qWarning() << "not every handed-over file came in";
        --g_openings.open;
        return 0;
    }

private:
    QString m_file;
};

// The video trim dialog: up from show() until close().
class KeptVideoCut : public IVideoCutDialog
{
public:
    void resetCropValues() override { }
    void setModal(bool) override { }
    void setVideoFile(const QString &path) override { m_file = path; }
    void setListItem(AVConverterListWidgetItem *item) override { m_item = item; }
    AVConverterListWidgetItem *listItem() const override { return m_item; }
    void setCutInfo(const AVCutInfo &) override { }
    void show() override
    {
        // Shown again for another file, it is taken from the file it was up for.
        if (!m_open)
            ++g_openings.open;
        m_open = true;
        g_openings.opened(m_file);
    }
    bool isOpen() const override { return m_open; }
    void close()
    {
        if (m_open)
            --g_openings.open;
        m_open = false;
    }

private:
    QString m_file;
    AVConverterListWidgetItem *m_item = nullptr;
    bool m_open = false;
};

} // namespace

class tst_TrimmerHandOvers : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_noCompanion;
    QTemporaryDir m_files;
    testsupport::LocalHttpServer m_configService;
    QString m_song;
    QString m_film;

private slots:
    void initTestCase()
    {
        // A runtime folder of this test's own, so no other test's window takes the server name.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        QVERIFY(testsupport::serveConfigWithoutProducts(m_configService));
        IPCServer::setProgramDirectory(m_noCompanion.path());
        GAnalytics::instance()->setEnabled(false);
        m_song = m_files.filePath("song.mp3");
        m_film = m_files.filePath("film.mkv");
        QVERIFY(MediaFactory::makeAudio(m_song, 3.0));
        QVERIFY(MediaFactory::makeVideo(m_film, 2.0));
    }

    void cleanup()
    {
        IAudioTrimmerPage::setFactory(IAudioTrimmerPage::Factory());
        IVideoCutDialog::setFactory(IVideoCutDialog::Factory());
        g_openings = Openings();
    }

    void oneDialogTheRestRows_data()
    {
        QTest::addColumn<bool>("video");
        QTest::newRow("audio") << false;
        QTest::newRow("video") << true;
    }

    void oneDialogTheRestRows()
    {
        QFETCH(bool, video);
        const QString source = video ? m_film : m_song;
        QStringList handedOver;
        for (int i = 0; i < kHandOvers; ++i) {
            const QString copy = m_files.filePath(QStringLiteral("%1-%2.%3")
                                                      .arg(QTest::currentDataTag())
                                                      .arg(i)
                                                      .arg(QFileInfo(source).suffix()));
            QVERIFY(QFile::copy(source, copy));
            handedOver << copy;
        }

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Installed by the window; these stand in for what the user sees.
        std::unique_ptr<KeptVideoCut> videoCut(new KeptVideoCut);
        IVideoCutDialog::setFactory([&videoCut] { return videoCut.get(); });
        IAudioTrimmerPage::setFactory(
            [](const QString &file, QWidget *parent) { return new KeptAudioTrim(file, parent); });
        QWidget *page = window.findChild<QWidget *>("videoTrimmerPage");
        QVERIFY(page);
        auto *list = page->findChild<AVConverterListWidget *>("avconverterListWidget");
        g_openings.allIn = [&window, list] {
            for (const AddFileDialog *adding : window.findChildren<AddFileDialog *>()) {
                if (adding->isVisible())
                    return false;
            }
            return list->count() == kHandOvers;
        };

        QLocalSocket companion;
        companion.connectToServer(platform::userServerName("Quorvane"));
        QVERIFY(companion.waitForConnected(30000));
        for (const QString &file : qAsConst(handedOver)) {
            companion.write(
                QJsonDocument(QJsonObject { { "type", "video_trimmer" }, { "filePath", file } })
                    .toJson());
            companion.flush();
        }
        QTRY_VERIFY_WITH_TIMEOUT(g_openings.allIn(), 120000);
        QCOMPARE(g_openings.count, 1);
        QCOMPARE(g_openings.mostOpen, 1);
        QVERIFY(handedOver.contains(g_openings.files.first()));

        // Once the dialog is closed, a row's own button opens that row's dialog.
        videoCut->close();
        QCOMPARE(g_openings.open, 0);
        QWidget *lastRow = list->itemWidget(list->item(kHandOvers - 1));
        const QString lastFile
            = static_cast<AVConverterListWidgetItem *>(list->item(kHandOvers - 1))->filePath();
        QTest::mouseClick(lastRow->findChild<QPushButton *>("btnVideoCut"), Qt::LeftButton);
        QCOMPARE(g_openings.count, 2);
        QCOMPARE(g_openings.files.last(), lastFile);
        videoCut->close();
        list->removeAll();
    }
};

QTEST_MAIN(tst_TrimmerHandOvers)
#include "tst_TrimmerHandOvers.moc"
