/*
 * Lays out a honeycomb of hexagonal colour cells with a row of greys below it, paints them, and
 * turns left-button presses and drags into picks. ensureLayout rebuilds the cell list (centre,
 * outline, colour) whenever the widget's size differs from the size it last laid out for.
 * paintEvent and pickAt both call it first, so they always work on cells that fit the current
 * size. Painting fills each cell and rings the first one whose colour equals the selected colour;
 * picking emits changed() only when the cell under the pointer holds a new colour.
 */
#include "hexacolorpicker.h"

#include "config/colorconvert.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

static const int kRings = 6; // rings of cells around the white centre cell
// The honeycomb's middle row is 2 × 6 + 1 = 13 cells wide, so the grey row lines up under it.
static const int kGreyCells = 2 * kRings + 1;
static const qreal kSqrt3 = 1.7320508075688772;
static const qreal kPi = 3.14159265358979323846;

static QPolygonF hexagon(const QPointF &centre, qreal radius)
{
    QPolygonF outline;
    for (int corner = 0; corner < 6; ++corner) {
        // Corners at −30°, 30°, 90° and so on put a corner straight up and one straight down, with
        // flat sides left and right, matching the cell spacing of √3·r across and 1.5·r down.
        const qreal angle = kPi / 180 * (60 * corner - 30);
        outline << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return outline;
}

// Hue follows the angle around the centre; the ring number goes from white
// through full colour (ring 4 of 6) to dark shades at the rim.
static TColor honeycombColor(const QPointF &offset, int ring)
{
    if (ring == 0)
        return rgbColor(255, 255, 255);
    // y is negated because screen y grows downward, so hue runs counter-clockwise: a cell straight
    // right gets 0° and one straight up gets 90°; negative angles are moved into 0..360.
    qreal degrees = std::atan2(-offset.y(), offset.x()) * 180 / kPi;
    if (degrees < 0)
        degrees += 360;
    // Ring 1 gives 1 − 0.8/6 ≈ 0.867, lightness 221; ring 6 gives 0.2, lightness 51.
    const qreal lightness = 1.0 - 0.8 * ring / kRings;
    return hslToRgb({ roundHalfEven(degrees), 255, roundHalfEven(255 * lightness) });
}

HexaColorPicker::HexaColorPicker(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void HexaColorPicker::setSelectedColor(TColor color)
{
    // Only the low 24 bits are kept, so the comparisons with cell colours ignore any high byte.
    m_selected = color & 0xFFFFFF;
    update();
}

QSize HexaColorPicker::sizeHint() const
{
    return { 249, 257 };
}

QSize HexaColorPicker::minimumSizeHint() const
{
    return { 150, 155 };
}

void HexaColorPicker::ensureLayout()
{
    if (m_layoutSize == size() && !m_cells.isEmpty())
        return;
    m_layoutSize = size();
    m_cells.clear();
    // The honeycomb is (2R + 1) cells wide and 3R + 2 radii high; the grey row
    // adds a gap of one radius and two radii for its cells.
    const qreal byWidth = width() / (kSqrt3 * kGreyCells + 1);
    // 3·6 + 2 + 1 + 2 + 0.5 = 23.5 radii. At 249 × 257 the width gives 249 / 23.52 ≈ 10.59 and the
    // height 10.94, so the radius is 10.59.
    const qreal byHeight = height() / (3.0 * kRings + 2 + 1 + 2 + 0.5);
    m_cellRadius = std::min(byWidth, byHeight);
    const qreal r = m_cellRadius;
    const qreal honeycombHeight = r * (3.0 * kRings + 2);
    const qreal totalHeight = honeycombHeight + 3 * r;
    // 1.5·6 + 1 = 10 radii is half the honeycomb's height, so the honeycomb and the grey row are
    // centred together vertically.
    const QPointF centre(width() / 2.0, (height() - totalHeight) / 2 + r * (1.5 * kRings + 1));

    for (int row = -kRings; row <= kRings; ++row) {
        for (int column = -kRings; column <= kRings; ++column) {
            // This is the hexagonal distance from the centre; cells beyond ring 6 are skipped,
            // leaving 1 + 3·6·7 = 127 cells.
            const int ring = std::max({ std::abs(column), std::abs(row), std::abs(column + row) });
            if (ring > kRings)
                continue;
            const QPointF offset(kSqrt3 * r * (column + row / 2.0), 1.5 * r * row);
            // 0.97 of the radius leaves a thin gap between neighbours.
            m_cells.append({ centre + offset, hexagon(centre + offset, r * 0.97),
                honeycombColor(offset, ring) });
        }
    }

    // The lowest honeycomb corner is 10 radii below the centre and the grey centres are 12 radii
    // below it, leaving a gap of one radius above the grey tops.
    const qreal greyY = centre.y() + honeycombHeight / 2 + 2 * r;
    for (int i = 0; i < kGreyCells; ++i) {
        const QPointF cellCentre(centre.x() + kSqrt3 * r * (i - kRings), greyY);
        // The greys run from 255 at the left to 0 at the right; the middle cell, i = 6, gets
        // 127.5, which rounds to even 128.
        const int level = roundHalfEven(255.0 * (kGreyCells - 1 - i) / (kGreyCells - 1));
        m_cells.append(
            { cellCentre, hexagon(cellCentre, r * 0.97), rgbColor(level, level, level) });
    }
}

void HexaColorPicker::paintEvent(QPaintEvent *)
{
    ensureLayout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Cell *marked = nullptr;
    for (const Cell &cell : m_cells) {
        const QColor fill(redOf(cell.color), greenOf(cell.color), blueOf(cell.color));
        painter.setPen(QPen(fill.darker(115), 1));
        painter.setBrush(fill);
        painter.drawPolygon(cell.outline);
        // Only the first match is marked. White is both the centre cell and the leftmost grey, and
        // the centre comes first.
        if (cell.color == m_selected && !marked)
            marked = &cell;
    }
    if (marked) {
        // The ring is drawn after all cells so that no neighbour covers it; black under white
        // stays visible on both light and dark cells.
        const QPolygonF outline = hexagon(marked->centre, m_cellRadius * 1.05);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawPolygon(outline);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawPolygon(outline);
    }
}

void HexaColorPicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pickAt(event->position());
}

void HexaColorPicker::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        pickAt(event->position());
}

void HexaColorPicker::pickAt(const QPointF &position)
{
    ensureLayout();
    for (const Cell &cell : m_cells) {
        // A point in a gap between cells lies in no outline, so the pick changes nothing.
        if (!cell.outline.containsPoint(position, Qt::OddEvenFill))
            continue;
        if (cell.color != m_selected) {
            setSelectedColor(cell.color);
            emit changed();
        }
        return;
    }
}
