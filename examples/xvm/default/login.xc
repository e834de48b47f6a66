/**
 * Login screen and the server ping display of the hangar.
 * Экран входа и пинг серверов в ангаре.
 */
{
  "login": {
    // true - skip the intro movie.
    // true - пропускать вступительный ролик.
    "skipIntro": true,
    // true - remember the server you played on last.
    // true - запоминать последний выбранный сервер.
    "saveLastServer": false,
    // true - log in automatically with the saved account.
    // true - входить автоматически с сохранённой учётной записью.
    "autologin": false,
    // true - ask before playing replays of older game versions.
    // true - спрашивать перед просмотром реплеев старых версий игры.
    "confirmOldReplays": false,
    // Ping to the game servers on the login screen.
    // Пинг до игровых серверов на экране входа.
    "pingServers": {
      // false - do not show the ping.
      // false - не показывать пинг.
      "enabled": true,
      // Update interval, in milliseconds.
      // Интервал обновления, в миллисекундах.
      "updateInterval": 10000,
      // Position of the list / Положение списка.
      "x": 3,
      "y": 2,
      // Opacity of the list, in percent / Прозрачность списка, в процентах.
      "alpha": 80,
      // Text between the server name and its ping.
      // Разделитель между названием сервера и пингом.
      "delimiter": ": ",
      // Maximum number of rows in a column / Максимум строк в колонке.
      "maxRows": 2,
      // Gap between columns, in pixels / Расстояние между колонками, в пикселях.
      "columnGap": 3,
      // Space between lines, in pixels / Межстрочный интервал, в пикселях.
      "leading": 0,
      // Font of the list / Шрифт списка.
      "fontStyle": {
        "name": "$FieldFont",
        "size": 12,
        "bold": false,
        "italic": false,
        // Colours by ping / Цвета по величине пинга.
        "color": {
          "great": "0xFFCC66",
          "good": "0xE5E4E1",
          "poor": "0x96948F",
          "bad": "0xD64D4D"
        }
      },
      // Ping limits, in milliseconds / Пороги пинга, в миллисекундах.
      "threshold": {
        // Up to this value the ping is great / До этого значения пинг отличный.
        "great": 35,
        // Up to this value the ping is good / До этого значения пинг хороший.
        "good": 60,
        // Up to this value the ping is poor, above it bad.
        // До этого значения пинг плохой, выше - очень плохой.
        "poor": 100
      },
      // Shadow of the text / Тень текста.
      "shadow": {
        "enabled": true,
        "color": "0x000000",
        "distance": 0,
        "angle": 0,
        "alpha": 70,
        "blur": 4,
        "strength": 2
      }
    }
  }
}
