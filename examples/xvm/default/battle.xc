/**
 * Battle interface options, the frag correlation bar and the expert panel.
 * Общие настройки боевого интерфейса, панель счёта и панель эксперта.
 */
{
  "battle": {
    // false - disable vehicle icon mirroring in the players panels and on the minimap.
    // false - не зеркалировать иконки танков в ушах и на миникарте.
    "mirroredVehicleIcons": true,
    // false - hide the tips shown after your vehicle is destroyed.
    // false - скрыть подсказки после уничтожения своего танка.
    "showPostmortemTips": true,
    // true - highlight the icon of your own vehicle in the players panels.
    // true - подсвечивать иконку своего танка в ушах.
    "highlightVehicleIcon": true,
    // true - show vehicle health in the players panels and on the minimap.
    // true - показывать запас прочности в ушах и на миникарте.
    "allowHpInPanelsAndMinimap": false,
    // true - show marks on gun in the players panels and on the minimap.
    // true - показывать отметки на стволе в ушах и на миникарте.
    "allowMarksOnGunInPanelsAndMinimap": false,
    // Format of the battle clock (see the formatting macros).
    // Формат часов в бою (см. макросы форматирования).
    "clockFormat": "H:N",
    // Folder of the clan icons, relative to the mod folder.
    // Папка с иконками кланов, относительно папки мода.
    "clanIconsFolder": "clanicons"
  },
  // Frag correlation bar above the battle.
  // Панель счёта над боем.
  "fragCorrelation": {
    // true - hide the team names and counters of the frag bar.
    // true - скрыть названия команд и счёт на панели.
    "hideTeamTextFields": true
  },
  // Expert panel: the enemies that are watching you.
  // Панель эксперта: противники, которые наблюдают за вами.
  "expertPanel": {
    // Delay before the panel hides, in seconds (0..60).
    // Задержка скрытия панели, в секундах (0..60).
    "delay": 15,
    // Scale of the panel, in percent (0..300).
    // Масштаб панели, в процентах (0..300).
    "scale": 150
  }
}
