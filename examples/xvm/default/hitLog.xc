/**
 * Hit log: the list of hits you dealt in battle, shown near the top left.
 * Лог попаданий: список ваших попаданий в бою, в левом верхнем углу.
 * Macros such as {{dmg}} and {{vehicle}} are filled in by the mod; set
 * "visible" to false to hide the whole log.
 */
{
  "hitLog": {
    // false - hide the hit log / false - не показывать лог попаданий.
    "visible": true,
    // Remaining health of the enemies, shown while Alt is held.
    // Оставшееся здоровье противников, показывается при зажатом Alt.
    "hpLeft": {
      "enabled": true,
      "header": "<font color='#FFFFFF'>Hits:</font>",
      "format": "<textformat leading='-4' tabstops='[50,90,180]'><font color='{{c:hp-ratio}}'>{{hp}}</font> / {{hp-max}}<tab>{{vehicle}}</textformat>"
    },
    // Position and size of the log / Положение и размеры лога.
    "x": 270,
    "y": 5,
    "w": 500,
    "h": 1000,
    // Rows shown at once / Видимых строк.
    "lines": 15,
    // "up" or "down" / "up" (вверх) или "down" (вниз).
    "direction": "down",
    "groupHitsByPlayer": true,
    // Where a new hit goes: "begin" or "end" / Куда добавлять новое попадание.
    "insertOrder": "end",
    // Markers of a destroyed vehicle / Отметки уничтоженной техники.
    "deadMarker": "<font face='xvm'>&#x2B;</font>",
    "blowupMarker": ${"hitLog.xc":"hitLog.deadMarker"},
    //"deadMarker": "<font color='#FF0000'>X</font>",
    // Header before the first hit / Заголовок до первого попадания.
    "defaultHeader": "<font color='#FFFFFF'>Hits: 0</font>",
    "formatHeader": "<font color='#FFFFFF'>Hits:</font> <font size='13'>#{{n}}</font> <b>{{dmg-total}}</b>",
    "formatHistory": "<textformat leading='-4' tabstops='[20,50,90]'><font size='12'>\u00D7{{n-player}}:</font><tab>{{dmg}}<tab>{{vtype}} {{vehicle}}</textformat>",
    // Seconds a hit stays highlighted (not edited by Plindor).
    "highlightTime": 3,
    // Text shadow of the log / Тень текста лога.
    "shadow": {
      "color": "0x000000",
      "alpha": 75,
      "angle": 45,
      "distance": 0,
      "size": 0.5,
      "strength": 150
    }
  }
}
