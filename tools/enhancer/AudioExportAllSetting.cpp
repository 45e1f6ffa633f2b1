/*
 * Loads the stored mode and Auto Volume into the form and writes them back only through save(),
 * which then tells listeners and closes the dialog accepted. An answer queued by setNextAnswer()
 * makes exec() skip the window, yet an accepted one takes the same save() path.
 */
#include "tools/enhancer/AudioExportAllSetting.h"
#include "ui_AudioExportAllSetting.h"

#include "core/Config.h"

#include <QButtonGroup>
#include <QVBoxLayout>

AudioExportAllSetting::AudioExportAllSetting(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::audio_export_all_settingClass)
{
    auto *form = new QWidget(contentFrame());
    m_ui->setupUi(form);
    auto *frameLayout = new QVBoxLayout(contentFrame());
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(form);
    // The form's designed size, or wider where a translation's line needs it.
    form->ensurePolished();
    // Width and height are taken separately: a 400 by 200 form whose hint is 430 by 180 becomes
    // 430 by 200.
    contentFrame()->setFixedSize(form->size().expandedTo(form->minimumSizeHint()));
    adjustToContent();
    setTitleHeight(40);
    setTitleVisible(false);
    setMovable(true);
    setBorderRadius(8);

    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    m_buttonGroup->setExclusive(true);
    m_buttonGroup->addButton(m_ui->music_btn, 0);
    m_buttonGroup->addButton(m_ui->voice_btn, 1);
    // Voice has to be checked before the setting is loaded: unchecking music selects nothing in
    // its place, while checking it makes the exclusive group uncheck voice.
    m_ui->voice_btn->setChecked(true);

    m_ui->help->setNormalPixmap(QPixmap(QStringLiteral(":/image/question_tip@2x.png")));
    m_ui->help->setHoverPixmap(QPixmap(QStringLiteral(":/image/question_tip.hover@2x.png")));
    m_ui->help->setPressedPixmap(QPixmap(QStringLiteral(":/image/question_tip@2x.png")));
    m_ui->help->setHoverTip(tr(" Analyze audio loudness and balance the volume automatically."));

    bool isMusic = false;
    bool autoVolume = false;
    Config::instance()->getEnhancerSetting(isMusic, autoVolume);
    m_ui->music_btn->setChecked(isMusic);
    m_ui->loudnorChecked->setChecked(autoVolume);

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->cancel_btn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->ok_btn, &QPushButton::clicked, this, &AudioExportAllSetting::save);
}

AudioExportAllSetting::~AudioExportAllSetting()
{
    delete m_ui;
}

void AudioExportAllSetting::save()
{
    const bool isMusic = m_ui->music_btn->isChecked();
    const bool autoVolume = m_ui->loudnorChecked->isChecked();
    // Stored before the signal goes out, so a slot that reads the setting back gets the new
    // values.
    Config::instance()->setEnhancerSetting(isMusic, autoVolume);
    emit settingChange(isMusic, autoVolume);
    accept();
}

static DialogSeam &exportAllSeam()
{
    // One seam serves all instances, because a test queues its answer before the dialog exists.
    static DialogSeam seam;
    return seam;
}

void AudioExportAllSetting::setNextAnswer(int result)
{
    exportAllSeam().push(result);
}

int AudioExportAllSetting::exec()
{
    if (!exportAllSeam().hasAnswer())
        return BaseDialog::exec();
    const int result = exportAllSeam().take(m_ui->label->text()).result;
    if (result == QDialog::Accepted)
        save();
    // save() has set the result only for Accepted; this makes result() agree with the returned
    // value for the other answers too.
    setResult(result);
    return result;
}
