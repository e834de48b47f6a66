/**
 * Main file of the default configuration. Every section lives in a file of
 * its own; the references below name those files, relative to this folder.
 * Главный файл конфигурации: каждая секция хранится в своём файле.
 */
{
  // Version of the configuration format / Версия формата конфигурации.
  "configVersion": "6.1.0",
  // Interface language: "auto" follows the game client / Язык интерфейса.
  "language": "auto",
  // Game region: "auto" follows the game client / Регион игры.
  "region": "auto",
  // About this configuration / Сведения о конфигурации.
  "definition": {
    "author": "Plindor sample",
    "description": "Default configuration / Конфигурация по умолчанию",
    "date": "13.12.2026",
    "gameVersion": "1.24.0",
    "url": "https://example.org/plindor/sample",
    "modMinVersion": "10.5.0"
  },
  // Sections / Секции.
  "battle": ${"battle.xc":"battle"},
  "battleResults": ${"battleResults.xc":"battleResults"},
  "battleLoading": ${"battleLoading.xc":"battleLoading"},
  "captureBar": ${"captureBar.xc":"captureBar"},
  "fragCorrelation": ${"battle.xc":"fragCorrelation"},
  "expertPanel": ${"battle.xc":"expertPanel"},
  "login": ${"login.xc":"login"},
  "hitLog": ${"hitLog.xc":"hitLog"},
  "minimap": ${"minimap.xc":"minimap"},
  "minimapAlt": ${"minimapAlt.xc":"minimap"},
  "hangar": ${"hangar.xc":"hangar"},
  "userInfo": ${"userInfo.xc":"userInfo"},
  "squad": ${"squad.xc":"squad"},
  "iconset": ${"iconset.xc":"iconset"},
  "hotkeys": ${"hotkeys.xc":"hotkeys"},
  "texts": ${"texts.xc":"texts"},
  "statisticForm": ${"statisticForm.xc":"statisticForm"},
  "playersPanel": ${"playersPanel.xc":"playersPanel"},
  "colors": ${"colors.xc":"colors"},
  "alpha": ${"alpha.xc":"alpha"},
  "vehicleNames": ${"vehicleNames.xc":"vehicleNames"}
}
