/**
 * Minimap in the alternative mode: the same keys as the main minimap,
 * under "minimap" as well.
 * Миникарта в альтернативном режиме: те же ключи, тоже под "minimap".
 */
{
  "minimap": {
    "enabled": true,
    "mapBackgroundImageAlpha": 80,
    "selfIconAlpha": 100,
    "hideCameraTriangle": true,
    "cameraAlpha": 100,
    "iconScale": 0.9,
    "zoom": {
      "pixelsBack": 220,
      "centered": true
    },
    "square": {
      "enabled": true,
      "artilleryEnabled": false,
      "thickness": 1.2,
      "alpha": 60,
      "color": "0xFFFFFF"
    },
    "circles": ${"circles.xc":"circles"}
  }
}
