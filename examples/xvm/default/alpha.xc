/**
 * Transparency of the rating and health colours, in percent (0 = invisible,
 * 100 = opaque). The tables below pick a transparency for each value: a row
 * applies from its "value" on. A name like ${"alphaRating.good"} refers to
 * a value of "alphaRating" or "alphaHP" above.
 * Прозрачность в процентах (0 - невидимо, 100 - непрозрачно).
 */
{
  "alpha": {
    // Named values for the ratings / Именованные значения для рейтингов.
    "alphaRating": {
      "very_bad":  "100",
      "bad":       "100",
      "normal":    "100",
      "good":      "80",
      "very_good": "80",
      //"super_unique": "30",
      "unique":    70
    },
    // Named values for health / Для здоровья.
    "alphaHP": {
      "dead":          "0",
      "very_low":      "100",
      "low":           "75",
      "average":       "50",
      "above_average": "0",
      "full":          ${"alphaRating.good"}
    },
    // Health points / Очки прочности.
    "hp": [
      { "value": 200,  "alpha": ${"alphaHP.very_low"} },
      { "value": 400,  "alpha": ${"alphaHP.low"} },
      // Middle of the range / Середина
      { "value": 1000, "alpha": ${"alphaHP.average"} },
      { "value": 9999, "alpha": ${"alphaHP.above_average"} }
    ],
    "hp_ratio": [
      { "value": 10,  "alpha": ${"alphaHP.very_low"} },
      { "value": 25,  "alpha": ${"alphaHP.low"} },
      { "value": 50,  "alpha": ${"alphaHP.average"} },
      { "value": 101, "alpha": ${"alphaHP.above_average"} }
    ],
    "x": [
      { "value": 16, "alpha": ${"alphaRating.very_bad"} },
      { "value": 34, "alpha": ${"alphaRating.bad"} },
      { "value": 52, "alpha": ${"alphaRating.normal"} },
      { "value": 75, "alpha": ${"alphaRating.good"} },
      { "value": 92, "alpha": ${"alphaRating.very_good"} },
      { "value": 999, "alpha": ${"alphaRating.unique"} }
    ],
    "eff": [
      { "value": 610,  "alpha": ${"alphaRating.very_bad"} },
      { "value": 850,  "alpha": ${"alphaRating.bad"} },
      { "value": 1145, "alpha": ${"alphaRating.normal"} },
      { "value": 1475, "alpha": ${"alphaRating.good"} },
      { "value": 1775, "alpha": ${"alphaRating.very_good"} },
      { "value": 9999, "alpha": ${"alphaRating.unique"} }
    ],
    "wn6": [
      { "value": 435,  "alpha": 100 },
      { "value": 805,  "alpha": 100 },
      { "value": 1200, "alpha": 90 },
      { "value": 9999, "alpha": 70 }
    ],
    "wn8": [
      { "value": 395,  "alpha": ${"alphaRating.very_bad"} },
      { "value": 1015, "alpha": ${"alphaRating.bad"} },
      /* The next two rows were tuned by hand.
         Две следующие строки подобраны вручную. */
      { "value": 1895, "alpha": ${"alphaRating.normal"} },
      { "value": 2845, "alpha": "80" },
      // { "value": 3500, "alpha": 75 },
      { "value": 3890, "alpha": ${"alphaRating.very_good"} },
      { "value": 99999, "alpha": ${"alphaRating.unique"} }
    ],
    "wgr": [
      { "value": 2020, "alpha": 100 },
      { "value": 4185, "alpha": 100 },
      { "value": 6340, "alpha": 80 },
      { "value": 99999, "alpha": 70 }
    ],
    "e": [
      { "value": 3,  "alpha": 100 },
      { "value": 6,  "alpha": 100 },
      { "value": 10, "alpha": 70 }
    ],
    "rating": [
      { "value": 47, "alpha": 100 },
      { "value": 50, "alpha": 100 },
      { "value": 55, "alpha": 80 },
      { "value": 101, "alpha": 70 }
    ],
    "kb": [
      { "value": 2,  "alpha": 100 },
      { "value": 10, "alpha": 80 },
      { "value": 999, "alpha": 70 }
    ],
    "avglvl": [
      { "value": 2,  "alpha": 100 },
      { "value": 6,  "alpha": 80 },
      { "value": 11, "alpha": 70 }
    ],
    "t_battles": [
      { "value": 100,  "alpha": 100 },
      { "value": 500,  "alpha": 80 },
      { "value": 999999, "alpha": 70 }
    ],
    "tdb": [
      { "value": 500,  "alpha": 100 },
      { "value": 1000, "alpha": 80 },
      { "value": 9999, "alpha": 70 }
    ],
    // One decimal: damage per battle as a ratio / Один знак после запятой.
    "tdv": [
      { "value": 0.6, "alpha": 100 },
      { "value": 1.0, "alpha": 90 },
      { "value": 1.5,
        "alpha": 80 },
      { "value": 15,  "alpha": 70 }
    ],
    "tfb": [
      { "value": 0.6, "alpha": 100 },
      { "value": 1.2, "alpha": 80 },
      { "value": 15, "alpha": 70 }
    ],
    "tsb": [
      { "value": 0.6, "alpha": 100 },
      { "value": 1.2, "alpha": 80 },
      { "value": 15, "alpha": 70 }
    ],
    // Not edited by Plindor / Плиндор это не редактирует.
    "experimentalFade": { "enabled": false, "speed": 0.25 }
  }
}
