/*
 * Maps the "hangar" object, its "pingServers" block and that block's "fontStyle", "threshold" and
 * "shadow" groups to the widgets of TabSheet3_1 through one row table walked by the shared load
 * and save routines. Each row names the row it starts from, so nested keys begin their search at
 * their own object's row. A missing "fontStyle" or its "color" carries on at "threshold", and a
 * missing "threshold" carries on at "shadow". The font name edit and the bold and italic boxes
 * carry hook functions in their rows, and buildHangarFontControls adds style previews and a font
 * list to the tab sheet.
 */
#include "sections/fontcontrols.h"
#include "sections/sectionroutines.h"

// The font list selects the font the name edit holds, or nothing when no
// listed font has that name or the name cannot be saved.
static void fontListFollowsName(QWidget *root)
{
    // Carried as the hook of the "name" row, so the list beside the name edit is tied to that row;
    // FontControls is handed both controls by these names under root.
    FontControls::followNameEdit(root, "ComboBox1", "Edit4");
}

// Hook of the "bold" row: it hands showStyle the same box and style that buildHangarFontControls
// gives a preview.
void CheckBox1Click(QWidget *root)
{
    FontControls::showStyle(root, "CheckBox1", FontControls::Style::Bold);
}

// Italic counterpart of CheckBox1Click, carried as the hook of the "italic" row.
void CheckBox2Click(QWidget *root)
{
    FontControls::showStyle(root, "CheckBox2", FontControls::Style::Italic);
}

// Step-1 range for whole numbers. Besides positions, the table uses it for percentages, counts and
// degrees, e.g. alpha 0 to 100, maxRows 1 to 10, columnGap -10 to 30 and angle 0 to 359.
static constexpr SpinDesign pixels(double min, double max, int maxLength)
{
    // In every use here maxLength follows the digits of max: 4 for 1000, 3 for 100, 200, 359 and
    // 500, and 2 for 10 and 30.
    return SpinDesign::range(min, max, 1, maxLength);
}

// clang-format off
static const KeyRow kRows[] = {
    {  0, "hangar",                From::line0(), Kind::Object,      { "GroupBox21" },                 {},                        NotFound::stop() },
    {  1, "masteryMarkInTechTree", From::row(0),  Kind::CheckBox,    { "sCheckBox1" } },
    {  2, "hidePricesInTechTree",  From::row(0),  Kind::CheckBox,    { "sCheckBox2" } },
    {  3, "xwnInCompany",          From::row(0),  Kind::CheckBox,    { "sCheckBox3" } },
    {  4, "widgetsEnabled",        From::row(0),  Kind::CheckBox,    { "sCheckBox4" } },
    {  5, "pingServers",           From::row(0),  Kind::Object,      { "GroupBox29" },                 {},                        NotFound::stop() },
    {  6, "enabled",               From::row(5),  Kind::CheckBox,    { "CheckBox45" } },
    {  7, "updateInterval",        From::row(5),  Kind::SpinEditBar, { "SpinEdit5", "TrackBar1" },    Help::group("GroupBox31"), {}, SpinDesign::range(100, 60000, 100, 5) },
    {  8, "x",                     From::row(5),  Kind::SpinEdit,    { "SpinEdit6" },                  Help::image("Image9"),     {}, pixels(0, 1000, 4) },
    {  9, "y",                     From::row(5),  Kind::SpinEdit,    { "SpinEdit7" },                  Help::image("Image10"),    {}, pixels(0, 1000, 4) },
    { 10, "alpha",                 From::row(5),  Kind::SpinEditBar, { "SpinEdit8", "TrackBar2" },    Help::image("Image11"),    {}, pixels(0, 100, 3) },
    { 11, "delimiter",             From::row(5),  Kind::Edit,        { "Edit3" },                      Help::itself("Image12") },
    { 12, "maxRows",               From::row(5),  Kind::SpinEditBar, { "SpinEdit9", "TrackBar3" },    Help::group("GroupBox32"), {}, pixels(1, 10, 2) },
    { 13, "columnGap",             From::row(5),  Kind::SpinEditBar, { "SpinEdit10", "TrackBar4" },   Help::group("GroupBox33"), {}, pixels(-10, 30, 2) },
    { 14, "leading",               From::row(5),  Kind::SpinEditBar, { "sDecimalSpinEdit1", "sTrackBar1" }, Help::group("sGroupBox1"), {}, pixels(0, 10, 2) },
    { 15, "topmost",               From::row(5),  Kind::CheckBox,    { "sCheckBox6" } },
    { 16, "fontStyle",             From::row(5),  Kind::Object,      { "GroupBox35" },                 {},                        NotFound::goOnAt(26) },
    { 17, "name",                  From::row(16), Kind::Edit,        { "Edit4" },                      Help::itself("Image13"),   {}, {}, {}, 0, fontListFollowsName },
    { 18, "size",                  From::row(16), Kind::SpinEditBar, { "SpinEdit14", "TrackBar8" },   Help::image("Image14"),    {}, pixels(6, 200, 3) },
    { 19, "bold",                  From::row(16), Kind::CheckBox,    { "CheckBox1" },                  {},                        {}, {}, {}, 0, CheckBox1Click },
    { 20, "italic",                From::row(16), Kind::CheckBox,    { "CheckBox2" },                  {},                        {}, {}, {}, 0, CheckBox2Click },
    { 21, "color",                 From::row(16), Kind::Object,      { "GroupBox36" },                 {},                        NotFound::goOnAt(26) },
    { 22, "great",                 From::row(21), Kind::ColorEdit,   { "Edit5", "Shape1", "btcolor1" }, Help::itself("Image20"),  {}, {}, {}, 7 },
    { 23, "good",                  From::row(21), Kind::ColorEdit,   { "Edit6", "Shape2", "btcolor2" }, Help::itself("Image21"),  {}, {}, {}, 7 },
    { 24, "poor",                  From::row(21), Kind::ColorEdit,   { "Edit7", "Shape3", "btcolor3" }, Help::itself("Image22"),  {}, {}, {}, 7 },
    { 25, "bad",                   From::row(21), Kind::ColorEdit,   { "Edit8", "Shape4", "btcolor4" }, Help::itself("Image23"),  {}, {}, {}, 7 },
    { 26, "threshold",             From::row(5),  Kind::Object,      { "GroupBox34" },                 {},                        NotFound::goOnAt(30) },
    { 27, "great",                 From::row(26), Kind::SpinEditBar, { "SpinEdit11", "TrackBar5" },   Help::image("Image17"),    {}, pixels(1, 500, 3) },
    { 28, "good",                  From::row(26), Kind::SpinEditBar, { "SpinEdit12", "TrackBar6" },   Help::image("Image18"),    {}, pixels(1, 500, 3) },
    { 29, "poor",                  From::row(26), Kind::SpinEditBar, { "SpinEdit13", "TrackBar7" },   Help::image("Image19"),    {}, pixels(1, 500, 3) },
    { 30, "shadow",                From::row(5),  Kind::Object,      { "GroupBox37" },                 {},                        NotFound::stop() },
    { 31, "enabled",               From::row(30), Kind::CheckBox,    { "CheckBox46" } },
    { 32, "color",                 From::row(30), Kind::ColorEdit,   { "Edit9", "Shape5", "btcolor5" }, Help::itself("Image25"),  {}, {}, {}, 7 },
    { 33, "distance",              From::row(30), Kind::SpinEditBar, { "SpinEdit15", "TrackBar9" },   Help::image("Image26"),    {}, pixels(0, 10, 2) },
    { 34, "angle",                 From::row(30), Kind::SpinEditBar, { "SpinEdit16", "TrackBar10" },  Help::image("Image27"),    {}, pixels(0, 359, 3) },
    { 35, "alpha",                 From::row(30), Kind::SpinEditBar, { "SpinEdit17", "TrackBar11" },  Help::image("Image28"),    {}, pixels(0, 100, 3) },
    { 36, "blur",                  From::row(30), Kind::SpinEditBar, { "SpinEdit18", "TrackBar12" },  Help::image("Image29"),    {}, pixels(0, 10, 2) },
    { 37, "strength",              From::row(30), Kind::SpinEditBar, { "SpinEdit19", "TrackBar13" },  Help::image("Image30"),    {}, SpinDesign::range(0, 1000, 10, 4) },
};
// clang-format on

const SectionTable kHangarTable { SectionId::Hangar, "TabSheet3_1", kRows, rowCountOf(kRows), 38,
    32 };

// Loads through the table alone. ComboBox1 is named in no row; the "name" row's hook is what links
// it to the name edit.
void LoadSectionHangar(QWidget *window, ConfigState &state)
{
    loadTable(kHangarTable, window, state);
}

// Returns saveTable's result with the error pointer passed through. Unlike the hotkeys save, no
// loaded key is checked first, so every save runs the table.
bool SaveSectionHangar(QWidget *window, ConfigState &state, QString *error)
{
    return saveTable(kHangarTable, window, state, error);
}

// The font list ComboBox1 sits beside the font name. It is bound to no key:
// the main window fills it and copies a chosen font into the edit, which is
// what a save writes. The style boxes preview their style whenever they change.
void buildHangarFontControls(QWidget *tabSheet)
{
    // These are the boxes the "bold" and "italic" rows bind to those keys, and whose hooks call
    // showStyle for the same styles.
    FontControls::attachStylePreview(tabSheet, "CheckBox1", FontControls::Style::Bold);
    FontControls::attachStylePreview(tabSheet, "CheckBox2", FontControls::Style::Italic);
    // Edit4 is the "name" row's edit. The combo is added beside it as ComboBox1, the name that
    // fontListFollowsName passes to FontControls.
    FontControls::addFontCombo(tabSheet, "Edit4", "ComboBox1");
}
