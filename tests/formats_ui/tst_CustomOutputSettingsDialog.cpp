/*
 * Drives the custom size dialog as a user would, with key and mouse events on child widgets found
 * by object name, and checks the VideoFormat it hands back, the result it closes with and the
 * message shown for sizes a format cannot take. Each case builds its own dialog on the stack, so
 * nothing typed carries over. The answers and texts kept by MessageDialog are shared by the whole
 * program and are cleared around their use.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "formats/ui/CustomOutputSettingsDialog.h"
#include "tests/support/Screenshot.h"
#include "widgets/MessageDialog.h"

namespace {

// The result is null when no line edit has that object name, so the names passed here must stay in
// step with the dialog.
QLineEdit *edit(QDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

// Clears both edits and types the size as a user would.
void typeSize(QDialog &dialog, const QString &width, const QString &height)
{
    QLineEdit *w = edit(dialog, "lineEdit_width");
    QLineEdit *h = edit(dialog, "lineEdit_height");
    // The dialog opens with 1024 by 768 filled in, so without clearing, the typed digits would mix
    // with those already there.
    w->clear();
    h->clear();
    // Key events are subject to an edit's validator, if it has one, while setText is not. An empty
    // string sends no key and leaves the edit empty.
    QTest::keyClicks(w, width);
    QTest::keyClicks(h, height);
}

} // namespace

class tst_CustomOutputSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with typedSizeIsClamped by name alone and runs that slot once per row, so
    // the two must be renamed together.
    void typedSizeIsClamped_data();
    void typedSizeIsClamped();
    void fiveDigitsCannotBeTyped();
    void startsAt1024By768();
    void enterDoesNothingWhileEscapeAndButtonsReject_data();
    void enterDoesNothingWhileEscapeAndButtonsReject();
    void confirmAccepts();
    void sizeTheEncoderRefusesIsRefused_data();
    void sizeTheEncoderRefusesIsRefused();
    void titleIsTranslated_data();
    void titleIsTranslated();
    void screenshot();
};

void tst_CustomOutputSettingsDialog::typedSizeIsClamped_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rawWidth");

    // An empty edit counts as 0, which is raised to the smallest size, 176 by 144.
    QTest::newRow("both empty") << ""
                                << ""
                                << "176*144" << 0;
    // Each side is clamped on its own: 9999 falls to 7680 while 100 rises to 144.
    QTest::newRow("too wide, too low") << "9999"
                                       << "100"
                                       << "7680*144" << 9999;
    QTest::newRow("full HD") << "1920"
                             << "1080"
                             << "1920*1080" << 1920;
    // 4321 is one above the largest height, so it becomes 4320, and 200 is already in range.
    QTest::newRow("tall") << "200"
                          << "4321"
                          << "200*4320" << 200;
}

void tst_CustomOutputSettingsDialog::typedSizeIsClamped()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    CustomOutputSettingsDialog dialog;
    dialog.show();
    typeSize(dialog, width, height);
    // The field keeps what was typed; the clamped size appears only in the returned format.
    QCOMPARE(edit(dialog, "lineEdit_width")->text(), width);

    const VideoFormat format = dialog.videoFormat();
    QTEST(format.name, "name");
    QVERIFY(format.custom);
    QCOMPARE(format.flag, 0);
    // On this dialog width() gives the typed number before clamping, not the width of the window:
    // 9999 in the row whose format says 7680.
    QTEST(dialog.width(), "rawWidth");
}

void tst_CustomOutputSettingsDialog::fiveDigitsCannotBeTyped()
{
    CustomOutputSettingsDialog dialog;
    dialog.show();
    QLineEdit *w = edit(dialog, "lineEdit_width");
    w->clear();
    // The fifth key is dropped, so 12345 leaves 1234.
    QTest::keyClicks(w, "12345");
    QCOMPARE(w->text(), QString("1234"));
}

void tst_CustomOutputSettingsDialog::startsAt1024By768()
{
    CustomOutputSettingsDialog dialog;
    dialog.setFormatText("MKV");
    QCOMPARE(dialog.findChild<QLabel *>("label_format")->text(), QString("MKV"));
    QCOMPARE(dialog.videoFormat(), VideoFormat(1024, 768, "1024*768", true));
}

void tst_CustomOutputSettingsDialog::enterDoesNothingWhileEscapeAndButtonsReject_data()
{
    // Rows that press a key leave button empty; rows with key 0 click the named button instead.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Return") << int(Qt::Key_Return) << "" << false;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << "" << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "" << true;
    QTest::newRow("Cancel") << 0 << "btnCancel" << true;
    QTest::newRow("close") << 0 << "btnClose" << true;
}

void tst_CustomOutputSettingsDialog::enterDoesNothingWhileEscapeAndButtonsReject()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(bool, closes);
    CustomOutputSettingsDialog dialog;
    // A new dialog's result equals Rejected (0), so -1 is set to tell a dialog that did nothing
    // from one that was rejected.
    dialog.setResult(-1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit *w = edit(dialog, "lineEdit_width");
    w->setFocus();
    if (key)
        QTest::keyClick(w, Qt::Key(key));
    else
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(dialog.isVisible(), !closes);
    QCOMPARE(dialog.result(), closes ? int(QDialog::Rejected) : -1);
}

void tst_CustomOutputSettingsDialog::confirmAccepts()
{
    CustomOutputSettingsDialog dialog;
    dialog.show();
    // Nothing is typed before this click, so the preset size is what gets confirmed.
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnYes"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// MPEG-2 video (MPG, VOB) refuses a side of 4096, and an odd side is written one larger.
void tst_CustomOutputSettingsDialog::sizeTheEncoderRefusesIsRefused_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("refusal"); // empty: accepted

    // The side named in the message is the one that would be written, so typing 4095 is refused as
    // 4096.
    const auto refused = [](const char *suffix, int side) {
        return QString("%1 video cannot be %2 pixels wide or high. Please choose another size.")
            .arg(suffix)
            .arg(side);
    };
    const auto row = [](const char *name, const char *suffix, const char *width, const char *height,
                         const QString &refusal) {
        QTest::newRow(name) << suffix << width << height << refusal;
    };
    row("MPG 4096 wide", "MPG", "4096", "2160", refused("MPG", 4096));
    row("MPG 4095 wide, written 4096", "MPG", "4095", "720", refused("MPG", 4095));
    row("MPG 4096 high", "MPG", "1280", "4096", refused("MPG", 4096));
    row("VOB 4096 wide", "VOB", "4096", "480", refused("VOB", 4096));
    // 4094 is even and is written unchanged, so it stays just below the refused side.
    row("MPG 4094 wide", "MPG", "4094", "2160", QString());
    // The same size is refused for MPG in the first row: the limit depends on the suffix.
    row("MP4 4096 wide", "MP4", "4096", "2160", QString());
    row("picture size", "PNG", "4096", "4096", QString());
}

void tst_CustomOutputSettingsDialog::sizeTheEncoderRefusesIsRefused()
{
    QFETCH(QString, suffix);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, refusal);
    MessageDialog::clearAnswers();
    // The answer has to be in place before the click that brings up the message, and only rows
    // expecting a refusal set one.
    if (!refusal.isEmpty())
        MessageDialog::setNextAnswer();
    CustomOutputSettingsDialog dialog;
    dialog.setFormatText(suffix);
    dialog.setResult(-1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeSize(dialog, width, height);
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnYes"), Qt::LeftButton);

    // A refused size keeps the dialog open for another one.
    QCOMPARE(dialog.result(), refusal.isEmpty() ? int(QDialog::Accepted) : -1);
    QCOMPARE(dialog.isVisible(), !refusal.isEmpty());
    // Comparing the whole list also catches a message shown for an accepted size, or a second one
    // for a refused size.
    QCOMPARE(MessageDialog::answeredTexts(),
        refusal.isEmpty() ? QStringList() : QStringList { refusal });
    MessageDialog::clearAnswers();
}

void tst_CustomOutputSettingsDialog::titleIsTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");

    QTest::newRow("German") << "de" << QString::fromUtf8("Konvertierungseinstellungen");
    QTest::newRow("Japanese") << "ja" << QString::fromUtf8("変換設定");
}

// The catalogues of the resource bundle carry the title in the dialog's own context.
void tst_CustomOutputSettingsDialog::titleIsTranslated()
{
    QFETCH(QString, code);
    QTranslator translator;
    QVERIFY(translator.load(":/ts/" + code + ".qm"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    CustomOutputSettingsDialog dialog;
    // The translator is installed only while the constructor runs, so the title must be translated
    // there.
    QCoreApplication::removeTranslator(&translator);
    QTEST(dialog.findChild<QLabel *>("lblDialogTitle")->text(), "title");
}

void tst_CustomOutputSettingsDialog::screenshot()
{
    const QString dir = testsupport::screenshotFolder();
    if (dir.isEmpty())
        QSKIP("LUMTREL_SCREENSHOT_DIR not set");
    CustomOutputSettingsDialog dialog;
    dialog.setFormatText("MOV");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.grab().save(dir + "/custom-settings.png"));
}

int main(int argc, char **argv)
{
    // This has to come before QApplication is built, which chooses its platform plugin then. A
    // value set by the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tst_CustomOutputSettingsDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CustomOutputSettingsDialog.moc"
