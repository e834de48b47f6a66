/**
 * Base capture bars: colours, texts and shadows.
 * Полосы захвата базы: цвета, тексты и тени.
 */
{
  "captureBar": {
    // false - the game's own capture bars / false - стандартные полосы игры.
    "enabled": true,
    // Bar colours; null keeps the game's colour.
    // Цвета полос; null - цвет игры.
    "allyColor": null,
    "enemyColor": "0xF50800",
    // Offset of the first title, in pixels / Смещение первой строки, в пикселях.
    "primaryTitleOffset": 7,
    // true - "+" before the number of capturers / true - "+" перед числом захватчиков.
    "appendPlus": true,
    // Left from an older configuration / Осталось от старой конфигурации.
    "animate": true,
    /* Texts of the enemy's base being captured by your team.
       Macros: {{points}}, {{tanks}}, {{time}}, {{speed}}; "extra" adds a line of its own. */
    "enemy": {
      "primaryTitleFormat": "<font size='15' color='#FFFFFF'>Capturing the enemy base...</font>",
      "secondaryTitleFormat": "<font size='15' color='#FFFFFF'>{{points}}% {{tanks}}</font>",
      "captureDoneFormat": "<font size='16' color='#FFCC66'>Enemy base captured</font>",
      "extra": "",
      "shadow": {
        "color": "0x000000",
        "alpha": 50,
        "blur": 6,
        "strength": 3
      }
    },
    // Texts of your base being captured / Тексты захвата вашей базы.
    "ally": {
      "primaryTitleFormat": "<font size='15' color='#FFFFFF'>Our base is being captured!</font>",
      "secondaryTitleFormat": "<font size='15' color='#FFFFFF'>{{points}}% {{tanks}}</font>",
      "captureDoneFormat": "<font size='16' color='#FF6655'>Our base has been captured</font>",
      //"extra": "{{time-sec}}",
      "extra": "{{time}}",
      "shadow": {
        "color": "0x000000",
        "alpha": 50,
        "blur": 6,
        "strength": 3
      }
    }
  }
}
