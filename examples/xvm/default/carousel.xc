/**
 * Vehicle carousel of the hangar.
 * Карусель техники в ангаре.
 */
{
  "carousel": {
    // false - use the game's own carousel / false - стандартная карусель игры.
    "enabled": true,
    // Size of the vehicle cards / Масштаб карточек техники.
    "zoom": 1.0,
    // Rows of cards / Количество рядов.
    "rows": 2,
    // Space between the cards, in pixels / Расстояние между карточками.
    "padding": {
      "horizontal": 10,
      "vertical": 2
    },
    // true - show the filters even when the carousel is collapsed.
    "alwaysShowFilters": false,
    // true - hide the "buy vehicle" and "buy slot" cards.
    "hideBuyTank": false,
    "hideBuySlot": true,
    // Filters above the carousel / Фильтры над каруселью.
    "filters": {
      "nation":   { "enabled": true },
      "type":     { "enabled": true },
      "level":    { "enabled": true },
      //"premium": { "enabled": true },
      "favorite": { "enabled": false },
      "prefs": {
        "enabled": true
      }
    },
    // Fields of a card: dx, dy - shift; alpha - opacity; scale - size.
    // Поля карточки: dx, dy - сдвиг; alpha - прозрачность; scale - размер.
    "fields": {
      "tankType": { "visible": true,  "dx": 0, "dy": 0, "alpha": 100, "scale": 1 },
      "level":    { "visible": true,  "dx": 0, "dy": -2, "alpha": 100, "scale": 1 },
      "multiXp":  {
        "visible": true,
        "dx": 0,
        "dy": 0,
        "alpha": 100,
        "scale": 1
      },
      "xp":       { "visible": false, "dx": 0, "dy": 0, "alpha": 100, "scale": 1 },
      "tankName": {
        "visible": true,
        "dx": 0, "dy": 0,
        "alpha": ${"alpha.xc":"def.carouselName"},
        "scale": 1,
        "textFormat": { "size": 13, "color": "0xFFFFFF" }
      }
    },
    // Sort order of the vehicles / Порядок сортировки техники.
    "sorting": [
      "nation",
      "type", "level"
    ]
  }
}