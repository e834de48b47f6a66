/**
 * Hotkeys of the mod. keyCode is the game's code of a key, for example
 * 29 for the left Ctrl, 56 for the left Alt and 42 for the left Shift.
 * onHold: true - the mode is on while the key is held down,
 *         false - each press switches it on or off.
 * Горячие клавиши мода. keyCode - код клавиши в игре, например 29 - левый Ctrl,
 * 56 - левый Alt, 42 - левый Shift. onHold: true - режим включён, пока клавиша
 * нажата; false - каждое нажатие включает или выключает режим.
 */
{
  "hotkeys": {
    // Zoom of the minimap / Увеличение миникарты.
    "minimapZoom": { "enabled": true, "onHold": true, "keyCode": 29 },
    // Alternative mode of the minimap / Альтернативный режим миникарты.
    "minimapAltMode": {
      "enabled": true,
      "onHold": false,
      //"keyCode": 15,
      "keyCode": 56   // left Alt / левый Alt
    },
    // Alternative mode of the players panels / Альтернативный режим ушей.
    "playersPanelAltMode": {
      "enabled": false,
      "onHold": true,
      "keyCode": 42
    },
    // Full hit log while the key is held / Полный лог попаданий, пока нажата клавиша.
    "hitLogAltMode": { "enabled": false, "onHold": true, "keyCode": 1 }
  }
}
