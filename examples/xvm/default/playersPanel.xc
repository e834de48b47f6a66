/**
 * Parameters of the players panels ("ears").
 * Параметры панелей игроков ("ушей").
 */
{
  "playersPanel": {
    // true - use the panels of this mod.
    "enabled": true,
    // Opacity of the panels, % (0..100).
    // Прозрачность панелей, % (0..100).
    "alpha": 80,
    // Opacity of the vehicle icons, % (0..100).
    // Прозрачность иконок техники, % (0..100).
    "iconAlpha": 100,
    // true - remove the platoon icon.
    // true - убрать иконку взвода.
    "removeSquadIcon": false,
    // true - remove the buttons that switch the panel mode.
    // true - убрать переключатель режимов панелей.
    "removePanelsModeSwitcher": false,
    // Mode at the start of the battle: "none", "short", "medium", "medium2", "large".
    // Режим в начале боя.
    "startMode": "medium",
    // Mode while the alternative-mode key is held; null - off.
    // Режим по клавише альтернативного режима; null - выключен.
    "altMode": null,
    // Clan icon. Иконка клана.
    "clanIcon": {
      "show": true,
      "x": 0,
      "y": 6,
      "xr": 0,
      "yr": 6,
      "w": 16,
      "h": 16,
      "alpha": 90
    },
    // Marker of enemies that were spotted (not for the ally panel).
    // Маркер засвеченных противников.
    "enemySpottedMarker": {
      "enabled": true,
      "Xoffset": -15,
      "Yoffset": 0,
      "format": {
        "neverSeen": "<font face='$FieldFont' size='24'> </font>",
        "lost": "<font face='xvm' size='24' color='#DDDDDD'>&#x70;</font>",
        "revealed": "<font face='xvm' size='24' color='{{c:system}}'>&#x70;</font>",
        "dead": "",
        // Artillery is marked apart. Отдельно для арты.
        "artillery": {
          "neverSeen": "<font face='$FieldFont' size='24'> </font>",
          "lost": "<font face='xvm' size='24' color='#DDDDDD'>&#x71;</font>",
          "revealed": "<font face='xvm' size='24' color='{{c:system}}'>&#x71;</font>",
          "dead": ""
        }
      }
    },
    /* The modes: none, short, medium, medium2, large.
       Every mode has enabled, width and its formats. */
    "none": {
      "enabled": true,
      "layout": "vertical",
      "extraFields": {
        "leftPanel": { "x": 0, "y": 65, "width": 350, "height": 25, "formats": [] },
        "rightPanel": { "x": 0, "y": 65, "width": 350, "height": 25, "formats": [] }
      }
    },
    "short": {
      "enabled": true,
      "standardFields": [ "frags" ],
      "extraFieldsLeft": [],
      "extraFieldsRight": []
    },
    "medium": {
      "enabled": true,
      // Width of the player name, px (0..250).
      "width": 46,
      "formatLeft": "<font color='{{c:xr}}' alpha='{{alive?#FF|#80}}'>{{name%.12s~..}}</font>",
      "formatRight": "<font color='{{c:xr}}' alpha='{{alive?#FF|#80}}'>{{name%.12s~..}}</font>",
      //"formatLeft": "{{name}}",
      "extraFieldsLeft": [],
      "extraFieldsRight": []
    },
    "medium2": {
      "enabled": false,
      "width": 65,
      "formatLeft": "<font color='{{c:xr}}' alpha='{{alive?#FF|#80}}'>{{vehicle}}</font>",
      "formatRight": ${"playersPanelFormats.xc":"medium2.formatRight"},
      "extraFieldsLeft": [],
      "extraFieldsRight": []
    },
    "large": {
      "enabled": true,
      "width": 170,
      "nickFormatLeft": "<font color='{{c:wn8}}' alpha='{{alive?#FF|#80}}'>{{r}}</font> {{name%.15s~..}}<font alpha='#A0'>{{clan}}</font>",
      "nickFormatRight": "<font alpha='#A0'>{{clan}}</font>{{name%.15s~..}} <font color='{{c:wn8}}' alpha='{{alive?#FF|#80}}'>{{r}}</font>",
      "vehicleFormatLeft": "<font color='{{c:hp-ratio}}'>{{vehicle}}</font>",
      "vehicleFormatRight": "<font color='{{c:hp-ratio}}'>{{vehicle}}</font>",
      "extraFieldsLeft": [
        { "x": 0, "y": 0, "w": 2, "h": 22,
          "bgColor": ${"colors.xc":"def.al"}, "alpha": 50 }
      ],
      "extraFieldsRight": []
    }
  }
}
