/*
 * Describes the "login" section as a KeyRow table that loadTable and saveTable walk to fill
 * TabSheet3's widgets and write them back, plus the hooks that tie the font group's widgets
 * together. Each row's From::row(n) names the object row it is searched from, which gives the
 * nesting login, then pingServers, then fontStyle, color, threshold and shadow. The number given
 * to NotFound::goOnAt is the first row past that object's children: fontStyle at 15 names 25, the
 * threshold row. Rows 16, 18 and 19 carry the handlers defined here. buildLoginFontControls adds
 * the combo sComboBox4 that the name handler looks up. The counts 37 and 31 equal the table's rows
 * and its rows that are not objects.
 */
#include "sections/sectionroutines.h"

#include "sections/fontcontrols.h"

// The font combo beside the "name" edit selects the font the file names, or
// nothing when no installed font has that name or the name cannot be saved.
static void fontComboFollowsName(QWidget *root)
{
    // Works only through object names. sEdit7 is row 16's edit and sComboBox4 is the combo that
    // buildLoginFontControls adds, so a rename in either place must be matched in the other.
    FontControls::followNameEdit(root, "sComboBox4", "sEdit7");
}

// Handler of row 18, "bold". It is defined without static, so unlike fontComboFollowsName it has
// external linkage.
void sCheckBox23Click(QWidget *root)
{
    // Passes the box's object name and root rather than the widget itself, so the box is
    // identified by name within root.
    FontControls::showStyle(root, "sCheckBox23", FontControls::Style::Bold);
}

// Handler of row 19, "italic": the twin of sCheckBox23Click, using Style::Italic.
void sCheckBox24Click(QWidget *root)
{
    FontControls::showStyle(root, "sCheckBox24", FontControls::Style::Italic);
}

// Whole-number spin design with step 1: pixels(0, 1000, 4) spans 0 to 1000 with maxLength 4. It
// also serves rows that are not pixel sizes, such as alpha (0 to 100) and maxRows (1 to 10).
static constexpr SpinDesign pixels(double min, double max, int maxLength)
{
    // Rows that need another step call SpinDesign::range directly, as updateInterval does with
    // step 100 and strength with step 10.
    return SpinDesign::range(min, max, 1, maxLength);
}

// clang-format off
static const KeyRow kRows[] = {
    {  0, "login",             From::line0(), Kind::Object,      { "GroupBox15" },                              {},                         NotFound::goOnAt(5) },
    {  1, "skipIntro",         From::row(0),  Kind::CheckBox,    { "CheckBox24" } },
    {  2, "saveLastServer",    From::row(0),  Kind::CheckBox,    { "CheckBox25" } },
    {  3, "autologin",         From::row(0),  Kind::CheckBox,    { "CheckBox26" } },
    {  4, "confirmOldReplays", From::row(0),  Kind::CheckBox,    { "CheckBox27" } },
    {  5, "pingServers",       From::row(0),  Kind::Object,      { "sGroupBox14" },                             {},                         NotFound::stop() },
    {  6, "enabled",           From::row(5),  Kind::CheckBox,    { "sCheckBox26" } },
    {  7, "updateInterval",    From::row(5),  Kind::SpinEditBar, { "sDecimalSpinEdit22", "sTrackBar26" },       Help::group("sGroupBox15"), {}, SpinDesign::range(100, 60000, 100, 5) },
    {  8, "x",                 From::row(5),  Kind::SpinEdit,    { "sDecimalSpinEdit24" },                      Help::image("Image191"),    {}, pixels(0, 1000, 4) },
    {  9, "y",                 From::row(5),  Kind::SpinEdit,    { "sDecimalSpinEdit23" },                      Help::image("Image192"),    {}, pixels(0, 1000, 4) },
    { 10, "alpha",             From::row(5),  Kind::SpinEditBar, { "sDecimalSpinEdit25", "sTrackBar27" },       Help::image("Image193"),    {}, pixels(0, 100, 3) },
    { 11, "delimiter",         From::row(5),  Kind::Edit,        { "sEdit6" },                                  Help::itself("Image194") },
    { 12, "maxRows",           From::row(5),  Kind::SpinEditBar, { "sDecimalSpinEdit26", "sTrackBar28" },       Help::group("sGroupBox16"), {}, pixels(1, 10, 2) },
    { 13, "columnGap",         From::row(5),  Kind::SpinEditBar, { "sDecimalSpinEdit27", "sTrackBar29" },       Help::group("sGroupBox17"), {}, pixels(-10, 30, 2) },
    { 14, "leading",           From::row(5),  Kind::SpinEditBar, { "sDecimalSpinEdit37", "sTrackBar39" },       Help::group("sGroupBox22"), {}, pixels(0, 10, 2) },
    { 15, "fontStyle",         From::row(5),  Kind::Object,      { "sGroupBox19" },                             {},                         NotFound::goOnAt(25) },
    { 16, "name",              From::row(15), Kind::Edit,        { "sEdit7" },                                  Help::itself("Image198"),   {}, {}, {}, 0, fontComboFollowsName },
    { 17, "size",              From::row(15), Kind::SpinEditBar, { "sDecimalSpinEdit31", "sTrackBar33" },       Help::image("Image199"),    {}, pixels(6, 200, 3) },
    { 18, "bold",              From::row(15), Kind::CheckBox,    { "sCheckBox23" },                             {},                         {}, {}, {}, 0, sCheckBox23Click },
    { 19, "italic",            From::row(15), Kind::CheckBox,    { "sCheckBox24" },                             {},                         {}, {}, {}, 0, sCheckBox24Click },
    { 20, "color",             From::row(15), Kind::Object,      { "sGroupBox20" },                             {},                         NotFound::goOnAt(25) },
    { 21, "great",             From::row(20), Kind::ColorEdit,   { "sEdit8", "Shape15", "sBitBtn1" },           Help::itself("Image200"),   {}, {}, {}, 7 },
    { 22, "good",              From::row(20), Kind::ColorEdit,   { "sEdit9", "Shape16", "sBitBtn2" },           Help::itself("Image201"),   {}, {}, {}, 7 },
    { 23, "poor",              From::row(20), Kind::ColorEdit,   { "sEdit10", "Shape17", "sBitBtn3" },          Help::itself("Image202"),   {}, {}, {}, 7 },
    { 24, "bad",               From::row(20), Kind::ColorEdit,   { "sEdit11", "Shape18", "sBitBtn4" },          Help::itself("Image203"),   {}, {}, {}, 7 },
    { 25, "threshold",         From::row(5),  Kind::Object,      { "sGroupBox18" },                             {},                         NotFound::goOnAt(29) },
    { 26, "great",             From::row(25), Kind::SpinEditBar, { "sDecimalSpinEdit28", "sTrackBar30" },       Help::image("Image195"),    {}, pixels(1, 500, 3) },
    { 27, "good",              From::row(25), Kind::SpinEditBar, { "sDecimalSpinEdit29", "sTrackBar31" },       Help::image("Image196"),    {}, pixels(1, 500, 3) },
    { 28, "poor",              From::row(25), Kind::SpinEditBar, { "sDecimalSpinEdit30", "sTrackBar32" },       Help::image("Image197"),    {}, pixels(1, 500, 3) },
    { 29, "shadow",            From::row(5),  Kind::Object,      { "sGroupBox21" },                             {},                         NotFound::stop() },
    { 30, "enabled",           From::row(29), Kind::CheckBox,    { "sCheckBox25" } },
    { 31, "color",             From::row(29), Kind::ColorEdit,   { "sEdit12", "Shape19", "sBitBtn5" },          Help::itself("Image204"),   {}, {}, {}, 7 },
    { 32, "distance",          From::row(29), Kind::SpinEditBar, { "sDecimalSpinEdit32", "sTrackBar34" },       Help::image("Image205"),    {}, pixels(0, 10, 2) },
    { 33, "angle",             From::row(29), Kind::SpinEditBar, { "sDecimalSpinEdit33", "sTrackBar35" },       Help::image("Image206"),    {}, pixels(0, 359, 3) },
    { 34, "alpha",             From::row(29), Kind::SpinEditBar, { "sDecimalSpinEdit34", "sTrackBar36" },       Help::image("Image207"),    {}, pixels(0, 100, 3) },
    { 35, "blur",              From::row(29), Kind::SpinEditBar, { "sDecimalSpinEdit35", "sTrackBar37" },       Help::image("Image208"),    {}, pixels(0, 10, 2) },
    { 36, "strength",          From::row(29), Kind::SpinEditBar, { "sDecimalSpinEdit36", "sTrackBar38" },       Help::image("Image209"),    {}, SpinDesign::range(0, 1000, 10, 4) },
};
// clang-format on

const SectionTable kLoginTable { SectionId::Login, "TabSheet3", kRows, rowCountOf(kRows), 37, 31 };

// Fills TabSheet3's widgets from state through the shared table walk. The section-specific
// behaviour lives in kLoginTable and the row handlers.
void LoadSectionLogin(QWidget *window, ConfigState &state)
{
    loadTable(kLoginTable, window, state);
}

bool SaveSectionLogin(QWidget *window, ConfigState &state, QString *error)
{
    // Returns saveTable's verdict unchanged; error is only forwarded.
    return saveTable(kLoginTable, window, state, error);
}

// The font combo shares the "name" row of the font group. It is bound to no
// key: the main window fills it with the screen fonts and copies a chosen
// font into the edit, which is what a save writes. The style boxes preview
// their style whenever they change.
void buildLoginFontControls(QWidget *tabSheet)
{
    // These are the same boxes, sCheckBox23 and sCheckBox24, whose click handlers rows 18 and 19
    // register. Both paths therefore pass the same Style values.
    FontControls::attachStylePreview(tabSheet, "sCheckBox23", FontControls::Style::Bold);
    FontControls::attachStylePreview(tabSheet, "sCheckBox24", FontControls::Style::Italic);
    // The edit and combo names here are the ones fontComboFollowsName uses, so the three calls
    // must stay in step if either is renamed.
    FontControls::addFontCombo(tabSheet, "sEdit7", "sComboBox4");
}
