/*
 * Reads a typed width and height, brings them within the custom bounds and lets the dialog close
 * with Accepted only if the container can be written at that size. The caller sets the suffix
 * first, runs the dialog and then asks for videoFormat, which reads the fields afresh each time.
 */
#include "formats/ui/CustomOutputSettingsDialog.h"

#include <QIntValidator>
#include <QKeyEvent>

#include "core/ui/FormStyle.h"
#include "formats/CustomResolutions.h"
#include "formats/FormatTable.h"
#include "widgets/CardShadowEffect.h"
#include "widgets/MessageDialog.h"

#include "ui_CustomOutputSettingsDialog.h"

namespace {

// Empty text, text that is no number and a number too large for int all give 0.
int readNumber(const QLineEdit *edit)
{
    bool ok = false;
    const int value = edit->text().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

CustomOutputSettingsDialog::CustomOutputSettingsDialog(QWidget *parent)
    : FramelessDialog(parent)
    , m_ui(std::make_unique<Ui::CustomOutputSettingsDialog>())
{
    m_ui->setupUi(this);
    applyFormStyleSheet(this, QStringLiteral("CustomOutputSettingsDialog"));
    // Plain widgets paint the backgrounds of the form's sheet only when told to.
    for (QWidget *panel : { m_ui->widgetTitle, m_ui->widget })
        panel->setAttribute(Qt::WA_StyledBackground);

    auto *shadow = new CardShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(10);
    m_ui->frame->setGraphicsEffect(shadow);
    setDragArea(Qt::AllButtons);
    setEnterKeysIgnored(true);

    connect(
        m_ui->btnClose, &QPushButton::clicked, this, &CustomOutputSettingsDialog::onCancelClicked);
    connect(
        m_ui->btnCancel, &QPushButton::clicked, this, &CustomOutputSettingsDialog::onCancelClicked);
    connect(m_ui->btnYes, &QPushButton::clicked, this, &CustomOutputSettingsDialog::onYesClicked);

    // setValidator does not take ownership, so the dialog is made the parent and deletes the
    // validators.
    m_ui->lineEdit_width->setValidator(new QIntValidator(CustomMinWidth, CustomMaxWidth, this));
    m_ui->lineEdit_height->setValidator(new QIntValidator(CustomMinHeight, CustomMaxHeight, this));
}

CustomOutputSettingsDialog::~CustomOutputSettingsDialog() = default;

void CustomOutputSettingsDialog::setFormatText(const QString &text)
{
    m_suffix = text;
    m_ui->label_format->setText(text);
}

void CustomOutputSettingsDialog::setTitle(const QString &title)
{
    m_ui->lblDialogTitle->setText(title);
}

VideoFormat CustomOutputSettingsDialog::videoFormat() const
{
    // The validators let empty and out-of-range texts stand while typing.
    return clampedCustomResolution(width(), height());
}

// Hides QWidget::width(), and height() below does the same: called without qualification in this
// class, they mean the typed numbers, not the size of the dialog.
int CustomOutputSettingsDialog::width() const
{
    return readNumber(m_ui->lineEdit_width);
}

int CustomOutputSettingsDialog::height() const
{
    return readNumber(m_ui->lineEdit_height);
}

void CustomOutputSettingsDialog::onYesClicked()
{
    AVOutputFormat format;
    format.suffix = m_suffix;
    format.videoPreset = videoFormat();
    // Odd sides are written one larger, so the check is on the size that is written.
    const QSize written = format.evenResolution();
    // A size that would come out changed counts as refused. The message then appears and the
    // dialog stays open with the entries intact.
    if (writtenFrameSize(m_suffix, written) != written) {
        const VideoFormat &typed = format.videoPreset;
        // Names the side at fault: the height if the width is accepted, otherwise the width. The
        // check uses the even size but the message shows the number before rounding, so a side of
        // 1279 is checked as 1280 and reported as 1279.
        const int side = takesFrameSide(m_suffix, written.width()) ? typed.height : typed.width;
        MessageDialog::showMessage(
            tr("%1 video cannot be %2 pixels wide or high. Please choose another size.")
                .arg(m_suffix)
                .arg(side),
            this);
        return;
    }
    accept();
}

void CustomOutputSettingsDialog::onCancelClicked()
{
    reject();
}
