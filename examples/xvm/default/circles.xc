/**
 * Circles on the minimap. Each circle of the list "view" is one object on a
 * line of its own: { "enabled", "distance", "scale", "thickness", "alpha", "color" }.
 * Круги на миникарте: каждый круг списка "view" — один объект в своей строке.
 * "distance" is in metres, or a name: dynamic, motion, standing, blindarea,
 * blindarea_motion, blindarea_standing.
 */
{
  "circles": {
    "enabled": true,
    "view": [
      // Drawing distance / Дальность отрисовки
      { "enabled": true,  "distance": "blindarea", "scale": 1, "thickness": 0.75, "alpha": 80, "color": "0x3EB5F1" },
      // Maximum view range (445 m) / Максимальная дальность обзора
      { "enabled": true,  "distance": 445, "scale": 1, "thickness": 1.1, "alpha": 45, "color": "0xFFCC66" },
      //{ "enabled": true, "distance": 564, "scale": 1, "thickness": 0.5, "alpha": 30, "color": "0xFFFFFF" },
      // Two circles of 50 m, the second for a later change / Два круга по 50 м
      { "enabled": false, "distance": 50, "scale": 1, "thickness": 1.5, "alpha": 60, "color": "0xFFFFFF" },
      { "enabled": false, "distance": 50, "scale": 1, "thickness": 1.5, "alpha": 60, "color": "0xFFFFFF" },
      // View range while moving, drawn at 1.5 times / Обзор в движении
      { "enabled": true,  "distance": "motion", "scale": 1.5, "thickness": 12, "alpha": 100, "color": "0x00FF00", "shadow": false },
      { "enabled": true,  "distance": "standing", "scale": 2, "thickness": 1, "alpha": 70, "color": ${"colors.xc":"def.standing"} }
    ],
    // Firing range of the artillery / Дальность стрельбы артиллерии
    "artillery": { "enabled": true, "color": "0xFF0000", "alpha": 55, "thickness": 0.5 },
    // Range of your shells / Дальность полёта снарядов
    "shell": {
      "enabled": true,
      "alpha": 55,
      "color": "0xFF0000",
      "thickness": 0.5
    },
    "special": []
  }
}