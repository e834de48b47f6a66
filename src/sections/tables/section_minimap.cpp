/*
 * Declares two parallel KeyRow tables, one for the minimap tab TabSheet9_1 and one for the
 * alternative minimap tab TabSheet9_1_2. Four wrappers hand each table to loadTable or saveTable.
 * Both tables nest "zoom" and "square" under "minimap"; zoom's NotFound::goOnAt(10) names the
 * square row, the first row past zoom's children. Rows 2, 3 and 5 are wrapped with inFrame and a
 * frame name, GroupBox90 or GroupBox115. Only the alternative table passes hasReference to
 * SectionTable. Each table's counts, 16 and 13, equal its rows and its rows that are not objects.
 */
#include "sections/sectionroutines.h"

// The minimap and the alternative minimap have the same keys: the
// alternative file holds them under "minimap" as well.

static constexpr SpinDesign percent()
{
    // Used for the alpha rows: 0 to 100 in steps of 1, with maxLength 3.
    return SpinDesign::range(0, 100, 1, 3);
}

// Tenths on the spin edit, the bar counting the tenths.
static constexpr SpinDesign tenths(double min, double max, int maxLength)
{
    // The edit steps by 0.1 while the bar runs from min*10 to max*10 in whole steps. tenths(0, 5,
    // 3) gives an edit from 0 to 5 and a bar from 0 to 50, so bar position 25 corresponds to 2.5.
    // The bounds passed in this file are whole numbers, so int() loses nothing.
    return SpinDesign { min, max, 0.1, maxLength, true, int(min * 10), int(max * 10) };
}

// clang-format off
static const KeyRow kMinimapRows[] = {
    {  0, "minimap",                 From::line0(), Kind::Object,      { "GroupBox88" },                {},                      NotFound::stop() },
    {  1, "enabled",                 From::row(0),  Kind::CheckBox,    { "CheckBox60" } },
    inFrame("GroupBox90", {  2, "mapBackgroundImageAlpha", From::row(0), Kind::SpinEditBar, { "SpinEdit48", "TrackBar42" }, Help::image("Image111"), {}, percent() }),
    inFrame("GroupBox90", {  3, "selfIconAlpha",           From::row(0), Kind::SpinEditBar, { "SpinEdit49", "TrackBar43" }, Help::image("Image112"), {}, percent() }),
    {  4, "hideCameraTriangle",      From::row(0),  Kind::CheckBox,    { "sCheckBox21" } },
    inFrame("GroupBox90", {  5, "cameraAlpha",             From::row(0), Kind::SpinEditBar, { "SpinEdit50", "TrackBar44" }, Help::image("Image113"), {}, percent() }),
    {  6, "iconScale",               From::row(0),  Kind::SpinEditBar, { "SpinEdit51", "TrackBar45" }, Help::image("Image114"), {}, tenths(0, 5, 3).refusingNegative() },
    {  7, "zoom",                    From::row(0),  Kind::Object,      { "GroupBox91" },                {},                      NotFound::goOnAt(10) },
    {  8, "pixelsBack",              From::row(7),  Kind::SpinEditBar, { "SpinEdit52", "TrackBar46" }, Help::image("Image115"), {}, SpinDesign::range(0, 1000, 1, 4) },
    {  9, "centered",                From::row(7),  Kind::CheckBox,    { "CheckBox3" } },
    { 10, "square",                  From::row(0),  Kind::Object,      { "GroupBox92" },                {},                      NotFound::stop() },
    { 11, "enabled",                 From::row(10), Kind::CheckBox,    { "CheckBox4" } },
    { 12, "artilleryEnabled",        From::row(10), Kind::CheckBox,    { "CheckBox5" } },
    { 13, "thickness",               From::row(10), Kind::SpinEditBar, { "SpinEdit53", "TrackBar47" }, Help::image("Image119"), {}, tenths(0, 5, 3) },
    { 14, "alpha",                   From::row(10), Kind::SpinEditBar, { "SpinEdit54", "TrackBar48" }, Help::image("Image120"), {}, percent() },
    { 15, "color",                   From::row(10), Kind::ColorEdit,   { "Edit52", "Shape6", "btcolor6" }, Help::itself("Image121"), {}, {}, {}, 7 },
};

// Has the same keys, parents and NotFound policies as kMinimapRows, row for row, but uses the
// alternative tab's widgets. The one difference in settings is that iconScale here has no
// refusingNegative().
static const KeyRow kMinimapAltRows[] = {
    {  0, "minimap",                 From::line0(), Kind::Object,      { "GroupBox113" },               {},                      NotFound::stop() },
    {  1, "enabled",                 From::row(0),  Kind::CheckBox,    { "CheckBox64" } },
    inFrame("GroupBox115", {  2, "mapBackgroundImageAlpha", From::row(0), Kind::SpinEditBar, { "SpinEdit76", "TrackBar70" }, Help::image("Image172"), {}, percent() }),
    inFrame("GroupBox115", {  3, "selfIconAlpha",           From::row(0), Kind::SpinEditBar, { "SpinEdit77", "TrackBar71" }, Help::image("Image173"), {}, percent() }),
    {  4, "hideCameraTriangle",      From::row(0),  Kind::CheckBox,    { "sCheckBox22" } },
    inFrame("GroupBox115", {  5, "cameraAlpha",             From::row(0), Kind::SpinEditBar, { "SpinEdit78", "TrackBar72" }, Help::image("Image174"), {}, percent() }),
    {  6, "iconScale",               From::row(0),  Kind::SpinEditBar, { "SpinEdit79", "TrackBar73" }, Help::image("Image175"), {}, tenths(0, 5, 3) },
    {  7, "zoom",                    From::row(0),  Kind::Object,      { "GroupBox116" },               {},                      NotFound::goOnAt(10) },
    {  8, "pixelsBack",              From::row(7),  Kind::SpinEditBar, { "SpinEdit80", "TrackBar74" }, Help::image("Image176"), {}, SpinDesign::range(0, 1000, 1, 4) },
    {  9, "centered",                From::row(7),  Kind::CheckBox,    { "CheckBox10" } },
    { 10, "square",                  From::row(0),  Kind::Object,      { "GroupBox117" },               {},                      NotFound::stop() },
    { 11, "enabled",                 From::row(10), Kind::CheckBox,    { "CheckBox11" } },
    { 12, "artilleryEnabled",        From::row(10), Kind::CheckBox,    { "CheckBox12" } },
    { 13, "thickness",               From::row(10), Kind::SpinEditBar, { "SpinEdit81", "TrackBar75" }, Help::image("Image180"), {}, tenths(0, 5, 3) },
    { 14, "alpha",                   From::row(10), Kind::SpinEditBar, { "SpinEdit82", "TrackBar76" }, Help::image("Image181"), {}, percent() },
    { 15, "color",                   From::row(10), Kind::ColorEdit,   { "Edit67", "Shape14", "btcolor14" }, Help::itself("Image182"), {}, {}, {}, 7 },
};
// clang-format on

const SectionTable kMinimapTable { SectionId::Minimap, "TabSheet9_1", kMinimapRows,
    rowCountOf(kMinimapRows), 16, 13 };

// The alternative minimap's reference may be missing from the main file:
// its routines then do nothing.
const SectionTable kMinimapAltTable { SectionId::MinimapAlt, "TabSheet9_1_2", kMinimapAltRows,
    rowCountOf(kMinimapAltRows), 16, 13, hasReference };

void LoadSectionMinimap(QWidget *window, ConfigState &state)
{
    // kMinimapTable passes no hasReference, unlike kMinimapAltTable, so this load is not
    // conditioned on one.
    loadTable(kMinimapTable, window, state);
}

bool SaveSectionMinimap(QWidget *window, ConfigState &state, QString *error)
{
    // Returns saveTable's verdict for the main minimap unchanged; error is only forwarded.
    return saveTable(kMinimapTable, window, state, error);
}

void LoadSectionMinimapAlt(QWidget *window, ConfigState &state)
{
    // Uses the same walk as LoadSectionMinimap, but over the alternative rows and under
    // SectionId::MinimapAlt, so the two tabs never share widgets.
    loadTable(kMinimapAltTable, window, state);
}

bool SaveSectionMinimapAlt(QWidget *window, ConfigState &state, QString *error)
{
    // Returns saveTable's verdict for the alternative table unchanged, including whatever that
    // table's hasReference condition leads to.
    return saveTable(kMinimapAltTable, window, state, error);
}
