/**
 * Player profile: the achievements window and the vehicle table.
 * Профиль игрока: окно достижений и таблица техники.
 */
{
  "userInfo": {
    // Page opened first: 1 - summary, 2 - awards, 3 - statistics, 4 - vehicles.
    // Вкладка при открытии: 1 - сводка, 2 - награды, 3 - статистика, 4 - техника.
    "startPage": 4,
    // Column the vehicle table is sorted by; a minus sorts downwards.
    // Колонка сортировки таблицы техники; минус - по убыванию.
    "sortColumn": -3,
    // true - show XVM's extra data in the profile.
    "showExtraDataInProfile": true,
    // Filter of the vehicle table / Фильтр таблицы техники.
    "inHangarFilterEnabled": false,
    "showFilters": true,
    "filterFocused": true,
    /* Text typed into the filter when the window opens,
       for example "ussr" or "10". */
    "defaultFilterValue": "",
    "unknownOption": [ 1, 2,
      3 ]
  }
}
