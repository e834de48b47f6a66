/*
 * Shows a hue-by-saturation field for HSL or HSV and holds a whole hue, saturation and level, so
 * selectedColor converts all three back through fromModel. resizeEvent renders the field image
 * once per size at a fixed level; paintEvent only copies it and draws the marker at the held hue
 * and saturation. Left-button presses and drags set hue and saturation from the pointer and emit
 * changed(); setLevel and setSelectedColor emit nothing.
 */
#include "huesaturationpicker.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

static const int kMarkerRadius = 6;
// Room around the field, so the marker stays whole at the field's edges.
static const int kFieldMargin = kMarkerRadius + 2;

HueSaturationPicker::HueSaturationPicker(ColorModel model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    setCursor(Qt::CrossCursor);
}

void HueSaturationPicker::setLevel(int level)
{
    // The level is kept within 0..255 whatever the strip partner hands over.
    m_value.level = std::clamp(level, 0, 255);
}

TColor HueSaturationPicker::selectedColor() const
{
    return fromModel(m_model, m_value);
}

void HueSaturationPicker::setSelectedColor(TColor color)
{
    const HueSaturationLevel value = toModel(m_model, color);
    // Black in either model, and white in HSL, leave hue and saturation meaningless, so both are
    // kept; a grey (saturation 0) keeps only the hue. Setting black therefore leaves the marker
    // where it was.
    const bool levelDecides
        = value.level == 0 || (m_model == ColorModel::Hsl && value.level == 255);
    if (!levelDecides) {
        if (value.saturation > 0)
            m_value.hue = value.hue;
        m_value.saturation = value.saturation;
    }
    m_value.level = value.level;
    update();
}

QSize HueSaturationPicker::sizeHint() const
{
    return { 220, 220 };
}

QRect HueSaturationPicker::fieldRect() const
{
    return rect().adjusted(kFieldMargin, kFieldMargin, -kFieldMargin, -kFieldMargin);
}

void HueSaturationPicker::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect field = fieldRect();
    m_field = QImage(field.size(), QImage::Format_RGB32);
    // 128 is mid lightness in HSL and 255 is full value in HSV, the levels at which hues are
    // strongest.
    const int fixedLevel = m_model == ColorModel::Hsl ? 128 : 255;
    for (int y = 0; y < field.height(); ++y) {
        // Saturation runs from 255 on the top row to 0 on the bottom; max(1, …) avoids a division
        // by zero on a one-pixel field. With 241 rows, y = 120 gives 255 − 128 = 127.
        const int saturation = 255 - roundHalfEven(255.0 * y / std::max(1, field.height() - 1));
        auto *line = reinterpret_cast<QRgb *>(m_field.scanLine(y));
        for (int x = 0; x < field.width(); ++x) {
            const int hue = roundHalfEven(360.0 * x / std::max(1, field.width() - 1));
            const TColor c = fromModel(m_model, { hue, saturation, fixedLevel });
            line[x] = qRgb(redOf(c), greenOf(c), blueOf(c));
        }
    }
}

void HueSaturationPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect field = fieldRect();
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(field.adjusted(-1, -1, 0, 0));
    painter.drawImage(field.topLeft(), m_field);

    // This is the inverse of pickAt's mapping, so the marker lands on the pixel that was picked.
    const QPointF marker(field.left() + m_value.hue / 360.0 * (field.width() - 1),
        field.top() + (255 - m_value.saturation) / 255.0 * (field.height() - 1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(marker, kMarkerRadius, kMarkerRadius);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawEllipse(marker, kMarkerRadius, kMarkerRadius);
}

void HueSaturationPicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pickAt(event->position());
}

void HueSaturationPicker::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        pickAt(event->position());
}

void HueSaturationPicker::pickAt(const QPointF &position)
{
    const QRect field = fieldRect();
    // The position is clamped so a drag beyond the field pins to its edge; hue is 0 at the left
    // and 360 at the right.
    const qreal x = std::clamp(position.x() - field.left(), 0.0, qreal(field.width() - 1));
    const qreal y = std::clamp(position.y() - field.top(), 0.0, qreal(field.height() - 1));
    m_value.hue = roundHalfEven(360 * x / std::max(1, field.width() - 1));
    m_value.saturation = 255 - roundHalfEven(255 * y / std::max(1, field.height() - 1));
    update();
    // changed() is emitted on every press and move, even when the value is unchanged.
    emit changed();
}
