// LoadingWd and LoadingButton: sizes, when their spinners turn, and the overlay's line of text.
#include "widgets/LoadingButton.h"
#include "widgets/LoadingWd.h"
#include "widgets/StdLoading.h"

#include <QLabel>
#include <QtTest>

namespace {

// The rounded box behind the spinner, by its name in the overlay's form.
QWidget *backgroundBox(const LoadingWd &overlay)
{
    return overlay.findChild<QWidget *>(QStringLiteral("backgroundWd"));
}

} // namespace

class tst_LoadingWidgets : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it builds the application object, and the platform plugin is
    // picked while that object is built, so setting the variable any later would have no effect.
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void overlayBoxFollowsWidth_data();
    void overlayBoxFollowsWidth();
    void overlaySpinsFromCreation();
    void overlayBackground();
    void overlayTextShowsUnderTheSpinnerOnlyWhenGiven_data();
    void overlayTextShowsUnderTheSpinnerOnlyWhenGiven();
    void buttonSpinsOnlyWhenAsked();
    void buttonKeepsFormObjectName();
};

// Below a certain width the box stays at 260 by 107; above it the box takes three tenths of the
// overlay. At 869 that share is 260.7, still 260 in whole pixels, while 1000 gives 300 and 2000
// gives 600.
void tst_LoadingWidgets::overlayBoxFollowsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("spinner");
    QTest::newRow("narrow") << 300 << QSize(260, 107) << 39;
    QTest::newRow("869") << 869 << QSize(260, 107) << 39;
    QTest::newRow("1000") << 1000 << QSize(300, 124) << 45;
    QTest::newRow("2000") << 2000 << QSize(600, 249) << 92;
}

void tst_LoadingWidgets::overlayBoxFollowsWidth()
{
    QFETCH(int, width);
    QFETCH(QSize, box);
    QFETCH(int, spinner);
    LoadingWd overlay;
    overlay.resize(width, 400);
    // A hidden widget gets the event for its resize only when it is shown, so the sizes are read
    // after this call.
    overlay.show();
    QCOMPARE(backgroundBox(overlay)->maximumSize(), box);
    QCOMPARE(overlay.spinner()->maximumSize(), QSize(spinner, spinner));
    // The maximum sizes are compared exactly, but the laid-out sizes only have to stay within
    // them, since the layout may give less.
    QVERIFY(backgroundBox(overlay)->width() <= box.width());
    QVERIFY(overlay.spinner()->width() <= spinner);
}

// The overlay is never shown here: its spinner has to turn from construction on, without waiting
// for a show event.
void tst_LoadingWidgets::overlaySpinsFromCreation()
{
    LoadingWd overlay;
    QVERIFY(overlay.spinner()->isRunning());
    QVERIFY(!overlay.spinner()->isImageMode());
    QCOMPARE(overlay.size(), QSize(300, 144));
    QCOMPARE(overlay.objectName(), QString("LoadingWd"));
}

void tst_LoadingWidgets::overlayBackground()
{
    LoadingWd overlay;
    overlay.setBackground("#112233", 9);
    // The sheet is compared as text, so spacing counts too. Its selector names the box, which
    // keeps the colour and radius off the widgets inside it.
    QCOMPARE(backgroundBox(overlay)->styleSheet(),
        QString("QWidget#backgroundWd{background-color: #112233; border-radius: 9px;}"));
}

void tst_LoadingWidgets::overlayTextShowsUnderTheSpinnerOnlyWhenGiven_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("spinner");
    QTest::newRow("narrow") << 300 << 39;
    QTest::newRow("2000") << 2000 << 92;
}

// Goes through three states of one overlay: no text, a text, and the text taken away again, which
// must bring back the first layout.
void tst_LoadingWidgets::overlayTextShowsUnderTheSpinnerOnlyWhenGiven()
{
    QFETCH(int, width);
    QFETCH(int, spinner);
    LoadingWd overlay;
    overlay.resize(width, 144);
    overlay.show();
    QWidget *box = backgroundBox(overlay);
    auto *line = overlay.findChild<QLabel *>(QStringLiteral("loadingText"));
    QVERIFY(line);
    // Both sides are in the box's coordinates. QRect::center() rounds down, so half of (size - 1)
    // is taken off: in a box 260 wide the centre is 129, and a spinner of 39 starts at 129 - 19 =
    // 110 and ends at 148.
    const auto spinnerCentred = [&] {
        return overlay.spinner()->geometry()
            == QRect(QPoint(), QSize(spinner, spinner))
                   .translated(box->rect().center() - QPoint((spinner - 1) / 2, (spinner - 1) / 2));
    };
    QVERIFY(line->isHidden());
    QVERIFY(overlay.text().isEmpty());
    // Layouts settle through posted events, so the position is polled instead of read once.
    QTRY_VERIFY(spinnerCentred());

    overlay.setText(QStringLiteral("Loading waveform 40%"));
    QCOMPARE(overlay.text(), QString("Loading waveform 40%"));
    QVERIFY(line->isVisible());
    // Laid out under the whole spinner, centred, whole and inside the box.
    QTRY_VERIFY(line->geometry().top() > overlay.spinner()->geometry().bottom());
    // The line of text must find its room beside the spinner's size, not by squeezing the spinner.
    QCOMPARE(overlay.spinner()->size(), QSize(spinner, spinner));
    QVERIFY(box->rect().contains(line->geometry()));
    QVERIFY(line->width() >= line->sizeHint().width());
    QCOMPARE(line->height(), line->sizeHint().height());
    QCOMPARE(line->geometry().center().x(), box->rect().center().x());
    QCOMPARE(overlay.spinner()->geometry().center().x(), box->rect().center().x());
    // The two together sit in the middle of the box.
    const int above = overlay.spinner()->geometry().top();
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1: in a box 107 high,
    // a line ending at row 90 leaves 106 - 90 = 16 free rows. An odd remainder cannot be halved,
    // so a difference of one pixel passes.
    const int below = box->height() - 1 - line->geometry().bottom();
    QVERIFY2(qAbs(above - below) <= 1, qPrintable(QString("%1 %2").arg(above).arg(below)));

    overlay.setText(QString());
    QVERIFY(line->isHidden());
    QTRY_VERIFY(spinnerCentred());
}

void tst_LoadingWidgets::buttonSpinsOnlyWhenAsked()
{
    LoadingButton button;
    QVERIFY(button.spinner()->isImageMode());
    QVERIFY(!button.spinner()->isRunning());
    // Four pixels above and four below the 16 pixel spinner fill the button's height of 24.
    QCOMPARE(button.spinner()->geometry(), QRect(16, 4, 16, 16));
    button.setLabelText("Preview 40%");
    QCOMPARE(button.label()->text(), QString("Preview 40%"));
    button.startLoading();
    QVERIFY(button.spinner()->isRunning());
    button.stopLoading();
    QVERIFY(!button.spinner()->isRunning());
}

// The constructor sets a default name, which must give way to one set afterwards, or code and
// style sheets that look for the form's name would miss the button.
void tst_LoadingWidgets::buttonKeepsFormObjectName()
{
    LoadingButton plain;
    QCOMPARE(plain.objectName(), QString("LoadingButton"));
    // A form names its promoted widget after constructing it.
    LoadingButton fromForm;
    fromForm.setObjectName("btnPreview");
    QCOMPARE(fromForm.objectName(), QString("btnPreview"));
    QCOMPARE(fromForm.size(), QSize(200, 24));
}

QTEST_MAIN(tst_LoadingWidgets)
#include "tst_LoadingWidgets.moc"
