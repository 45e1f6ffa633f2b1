// Every dialog, menu and pop-up of the program shows its texts whole in every language it carries:
// each visible label and button text fits the room its style leaves, or is shortened with an
// ellipsis and carries the whole text as its tool tip. Each is opened as the program opens it,
// after the language is installed. With LUMTREL_DIALOG_SHOTS naming a folder, a picture of each
// is saved there as <dialog>-<language>.png, for the languages LUMTREL_DIALOG_SHOT_LANGUAGES
// lists (comma-separated codes; all of them when unset), and beside it what the screen shows
// around it as <dialog>-<language>-screen.png.
#include "app/ReportAnIssue.h"
#include "app/StartUp.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "finished/AddToOtherMenu.h"
#include "finished/FinishedMenu.h"
#include "formats/ui/AudioSettingDlg.h"
#include "formats/ui/CustomOutputSettingsDialog.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/ui/HardwareAccelerationDialog.h"
#include "media/FFProbe.h"
#include "media/intake/AddFileDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileMenu.h"
#include "player/VideoPreviewDialog.h"
#include "tests/support/FocusWalk.h"
#include "tests/support/MediaFactory.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TextsFit.h"
#include "tests/tools/CompressorTestSupport.h"
#include "tools/compressor/AVCompressorItemSettingsDialog.h"
#include "tools/enhancer/AudioExportAllSetting.h"
#include "tools/image/ImageOutputFormatDialog.h"
#include "tools/trimmer/dialogs/AudioTrimmerPage.h"
#include "tools/trimmer/dialogs/CutPreviewPlayer.h"
#include "tools/trimmer/dialogs/VideoCutDialog.h"
#include "tools/trimmer/dialogs/VideoCutDialogLink.h"
#include "tools/trimmer/dialogs/WaveformView.h"
#include "update/StdUpgradeManager.h"
#include "update/UpgradeChecking.h"
#include "update/UpgradeDlg.h"
#include "update/UpgradeForceDlg.h"
#include "update/UpgradeLatestVersion.h"
#include "update/UpgradeNetFailDlg.h"
#include "update/UpgradeProgressDlg.h"
#include "update/UpgradeProgressForceCloseDlg.h"
#include "update/UpgradeProgressForceDlg.h"
#include "widgets/AboutDialog.h"
#include "widgets/CheckBoxRing.h"
#include "widgets/DialogFirstFocus.h"
#include "widgets/FilledButtonRing.h"
#include "widgets/IconButtonRing.h"
#include "widgets/MessageDialog.h"
#include "widgets/OpaqueFrames.h"
#include "widgets/OpenFolderOrFileDialog.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Builds a dialog in the state it is pictured and checked in, not yet shown.
using Open = std::function<QWidget *()>;

// Holds a builder instead of a finished widget, because each row needs a fresh dialog made after
// its language is installed.
struct Dialog
{
    // Appears in row names and picture file names, and its beginning tells the dialogs that ask
    // before closing. Renaming an entry can therefore change what is checked.
    QString name;
    // The caller owns the widget it returns.
    Open open;
};

// Looks the text up when the builder runs, not when the list is made. Context and English text
// must match the translation files exactly; otherwise the English text comes back.
QString translate(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// Calls the slot by name through the meta-object, so it need not be public, and returns the dialog
// so that a builder stays one expression. An unknown name gives only a warning and leaves the
// dialog in its first state.
template <typename T> T *invoked(T *dialog, const char *slot)
{
    QMetaObject::invokeMethod(dialog, slot);
    return dialog;
}

// Brings the dialog into the state behind one of its buttons. The button must exist, since the
// result of the search is used directly; "template" is required because the dialog's type is a
// template parameter.
template <typename T> T *clicked(T *dialog, const char *button)
{
    dialog->template findChild<QPushButton *>(QLatin1String(button))->click();
    return dialog;
}

// The trim dialog's preview and waveform stand in as blank widgets: the dialogs' own texts are
// what is checked, and a picture shows where the video or the waveform would be.
class BlankPlayer : public CutPreviewPlayer
{
public:
    // The blank widget is a child of the given parent, not of the player, so the parent deletes
    // it.
    explicit BlankPlayer(QWidget *parent)
        : CutPreviewPlayer(parent)
        , m_widget(new QWidget(parent))
    {
    }
    QWidget *widget() const override { return m_widget; }
    // Reports success, so the dialog goes on as if the video had been loaded.
    bool setMedia(const QString &) override { return true; }
    void setLoopFile(bool) override { }
    void pause() override { }
    void resume() override { }
    void stopPlay() override { }
    void seek(qint64) override { }
    void setVideoAspect(double) override { }

private:
    QWidget *m_widget;
};

class BlankWaveform : public WaveformView
{
public:
    // Built like the blank player: the parent owns the widget that fills the waveform's place.
    explicit BlankWaveform(QWidget *parent)
        : WaveformView(parent)
        , m_widget(new QWidget(parent))
    {
    }
    QWidget *widget() const override { return m_widget; }
    // Scripts for the waveform are dropped, and nothing reports back.
    void executeJavascript(const QString &) override { }

private:
    QWidget *m_widget;
};

} // namespace

// Rows carry an index into m_dialogs, while the _data functions take names and count from a list
// of their own. Both come from dialogs(), which must therefore give the same order on each call.
// Each test installs the language first, then runs the builder, shows the result and lets it
// settle before looking at it.
class tst_DialogTexts : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_video;
    QString m_audio;
    // Takes connections and never answers: update checks and downloads stay under way.
    QTcpServer m_silentServer;
    // The rows that the compressor and trim dialogs work on. They are kept here because they must
    // outlive the dialog; the next builder that needs one replaces it, by which time the earlier
    // dialog is gone.
    std::unique_ptr<AVConverterListWidgetItem> m_compressorItem;
    std::unique_ptr<AVConverterListWidgetItem> m_trimItem;
    // Filled once in initTestCase(); the tests index it by row.
    QList<Dialog> m_dialogs;

    // Handling one event can post others, such as a new layout after a resize, so this goes round
    // three times, about 30 ms in all. qWait() also carries out pending deleteLater() calls, so a
    // dialog that closed itself is really gone afterwards.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(10);
        }
    }

    // Without the folder variable no picture is taken. With it, an unset or empty language list
    // means all: "de,fr" gives true for "de" and false for "en".
    static bool pictured(const QString &language)
    {
        if (!qEnvironmentVariableIsSet("LUMTREL_DIALOG_SHOTS"))
            return false;
        const QString wanted = qEnvironmentVariable("LUMTREL_DIALOG_SHOT_LANGUAGES");
        return wanted.isEmpty() || wanted.split(',', Qt::SkipEmptyParts).contains(language);
    }

    // Makes the list of builders without making a dialog. Those that need the sample files capture
    // this and read the paths when they run.
    QList<Dialog> dialogs()
    {
        QList<Dialog> all {
            { "MessageDialog",
                [] {
                    return new MessageDialog(
                        translate("FinishedListItemWidget", "File does not exist"));
                } },
            { "QuestionDialog",
                [] {
                    // A long question that wraps; the entry after it covers the short case.
                    return new QuestionDialog(translate("MainWindow",
                        "Converting processing will be canceled after quit. Sure to quit?"));
                } },
            // A question of one line, which the card holds at the height of its form.
            { "QuestionDialog one line",
                [] {
                    return new QuestionDialog(
                        translate("AVConverterPage", "Do you really want to delete the list?"));
                } },
            { "StdDeleteFileQuestionDialog",
                [] {
                    auto *question = new StdDeleteFileQuestionDialog;
                    question->setText(
                        translate("AVConverterPage", "Do you really want to delete the list?"));
                    return question;
                } },
            { "OpenFolderOrFileDialog", [this] { return new OpenFolderOrFileDialog(m_video); } },
            { "AboutDialog",
                [] {
                    auto *about = new AboutDialog;
                    about->setLogo(QPixmap(QStringLiteral(":/image/logo_melvaro_72x72.png")));
                    about->setAppName(QStringLiteral("Lumtrel"));
                    about->setVersion(QStringLiteral("3.0.0"));
                    about->setUpdateDate(QStringLiteral("2024-05-20"));
                    return about;
                } },
            { "ReportAnIssue",
                [] {
                    auto *report = new ReportAnIssue;
                    report->setProductInfo(QStringLiteral("Lumtrel"), QStringLiteral("3.0.0"),
                        QStringLiteral("linux"));
                    return report;
                } },
            { "HardwareAccelerationDialog", [] { return new HardwareAccelerationDialog; } },
            { "AddFileMenu", [] { return new AddFileMenu; } },
            { "AddFileDialog",
                [this] {
                    auto *adding = new AddFileDialog;
                    adding->setFileNameAndProgress(m_video, 3, 10);
                    return adding;
                } },
            { "AddFileFailedDialog",
                [this] {
                    auto *failed = new AddFileFailedDialog;
                    failed->setTitle(translate("AVConverterPage", "Add file"));
                    // notes.txt is never created; the dialog is given only its path.
                    failed->setFailedFiles({ m_dir.filePath("notes.txt") }, { m_video });
                    return failed;
                } },
            { "FinishedMenu", [] { return new FinishedMenu; } },
            { "AddToOtherMenu", [this] { return new AddToOtherMenu(m_video); } },
            { "CustomOutputSettingsDialog",
                [] {
                    auto *custom = new CustomOutputSettingsDialog;
                    custom->setFormatText(QStringLiteral("MP4"));
                    return custom;
                } },
            { "AudioSettingDlg",
                [this] {
                    auto *audio = new AudioSettingDlg;
                    AVOutputFormat format;
                    format.suffix = QStringLiteral("MP4");
                    audio->setOutputFormat(format, m_video);
                    return audio;
                } },
            { "AVCompressorItemSettingsDialog-file",
                [this] {
                    auto *compress = new AVCompressorItemSettingsDialog;
                    // The media description comes from the compressor tests' support code, so the
                    // file isn't probed here.
                    m_compressorItem.reset(
                        compressortest::makeItem(m_video, compressortest::videoMedia()));
                    compress->setListWidgetItem(m_compressorItem.get());
                    return compress;
                } },
            { "AVCompressorItemSettingsDialog-all",
                [] {
                    // Unlike the entry before it, this one gets no list item, only a media kind.
                    auto *compress = new AVCompressorItemSettingsDialog;
                    compress->setMediaKind(2);
                    return compress;
                } },
            { "ImageOutputFormatDialog-image", [] { return new ImageOutputFormatDialog; } },
            { "ImageOutputFormatDialog-recent",
                [] {
                    auto *formats = new ImageOutputFormatDialog;
                    // The entry above shows the tab the dialog opens with; this one switches to
                    // the first tab.
                    formats->findChild<QTabWidget *>()->setCurrentIndex(0);
                    return formats;
                } },
            { "VideoCutDialog",
                [this] {
                    auto *cut = new VideoCutDialog;
                    // Replaces the row of an earlier trim dialog, which the test that opened it
                    // has already destroyed.
                    m_trimItem = std::make_unique<AVConverterListWidgetItem>(Database::Trim);
                    m_trimItem->setFilePath(m_video);
                    FFProbe probe;
                    // Must come before the size is read below: videoWidth() and videoHeight() rest
                    // on this media information.
                    if (probe.probe(m_video, 10000))
                        m_trimItem->setMediaInfo(probe.getMediaInfo());
                    // A copy is changed and then set back; changing the copy alone would leave the
                    // row as it was.
                    AVCutInfo info = m_trimItem->cutInfo();
                    info.sourceVideoWidth = m_trimItem->videoWidth();
                    info.sourceVideoHeight = m_trimItem->videoHeight();
                    m_trimItem->setCutInfo(info);
                    // The rows' opening sequence, through the interface they hold; the link
                    // belongs to the dialog.
                    IVideoCutDialog *link = new VideoCutDialogLink(cut);
                    // The cut information goes in last, when the dialog already has the file and
                    // the row it belongs to.
                    link->resetCropValues();
                    link->setVideoFile(m_video);
                    link->setListItem(m_trimItem.get());
                    link->setCutInfo(m_trimItem->cutInfo());
                    return cut;
                } },
            { "AudioTrimmerPage",
                [this] {
                    // Shares the member with the video trim dialog, since only one of the two is
                    // open at a time.
                    m_trimItem = std::make_unique<AVConverterListWidgetItem>(Database::Trim);
                    m_trimItem->setFilePath(m_audio);
                    auto *trim = new AudioTrimmerPage(m_audio, nullptr);
                    trim->setListItem(m_trimItem.get());
                    return trim;
                } },
            { "AudioExportAllSetting", [] { return new AudioExportAllSetting(nullptr); } },
            { "VideoPreviewDialog",
                [this] {
                    // Gets a title but no media, so nothing plays while it is checked.
                    auto *preview = new VideoPreviewDialog;
                    preview->setTitle(QFileInfo(m_video).fileName());
                    return preview;
                } },
            { "UpgradeDlg",
                [] {
                    auto *offer = new UpgradeDlg(nullptr);
                    offer->setVersion(QStringLiteral("3.1.0"));
                    // Release notes arrive as HTML, so a list is used here instead of plain text.
                    offer->setRemark(QStringLiteral("<ul><li>Faster merging</li></ul>"));
                    return offer;
                } },
            { "UpgradeForceDlg",
                [] {
                    auto *offer = new UpgradeForceDlg(nullptr);
                    offer->setVersion(QStringLiteral("3.1.0"));
                    offer->setContent(QStringLiteral("<ul><li>Faster merging</li></ul>"));
                    return offer;
                } },
            { "UpgradeLatestVersion",
                [] {
                    auto *latest = new UpgradeLatestVersion(nullptr);
                    latest->setVersion(QStringLiteral("3.0.0"));
                    return latest;
                } },
            { "UpgradeChecking",
                [] {
                    // The check it starts fails once the silent server's wait runs out; the
                    // failure's own dialog is then answered instead of shown.
                    UpgradeBaseDialog::setNextAnswer(
                        "UpgradeNetFailDlg", UpgradeBaseDialog::CloseButton);
                    return new UpgradeChecking(nullptr);
                } },
            { "UpgradeProgressDlg-downloading", [] { return new UpgradeProgressDlg(nullptr); } },
            { "UpgradeProgressDlg-failed",
                [] { return invoked(new UpgradeProgressDlg(nullptr), "onDownloadFailed"); } },
            { "UpgradeProgressDlg-downloaded",
                [] { return invoked(new UpgradeProgressDlg(nullptr), "onDownloadFinished"); } },
            { "UpgradeProgressForceDlg-downloading",
                [] { return new UpgradeProgressForceDlg(nullptr); } },
            { "UpgradeProgressForceDlg-failed",
                [] { return invoked(new UpgradeProgressForceDlg(nullptr), "onDownloadFailed"); } },
            { "UpgradeNetFailDlg", [] { return new UpgradeNetFailDlg(nullptr); } },
            { "UpgradeProgressForceCloseDlg",
                [] { return new UpgradeProgressForceCloseDlg(nullptr); } },
        };
        // One entry per tab, because each tab shows other texts.
        for (const char *tab :
            { "btnVideo", "btnAudio", "btnDevice", "btnWebVideo", "btnRecent" }) {
            // Adding 3 skips "btn", so "btnVideo" gives "OutputFormatDialog-Video". The lambda
            // keeps the pointer itself, which is fine because string literals last as long as the
            // program.
            all << Dialog { QStringLiteral("OutputFormatDialog-%1").arg(QLatin1String(tab + 3)),
                [tab] { return clicked(new OutputFormatDialog, tab); } };
        }
        return all;
    }

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName("Lumtrel");
        QApplication::setApplicationVersion("3.0.0");
        GAnalytics::instance()->setEnabled(false);
        // Whether a text fits depends on style sheet and font alike, so both are in place before
        // the first dialog is built.
        QVERIFY(testsupport::applyGlobalStyleSheet());
        QVERIFY(StartUp::registerFonts() > 0);
        QApplication::setFont(StartUp::applicationFont());
        // As the program draws its pictures on a screen of more than one pixel per point.
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
        // These act on the whole application and stay in force for all rows; the keyboard tests
        // below run with them installed.
        OpaqueFrames::install();
        DialogFirstFocus::install();
        FilledButtonRing::install();
        CheckBoxRing::install();
        IconButtonRing::install();
        FennetTranslatorManage::instance()->loadContextMap(":/ts/en.ts");
        StdUpgradeManager::instance()->setAppVersion(QStringLiteral("3.0.0"));
        QVERIFY(m_dir.isValid());
        m_video = m_dir.filePath("holiday clip.mp4");
        QVERIFY(testsupport::MediaFactory::makeVideo(m_video));
        m_audio = m_dir.filePath("interview.mp3");
        QVERIFY(testsupport::MediaFactory::makeAudio(m_audio, 2.0, 44100, 2));
        QVERIFY(m_silentServer.listen(QHostAddress::LocalHost));
        const QString silent
            = QStringLiteral("http://127.0.0.1:%1/").arg(m_silentServer.serverPort());
        // Without these addresses the update dialogs would not turn to the silent server, and
        // their state could change while they are checked.
        StdUpgradeManager::instance()->setUpgradeJsonUrl(silent + QStringLiteral("upgrade.json"));
        StdUpgradeManager::instance()->setDownloadFileUrl(silent + QStringLiteral("setup.run"));
        StdUpgradeManager::instance()->setDownloadDir(m_dir.filePath(QStringLiteral("download")));
        // Set before any trim dialog is built, since the dialogs get their player and waveform
        // from these factories.
        CutPreviewPlayer::setFactory([](QWidget *parent) { return new BlankPlayer(parent); });
        WaveformView::setFactory([](QWidget *parent) { return new BlankWaveform(parent); });
        // Nothing shows a hover look: the pointer rests in a corner no dialog reaches.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
        // Only builders so far; the first dialog is made when a row runs.
        m_dialogs = dialogs();
    }

    void cleanupTestCase() { FennetTranslatorManage::instance()->setLanguage(QString()); }

    void everyTextFitsOrIsShortenedWithItsTip_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("language");
        const QStringList languages = testsupport::programLanguages();
        // Pins the number of languages: one added or lost fails here instead of quietly changing
        // what is covered.
        QCOMPARE(languages.size(), 13);
        const QList<Dialog> all = dialogs();
        // Only the names are used, and no builder runs. 39 dialogs in 13 languages make 507 rows.
        for (int i = 0; i < all.size(); ++i) {
            for (const QString &language : languages) {
                QTest::addRow("%s %s", qPrintable(all.at(i).name), qPrintable(language))
                    << i << language;
            }
        }
    }

    void everyTextFitsOrIsShortenedWithItsTip()
    {
        QFETCH(int, dialog);
        QFETCH(QString, language);
        // Must precede the builder, because texts passed in through translate() are looked up
        // while it runs.
        FennetTranslatorManage::instance()->setLanguage(language);
        const Dialog &opened = m_dialogs.at(dialog);
        std::unique_ptr<QWidget> shown(opened.open());
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        settle();
        // Pictures are taken before the texts are judged, so a row that fails has its picture too.
        if (pictured(language)) {
            const QString folder = qEnvironmentVariable("LUMTREL_DIALOG_SHOTS");
            const QString name = QStringLiteral("%1-%2").arg(opened.name, language);
            // Without a compositor the window is cut to its opaque part shortly after it shows.
            QTest::qWait(100);
            QVERIFY(!testsupport::saveScreenshotIn(shown.get(), folder, name).isEmpty());
            // What the screen shows there as well: with a compositor its blending of the
            // translucent edges, without one what a bare X server makes of them.
            const QRect frame = shown->frameGeometry().adjusted(-24, -24, 24, 24);
            // The grab reaches 24 px beyond the frame on each side: a frame of 400 x 200 gives a
            // picture of 448 x 248.
            QVERIFY(shown->screen()
                        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                        .save(QStringLiteral("%1/%2-screen.png").arg(folder, name)));
        }
        // Collects every text that doesn't fit, so one failure message lists them all, one per
        // line.
        const QStringList clipped
            = testsupport::clippedTexts(shown.get(), testsupport::Wrapped::Measured);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }
    // Tab reaches every control of a dialog in reading order and each shows that it has the
    // focus; Esc then does what the dialog's Cancel or close button does: it closes the dialog,
    // or, where leaving must be confirmed (a forced update), asks first.
    void keyboardShowsFocusAndEscCloses_data()
    {
        // Only the dialog varies; the language is fixed to English, so there is one row for each
        // dialog.
        QTest::addColumn<int>("dialog");
        const QList<Dialog> all = dialogs();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(all.at(i).name)) << i;
    }

    void keyboardShowsFocusAndEscCloses()
    {
        QFETCH(int, dialog);
        FennetTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        const Dialog &opened = m_dialogs.at(dialog);
        // The dialog may delete itself when Esc closes it. The QPointer notices that, and
        // release() below then keeps the unique_ptr from deleting it a second time.
        std::unique_ptr<QWidget> owned(opened.open());
        QPointer<QWidget> shown(owned.get());
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        settle();
        const testsupport::FocusWalk walk = testsupport::walkFocus(shown);
        testsupport::verifyFocusShown(walk);
        // A failed check inside a helper returns only from the helper, so the test has to stop by
        // itself here.
        if (QTest::currentTestFailed())
            return;

        const char *question = "UpgradeProgressForceCloseDlg";
        // Matches by the beginning of the name, so both the "-downloading" and the "-failed" entry
        // count. "UpgradeProgressForceCloseDlg" matches neither beginning: it is the question
        // itself and has to close on Esc.
        const bool confirmsLeaving = opened.name.startsWith(QLatin1String("UpgradeForceDlg"))
            || opened.name.startsWith(QLatin1String("UpgradeProgressForceDlg"));
        // The record of answers grows over the whole run, so the number before the key press is
        // kept and one more is expected.
        const int asked = UpgradeBaseDialog::answeredTexts(question).size();
        // Prepared before Esc is pressed: the question is answered at once instead of being shown
        // and waiting for a user.
        if (confirmsLeaving)
            UpgradeBaseDialog::setNextAnswer(question, UpgradeBaseDialog::CloseButton);
        QWidget *focus = QApplication::focusWidget();
        // The key goes where a user's would, to the control with the focus. If none has it, or it
        // belongs to another window, the dialog gets the key itself.
        QTest::keyClick(focus && focus->window() == shown ? focus : shown.data(), Qt::Key_Escape);
        settle();
        if (!shown)
            owned.release();
        // For a forced update only the asking is checked, not whether the dialog is still open.
        if (confirmsLeaving)
            QCOMPARE(UpgradeBaseDialog::answeredTexts(question).size(), asked + 1);
        else
            QVERIFY2(!shown || !shown->isVisible(), "Esc left the dialog open");
    }

    // A dialog opens with the keyboard on one of its controls, and that is not its close cross
    // (a button without text named for closing); nor is the cross the button Return presses.
    void opensOnAControlOtherThanTheCloseCross_data() { keyboardShowsFocusAndEscCloses_data(); }

    void opensOnAControlOtherThanTheCloseCross()
    {
        QFETCH(int, dialog);
        FennetTranslatorManage::instance()->setLanguage(QStringLiteral("en"));
        std::unique_ptr<QWidget> owned(m_dialogs.at(dialog).open());
        // Menus and pop-ups delete themselves once they lose the focus.
        QPointer<QWidget> shown(owned.get());
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // focusWidget() is null while no window of the program is active, so the dialog is
        // activated here without relying on a window manager.
        QApplication::setActiveWindow(shown);
        settle();
        // A pop-up that is already gone has nothing left to check. The row ends as passed, and
        // release() prevents a second delete.
        if (!shown) {
            owned.release();
            return;
        }
        const QList<QWidget *> controls = shown->findChildren<QWidget *>();
        // A dialog in which nothing takes the Tab key need not have a focus. The test is for the
        // TabFocus bit: StrongFocus contains it, ClickFocus does not.
        const bool takesFocus
            = std::any_of(controls.cbegin(), controls.cend(), [](const QWidget *w) {
                  return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
              });
        if (takesFocus) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY2(focus && focus->window() == shown, "no control has the focus");
            const auto *button = qobject_cast<QAbstractButton *>(focus);
            // Fails only for a button that has no text and has "close" in its object name, in
            // upper or lower case. A "btnClose" that reads "Close" is accepted.
            QVERIFY2(!button || !button->text().isEmpty()
                    || !button->objectName().contains(QLatin1String("close"), Qt::CaseInsensitive),
                qPrintable(testsupport::describeWidget(focus)));
        }
        // Looks at all push buttons, since the default button need not be the one with the focus.
        for (const QPushButton *button : shown->findChildren<QPushButton *>()) {
            if (button->isVisible() && button->text().isEmpty()
                && button->objectName().contains(QLatin1String("close"), Qt::CaseInsensitive))
                QVERIFY2(!button->isDefault(), qPrintable(testsupport::describeWidget(button)));
        }
    }

    // The format pop-up's tabs draw the checked one's title in bold, which the walk above cannot
    // see: each checked tab must hold its title in that face.
    void checkedTabsHoldTheirTitleInBold_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : testsupport::programLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // Measures the width by hand: each tab is clicked so that it takes its checked look, and the
    // bold title is compared with the room the style leaves inside that tab.
    void checkedTabsHoldTheirTitleInBold()
    {
        QFETCH(QString, language);
        FennetTranslatorManage::instance()->setLanguage(language);
        OutputFormatDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char *name :
            { "btnRecent", "btnVideo", "btnAudio", "btnDevice", "btnWebVideo" }) {
            auto *tab = dialog.findChild<QPushButton *>(QLatin1String(name));
            tab->click();
            settle();
            QVERIFY(tab->isChecked());
            // A copy of the tab's font with only the weight changed, so family and size stay those
            // of the tab.
            QFont bold = tab->font();
            bold.setBold(true);
            QStyleOptionButton option;
            // initFrom() takes over size and state from the tab, which the style needs to work out
            // the contents rectangle inside border and padding.
            option.initFrom(tab);
            option.text = tab->text();
            const int room
                = tab->style()->subElementRect(QStyle::SE_PushButtonContents, &option, tab).width();
            const int needed = QFontMetrics(bold).horizontalAdvance(tab->text());
            // A title exactly as wide as the room still passes; 61 px in a room of 60 fails and is
            // reported with both numbers.
            QVERIFY2(needed <= room,
                qPrintable(QStringLiteral("%1 \"%2\" needs %3 px, has %4 px")
                               .arg(QLatin1String(name), tab->text())
                               .arg(needed)
                               .arg(room)));
        }
    }
};

QTEST_MAIN(tst_DialogTexts)
#include "tst_DialogTexts.moc"
