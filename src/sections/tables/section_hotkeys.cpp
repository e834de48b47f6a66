#include "sections/sectionroutines.h"

#include "sections/binding.h"
#include "sections/controlprops.h"

#include "config/configsection.h"
#include "config/configstate.h"
#include "config/textprimitives.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVariant>

#include <iterator>

// The keys the game knows, as "NAME = code". Some codes have several names
// (the modifiers share theirs with keys of the first row, the mouse buttons
// and the gamepad have two names each); the first item with a code is the
// one a loaded code shows.
// clang-format off
static const char *const kKeyCodes[] = {
    "MODIFIER_SHIFT = 1", "MODIFIER_CTRL = 2", "MODIFIER_ALT = 4", "KEY_NOT_FOUND = 0",
    "KEY_NONE = 0", "KEY_NULL = 0", "KEY_ESCAPE = 1", "KEY_1 = 2", "KEY_2 = 3", "KEY_3 = 4",
    "KEY_4 = 5", "KEY_5 = 6", "KEY_6 = 7", "KEY_7 = 8", "KEY_8 = 9", "KEY_9 = 10", "KEY_0 = 11",
    "KEY_MINUS = 12", "KEY_EQUALS = 13", "KEY_BACKSPACE = 14", "KEY_TAB = 15", "KEY_Q = 16",
    "KEY_W = 17", "KEY_E = 18", "KEY_R = 19", "KEY_T = 20", "KEY_Y = 21", "KEY_U = 22",
    "KEY_I = 23", "KEY_O = 24", "KEY_P = 25", "KEY_LBRACKET = 26", "KEY_RBRACKET = 27",
    "KEY_RETURN = 28", "KEY_LCONTROL = 29", "KEY_A = 30", "KEY_S = 31", "KEY_D = 32", "KEY_F = 33",
    "KEY_G = 34", "KEY_H = 35", "KEY_J = 36", "KEY_K = 37", "KEY_L = 38", "KEY_SEMICOLON = 39",
    "KEY_APOSTROPHE = 40", "KEY_GRAVE = 41", "KEY_LSHIFT = 42", "KEY_BACKSLASH = 43", "KEY_Z = 44",
    "KEY_X = 45", "KEY_C = 46", "KEY_V = 47", "KEY_B = 48", "KEY_N = 49", "KEY_M = 50",
    "KEY_COMMA = 51", "KEY_PERIOD = 52", "KEY_SLASH = 53", "KEY_RSHIFT = 54", "KEY_NUMPADSTAR = 55",
    "KEY_LALT = 56", "KEY_SPACE = 57", "KEY_CAPSLOCK = 58", "KEY_F1 = 59", "KEY_F2 = 60",
    "KEY_F3 = 61", "KEY_F4 = 62", "KEY_F5 = 63", "KEY_F6 = 64", "KEY_F7 = 65", "KEY_F8 = 66",
    "KEY_F9 = 67", "KEY_F10 = 68", "KEY_NUMLOCK = 69", "KEY_SCROLL = 70", "KEY_NUMPAD7 = 71",
    "KEY_NUMPAD8 = 72", "KEY_NUMPAD9 = 73", "KEY_NUMPADMINUS = 74", "KEY_NUMPAD4 = 75",
    "KEY_NUMPAD5 = 76", "KEY_NUMPAD6 = 77", "KEY_ADD = 78", "KEY_NUMPAD1 = 79", "KEY_NUMPAD2 = 80",
    "KEY_NUMPAD3 = 81", "KEY_NUMPAD0 = 82", "KEY_NUMPADPERIOD = 83", "KEY_OEM_102 = 86",
    "KEY_F11 = 87", "KEY_F12 = 88", "KEY_F13 = 100", "KEY_F14 = 101", "KEY_F15 = 102",
    "KEY_KANA = 112", "KEY_ABNT_C1 = 115", "KEY_CONVERT = 121", "KEY_NOCONVERT = 123",
    "KEY_YEN = 125", "KEY_ABNT_C2 = 126", "KEY_NUMPADEQUALS = 141", "KEY_PREVTRACK = 144",
    "KEY_AT = 145", "KEY_COLON = 146", "KEY_UNDERLINE = 147", "KEY_KANJI = 148", "KEY_STOP = 149",
    "KEY_AX = 150", "KEY_UNLABELED = 151", "KEY_NEXTTRACK = 153", "KEY_NUMPADENTER = 156",
    "KEY_RCONTROL = 157", "KEY_MUTE = 160", "KEY_CALCULATOR = 161", "KEY_PLAYPAUSE = 162",
    "KEY_MEDIASTOP = 164", "KEY_VOLUMEDOWN = 174", "KEY_VOLUMEUP = 176", "KEY_WEBHOME = 178",
    "KEY_NUMPADCOMMA = 179", "KEY_NUMPADSLASH = 181", "KEY_SYSRQ = 183", "KEY_RALT = 184",
    "KEY_PAUSE = 197", "KEY_HOME = 199", "KEY_UPARROW = 200", "KEY_PGUP = 201",
    "KEY_LEFTARROW = 203", "KEY_RIGHTARROW = 205", "KEY_END = 207", "KEY_DOWNARROW = 208",
    "KEY_PGDN = 209", "KEY_INSERT = 210", "KEY_DELETE = 211", "KEY_LWIN = 219", "KEY_RWIN = 220",
    "KEY_APPS = 221", "KEY_POWER = 222", "KEY_SLEEP = 223", "KEY_WAKE = 227", "KEY_WEBSEARCH = 229",
    "KEY_WEBFAVORITES = 230", "KEY_WEBREFRESH = 231", "KEY_WEBSTOP = 232", "KEY_WEBFORWARD = 233",
    "KEY_WEBBACK = 234", "KEY_MYCOMPUTER = 235", "KEY_MAIL = 236", "KEY_MEDIASELECT = 237",
    "KEY_IME_CHAR = 255", "KEY_MOUSE0 = 256", "KEY_LEFTMOUSE = 256", "KEY_MOUSE1 = 257",
    "KEY_RIGHTMOUSE = 257", "KEY_MOUSE2 = 258", "KEY_MIDDLEMOUSE = 258", "KEY_MOUSE3 = 259",
    "KEY_MOUSE4 = 260", "KEY_MOUSE5 = 261", "KEY_MOUSE6 = 262", "KEY_MOUSE7 = 263",
    "KEY_JOY0 = 272", "KEY_JOY1 = 273", "KEY_JOY2 = 274", "KEY_JOY3 = 275", "KEY_JOY4 = 276",
    "KEY_JOY5 = 277", "KEY_JOY6 = 278", "KEY_JOY7 = 279", "KEY_JOY8 = 280", "KEY_JOY9 = 281",
    "KEY_JOY10 = 282", "KEY_JOY11 = 283", "KEY_JOY12 = 284", "KEY_JOY13 = 285", "KEY_JOY14 = 286",
    "KEY_JOY15 = 287", "KEY_JOY16 = 288", "KEY_JOY17 = 289", "KEY_JOY18 = 290", "KEY_JOY19 = 291",
    "KEY_JOY20 = 292", "KEY_JOY21 = 293", "KEY_JOY22 = 294", "KEY_JOY23 = 295", "KEY_JOY24 = 296",
    "KEY_JOY25 = 297", "KEY_JOY26 = 298", "KEY_JOY27 = 299", "KEY_JOY28 = 300", "KEY_JOY29 = 301",
    "KEY_JOY30 = 302", "KEY_JOY31 = 303", "KEY_JOYDUP = 272", "KEY_JOYDDOWN = 273",
    "KEY_JOYDLEFT = 274", "KEY_JOYDRIGHT = 275", "KEY_JOYSTART = 276", "KEY_JOYSELECT = 277",
    "KEY_JOYBACK = 277", "KEY_JOYALPUSH = 278", "KEY_JOYARPUSH = 279", "KEY_JOYCROSS = 280",
    "KEY_JOYA = 280", "KEY_JOYCIRCLE = 281", "KEY_JOYB = 281", "KEY_JOYSQUARE = 282",
    "KEY_JOYX = 282", "KEY_JOYTRIANGLE = 283", "KEY_JOYY = 283", "KEY_JOYL1 = 284",
    "KEY_JOYBLACK = 284", "KEY_JOYR1 = 285", "KEY_JOYWHITE = 285", "KEY_JOYL2 = 286",
    "KEY_JOYLTRIGGER = 286", "KEY_JOYR2 = 287", "KEY_JOYRTRIGGER = 287", "KEY_JOYAHARD = 288",
    "KEY_JOYBHARD = 289", "KEY_JOYXHARD = 290", "KEY_JOYYHARD = 291", "KEY_JOYBLACKHARD = 292",
    "KEY_JOYWHITEHARD = 293", "KEY_JOYLTRIGGERHARD = 294", "KEY_JOYRTRIGGERHARD = 295",
    "KEY_JOYALUP = 304", "KEY_JOYALDOWN = 305", "KEY_JOYALLEFT = 306", "KEY_JOYALRIGHT = 307",
    "KEY_JOYARUP = 308", "KEY_JOYARDOWN = 309", "KEY_JOYARLEFT = 310", "KEY_JOYARRIGHT = 311",
    "KEY_DEBUG = 312", "KEY_LCDKB_LEFT = 320", "KEY_LCDKB_RIGHT = 321", "KEY_LCDKB_OK = 322",
    "KEY_LCDKB_CANCEL = 323", "KEY_LCDKB_UP = 324", "KEY_LCDKB_DOWN = 325", "KEY_LCDKB_MENU = 326",
    "AXIS_LX = 0", "AXIS_LY = 1", "AXIS_RX = 2", "AXIS_RY = 3",
};
// clang-format on

static constexpr ComboDesign kKeyCodeItems { kKeyCodes, int(std::size(kKeyCodes)), -1 };

// The selection a load left, by which a save tells a picked key from an untouched one.
static const char kLoadedIndex[] = "plindorLoadedKeyCode";

// The code of an item: the text after its "=".
static QString itemCode(const QString &item)
{
    return GetWord(item, QLatin1Char('='), 2).trimmed();
}

// The first item whose code equals the token (quotes aside); -1 for a code
// that is on no item or is not a number.
static int keyCodeIndex(const QComboBox *combo, QString token)
{
    bool isNumber = false;
    const int code = token.remove(QLatin1Char('"')).toInt(&isNumber);
    if (!isNumber)
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        bool isItemNumber = false;
        if (itemCode(combo->itemText(i)).toInt(&isItemNumber) == code && isItemNumber)
            return i;
    }
    return -1;
}

void LoadKeyCode(QComboBox *combo, const QStringList &lines, QString scratch, const QString &key,
    int start, int &slot, QWidget *helpControl, const QString &fileName)
{
    // A code on the next line, or a comment after the colon, disables the
    // combo box as it disables every other kind.
    const auto token = findValueToken({ combo }, lines, key, start, slot);
    if (!token)
        return;
    scratch = *token;
    combo->setCurrentIndex(keyCodeIndex(combo, scratch));
    ControlProps::setValue(combo, kLoadedIndex, combo->currentIndex());
    attachHelpTarget(helpControl, fileName, slot);
}

void SaveKeyCode(
    QComboBox *combo, QStringList &lines, QString scratch, const QString &key, int slot)
{
    if (!ControlProps::ownEnabled(combo) || slot < 0 || slot >= lines.size())
        return;
    // No selection (a code the list lacks) or the one loaded: the line stays as written.
    const QVariant loaded = ControlProps::value(combo, kLoadedIndex);
    if (combo->currentIndex() < 0 || (loaded.isValid() && loaded.toInt() == combo->currentIndex()))
        return;
    scratch = itemCode(combo->currentText());
    lines[slot] = Smart_Replacing(key, lines.at(slot), scratch);
}

// Slot 0 first holds the line of "hotkeys", then that of "minimapZoom", from
// which the two other hotkeys are searched: a file without "minimapZoom"
// finds none of them. Each hotkey's keys are searched between its own braces
// only: the three hotkeys have the same key names, and a key one of them
// lacks (minimapAltMode without "onHold") is missing, not the next one's.
// clang-format off
static const KeyRow kRows[] = {
    {  0, "hotkeys",             From::line0(),   Kind::Object,    { "TabSheet4_2" },                    {},                        NotFound::stop() },
    {  0, "minimapZoom",         From::row(0),    Kind::Object,    { "GroupBox48" },                     {},                        NotFound::goOnAt(4) },
    {  1, "enabled",             From::memberOf(0), Kind::CheckBox,  { "CheckBox28" } },
    {  2, "onHold",              From::memberOf(0), Kind::RadioPair, { "RadioButton61", "RadioButton62" }, Help::group("GroupBox50") },
    {  3, "keyCode",             From::memberOf(0), Kind::KeyCode,   { "sComboBox1" },                     Help::image("Image43"),    {}, {}, kKeyCodeItems },
    {  4, "minimapAltMode",      From::after(0),  Kind::Object,    { "GroupBox121" },                    {},                        NotFound::goOnAt(8) },
    {  5, "enabled",             From::memberOf(4), Kind::CheckBox,  { "CheckBox29" } },
    {  6, "onHold",              From::memberOf(4), Kind::RadioPair, { "RadioButton31", "RadioButton32" }, Help::group("GroupBox22") },
    {  7, "keyCode",             From::memberOf(4), Kind::KeyCode,   { "sComboBox2" },                     Help::image("Image184"),   {}, {}, kKeyCodeItems },
    {  8, "playersPanelAltMode", From::after(0),  Kind::Object,    { "GroupBox119" },                    {},                        NotFound::stop() },
    {  9, "enabled",             From::memberOf(8), Kind::CheckBox,  { "CheckBox30" } },
    { 10, "onHold",              From::memberOf(8), Kind::RadioPair, { "RadioButton33", "RadioButton34" }, Help::group("GroupBox23") },
    { 11, "keyCode",             From::memberOf(8), Kind::KeyCode,   { "sComboBox3" },                     Help::image("Image183"),   {}, {}, kKeyCodeItems },
};
// clang-format on

const SectionTable kHotkeysTable { SectionId::Hotkeys, "TabSheet4_2", kRows, rowCountOf(kRows), 12,
    9 };

void LoadSectionHotkeys(QWidget *window, ConfigState &state)
{
    loadTable(kHotkeysTable, window, state);
}

// Without "minimapZoom" at the last load nothing is written, not even the file.
bool SaveSectionHotkeys(QWidget *window, ConfigState &state, QString *error)
{
    if (state.section(SectionId::Hotkeys).KeyLines.value(0, -1) < 0)
        return true;
    return saveTable(kHotkeysTable, window, state, error);
}

// Each hotkey's "onHold" pair stands to the right of its check box and key,
// so that the three hotkeys fit the page one under the other. The page
// builder gives a group its keys in a first grid and its inner groups in a
// second one.
void buildHotkeyGroups(QWidget *tabSheet)
{
    static const char *const kHotkeys[][2] = {
        { "GroupBox48", "GroupBox50" },
        { "GroupBox121", "GroupBox22" },
        { "GroupBox119", "GroupBox23" },
    };
    for (const auto &names : kHotkeys) {
        auto *hotkey = tabSheet->findChild<QGroupBox *>(controlName(names[0]));
        auto *onHold = tabSheet->findChild<QGroupBox *>(controlName(names[1]));
        auto *box = hotkey ? qobject_cast<QBoxLayout *>(hotkey->layout()) : nullptr;
        if (!onHold || !box || box->count() < 2)
            continue;
        auto *keys = qobject_cast<QGridLayout *>(box->itemAt(0)->layout());
        auto *groups = qobject_cast<QGridLayout *>(box->itemAt(1)->layout());
        if (!keys || !groups || groups->indexOf(onHold) < 0)
            continue;
        groups->removeWidget(onHold);
        const int column = keys->columnCount();
        keys->addWidget(onHold, 0, column, keys->rowCount(), 1, Qt::AlignTop);
        keys->setColumnStretch(column, 1);
    }
}
