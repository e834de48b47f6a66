/**
 * Platoon window / Окно взвода.
 */
{
  "squad": {
    // false - the game's own platoon window.
    "enabled": true,
    // true - show the clan tag next to the name.
    "showClan": false,
    // Text beside each member; macros such as {{vehicle}} are replaced.
    // Текст рядом с игроком; макросы вроде {{vehicle}} заменяются.
    "formatInfoField": "{{rlevel}} {{vehicle}}",
    "romanNumbers": true
  }
}
