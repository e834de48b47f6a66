/*
 * Binds the hangar carousel section on TabSheet3_4 and widens its card fields group. The guard
 * hasReference keeps load and save idle until the hangar file references a carousel. The rows nest
 * three levels: the section object, then the padding, filters and fields objects inside it, then
 * the filter and field objects inside those. Each inner object's NotFound action jumps to its next
 * sibling, so one missing object skips only its own rows. buildCarouselFields runs apart from the
 * load and only moves the fields group in its grid.
 */
#include "sections/sectionroutines.h"

#include <QGridLayout>
#include <QGroupBox>

// Whole steps of 1 with a bar over the same range. For example, steps(1, 10, 2) for rows gives
// 1..10, at most two characters, and a bar from 1 to 10.
static constexpr SpinDesign steps(double min, double max, int maxLength)
{
    return SpinDesign::range(min, max, 1, maxLength);
}

// The zoom has two decimals; its bar counts hundredths.
static constexpr SpinDesign kZoom { 0, 10, 0.01, 4, true, 0, 1000 };
// Card field offsets and alpha: 0..100, three characters, bar 0..100. It is shared by the dx, dy
// and alpha rows of all five field objects.
static constexpr SpinDesign kOffset = steps(0, 100, 3);
// Card field scale: 0..10 in whole steps, two characters, bar 0..10. It is shared by the scale row
// of every field object.
static constexpr SpinDesign kScale = steps(0, 10, 2);

// Slot 10 holds the line of "filters" and then of "fields", slot 11 the line
// of each filter or field object in turn: each search starts from the object
// it belongs to, while every key written back has a slot of its own. A filter
// object has no group: its one check box is enabled when the object is found.
// The two "level" objects are different rows, each searched from its list.
// clang-format off
static const KeyRow kRows[] = {
    {  0, "carousel",          From::line0(), Kind::Object,      { "sGroupBox3" },                           {},                          NotFound::stop() },
    {  1, "enabled",           From::row(0),  Kind::CheckBox,    { "sCheckBox7" } },
    {  2, "zoom",              From::row(0),  Kind::SpinEditBar, { "sSpinEdit1", "sTrackBar2" },            Help::group("sGroupBox4"),   {}, kZoom },
    {  3, "rows",              From::row(0),  Kind::SpinEditBar, { "sSpinEdit2", "sTrackBar3" },            Help::group("sGroupBox5"),   {}, steps(1, 10, 2) },
    {  4, "padding",           From::row(0),  Kind::Object,      { "sGroupBox6" },                           {},                          NotFound::goOnAt(7) },
    {  5, "horizontal",        From::row(4),  Kind::SpinEditBar, { "sSpinEdit3", "sTrackBar4" },            Help::image("Image51"),      {}, steps(1, 10, 2) },
    {  6, "vertical",          From::row(4),  Kind::SpinEditBar, { "sSpinEdit4", "sTrackBar5" },            Help::image("Image56"),      {}, steps(1, 10, 2) },
    {  7, "alwaysShowFilters", From::row(0),  Kind::CheckBox,    { "sCheckBox8" } },
    {  8, "hideBuyTank",       From::row(0),  Kind::CheckBox,    { "sCheckBox9" } },
    {  9, "hideBuySlot",       From::row(0),  Kind::CheckBox,    { "sCheckBox10" } },

    { 10, "filters",           From::row(0),  Kind::Object,      { "sGroupBox7" },                           {},                          NotFound::goOnAt(10) },
    { 11, "nation",            From::row(10), Kind::Object,      { "sCheckBox11" },                          {},                          NotFound::goOnAt(11) },
    { 12, "enabled",           From::row(11), Kind::CheckBox,    { "sCheckBox11" } },
    { 11, "type",              From::row(10), Kind::Object,      { "sCheckBox12" },                          {},                          NotFound::goOnAt(11) },
    { 13, "enabled",           From::row(11), Kind::CheckBox,    { "sCheckBox12" } },
    { 11, "level",             From::row(10), Kind::Object,      { "sCheckBox13" },                          {},                          NotFound::goOnAt(11) },
    { 14, "enabled",           From::row(11), Kind::CheckBox,    { "sCheckBox13" } },
    { 11, "favorite",          From::row(10), Kind::Object,      { "sCheckBox14" },                          {},                          NotFound::goOnAt(11) },
    { 15, "enabled",           From::row(11), Kind::CheckBox,    { "sCheckBox14" } },
    { 11, "prefs",             From::row(10), Kind::Object,      { "sCheckBox15" },                          {},                          NotFound::goOnAt(10) },
    { 16, "enabled",           From::row(11), Kind::CheckBox,    { "sCheckBox15" } },

    { 10, "fields",            From::row(0),  Kind::Object,      { "sGroupBox8" },                           {},                          NotFound::stop() },
    { 11, "tankType",          From::row(10), Kind::Object,      { "sGroupBox9" },                           {},                          NotFound::goOnAt(11) },
    { 17, "visible",           From::row(11), Kind::CheckBox,    { "sCheckBox16" } },
    { 18, "dx",                From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit2", "sTrackBar6" },     Help::image("Image64"),      {}, kOffset },
    { 19, "dy",                From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit3", "sTrackBar7" },     Help::image("Image87"),      {}, kOffset },
    { 20, "alpha",             From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit4", "sTrackBar8" },     Help::image("Image99"),      {}, kOffset },
    { 21, "scale",             From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit5", "sTrackBar9" },     Help::image("Image116"),     {}, kScale },
    { 11, "level",             From::row(10), Kind::Object,      { "sGroupBox10" },                          {},                          NotFound::goOnAt(11) },
    { 22, "visible",           From::row(11), Kind::CheckBox,    { "sCheckBox17" } },
    { 23, "dx",                From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit6", "sTrackBar10" },    Help::image("Image117"),     {}, kOffset },
    { 24, "dy",                From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit7", "sTrackBar11" },    Help::image("Image118"),     {}, kOffset },
    { 25, "alpha",             From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit8", "sTrackBar12" },    Help::image("Image122"),     {}, kOffset },
    { 26, "scale",             From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit9", "sTrackBar13" },    Help::image("Image126"),     {}, kScale },
    { 11, "multiXp",           From::row(10), Kind::Object,      { "sGroupBox11" },                          {},                          NotFound::goOnAt(11) },
    { 27, "visible",           From::row(11), Kind::CheckBox,    { "sCheckBox18" } },
    { 28, "dx",                From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit10", "sTrackBar14" },   Help::image("Image130"),     {}, kOffset },
    { 29, "dy",                From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit11", "sTrackBar15" },   Help::image("Image140"),     {}, kOffset },
    { 30, "alpha",             From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit12", "sTrackBar16" },   Help::image("Image171"),     {}, kOffset },
    { 31, "scale",             From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit13", "sTrackBar17" },   Help::image("Image177"),     {}, kScale },
    { 11, "xp",                From::row(10), Kind::Object,      { "sGroupBox12" },                          {},                          NotFound::goOnAt(11) },
    { 32, "visible",           From::row(11), Kind::CheckBox,    { "sCheckBox19" } },
    { 33, "dx",                From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit14", "sTrackBar18" },   Help::image("Image178"),     {}, kOffset },
    { 34, "dy",                From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit15", "sTrackBar19" },   Help::image("Image179"),     {}, kOffset },
    { 35, "alpha",             From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit16", "sTrackBar20" },   Help::image("Image185"),     {}, kOffset },
    { 36, "scale",             From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit17", "sTrackBar21" },   Help::image("Image186"),     {}, kScale },
    { 11, "tankName",          From::row(10), Kind::Object,      { "sGroupBox13" },                          {},                          NotFound::stop() },
    { 37, "visible",           From::row(11), Kind::CheckBox,    { "sCheckBox20" } },
    { 38, "dx",                From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit18", "sTrackBar22" },   Help::image("Image187"),     {}, kOffset },
    { 39, "dy",                From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit19", "sTrackBar23" },   Help::image("Image188"),     {}, kOffset },
    { 40, "alpha",             From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit20", "sTrackBar24" },   Help::image("Image189"),     {}, kOffset },
    { 41, "scale",             From::row(11), Kind::SpinEditBar, { "sDecimalSpinEdit21", "sTrackBar25" },   Help::image("Image190"),     {}, kScale },
};
// clang-format on

// Both routines do nothing while the hangar file holds no carousel reference.
const SectionTable kCarouselTable { SectionId::Carousel, "TabSheet3_4", kRows, rowCountOf(kRows),
    42, 38, hasReference };

// Loads in row order, which the reused slots rely on, because a child row reads whatever line slot
// 11 last received. When an object is missing, the load jumps ahead. A missing "filters" makes
// goOnAt(10) resume at the next slot-10 row, "fields". A missing "nation" makes goOnAt(11) resume
// at "type". A missing "padding" jumps to alwaysShowFilters. A missing "tankName", the last
// object, stops the load.
void LoadSectionCarousel(QWidget *window, ConfigState &state)
{
    loadTable(kCarouselTable, window, state);
}

// Saves through the same rows, under the same guard; the result and the error text come from
// saveTable.
bool SaveSectionCarousel(QWidget *window, ConfigState &state, QString *error)
{
    return saveTable(kCarouselTable, window, state, error);
}

// The card fields hold five groups of their own: they take the whole width
// of the carousel's group instead of one of its two columns.
void buildCarouselFields(QWidget *tabSheet)
{
    // The fields group is looked up by name. A null tab sheet or a missing group leaves the layout
    // as it is.
    auto *fields
        = tabSheet ? tabSheet->findChild<QGroupBox *>(QStringLiteral("sGroupBox8")) : nullptr;
    // The grid that places the group is searched under the group's parent widget, not under the
    // tab sheet.
    QWidget *owner = fields ? fields->parentWidget() : nullptr;
    if (!owner)
        return;
    // findChildren searches recursively, so grids nested in other layouts are tried too, in the
    // order it returns them.
    const QList<QGridLayout *> grids = owner->findChildren<QGridLayout *>();
    for (QGridLayout *grid : grids) {
        // indexOf sees only this grid's own items, so a grid that holds the group only through a
        // nested layout is skipped.
        const int index = grid->indexOf(fields);
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // Records where the group sat before it is taken out.
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // removeWidget only detaches the group from the grid; the widget keeps its parent and is
        // added again on the next line.
        grid->removeWidget(fields);
        // The group is re-added at column 0, spanning two columns. From the right column it moves
        // one row down, so it does not cover the left column's widget. For example, at row 3,
        // column 1 it goes to row 4, columns 0 and 1; at row 3, column 0 it stays in row 3.
        grid->addWidget(fields, row + (column > 0 ? 1 : 0), 0, 1, 2);
        // The group is placed once; no later grid is examined.
        return;
    }
}
