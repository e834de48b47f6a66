#pragma once

#include "colormodel.h"

#include <QWidget>

// A vertical strip of one hue and saturation from the full level at the top
// to black at the bottom: lightness beside the HSL square, value (brightness)
// beside the HSB square.
class LevelStripPicker final : public QWidget
{
    Q_OBJECT

public:
    explicit LevelStripPicker(ColorModel model, QWidget *parent = nullptr);

    int level() const { return m_value.level; }
    // The square partner hands over its hue and saturation.
    void setHueSaturation(int hue, int saturation);

    TColor selectedColor() const;
    // Sets the level only; hue and saturation come from the square partner.
    void setSelectedColor(TColor color);

    QSize sizeHint() const override;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void pickAt(const QPointF &position);
    QRect stripRect() const;

    ColorModel m_model;
    HueSaturationLevel m_value;
};
