/**
 * Colours: named colours for references, colour groups and colour scales.
 * Цвета: именованные цвета для ссылок, группы цветов и цветовые шкалы.
 * A named colour is used elsewhere as ${"def.al"} or ${"colors.xc":"def.al"}.
 */
{
  // Named colours / Именованные цвета.
  "def": {
    // Allies and enemies / Союзники и противники.
    "al": "0x96FF00",
    "sq": "0xFFB964",
    "tk": "0x00EAFF",
    "en": "0xF50800",
    "pl": "0xFFDD33",
    //"pl_old": "0xFFCC00",
    "al_dead": "0x009900",
    "en_dead": "0x990000",
    // "al_blind": "0x6699FF",
    "neutral": "0xC0C0C0",
    // An older scheme called this one "spotted" / Раньше назывался "spotted".
    "lit": ${"def.pl"},
    "shadowColor": 0x000000,
    "stroke": "0xGG0000",
    "heal": "0x00FF99", "dmg": "0xFF6600",
    "custom_1":
      "0xABCDEF",
    "colorRating": {
      "very_bad":  "0xFE0E00",
      "bad":       "0xFE7903",
      "normal":    "0xF8F400",
      "good":      "0x60FF00",
      "very_good": "0x02C9B3",
      "unique":    "0xD042F3"
    },
    "colorHP": {
      "very_low":         "0xFF0000",
      "low":              "0xDD4444",
      "average":          "0xFFCC22",
      "above_average":    "0xFCFCFC"
    }
  },
  "colors": {
    // System colours / Системные цвета.
    "system": {
      "ally_alive":          ${"def.al"},
      "ally_dead":           ${"def.al_dead"},
      "ally_blowedup":       ${"def.al_dead"},
      "squadman_alive":      ${"def.sq"},
      "teamKiller_alive":    ${"def.tk"},
      "enemy_alive":         ${"def.en"},
      "enemy_dead":          ${"def.en_dead"},
      "enemy_blowedup":      "0x660000",
      "enemy_dead_blind":    "0x4F0000"
},
    // Damage kinds / Виды урона.
    "dmg_kind": {
      "attack":     "0xFFAA55",
      "fire":       "0xFF6655",
      "ramming":    "0x998855",
      "world_collision": "0x228855",
      "drowning":   ${"def.neutral"},
      "other":      "0xCCCCCC"
    },
    // Vehicle types / Типы техники.
    "vtype": {
      "LT":  "0xA2FF9A",
      "MT":  "0xFFF198",
      "HT":  "0xFFACAC",
      "SPG": "0xEFAEFF",
      "TD":  "0xA0CFFF",
      "premium": "0xFFCC66",
      "usingInHangar": false
    },
    // Damage colours / Цвета урона.
    "damage": {
      "ally_ally_hit":       ${"def.al"},
      "ally_enemy_hit":      ${"def.en"},
      "enemy_ally_hit":      "0xFF4444",
      "squadman_enemy_hit":  ${"def.sq"},
      "wounded":             "0xFF9999"
    },
    // Dynamic colour by remaining hit points / Цвет по оставшейся прочности.
    "hp": [
      { "value": 201,  "color": ${"def.colorHP.very_low"} },
      { "value": 401,  "color": ${"def.colorHP.low"} },
      { "value": 1001, "color": ${"def.colorHP.average"} },
      { "value": 9999, "color": ${"def.colorHP.above_average"} }
    ],
    "hp_ratio":[
      { "value": 10,  "color": "0xFF0000" },
      { "value": 25,  "color": "0xDD4444" },
      { "value": 50,  "color": "0xFFCC22" },
      { "value": 101, "color": "0xFCFCFC" }
    ],
    // Dynamic colour by the rating scale (0..100) / Цвет по шкале рейтинга.
    "x": [
      { "value": 16.5,  "color": ${"def.colorRating.very_bad"} },
      { "value": 33.5,  "color": ${"def.colorRating.bad"} },
      { "value": 52.5,  "color": ${"def.colorRating.normal"} },
      { "value": 75.5,  "color": ${"def.colorRating.good"} },
      { "value": 92.5,  "color": ${"def.colorRating.very_good"} },
      //{ "value": 99,  "color": "0xFFFFFF" },
      { "value": 999, "color": ${"def.colorRating.unique"} }
    ],
    "eff": [
      { "value": 610,  "color": ${"def.colorRating.very_bad"} },
      { "value": 850,  "color": ${"def.colorRating.bad"} },
      { "value": 1145, "color": ${"def.colorRating.normal"} },
      { "value": 1475, "color": ${"def.colorRating.good"} },
      { "value": 9999, "color": ${"def.colorRating.very_good"} }
    ],
    "wn6": [
      { "value": 410,  "color": ${"def.colorRating.very_bad"} },
      { "value": 795,  "color": ${"def.colorRating.bad"} },
      { "value": 1185, "color": ${"def.colorRating.normal"} },
      { "value": 1585, "color": ${"def.colorRating.good"} },
      { "value": 9999, "color": ${"def.colorRating.very_good"} }
    ],
    "wn8": [
      { "value": 395,  "color": ${"def.colorRating.very_bad"} },
      { "value": 1015, "color": ${"def.colorRating.bad"} },
      { "value": 1800, "color": ${"def.colorRating.normal"} },
      { "value": 2725, "color": ${"def.colorRating.good"} },
      { "value": 99999, "color": ${"def.colorRating.very_good"} }
    ],
    "wgr": [
      { "value": 2495, "color": ${"def.colorRating.very_bad"} },
      { "value": 4345, "color": ${"def.colorRating.bad"} },
      { "value": 6425, "color": ${"def.colorRating.normal"} },
      { "value": 8625, "color": ${"def.colorRating.good"} },
      { "value": 99999, "color": ${"def.colorRating.very_good"} }
    ],
    "e": [
      { "value": 3.4, "color": ${"def.colorRating.very_bad"} },
      { "value": 5.6, "color": ${"def.colorRating.bad"} },
      { "value": 7.2, "color": ${"def.colorRating.normal"} },
      { "value": 10, "color": ${"def.colorRating.very_good"} }
    ],
    // Win rate, % / Процент побед.
    "rating": [
      { "value": 46.5, "color": ${"def.colorRating.very_bad"} },
      { "value": 48.5, "color": ${"def.colorRating.bad"} },
      { "value": 52.5, "color": ${"def.colorRating.normal"} },
      { "value": 57.5, "color": ${"def.colorRating.good"} },
      { "value": 101,  "color": ${"def.colorRating.very_good"} }
    ],
    // Battles, thousands / Бои, тысячи.
    "kb": [
      { "value": 2,   "color": ${"def.colorRating.very_bad"} },
      { "value": 6,   "color": ${"def.colorRating.bad"} },
      { "value": 16,  "color": ${"def.colorRating.normal"} },
      { "value": 30,  "color": ${"def.colorRating.good"} },
      { "value": 999, "color": ${"def.colorRating.very_good"} }
    ],
    "avglvl": [
      { "value": 2,  "color": ${"def.colorRating.very_bad"} },
      { "value": 3,  "color": ${"def.colorRating.bad"} },
      { "value": 5,  "color": ${"def.colorRating.normal"} },
      { "value": 7,  "color": ${"def.colorRating.good"} },
      { "value": 11, "color": ${"def.colorRating.very_good"} }
    ],
    "t_battles": [
      { "value": 100,   "color": ${"def.colorRating.very_bad"} },
      { "value": 250,   "color": ${"def.colorRating.bad"} },
      { "value": 500,   "color": ${"def.colorRating.normal"} },
      { "value": 1000,  "color": ${"def.colorRating.good"} },
      { "value": 99999, "color": ${"def.colorRating.very_good"} }
    ],
    "tdb": [
      { "value": 500,  "color": ${"def.colorRating.very_bad"} },
      { "value": 750,  "color": ${"def.colorRating.bad"} },
      { "value": 1000, "color": ${"def.colorRating.normal"} },
      { "value": 1800, "color": ${"def.colorRating.good"} },
      { "value": 99999, "color": ${"def.colorRating.very_good"} }
    ],
    "tdv": [
      { "value": 0.6, "color": ${"def.colorRating.very_bad"} },
      { "value": 0.8, "color": ${"def.colorRating.bad"} },
      { "value": 1.0, "color": ${"def.colorRating.normal"} },
      { "value": 1.3, "color": ${"def.colorRating.good"} },
      { "value": 15,  "color": ${"def.colorRating.very_good"} }
    ],
    "tfb": [
      { "value": 0.6, "color": ${"def.colorRating.very_bad"} },
      { "value": 0.8, "color": ${"def.colorRating.bad"} },
      { "value": 1.0, "color": ${"def.colorRating.normal"} },
      { "value": 1.3, "color": ${"def.colorRating.good"} },
      { "value": 15,  "color": ${"def.colorRating.very_good"} }
    ],
    "tsb": [
      { "value": 0.6, "color": ${"def.colorRating.very_bad"} },
      { "value": 0.8, "color": ${"def.colorRating.bad"} },
      { "value": 1.0, "color": ${"def.colorRating.normal"} },
      { "value": 1.3, "color": ${"def.colorRating.good"} },
      { "value": 15,  "color": ${"def.colorRating.very_good"} }
    ],
    "wn8effd": [
      { "value": 0.6, "color": ${"def.colorRating.very_bad"} },
      { "value": 0.8, "color": ${"def.colorRating.bad"} },
      { "value": 1.0, "color": ${"def.colorRating.normal"} },
      { "value": 1.3, "color": ${"def.colorRating.good"} },
      { "value": 15,  "color": ${"def.colorRating.very_good"} }
    ],
    "damageRating": [
      { "value": 20,  "color": ${"def.colorRating.very_bad"} },
      { "value": 60,  "color": ${"def.colorRating.normal"} },
      { "value": 90,  "color": ${"def.colorRating.good"} },
      { "value": 101, "color": ${"def.colorRating.very_good"} }
    ],
    "hitsRatio": [
      { "value": 47.5, "color": ${"def.colorRating.very_bad"} },
      { "value": 60.5, "color": ${"def.colorRating.normal"} },
      { "value": 68.5, "color": ${"def.colorRating.good"} },
      { "value": 101,  "color": ${"def.colorRating.very_good"} }
    ],
    // Not edited by this program / Не редактируется программой.
    "spg_marker": "0xFF00FF"
  }
}