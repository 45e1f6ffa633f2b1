#pragma once

#include <QLabel>

// A label that shows one of the interface pictures (core/ui/Picture.h) drawn at the label's
// size for the pixel ratio of the screen it is on, drawn again when either changes.
class PictureLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    explicit PictureLabel(QWidget *parent = nullptr);

    QString picture() const { return m_picture; }
    // The picture's name under ":/image/" or its resource path; empty shows nothing.
    void setPicture(const QString &picture);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void render();

    QString m_picture;
    QSize m_renderedSize;
    qreal m_renderedRatio = 0;
};
