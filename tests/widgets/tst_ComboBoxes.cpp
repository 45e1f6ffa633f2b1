// CustomCombos and StdIconDropdown: wheel-proof choice, pop-up placement and the arrow images.
#include "widgets/CustomCombos.h"
#include "widgets/StdIconDropdown.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QListView>
#include <QtTest>

namespace {

// Sends one notch downwards, -120 in eighths of a degree, to the middle of the widget. Delivery is
// immediate, so the caller can check the current index straight afterwards.
void turnWheel(QWidget *w)
{
    const QPoint p(w->width() / 2, w->height() / 2);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Brings the label's pixmap to the same format as the reference images, because QImage counts
// images of different formats as unequal even when they look alike.
QImage arrowImage(const StdIconDropdown *box)
{
    return box->arrowLabel()
        ->pixmap(Qt::ReturnByValue)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_ComboBoxes : public QObject
{
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    void wheelLeavesChoice();
    void customPopupOpensThreePixelsLower();
    void dropdownArrowFollowsPopup();
    void dropdownStyleSheet();
    void dropdownListAndAnimation();
};

void tst_ComboBoxes::wheelLeavesChoice()
{
    CustomCombos custom;
    StdIconDropdown dropdown;
    QComboBox plain;
    for (QComboBox *box :
        { static_cast<QComboBox *>(&custom), static_cast<QComboBox *>(&dropdown), &plain }) {
        box->addItems({ "AAC", "MP3", "OPUS" });
        box->resize(120, 30);
        box->show();
        // The middle entry leaves room in both directions, so a wheel step that is obeyed must
        // change the index.
        box->setCurrentIndex(1);
        turnWheel(box);
    }
    QCOMPARE(custom.currentIndex(), 1);
    QCOMPARE(dropdown.currentIndex(), 1);
    // A plain combo box does change, so the wheel event did arrive.
    QVERIFY(plain.currentIndex() != 1);
}

// Measures the pop-up against that of a plain box with the same entries and geometry, so the test
// doesn't depend on where Qt itself places a list on a given screen.
void tst_ComboBoxes::customPopupOpensThreePixelsLower()
{
    QWidget window;
    window.resize(400, 300);
    auto *custom = new CustomCombos(&window);
    auto *plain = new QComboBox(&window);
    plain->setView(new QListView(plain));
    for (QComboBox *box : { static_cast<QComboBox *>(custom), plain }) {
        box->addItems({ "44100", "48000" });
        box->setGeometry(20, 20, 120, 30);
    }
    plain->move(20, 20);
    window.show();
    // The pop-ups are placed in global coordinates, so the window must be on screen before any
    // position is read.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    plain->showPopup();
    const QPoint plainPos = plain->view()->window()->pos();
    plain->hidePopup();
    custom->showPopup();
    // The view sits inside a separate top-level container; its position, flags and sheet belong to
    // that container, not to the view.
    QWidget *container = custom->view()->window();
    QVERIFY(container->isVisible());
    QCOMPARE(container->pos(), plainPos + QPoint(0, 3));
    QVERIFY(container->windowFlags() & Qt::NoDropShadowWindowHint);
    QCOMPARE(container->styleSheet(), QString("background:white"));
    QVERIFY(custom->view()->styleSheet().contains("margin: 5px 0 0 0;"));
    custom->hidePopup();
}

// Follows the arrow through two rounds of opening and closing, once by Escape and once by choosing
// an entry. After each step the label's image is compared with the resource image for that
// direction.
void tst_ComboBoxes::dropdownArrowFollowsPopup()
{
    QWidget window;
    window.resize(400, 300);
    auto *box = new StdIconDropdown(&window);
    box->addItems({ "High", "Medium", "Low" });
    box->setGeometry(20, 20, 150, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage down = QImage(":/image/std_dropdown.png").convertToFormat(QImage::Format_ARGB32);
    const QImage up = QImage(":/image/std_dropup.png").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(arrowImage(box), down);

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(50, 15));
    QVERIFY(box->isPopupOpen());
    QVERIFY(box->view()->isVisible());
    QCOMPARE(arrowImage(box), up);

    // Escape closes the list; the arrow points down again.
    QTest::keyClick(box->view(), Qt::Key_Escape);
    // Waits, since the list may need the event loop to finish closing; the open flag and the arrow
    // are checked only after it is gone.
    QTRY_VERIFY(!box->view()->isVisible());
    QVERIFY(!box->isPopupOpen());
    QCOMPARE(arrowImage(box), down);

    // Choosing an entry closes it too.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(50, 15));
    QCOMPARE(arrowImage(box), up);
    const QModelIndex low = box->model()->index(2, 0);
    // The list ignores a release that comes too soon after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    // visualRect is in viewport coordinates, so the mouse events go to the viewport and not to the
    // view. The pointer moves onto the entry first, as a user's would, and then clicks.
    QTest::mouseMove(box->view()->viewport(), box->view()->visualRect(low).center());
    QTest::mouseClick(
        box->view()->viewport(), Qt::LeftButton, {}, box->view()->visualRect(low).center());
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(box->currentText(), QString("Low"));
    QCOMPARE(arrowImage(box), down);
}

// The box keeps a base sheet of its own in front of whatever sheet it is given. The steps build on
// one another: each expected text contains what the earlier calls left behind.
void tst_ComboBoxes::dropdownStyleSheet()
{
    StdIconDropdown box;
    // Taken before any resize and kept as a copy, because baseStyleSheet() returns a different
    // text once the height changes.
    const QString base30 = box.baseStyleSheet();
    QVERIFY(base30.contains("margin:6px 0px 0px 0px"));
    QVERIFY(base30.contains("border-radius:4px;padding-left:12px"));
    QCOMPARE(box.styleSheet(), base30);

    box.setStyleSheet("StdIconDropdown{color:red;}");
    QCOMPARE(box.styleSheet(), base30 + "StdIconDropdown{color:red;}");
    // A sheet that already holds the base is taken as it is.
    box.setStyleSheet(box.styleSheet());
    QCOMPARE(box.styleSheet(), base30 + "StdIconDropdown{color:red;}");

    // A new height puts a new base in front; the old one stays behind it.
    box.resize(120, 36);
    // A hidden widget gets its resize event only when it is shown, so the sheet for height 36 can
    // be checked only after this call.
    box.show();
    QVERIFY(box.baseStyleSheet().contains("margin:7px 0px 0px 0px"));
    QCOMPARE(box.styleSheet(), box.baseStyleSheet() + base30 + "StdIconDropdown{color:red;}");
    QCOMPARE(box.arrowLabel()->size(), QSize(8, 5));
    QCOMPARE(box.iconLabel()->maximumSize(), QSize(24, 24));

    box.setBorderRadius(8);
    // Changing the radius starts over from the new base alone: the older base and the colour rule
    // are both gone.
    QCOMPARE(box.styleSheet(), box.baseStyleSheet());
    QVERIFY(box.styleSheet().contains("border-radius:8px;padding-left:12px"));
}

void tst_ComboBoxes::dropdownListAndAnimation()
{
    // Switched on first, so that the check after construction proves that creating the box
    // switches it off. The setting belongs to the whole application, not to this box.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, true);
    StdIconDropdown box;
    QVERIFY(!QApplication::isEffectEnabled(Qt::UI_AnimateCombo));
    QCOMPARE(box.maxVisibleItems(), 6);
    QVERIFY(dynamic_cast<ComboView *>(box.view()));
    QVERIFY(box.view()->window()->windowFlags() & Qt::NoDropShadowWindowHint);
    // The box itself is never shown, so isVisible() would be false in any case. isVisibleTo()
    // tells whether the label would appear if the box did.
    QVERIFY(!box.iconLabel()->isVisibleTo(&box));
    box.setIconPixmap(QPixmap(":/image/image.png"));
    QVERIFY(box.iconLabel()->isVisibleTo(&box));
}

QTEST_MAIN(tst_ComboBoxes)
#include "tst_ComboBoxes.moc"
