/*
 * Paints the blue question-mark icon for help labels and caches one copy per device pixel ratio as
 * a QImage; each HelpImage turns that copy into its own pixmap when built, and emits clicked() on
 * a left press before the label's own handling.
 */
#include "helpimage.h"

#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

static QPixmap questionMark(qreal ratio)
{
    // Ratio 2 gives a 32 x 32 device-pixel pixmap that still draws as 16 x 16.
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 1));
    painter.setBrush(QColor(0x3a, 0x86, 0xd6));
    // Inset by half a pixel so the 1-pixel outline stays inside the 16 x 16 square.
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont font;
    font.setBold(true);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

// Painted once per pixel ratio, as a plain image that may outlive the
// application object: a page holds hundreds of these.
static QPixmap sharedQuestionMark(qreal ratio)
{
    static QHash<qreal, QImage> painted;
    auto it = painted.find(ratio);
    if (it == painted.end())
        it = painted.insert(ratio, questionMark(ratio).toImage());
    return QPixmap::fromImage(*it);
}

HelpImage::HelpImage(QWidget *parent)
    : QLabel(parent)
{
    setFixedSize(16, 16);
    setPixmap(sharedQuestionMark(devicePixelRatioF()));
    setCursor(Qt::WhatsThisCursor);
}

void HelpImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}
