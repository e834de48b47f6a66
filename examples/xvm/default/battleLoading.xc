/**
 * Parameters of the battle loading screen.
 * Параметры экрана загрузки боя.
 */
{
  "battleLoading": {
    // Format of the clock on the loading screen (H - hours, N - minutes, S - seconds).
    // Формат часов на экране загрузки (H - часы, N - минуты, S - секунды).
    "clockFormat": "H:N:S",
    // true - darken the icons of the players who are not ready yet.
    // true - затемнять иконки игроков, которые ещё не готовы.
    "darkenNotReadyIcon": true,
    // true - show the tier of the battle.
    // true - показывать уровень боя.
    "showBattleTier": false,
    // true - remove the platoon icon.
    // true - убрать иконку взвода.
    "removeSquadIcon": false,
    // true - remove the chances of winning ("showChances" was removed).
    "removeVehicleTypeIcon": false,
    // Clan icon. Позиция иконки клана.
    "clanIcon": {
      "show": true,
      // Left team: x, y. Right team: xr, yr. Size: w, h.
      "x": 0, "y": 6, "xr": 0, "yr": 6,
      "w": 16,
      "h": 16,
      "alpha": 90
    },
    // Player and vehicle formats (see the macros in readme).
    // Форматы имени игрока и техники (см. макросы).
    "formatLeftNick": "<img src='xvm://res/icons/xvm/xvm-user-{{xvm-user|none}}.png'> {{name%.20s~..}}<font alpha='#A0'>{{clan}}</font>",
    "formatRightNick": "<font alpha='#A0'>{{clan}}</font>{{name%.20s~..}} <img src='xvm://res/icons/xvm/xvm-user-{{xvm-user|none}}.png'>",
    "formatLeftVehicle": "{{vehicle}}<font face='mono' size='{{xvm-stat?13|0}}'> <font color='{{c:kb}}'>{{kb%2d~k|--k}}</font></font>",
    "formatRightVehicle": ${"battleLoadingTips.xc":"formatRightVehicle"},
    // "formatLeftVehicle": "{{vehicle}}",
    "extraFieldsLeft": [],
    "extraFieldsRight": []
  }
}
