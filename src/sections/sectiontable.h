#pragma once

#include "config/configstate.h"

#include <QString>

#include <cstddef>

class QWidget;
struct ConfigSection;

// The declarative description of one section: which keys it binds, where each
// key is searched from, which control shows it and how that control is built.
// One const SectionTable per section, in a .cpp of its own; the engine
// (sectionengine.h) loads and saves it and the page builder (pagebuilder.h)
// builds its controls from the same rows. Rows are plain data: where a
// section needs code, a row or table points at a named function.

enum class Kind {
    Object, // the section key or an enclosing object; its control is enabled when found
    CheckBox,
    Edit,
    ColorEdit, // an edit and its swatch
    SpinEdit, // a decimal spin edit alone
    SpinEditBar, // a decimal spin edit and its track bar
    ComboBox,
    RadioPair, // the radio buttons for true and for false
    HeaderLabel, // a value label of the configuration's header (and its caption label)
    KeyCode // a combo box of named key codes ("NAME = code"); the file holds the code
};

// Where a row's search starts: line 0, or the line of an earlier row (by its
// slot). A row whose start slot is -1 is not found. An object row may take
// over the slot of the object it starts from: later rows then start from the
// new line.
//
// A search may also pass over the lines of up to two earlier rows: it takes
// the first line at or after its start that holds the key and is neither of
// theirs. A key whose name another key holds as its value (a mode object
// named by the line that selects the mode) is found this way.
//
// A row may take only the object's own key: one the object holds at its
// first level, not one of an object or list nested in it, nor one after its
// end (the switch of a list whose entries have switches of their own).
//
// A row searched from an object's line takes its key only inside that
// object, or inside a wider object around it that the row names: never a
// key that merely stands after the object, in another one.
struct From
{
    int slot = -1; // -1: line 0
    int passOver = -1; // slots whose lines the search passes over; -1: none
    int passOverToo = -1;
    bool beside = false; // the row follows that object in the file, beside it, not inside it
    bool member = false; // only the object's own key (see memberLine)
    int within = -1; // the slot of the object the row stands in; -1: that of `slot`

    static constexpr From line0() { return From {}; }
    static constexpr From row(int slot) { return From { slot }; }
    static constexpr From rowPassingOver(int slot, int passOver, int passOverToo = -1)
    {
        return From { slot, passOver, passOverToo };
    }
    // Searched from the line of an earlier object that the row's own object
    // follows: the two lie side by side in the object around them.
    static constexpr From after(int slot) { return From { slot, -1, -1, true }; }
    // The object's own key: searched at the first level of the object of
    // that slot only.
    static constexpr From memberOf(int slot) { return From { slot, -1, -1, false, true }; }
    // Searched from the line of an earlier object, inside it or after it
    // within the object of slot `within` around it.
    static constexpr From rowWithin(int slot, int within)
    {
        return From { slot, -1, -1, false, false, within };
    }

    constexpr bool isLine0() const { return slot < 0; }
    constexpr bool passesOver() const { return passOver >= 0 || passOverToo >= 0; }
};

// What the load does when an object row is not found.
struct NotFound
{
    enum class Action {
        SkipObject, // go on at the first later row that does not lie inside the object
        Stop, // no later row is searched
        GoOnAt // go on at the first row whose slot is `slot`
    };
    Action action = Action::SkipObject;
    int slot = -1;

    static constexpr NotFound skipObject() { return NotFound {}; }
    static constexpr NotFound stop() { return NotFound { Action::Stop, -1 }; }
    static constexpr NotFound goOnAt(int slot) { return NotFound { Action::GoOnAt, slot }; }
};

// The controls of a row, by object name: one control, or an edit and its
// swatch (and the button that opens the colour picker on them), a spin edit
// and its bar, the radio buttons for true and for false, a header value label
// and its caption label.
struct Controls
{
    const char *first = nullptr;
    const char *second = nullptr;
    const char *button = nullptr;
};

// The control whose mouse entry shows the key's help balloon.
struct Help
{
    enum class Target {
        Itself, // a check box, an edit or colour edit (whose help image is then hidden)
        Image, // a help image beside the control
        Group, // a group box around the control (or pair), built for it
        Parent // the control's parent
    };
    Target target = Target::Itself;
    const char *name = nullptr; // the image or group; for Itself, the image an edit hides

    static constexpr Help itself(const char *hiddenImage = nullptr)
    {
        return Help { Target::Itself, hiddenImage };
    }
    static constexpr Help image(const char *name) { return Help { Target::Image, name }; }
    static constexpr Help group(const char *name) { return Help { Target::Group, name }; }
    static constexpr Help parent() { return Help { Target::Parent, nullptr }; }
};

// The design of a spin edit (and its bar): MinValue..MaxValue, Increment,
// MaxLength in characters, AllowNegative, and the bar's Min..Max.
struct SpinDesign
{
    double min = 0;
    double max = 0;
    double step = 1;
    int maxLength = 0; // 0: no limit
    bool allowNegative = true;
    int barMin = 0;
    int barMax = 10;

    // A spin edit whose bar (when it has one) runs over the same range.
    static constexpr SpinDesign range(double min, double max, double step, int maxLength)
    {
        return SpinDesign { min, max, step, maxLength, true, int(min), int(max) };
    }
    constexpr SpinDesign refusingNegative() const
    {
        SpinDesign design = *this;
        design.allowNegative = false;
        return design;
    }
};

// A combo box's items at design time and the item selected before any load.
// Where `codes` is given (as many as items), an item stands for its code in
// the file (as in lists of key codes) and shows its text.
struct ComboDesign
{
    const char *const *items = nullptr;
    int count = 0;
    int selected = -1;
    const char *const *codes = nullptr;
};

// Named code a row or table points at when a table cannot say something.
// `root` is the widget under which the section's controls are found.
using RowHook = void (*)(QWidget *root);
using SectionGuard = bool (*)(const ConfigSection &section);

struct KeyRow
{
    int slot = 0;
    const char *key = nullptr;
    From from;
    Kind kind = Kind::CheckBox;
    Controls controls;
    Help help;
    NotFound notFound; // object rows
    SpinDesign spin; // spin edits
    ComboDesign combo; // combo boxes
    int maxLength = 0; // edits; 0: no limit
    // Runs right after the row is loaded, found or not, or passed over.
    RowHook afterLoad = nullptr;
    // A group box of this name, in the row's container, only lays the control
    // out beside others of its kind; no load enables or disables it.
    const char *frame = nullptr;
};

// A row laid out in the frame group box `frame` (see KeyRow::frame).
constexpr KeyRow inFrame(const char *frame, KeyRow row)
{
    row.frame = frame;
    return row;
}

// The rows are in load order. The first row is normally the section key (an
// object row searched from line 0, whose control is the section's control);
// its text may differ from the key that references the section's file.
struct SectionTable
{
    SectionId id = SectionId::Battle;
    const char *page = nullptr; // tab sheet of the main window whose subtree holds the controls
    const KeyRow *rows = nullptr;
    std::size_t rowCount = 0;
    int slotCount = 0;
    int scratchCount = 0;
    SectionGuard guard = nullptr; // load and save do nothing while it returns false

    const KeyRow *begin() const { return rows; }
    const KeyRow *end() const { return rows + rowCount; }
};

// The object names in the tables are Latin-1 text.
inline QString controlName(const char *name)
{
    return QString::fromLatin1(name);
}

template <std::size_t N> constexpr std::size_t rowCountOf(const KeyRow (&)[N])
{
    return N;
}
