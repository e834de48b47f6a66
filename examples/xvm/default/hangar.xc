/**
 * Options of the hangar and of the server ping shown there.
 * Настройки ангара и пинга серверов в ангаре.
 *
 * Older versions kept the "carousel" settings inline here; they now live in
 * a file of their own, named by the reference at the end of this section.
 */
{
  "hangar": {
    // true - show the mastery badges in the tech tree.
    // true - показывать знаки классности в дереве исследований.
    "masteryMarkInTechTree": true,
    // true - hide the prices in the tech tree.
    // true - скрывать цены в дереве исследований.
    "hidePricesInTechTree": false,
    // true - show the efficiency of the players in a company.
    "xwnInCompany": true,
    // true - show the widgets in the hangar / Показывать виджеты в ангаре.
    "widgetsEnabled": false,
    //"showTotalXp": true,
    // Settings of the unused clock (this program does not edit them).
    "clock": { "enabled": false, "x": -10, "y": 30, "format": "<font size='20'>{{H}}:{{m}}</font>" },
    // Ping to the game servers in the hangar.
    // Пинг до игровых серверов в ангаре.
    "pingServers": {
      "enabled": true,
      // Update interval, in milliseconds / Интервал обновления, мс.
      "updateInterval": 10000,
      // Position of the list / Положение списка.
      "x": 5, "y": 52,
      // Opacity, in percent / Прозрачность, в процентах.
      "alpha": 75,
      // Text between the server name and its ping.
      "delimiter": ": ",
      // Maximum number of rows in a column / Максимум строк в колонке.
      "maxRows": 2,
      // Gap between columns / Расстояние между колонками.
      "columnGap": -3,
      "leading": 0,
      // true - keep the list above the other windows.
      "topmost": true,
      "fontStyle": {
        "name": "$TextFont",
        "size": 12,
        "bold": true,
        "italic": false,
        // "color": "0xFFFFFF",
        "color": {
          "great": "0xFFCC66",
          "good":  "0xE5E4E1",
          "poor":  "0x96948F",
          "bad":   ${"colors.xc":"def.colorBad"}
        }
      },
      // Ping limits, in milliseconds / Пороги пинга, мс.
      "threshold": {
        "great": 35,
        "good": 60,
        "poor": 100
      },
      "shadow": {
        "enabled": true,
        "color": "0x000000",
        "distance": 0,
        "angle": 0,
        "alpha": 70,
        "blur": 4,
        "strength": 2
      }
    },
    // Vehicle carousel / Карусель техники.
    "carousel": ${"carousel.xc":"carousel"}
  }
}
