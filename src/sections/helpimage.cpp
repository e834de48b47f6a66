#include "helpimage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

static QPixmap questionMark(qreal ratio)
{
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 1));
    painter.setBrush(QColor(0x3a, 0x86, 0xd6));
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont font;
    font.setBold(true);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

HelpImage::HelpImage(QWidget *parent)
    : QLabel(parent)
{
    setFixedSize(16, 16);
    setPixmap(questionMark(devicePixelRatioF()));
    setCursor(Qt::WhatsThisCursor);
}

void HelpImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}
