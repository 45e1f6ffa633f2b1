#pragma once

#include "widgets/BaseDialog.h"

#include <QPointer>
#include <QTimer>

#include <memory>

class IAddFileCancelDelegate;

namespace Ui {
class AddFileDialog;
}

// The modal window a page shows while its parse worker works: the file in hand, the count of
// files handled over the total, a bar that fills slowly as a sign of life (it measures nothing)
// and Cancel. A page creates one and reuses it for every add-files action.
class AddFileDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit AddFileDialog(QWidget *parent = nullptr);
    ~AddFileDialog() override;

    // A delegate that is a QObject (every parse worker is) is held guarded, so a worker deleted
    // before Cancel is not called; any other delegate must outlive the dialog.
    void setCancelDelegate(IAddFileCancelDelegate *delegate);

    // The bar moves one step each tick while shown.
    static constexpr int kBarTickMs = 500;

    int barValue() const { return m_barValue; }

public slots:
    void setFileNameAndProgress(const QString &fileName, int current, int total);
    void onBtnCancelClicked();

protected:
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onBarTick();

    std::unique_ptr<Ui::AddFileDialog> m_ui;
    IAddFileCancelDelegate *m_cancelDelegate = nullptr;
    QPointer<QObject> m_cancelDelegateObject;
    bool m_cancelDelegateGuarded = false;
    QTimer m_barTimer;
    int m_barValue = 0;
};
