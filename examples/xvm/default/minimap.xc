/**
 * Minimap: the map in the corner of the screen in battle.
 * Миникарта: карта в углу экрана в бою.
 * "enabled": false here gives back the game's own minimap; the circles and
 * the lines live in files of their own (see "circles" and "lines" below).
 */
{
  "minimap": {
    // false - the game's own minimap / false - стандартная миникарта
    "enabled": true,
    // Opacity of the map picture, 0-100 / Непрозрачность картинки карты
    "mapBackgroundImageAlpha":
      100,
    "selfIconAlpha": 100,
    // true - no triangle of the camera's view / true - без треугольника камеры
    "hideCameraTriangle": false,
    "cameraAlpha": 100,
    // Marker scale (the panel takes 0 to 5) / Масштаб значков
    "iconScale": 1.2,
    "showCameraLine": true,
    "minimapAimIcon": "xvm://res/MinimapAim.png",
    // Zoom with Ctrl / Увеличение по Ctrl
    "zoom": {
      "pixelsBack": 160,
      "centered": false
    },
    // Square of the drawing distance (1 km) / Квадрат дальности отрисовки
    "square": {
      "enabled": false,
      "artilleryEnabled": false,
      "thickness": 0.7,
      "alpha": 40,
      "color": ${"colors.xc":"def.squareColor"}
    },
    /* "labels": ${"minimapLabels.xc":"labels"}, */
    "circles": ${"circles.xc":"circles"},
    "lines": ${"lines.xc":"lines"}
  }
}
