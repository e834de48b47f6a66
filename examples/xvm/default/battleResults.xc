/**
 * Parameters of the battle results window.
 * Параметры окна результатов боя.
 */
{
  "battleResults": {
    // Page shown first: 1 - team results, 2 - personal results, 3 - details.
    // Начальная страница: 1 - командный результат, 2 - личный, 3 - подробности.
    "startPage": 2,
    //"startPage": 1,
    // true - show the total experience of the battle.
    // true - показывать общий опыт за бой.
    "showTotalExperience": true,
    // true - show the experience of the crew.
    // true - показывать опыт экипажа.
    "showCrewExperience": true,
    // true - show the income after the costs of the battle.
    // true - показывать доход за вычетом расходов.
    "showNetIncome": true,
    // true - show hits, damage and spotting of every player.
    // true - показывать попадания, урон и засвет каждого игрока.
    "showExtendedInfo": true,
    // true - show the totals of the teams.
    // true - показывать итоги команд.
    "showTotals": false,
    // true - show the tier of the battle.
    // true - показывать уровень боя.
    "showBattleTier": true,
    /* Kept from an older configuration:
       showChances, showChancesExp - no longer read. */
    "showStandardFrags": true,
    "sortColumn": 5
  }
}
