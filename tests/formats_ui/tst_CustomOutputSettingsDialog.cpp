#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "formats/ui/CustomOutputSettingsDialog.h"

namespace {

QLineEdit *edit(QDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

} // namespace

class tst_CustomOutputSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void typedSizeIsClamped_data();
    void typedSizeIsClamped();
    void fiveDigitsCannotBeTyped();
    void startsAt1024By768();
    void enterDoesNothingWhileEscapeAndButtonsReject_data();
    void enterDoesNothingWhileEscapeAndButtonsReject();
    void confirmAccepts();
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

    QTest::newRow("both empty") << ""
                                << ""
                                << "176*144" << 0;
    QTest::newRow("too wide, too low") << "9999"
                                       << "100"
                                       << "7680*144" << 9999;
    QTest::newRow("full HD") << "1920"
                             << "1080"
                             << "1920*1080" << 1920;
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
    QLineEdit *w = edit(dialog, "lineEdit_width");
    QLineEdit *h = edit(dialog, "lineEdit_height");
    w->clear();
    h->clear();
    QTest::keyClicks(w, width);
    QTest::keyClicks(h, height);
    QCOMPARE(w->text(), width);

    const VideoFormat format = dialog.videoFormat();
    QTEST(format.name, "name");
    QVERIFY(format.custom);
    QCOMPARE(format.flag, 0);
    QTEST(dialog.width(), "rawWidth");
}

void tst_CustomOutputSettingsDialog::fiveDigitsCannotBeTyped()
{
    CustomOutputSettingsDialog dialog;
    dialog.show();
    QLineEdit *w = edit(dialog, "lineEdit_width");
    w->clear();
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
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnYes"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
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
    QCoreApplication::removeTranslator(&translator);
    QTEST(dialog.findChild<QLabel *>("lblDialogTitle")->text(), "title");
}

void tst_CustomOutputSettingsDialog::screenshot()
{
    const QString dir = qEnvironmentVariable("LUMTREL_SCREENSHOT_DIR");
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
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tst_CustomOutputSettingsDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CustomOutputSettingsDialog.moc"
