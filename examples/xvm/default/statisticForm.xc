/**
 * Parameters of the statistics window (Tab key).
 * Параметры окна статистики (клавиша Tab).
 */
{
  "statisticForm": {
    // true - show the tier of the battle.
    // true - показывать уровень боя.
    "showBattleTier": true,
    // true - remove the platoon icon.
    // true - убрать иконку взвода.
    "removeSquadIcon": false,
    // Clan icon.
    // Иконка клана.
    "clanIcon": {
      // true - show the clan icon / показывать иконку клана.
      "show": true,
      // Position of the icon for the left team.
      "x": -450,
      "y": 6,
      // Position of the icon for the right team.
      "xr": -45,
      "yr": 6,
      // Size of the icon.
      "w": 16,
      "h": 16,
      // Opacity, %.
      "alpha": 90
    },
    /* Display formats: formatLeftNick and formatRightNick for the player,
       formatLeftVehicle and formatRightVehicle for the vehicle. */
    "formatLeftNick": "{{name%.20s~..}}<font alpha='#A0'>{{clan}}</font>",
    "formatRightNick": "<font alpha='#A0'>{{clan}}</font>{{name%.20s~..}}",
    "formatLeftVehicle": "{{vehicle}}<font face='mono' size='{{xvm-stat?13|0}}'> <font color='{{c:r}}'>{{r}}</font></font>",
    "formatRightVehicle": "<font face='mono' size='{{xvm-stat?13|0}}'><font color='{{c:r}}'>{{r}}</font> </font>{{vehicle}}",
    //"formatRightVehicle": "{{vehicle}}",
    "removeRankBadgeIcon": false
  }
}
