/*
 * Maps the "playersPanel" section onto TabSheet7 with a 47-row KeyRow table and the combo choices
 * for the start and alternative modes. The table's nested objects are clanIcon, enemySpottedMarker
 * with its format and artillery strings, and the three mode objects medium, medium2 and large.
 * Most rows search from their parent through From::row(n); artillery and the mode objects use the
 * custom searches kAfterFormat and kModeSearch instead. The number given to NotFound::goOnAt is
 * the first row past that object's children, so format (20) and artillery (25) both name 30, the
 * medium row. The counts 47 and 39 equal the table's rows and its rows that are not objects.
 */
#include "sections/sectionroutines.h"

// Choices of row 5, "startMode"; that row passes 5 as the count, which is kept equal to this
// array's length. Of these names, only medium, medium2 and large have object rows below.
static const char *const kModes[] = { "none", "short", "medium", "medium2", "large" };
// Choices of row 6, "altMode": the same modes with "null" added first. Each mode's index is
// therefore one higher than in kModes, e.g. "medium" is 3 here and 2 there. Row 6 passes 6 as the
// count.
static const char *const kAltModes[] = { "null", "none", "short", "medium", "medium2", "large" };

// Same whole-step helper as the login table's, declared static in each file. pixels(-400, 200, 3)
// gives -400 to 200 in steps of 1 with maxLength 3. It serves alpha and width rows as well as
// offsets.
static constexpr SpinDesign pixels(double min, double max, int maxLength)
{
    return SpinDesign::range(min, max, 1, maxLength);
}

// The start and alternative modes may name a mode, and a line such as
// `"startMode": "medium"` holds the searched text of the "medium" object: the
// mode objects are searched from the section's line passing over those two.
static constexpr From kModeSearch = From::rowPassingOver(0, 5, 6);

// The artillery formats stand inside "format" in some files and after it, in
// the marker object, in others: searched from "format", within the marker.
static constexpr From kAfterFormat = From::rowWithin(20, 16);

// clang-format off
static const KeyRow kRows[] = {
    {  0, "playersPanel",             From::line0(), Kind::Object,      { "GroupBox62" },                {},                           NotFound::stop() },
    {  1, "alpha",                    From::row(0),  Kind::SpinEditBar, { "SpinEdit20", "TrackBar14" },  Help::image("Image53"),       {}, pixels(0, 100, 3) },
    {  2, "iconAlpha",                From::row(0),  Kind::SpinEditBar, { "SpinEdit21", "TrackBar15" },  Help::image("Image54"),       {}, pixels(0, 100, 3) },
    {  3, "removeSquadIcon",          From::row(0),  Kind::CheckBox,    { "CheckBox47" } },
    {  4, "removePanelsModeSwitcher", From::row(0),  Kind::CheckBox,    { "CheckBox48" } },
    {  5, "startMode",                From::row(0),  Kind::ComboBox,    { "ComboBox7" },                 Help::image("Image55"),       {}, {}, { kModes, 5 } },
    {  6, "altMode",                  From::row(0),  Kind::ComboBox,    { "AltModeComboBox" },           Help::image("AltModeImage"),  {}, {}, { kAltModes, 6 } },
    {  7, "clanIcon",                 From::row(0),  Kind::Object,      { "GroupBox65" },                {},                           NotFound::goOnAt(16) },
    {  8, "show",                     From::row(7),  Kind::CheckBox,    { "CheckBox49" } },
    {  9, "x",                        From::row(7),  Kind::SpinEditBar, { "SpinEdit22", "TrackBar16" },  Help::image("Image57"),       {}, pixels(-400, 200, 3) },
    { 10, "y",                        From::row(7),  Kind::SpinEditBar, { "SpinEdit23", "TrackBar17" },  Help::image("Image58"),       {}, pixels(-20, 20, 2) },
    { 11, "xr",                       From::row(7),  Kind::SpinEditBar, { "SpinEdit24", "TrackBar18" },  Help::image("Image59"),       {}, pixels(-400, 200, 3) },
    { 12, "yr",                       From::row(7),  Kind::SpinEditBar, { "SpinEdit25", "TrackBar19" },  Help::image("Image60"),       {}, pixels(-20, 20, 2) },
    { 13, "w",                        From::row(7),  Kind::SpinEditBar, { "SpinEdit26", "TrackBar20" },  Help::image("Image61"),       {}, pixels(0, 32, 2) },
    { 14, "h",                        From::row(7),  Kind::SpinEditBar, { "SpinEdit27", "TrackBar21" },  Help::image("Image62"),       {}, pixels(0, 32, 2) },
    { 15, "alpha",                    From::row(7),  Kind::SpinEditBar, { "SpinEdit28", "TrackBar22" },  Help::image("Image63"),       {}, pixels(0, 100, 3) },
    { 16, "enemySpottedMarker",       From::row(0),  Kind::Object,      { "GroupBox66" },                {},                           NotFound::goOnAt(30) },
    { 17, "enabled",                  From::row(16), Kind::CheckBox,    { "CheckBox50" } },
    { 18, "Xoffset",                  From::row(16), Kind::SpinEditBar, { "SpinEdit29", "TrackBar23" },  Help::image("Image65"),       {}, pixels(-500, 500, 3) },
    { 19, "Yoffset",                  From::row(16), Kind::SpinEditBar, { "SpinEdit30", "TrackBar24" },  Help::image("Image66"),       {}, pixels(-50, 50, 2) },
    { 20, "format",                   From::row(16), Kind::Object,      { "GroupBox67" },                {},                           NotFound::goOnAt(30) },
    { 21, "neverSeen",                From::row(20), Kind::Edit,        { "Edit27" },                    Help::itself("Image67") },
    { 22, "lost",                     From::row(20), Kind::Edit,        { "Edit28" },                    Help::itself("Image68") },
    { 23, "revealed",                 From::row(20), Kind::Edit,        { "Edit29" },                    Help::itself("Image69") },
    { 24, "dead",                     From::row(20), Kind::Edit,        { "Edit30" },                    Help::itself("Image70") },
    { 25, "artillery",                kAfterFormat,  Kind::Object,      { "GroupBox68" },                {},                           NotFound::goOnAt(30) },
    { 26, "neverSeen",                From::row(25), Kind::Edit,        { "Edit31" },                    Help::itself("Image71") },
    { 27, "lost",                     From::row(25), Kind::Edit,        { "Edit32" },                    Help::itself("Image72") },
    { 28, "revealed",                 From::row(25), Kind::Edit,        { "Edit33" },                    Help::itself("Image73") },
    { 29, "dead",                     From::row(25), Kind::Edit,        { "Edit34" },                    Help::itself("Image74") },
    { 30, "medium",                   kModeSearch,   Kind::Object,      { "GroupBox69" },                {},                           NotFound::goOnAt(35) },
    { 31, "enabled",                  From::row(30), Kind::CheckBox,    { "mediumSwitch" } },
    { 32, "width",                    From::row(30), Kind::SpinEditBar, { "SpinEdit31", "TrackBar25" },  Help::image("Image75"),       {}, pixels(0, 250, 3) },
    { 33, "formatLeft",               From::row(30), Kind::Edit,        { "Edit35" },                    Help::itself("Image76") },
    { 34, "formatRight",              From::row(30), Kind::Edit,        { "Edit36" },                    Help::itself("Image77") },
    { 35, "medium2",                  kModeSearch,   Kind::Object,      { "GroupBox70" },                {},                           NotFound::goOnAt(40) },
    { 36, "enabled",                  From::row(35), Kind::CheckBox,    { "medium2Switch" } },
    { 37, "width",                    From::row(35), Kind::SpinEditBar, { "SpinEdit32", "TrackBar26" },  Help::image("Image78"),       {}, pixels(0, 250, 3) },
    { 38, "formatLeft",               From::row(35), Kind::Edit,        { "Edit37" },                    Help::itself("Image79") },
    { 39, "formatRight",              From::row(35), Kind::Edit,        { "Edit38" },                    Help::itself("Image80") },
    { 40, "large",                    kModeSearch,   Kind::Object,      { "GroupBox71" },                {},                           NotFound::stop() },
    { 41, "enabled",                  From::row(40), Kind::CheckBox,    { "largeSwitch" } },
    { 42, "width",                    From::row(40), Kind::SpinEditBar, { "SpinEdit33", "TrackBar27" },  Help::image("Image81"),       {}, pixels(0, 250, 3) },
    { 43, "nickFormatLeft",           From::row(40), Kind::Edit,        { "Edit39" },                    Help::itself("Image82") },
    { 44, "nickFormatRight",          From::row(40), Kind::Edit,        { "Edit40" },                    Help::itself("Image83") },
    { 45, "vehicleFormatLeft",        From::row(40), Kind::Edit,        { "Edit41" },                    Help::itself("Image84") },
    { 46, "vehicleFormatRight",       From::row(40), Kind::Edit,        { "Edit42" },                    Help::itself("Image85") },
};
// clang-format on

const SectionTable kPlayersPanelTable { SectionId::PlayersPanel, "TabSheet7", kRows,
    rowCountOf(kRows), 47, 39 };

void LoadSectionPlayersPanel(QWidget *window, ConfigState &state)
{
    // Loads TabSheet7 from state through kPlayersPanelTable. The custom searches kModeSearch and
    // kAfterFormat are carried in the rows, so nothing here handles them separately.
    loadTable(kPlayersPanelTable, window, state);
}

bool SaveSectionPlayersPanel(QWidget *window, ConfigState &state, QString *error)
{
    // Returns saveTable's verdict unchanged; error is only forwarded.
    return saveTable(kPlayersPanelTable, window, state, error);
}
