/*
 * Fills the frame's contents with the colour's RGB. setColor keeps only the low 24 bits, and it
 * repaints and emits only on a real change.
 */
#include "colorpreview.h"

#include "config/colorconvert.h"

#include <QPainter>

ColorPreview::ColorPreview(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
}

void ColorPreview::setColor(TColor color)
{
    color &= 0xFFFFFF;
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged(m_color);
}

QSize ColorPreview::sizeHint() const
{
    return { 64, 40 };
}

void ColorPreview::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), QColor(redOf(m_color), greenOf(m_color), blueOf(m_color)));
    }
    // The frame is drawn after the painter above has ended, so it lies over the fill.
    QFrame::paintEvent(event);
}
