/*
 * Replaces the combo's list view and styles both it and the popup container Qt puts around it,
 * then shifts that container whenever the popup opens.
 */
#include "widgets/CustomCombos.h"

#include <QListView>

CustomCombos::CustomCombos(QWidget *parent)
    : QComboBox(parent)
{
    auto *list = new QListView(this);
    setView(list);

    QWidget *container = list->parentWidget();
    if (container) {
        // The container is a private class of Qt, so it is recognised by its class name.
        if (qstrcmp(container->metaObject()->className(), "QComboBoxPrivateContainer") == 0)
            container->setWindowFlag(Qt::NoDropShadowWindowHint);
        container->setStyleSheet("background:white");
    }
    list->setStyleSheet("QListView {    background-color: #FFF;    border:1px solid #DEE3EF;    "
                        "font-size: 12px;    border-radius: 4px;    margin: 5px 0 0 0; } "
                        "QListView::item {    height: 20px; padding: 0 15px 0 9px; color: "
                        "#101417;} QListView::item:selected { background-color: #F1F4F8; }");
}

void CustomCombos::showPopup()
{
    // The base class places the popup itself, so the shift has to come after it.
    QComboBox::showPopup();
    if (QWidget *popup = view()->parentWidget()) {
        popup->move(popup->x(), popup->y() + 3);
        popup->show();
    }
}

void CustomCombos::wheelEvent(QWheelEvent *) { }
