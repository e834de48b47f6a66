/**
 * Lines on the minimap: the direction of the hull, of the camera and the
 * limits of horizontal traverse.
 * Линии на миникарте: направление корпуса, камеры и углы горизонтальной наводки.
 * A line refers to its style by name, e.g. "path": "def.vehicle".
 */
{
  // Line styles / Стили линий
  "def": {
    "dot":           { "enabled": false, "inmeters": true,  "color": "0xFF0000" },
    "camera":        { "enabled": true,  "inmeters": true,  "color": "0xFFFFFF" },
    "vehicle":       { "enabled": true,  "inmeters": true,  "color": "0x3EB5F1" },
    "traverseAngle": { "enabled": true,  "inmeters": true,  "color": ${"colors.xc":"def.traverse"} }
  },
  "lines": {
    // false - no lines at all / false - без линий
    "enabled": true,
    "vehicle": [
      // Near the vehicle / Рядом с танком
      { "$ref": { "path": "def.vehicle" }, "from": 50,  "to": 229, "thickness": 1.2,  "alpha": 45 },
      { "$ref": { "path": "def.vehicle" }, "from": 229, "to": 231, "thickness": 0.75, "alpha": 80 },
      // Beyond the view range: thinner.
      // За дальностью обзора: тоньше.
      { "$ref": { "path": "def.vehicle" }, "from": 231,
        "to": 2000, "thickness": 0.50, "alpha": 45 }
    ],
    "camera": [
      { "$ref": { "path": "def.camera" }, "from": 50, "to": 269, "thickness": 0.75, "alpha": 65 },
      //{ "$ref": { "path": "def.camera" }, "from": 269, "to": 271, "thickness": 2, "alpha": 90 },
      { "$ref": { "path": "def.camera" }, "from": 271, "to": 2000, "thickness": 1.0, "alpha": 65, "dashed": false }
    ],
    "traverseAngle": [
      { "$ref": { "path": "def.traverseAngle" }, "from": 50, "to": 1500, "thickness": 1.5, "alpha": 90 }
    ]
  }
}