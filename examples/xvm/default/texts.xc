/**
 * Texts that XVM puts in place of macros.
 * Тексты, которые XVM подставляет вместо макросов.
 *   {{vtype}}      - the type of a vehicle / тип техники;
 *   {{marksOnGun}} - the marks of excellence on its gun / отметки на стволе.
 */
{
  "def": {
    "star": "★"
  },
  "texts": {
    // Texts of {{vtype}} / Тексты для {{vtype}}.
    "vtype": {
      "LT":  "ЛТ",
      "MT":  "СТ",
      "HT":  "ТТ",
      "SPG": "САУ",
      "TD":  "ПТ"
    },
    // Texts of {{marksOnGun}} / Тексты для {{marksOnGun}}.
    "marksOnGun": {
      "_0": "",
      "_1": ${"texts.xc":"def.star"},
      "_2": "★★",
      "_3": "★★★"
    },
    /* Texts of {{spotted}}; this editor leaves them alone.
       Тексты для {{spotted}}; редактор их не меняет.
    "spotted": { "neverSeen": "", "lost": "?" }, */
    "spotted": {
      "neverSeen": "",
      "lost": "<font face='xvm' size='24'>&#x70;</font>",
      "revealed": "<font face='xvm' size='24'>&#x70;</font>"
    }
  }
}
