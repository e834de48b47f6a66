/*
 * Paints each tool-button picture in the given ink colour onto a transparent 20 × 20 pixmap and
 * wraps it in a QIcon. The helpers draw in that 20-unit square around the centre (10, 10), and
 * speedButtonIcon sets antialiasing once before calling them.
 */
#include "speedbuttonicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

static const int kIconSize = 20;

static void drawSun(QPainter &painter, const QColor &ink, bool filled)
{
    const QPointF centre(10, 10);
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    // Eight rays 45° apart run from radius 6.5 to 9; save and restore make each rotation start
    // from the unrotated painter.
    for (int i = 0; i < 8; ++i) {
        painter.save();
        painter.translate(centre);
        painter.rotate(45.0 * i);
        painter.drawLine(QPointF(0, -6.5), QPointF(0, -9));
        painter.restore();
    }
    // Lighter gets a white disc and Darker a disc filled with ink.
    painter.setBrush(filled ? QBrush(ink) : QBrush(Qt::white));
    painter.drawEllipse(centre, 4.5, 4.5);
}

static void drawInvert(QPainter &painter, const QColor &ink)
{
    const QRectF circle(3, 3, 14, 14);
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(circle);
    painter.setBrush(ink);
    // Qt angles are in sixteenths of a degree: the pie starts at the top and turns 180°
    // counter-clockwise, inking the left half.
    painter.drawPie(circle, 90 * 16, 180 * 16);
}

static void drawPipette(QPainter &painter, const QColor &ink)
{
    // Everything drawn after this is turned 45° about the centre. It is not undone because nothing
    // else is painted before the painter ends.
    painter.translate(10, 10);
    painter.rotate(45);
    painter.setPen(QPen(ink, 1.3));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(-1.8, -3, 3.6, 10)); // glass tube
    painter.drawLine(QPointF(0, 7), QPointF(0, 10)); // tip
    painter.setBrush(ink);
    painter.drawRoundedRect(QRectF(-3.5, -9, 7, 5), 1.5, 1.5); // bulb
    painter.drawRect(QRectF(-1.8, 2, 3.6, 5)); // liquid
}

static void drawCopy(QPainter &painter, const QColor &ink)
{
    painter.setPen(QPen(ink, 1.3));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(3.5, 2.5, 9, 11));
    // The front sheet is drawn second, so its white fill hides the part of the back sheet it
    // overlaps.
    painter.drawRect(QRectF(7.5, 6.5, 9, 11));
    for (int line = 0; line < 3; ++line)
        painter.drawLine(QPointF(9.5, 9.5 + 2.5 * line), QPointF(14.5, 9.5 + 2.5 * line));
}

QIcon speedButtonIcon(SpeedIcon kind, const QColor &ink)
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case SpeedIcon::Lighter:
        drawSun(painter, ink, false);
        break;
    case SpeedIcon::Darker:
        drawSun(painter, ink, true);
        break;
    case SpeedIcon::Invert:
        drawInvert(painter, ink);
        break;
    case SpeedIcon::Pipette:
        drawPipette(painter, ink);
        break;
    case SpeedIcon::Copy:
        drawCopy(painter, ink);
        break;
    }
    // Painting ends before the pixmap is turned into an icon.
    painter.end();
    return QIcon(pixmap);
}
