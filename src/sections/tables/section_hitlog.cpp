/*
 * Describes the hit log settings as a row table bound to TabSheet13, which both routines below
 * hand to the shared table load and save. Keys under "hitLog" start from its row. "hpLeft" is an
 * inner object whose absence carries on at "x", while a missing "hitLog" or "shadow" stops the
 * search. Spin edits get their ranges from two local helpers, and the two combo boxes take their
 * items from fixed word lists.
 */
#include "sections/sectionroutines.h"

// Step-1 range used for positions, sizes, line counts and most shadow values, e.g. x and y from
// -400 to 1000, w and h from 0 to 1000, and lines from 0 to 100.
static constexpr SpinDesign whole(double min, double max, int maxLength)
{
    return SpinDesign::range(min, max, 1, maxLength);
}

// Tenths of a pixel on the spin edit, the bar counting the tenths.
static constexpr SpinDesign tenths(double min, double max, int maxLength)
{
    // Spin step is 0.1, and the bar's range is set to min*10 and max*10. The shadow "size" of 0 to
    // 10 therefore gets a bar of 0 to 100, where position 37 stands for 3.7.
    return SpinDesign { min, max, 0.1, maxLength, true, int(min * 10), int(max * 10) };
}

// Item words for the "direction" and "insertOrder" combo boxes. Each row passes its array with a
// count of 2 written out, so adding a word means raising that count too.
static const char *const kDirections[] = { "up", "down" };
static const char *const kInsertOrders[] = { "begin", "end" };

// The shadow is searched from the top of the file, not from the section's
// line: the first "shadow" of the whole file is the log's, even one above it.
// clang-format off
static const KeyRow kRows[] = {
    {  0, "hitLog",            From::line0(), Kind::Object,      { "GroupBox99" },                {},                       NotFound::stop() },
    {  1, "visible",           From::row(0),  Kind::CheckBox,    { "CheckBox65" } },
    {  2, "hpLeft",            From::row(0),  Kind::Object,      { "GroupBox101" },               {},                       NotFound::goOnAt(6) },
    {  3, "enabled",           From::row(2),  Kind::CheckBox,    { "CheckBox66" } },
    {  4, "header",            From::row(2),  Kind::Edit,        { "Edit55" },                    Help::itself("Image131") },
    {  5, "format",            From::row(2),  Kind::Edit,        { "Edit56" },                    Help::itself("Image132") },
    {  6, "x",                 From::row(0),  Kind::SpinEditBar, { "SpinEdit59", "TrackBar53" }, Help::image("Image133"),  {}, whole(-400, 1000, 4) },
    {  7, "y",                 From::row(0),  Kind::SpinEditBar, { "SpinEdit60", "TrackBar54" }, Help::image("Image134"),  {}, whole(-400, 1000, 4) },
    {  8, "w",                 From::row(0),  Kind::SpinEditBar, { "SpinEdit61", "TrackBar55" }, Help::image("Image135"),  {}, whole(0, 1000, 4) },
    {  9, "h",                 From::row(0),  Kind::SpinEditBar, { "SpinEdit62", "TrackBar56" }, Help::image("Image136"),  {}, whole(0, 1000, 4) },
    { 10, "lines",             From::row(0),  Kind::SpinEditBar, { "SpinEdit63", "TrackBar57" }, Help::image("Image137"),  {}, whole(0, 100, 3) },
    { 11, "direction",         From::row(0),  Kind::ComboBox,    { "ComboBox8" },                 Help::image("Image138"),  {}, {}, { kDirections, 2 } },
    { 12, "groupHitsByPlayer", From::row(0),  Kind::CheckBox,    { "CheckBox6" } },
    { 13, "insertOrder",       From::row(0),  Kind::ComboBox,    { "ComboBox9" },                 Help::image("Image139"),  {}, {}, { kInsertOrders, 2 } },
    { 14, "deadMarker",        From::row(0),  Kind::Edit,        { "Edit57" },                    Help::itself("Image141") },
    { 15, "blowupMarker",      From::row(0),  Kind::Edit,        { "Edit58" },                    Help::itself("Image142") },
    { 16, "defaultHeader",     From::row(0),  Kind::Edit,        { "Edit59" },                    Help::itself("Image143") },
    { 17, "formatHeader",      From::row(0),  Kind::Edit,        { "Edit60" },                    Help::itself("Image144") },
    { 18, "formatHistory",     From::row(0),  Kind::Edit,        { "Edit61" },                    Help::itself("Image145") },
    { 19, "shadow",            From::line0(), Kind::Object,      { "GroupBox102" },               {},                       NotFound::stop() },
    { 20, "color",             From::row(19), Kind::ColorEdit,   { "Edit62", "Shape9", "btcolor7" }, Help::itself("Image146"), {}, {}, {}, 7 },
    { 21, "alpha",             From::row(19), Kind::SpinEditBar, { "SpinEdit64", "TrackBar58" }, Help::image("Image147"),  {}, whole(0, 100, 3) },
    { 22, "angle",             From::row(19), Kind::SpinEditBar, { "SpinEdit65", "TrackBar59" }, Help::image("Image148"),  {}, whole(0, 359, 3) },
    { 23, "distance",          From::row(19), Kind::SpinEditBar, { "SpinEdit66", "TrackBar60" }, Help::image("Image149"),  {}, whole(0, 10, 2) },
    { 24, "size",              From::row(19), Kind::SpinEditBar, { "SpinEdit67", "TrackBar61" }, Help::image("Image150"),  {}, tenths(0, 10, 2) },
    { 25, "strength",          From::row(19), Kind::SpinEditBar, { "SpinEdit68", "TrackBar62" }, Help::image("Image151"),  {}, SpinDesign::range(0, 1000, 10, 4) },
};
// clang-format on

const SectionTable kHitLogTable { SectionId::HitLog, "TabSheet13", kRows, rowCountOf(kRows), 26,
    23 };

// A file without "hpLeft" still loads the rest: that object's three rows are skipped and the load
// goes on at "x".
void LoadSectionHitLog(QWidget *window, ConfigState &state)
{
    loadTable(kHitLogTable, window, state);
}

// Returns saveTable's result as is, with the error pointer passed through unchanged.
bool SaveSectionHitLog(QWidget *window, ConfigState &state, QString *error)
{
    return saveTable(kHitLogTable, window, state, error);
}
