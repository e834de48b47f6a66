/*
 * A vertical strip sets the level for the hue and saturation handed over by the square partner,
 * and selectedColor combines the three through fromModel. Painting fills the strip with a gradient
 * from level 255 at the top to 0 at the bottom and marks the held level with arrows on both sides.
 * Left-button presses and drags set the level from the pointer's height and emit changed().
 */
#include "levelstrippicker.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

static const int kArrowWidth = 6; // room for the level arrows on both sides
static const int kEndMargin = 8; // room for an arrow at either end, level with the square

LevelStripPicker::LevelStripPicker(ColorModel model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    setCursor(Qt::SizeVerCursor);
}

void LevelStripPicker::setHueSaturation(int hue, int saturation)
{
    m_value.hue = hue;
    m_value.saturation = saturation;
    update();
}

TColor LevelStripPicker::selectedColor() const
{
    return fromModel(m_model, m_value);
}

void LevelStripPicker::setSelectedColor(TColor color)
{
    // The hue and saturation from toModel are dropped, so a grey does not reset what the square
    // shows.
    m_value.level = toModel(m_model, color).level;
    update();
}

QSize LevelStripPicker::sizeHint() const
{
    return { 22 + 2 * kArrowWidth, 220 };
}

QRect LevelStripPicker::stripRect() const
{
    return rect().adjusted(kArrowWidth, kEndMargin, -kArrowWidth, -kEndMargin);
}

void LevelStripPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect strip = stripRect();
    QLinearGradient gradient(strip.topLeft(), strip.bottomLeft());
    // There are 17 stops, one every 16th of the height, and the gradient blends between them; i =
    // 8 gives level 255 − 128 = 127.
    const int stops = 16;
    for (int i = 0; i <= stops; ++i) {
        const int level = 255 - roundHalfEven(255.0 * i / stops);
        const TColor c = fromModel(m_model, { m_value.hue, m_value.saturation, level });
        gradient.setColorAt(qreal(i) / stops, QColor(redOf(c), greenOf(c), blueOf(c)));
    }
    painter.fillRect(strip, gradient);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(strip.adjusted(0, 0, -1, -1));

    // This uses the same mapping as pickAt: level 255 on the top row and 0 on the last.
    const qreal y = strip.top() + (255 - m_value.level) / 255.0 * (strip.height() - 1);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    const qreal left = strip.left() - 1;
    const qreal right = strip.right() + 1;
    // Each arrow points inward with its tip one pixel outside the strip, is 10 pixels tall, and
    // sits within the side margin.
    painter.drawPolygon(QPolygonF({ QPointF(left, y), QPointF(left - kArrowWidth, y - 5),
        QPointF(left - kArrowWidth, y + 5) }));
    painter.drawPolygon(QPolygonF({ QPointF(right, y), QPointF(right + kArrowWidth, y - 5),
        QPointF(right + kArrowWidth, y + 5) }));
}

void LevelStripPicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pickAt(event->position());
}

void LevelStripPicker::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        pickAt(event->position());
}

void LevelStripPicker::pickAt(const QPointF &position)
{
    const QRect strip = stripRect();
    const qreal y = std::clamp(position.y() - strip.top(), 0.0, qreal(strip.height() - 1));
    // With a 241-pixel strip, y = 120 gives 255 − roundHalfEven(127.5) = 255 − 128 = 127.
    m_value.level = 255 - roundHalfEven(255 * y / std::max(1, strip.height() - 1));
    update();
    emit changed();
}
