/*
 * Paints a fixed-size square filled with a colour held as a 24-bit value, red in the low byte,
 * then green, then blue, inside a frame drawn in the palette's dark colour. setBrushColor,
 * clearColor and showBlank put it in one of three states: a colour, no colour, or a blank colour
 * that is hidden while the widget is disabled. Each one repaints only when the state changes. An
 * enable change repaints a blank swatch, so its fill appears or goes with it.
 */
#include "colorswatch.h"

#include <QEvent>
#include <QPainter>

// Example: 0x0000FF gives red 255, green 0, blue 0.
static QColor toQColor(TColor color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

ColorSwatch::ColorSwatch(QWidget *parent)
    : QFrame(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ColorSwatch::setBrushColor(TColor color)
{
    // The top byte is dropped so that equal colours compare equal: 0x01FF0000 and 0xFF0000 both
    // become 0xFF0000.
    color &= 0xFFFFFF;
    if (color == m_color && m_showsColor && !m_blank)
        return;
    m_color = color;
    m_showsColor = true;
    m_blank = false;
    update();
}

void ColorSwatch::clearColor()
{
    if (!m_showsColor && m_color == kBlankColor)
        return;
    m_color = kBlankColor;
    m_showsColor = false;
    m_blank = false;
    update();
}

void ColorSwatch::showBlank()
{
    setBrushColor(kBlankColor);
    // Set after setBrushColor(), which clears m_blank; in the other order the flag would be lost
    // at once.
    m_blank = true;
}

void ColorSwatch::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // For a blank swatch showsColor() depends on isEnabled(), so the fill must be redrawn when
    // that changes.
    if (event->type() == QEvent::EnabledChange && m_blank)
        update();
}

QSize ColorSwatch::sizeHint() const
{
    return QSize(22, 22);
}

void ColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // One pixel is taken off the right and bottom so drawRect's outline stays inside the widget.
    const QRect box = rect().adjusted(0, 0, -1, -1);
    if (showsColor())
        painter.fillRect(box, toQColor(m_color));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Dark));
    painter.drawRect(box);
}
