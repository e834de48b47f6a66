/**
 * Folders of the vehicle icons, relative to the folder of the mod's resources.
 * The ...Ally keys are for your team, the ...Enemy keys for the enemy team.
 * Папки иконок техники относительно папки ресурсов мода.
 * Ключи ...Ally - для своей команды, ...Enemy - для команды противника.
 */
{
  "def": {
    // Contour icons shipped with the mod / Контурные иконки из комплекта мода.
    "contour": "../../../../res_mods/mods/shared_resources/xvm/res/contour/default/",
    "contourHD":
      "../../../../res_mods/mods/shared_resources/xvm/res/contour/HD/"
  },
  "iconset": {
    // Battle loading screen / Экран загрузки боя.
    "battleLoadingAlly": ${"iconset.xc":"def.contour"},
    "battleLoadingEnemy": ${"iconset.xc":"def.contour"},
    // Statistics window (Tab) / Окно статистики (Tab).
    "statisticFormAlly": "../../../../res_mods/mods/shared_resources/xvm/res/contour/default/",
    "statisticFormEnemy": "../../../../res_mods/mods/shared_resources/xvm/res/contour/default/",
    // Players panels / Уши.
    "playersPanelAlly":  "../../../../res_mods/mods/shared_resources/xvm/res/contour/default/",
    "playersPanelEnemy": "../../../../res_mods/mods/shared_resources/xvm/res/contour/default/",
    // Markers above the vehicles / Маркеры над техникой.
    "vehicleMarkerAlly": ${"iconset.xc":"def.contourHD"},
    "vehicleMarkerEnemy": ${"iconset.xc":"def.contourHD"}
  }
}
