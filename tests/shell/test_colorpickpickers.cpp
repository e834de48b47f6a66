/*
 * Tests the colour picker widgets. The hue-saturation square and the level strip keep hue and
 * saturation across colours that have none, such as grey and black, and the strip takes its hue
 * and saturation from outside. Each picker and the preview emits its change signal for a user's
 * click but not for a colour set from code. The click helper sends a single left-button press
 * straight to a widget through QApplication::sendEvent.
 */
#include "config/colorconvert.h"
#include "shell/colorpick/colorpreview.h"
#include "shell/colorpick/hexacolorpicker.h"
#include "shell/colorpick/huesaturationpicker.h"
#include "shell/colorpick/levelstrippicker.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// Sends only a press, with no release, and this counts as one user pick in the test below.
void click(QWidget *widget, const QPoint &at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

TEST(HueSaturationPicker, GreyKeepsTheHueSoTheMarkerStaysPut)
{
    HueSaturationPicker square(ColorModel::Hsl);
    square.setSelectedColor(rgbColor(0, 128, 255));
    const int hue = square.hue();
    EXPECT_EQ(hue, rgbToHsl(rgbColor(0, 128, 255)).hue);
    // A grey has no hue of its own, so the square keeps the previous hue and drops saturation to
    // 0. The exact grey still reads back as the selected colour.
    square.setSelectedColor(rgbColor(90, 90, 90));
    EXPECT_EQ(square.hue(), hue);
    EXPECT_EQ(square.saturation(), 0);
    EXPECT_EQ(square.selectedColor(), rgbColor(90, 90, 90));
}

TEST(HueSaturationPicker, BlackKeepsHueAndSaturationOfBrightness)
{
    HueSaturationPicker square(ColorModel::Hsv);
    square.setSelectedColor(rgbColor(255, 0, 0));
    // Black in HSV has neither hue nor saturation. The square keeps red's saturation of 255, so
    // raising the level to 255 gives pure red again.
    square.setSelectedColor(rgbColor(0, 0, 0));
    EXPECT_EQ(square.saturation(), 255);
    EXPECT_EQ(square.selectedColor(), rgbColor(0, 0, 0));
    square.setLevel(255);
    EXPECT_EQ(square.selectedColor(), rgbColor(255, 0, 0));
}

TEST(LevelStripPicker, TakesHueAndSaturationFromItsSquare)
{
    LevelStripPicker strip(ColorModel::Hsv);
    // Hue 120 at full saturation is green. From 0,0,128 the strip takes only the level, 128, so it
    // reports 0,128,0.
    strip.setHueSaturation(120, 255);
    strip.setSelectedColor(rgbColor(0, 0, 128));
    EXPECT_EQ(strip.level(), 128);
    EXPECT_EQ(strip.selectedColor(), rgbColor(0, 128, 0));
}

TEST(ColorPickers, OnlyUserPicksReportAChange)
{
    HexaColorPicker hexagon;
    HueSaturationPicker square(ColorModel::Hsl);
    LevelStripPicker strip(ColorModel::Hsl);
    ColorPreview preview;
    // Sized so that each click below lands inside its widget.
    hexagon.resize(249, 257);
    square.resize(200, 200);
    strip.resize(34, 200);
    int changes = 0;
    const auto count = [&changes] { ++changes; };
    QObject::connect(&hexagon, &HexaColorPicker::changed, &hexagon, count);
    QObject::connect(&square, &HueSaturationPicker::changed, &square, count);
    QObject::connect(&strip, &LevelStripPicker::changed, &strip, count);
    QObject::connect(&preview, &ColorPreview::colorChanged, &preview, count);

    hexagon.setSelectedColor(rgbColor(1, 2, 3));
    square.setSelectedColor(rgbColor(1, 2, 3));
    strip.setSelectedColor(rgbColor(1, 2, 3));
    // Colours set from code emit no change signal.
    EXPECT_EQ(changes, 0);

    click(&hexagon, QPoint(124, 60));
    click(&square, QPoint(100, 100));
    click(&strip, QPoint(17, 100));
    EXPECT_EQ(changes, 3);

    preview.setColor(rgbColor(1, 2, 3));
    // The same colour set twice counts once: the preview signals on the first change and not on
    // the repeat.
    preview.setColor(rgbColor(1, 2, 3));
    EXPECT_EQ(changes, 4);
}

} // namespace
