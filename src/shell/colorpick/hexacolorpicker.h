#pragma once

#include "config/textprimitives.h"

#include <QPolygonF>
#include <QVector>
#include <QWidget>

// A honeycomb of colour cells: white in the middle, hues around it growing
// stronger and then darker towards the rim, and a row of greys beneath. A
// click or drag picks the cell under the pointer; a colour set from outside
// is marked when it is one of the cells.
class HexaColorPicker final : public QWidget
{
    Q_OBJECT

public:
    explicit HexaColorPicker(QWidget *parent = nullptr);

    TColor selectedColor() const { return m_selected; }
    // Does not emit changed(): only the user's picks do.
    void setSelectedColor(TColor color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct Cell
    {
        QPointF centre;
        QPolygonF outline;
        TColor color = 0;
    };

    // Lays the cells out again when the widget's size changed since last time.
    void ensureLayout();
    void pickAt(const QPointF &position);

    QVector<Cell> m_cells;
    QSize m_layoutSize;
    qreal m_cellRadius = 0;
    TColor m_selected = 0;
};
