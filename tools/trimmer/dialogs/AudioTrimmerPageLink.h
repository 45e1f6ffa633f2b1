#pragma once

#include "tools/trimmer/dialogs/IAudioTrimmerPage.h"

#include <QPointer>

class AudioTrimmerPage;

// The audio trim dialog behind the interface the list rows open it through: one dialog per row,
// owned with this link by the row.
class AudioTrimmerPageLink : public IAudioTrimmerPage
{
    Q_OBJECT

public:
    AudioTrimmerPageLink(const QString &sourcePath, QWidget *parent);

    // Makes the rows open this dialog.
    static void install();

    void setListItem(AVConverterListWidgetItem *item) override;
    int exec() override;

    AudioTrimmerPage *dialog() const;

private:
    QPointer<AudioTrimmerPage> m_dialog;
};
