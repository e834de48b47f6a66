#pragma once

#include "colormodel.h"

#include <QImage>
#include <QWidget>

// A square of hue (left to right) against saturation (top to bottom), drawn
// at mid lightness or full value. It keeps a level of its own, set by its
// strip partner, so that its selected colour is the whole colour.
class HueSaturationPicker final : public QWidget
{
    Q_OBJECT

public:
    explicit HueSaturationPicker(ColorModel model, QWidget *parent = nullptr);

    int hue() const { return m_value.hue; }
    int saturation() const { return m_value.saturation; }
    int level() const { return m_value.level; }
    void setLevel(int level);

    TColor selectedColor() const;
    // Keeps the hue (and saturation) where a grey (or black or white) leaves
    // them undefined, so the marker does not jump. Emits nothing.
    void setSelectedColor(TColor color);

    QSize sizeHint() const override;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void pickAt(const QPointF &position);
    QRect fieldRect() const;

    ColorModel m_model;
    HueSaturationLevel m_value;
    QImage m_field;
};
