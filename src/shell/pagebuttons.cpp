/*
 * Maps a page button number to the configuration sections its refresh and save buttons act on,
 * using the fixed table kRows. sectionsFor takes the first row with that number whose inner page
 * is the one showing in the window, found by object name. sectionsOnPage merges every row with
 * that number, whatever is showing. Both keep slot order and drop empty slots and repeats.
 */
#include "pagebuttons.h"

#include <QTabWidget>
#include <QWidget>

namespace {

// SectionId::Count marks an unused section slot, and appendSections never returns it.
constexpr SectionId kNone = SectionId::Count;

// One row of the page-button table: the button number, the inner page that
// must be showing (none: always) and the sections it acts on, in order.
struct PageButtonRow
{
    int number = 0;
    // Object name of the inner page control looked up in the window; null makes the row apply
    // whatever is showing.
    const char *pageControl = nullptr;
    const char *activeTab = nullptr;
    // The three slots are read in this order, and unused trailing slots stay kNone.
    SectionId first = kNone;
    SectionId second = kNone;
    SectionId third = kNone;
};

using S = SectionId;
// clang-format off
const PageButtonRow kRows[] = {
    {2,  nullptr, nullptr, S::Battle, S::FragCorrelation, S::ExpertPanel},
    {3,  nullptr, nullptr, S::Login},
    {4,  "PageControl3", "TabSheet3_1", S::Hangar},
    {4,  "PageControl3", "TabSheet3_2", S::UserInfo},
    {4,  "PageControl3", "TabSheet3_3", S::Squad},
    {4,  "PageControl3", "TabSheet3_4", S::Carousel},
    {7,  "PageControl4", "TabSheet4_1", S::Iconset},
    {7,  "PageControl4", "TabSheet4_2", S::Hotkeys},
    {7,  "PageControl4", "TabSheet4_3", S::Texts},
    {11, nullptr, nullptr, S::BattleResults},
    {12, nullptr, nullptr, S::PlayersPanel},
    {13, nullptr, nullptr, S::BattleLoading},
    {14, nullptr, nullptr, S::StatisticForm},
    {15, "PageControl9", "TabSheet9_1",   S::Minimap},
    {15, "PageControl9", "TabSheet9_2",   S::Circles},
    {15, "PageControl9", "TabSheet9_1_2", S::MinimapAlt},
    {15, "PageControl9", "TabSheet9_3",   S::Lines},
    {16, nullptr, nullptr, S::HitLog},
    {17, nullptr, nullptr, S::CaptureBar},
    {18, nullptr, nullptr, S::VehicleNames},
    {19, nullptr, nullptr, S::Colors},
    {20, nullptr, nullptr, S::Alpha},
};
// clang-format on

bool rowApplies(const PageButtonRow &row, const QWidget *window)
{
    if (!row.pageControl)
        return true;
    // The search is recursive by object name, so window must be non-null here. A missing control,
    // or one without a current page, makes the row not apply.
    const auto *pageControl = window->findChild<QTabWidget *>(QLatin1String(row.pageControl));
    const QWidget *current = pageControl ? pageControl->currentWidget() : nullptr;
    return current && current->objectName() == QLatin1String(row.activeTab);
}

void appendSections(const PageButtonRow &row, QVector<SectionId> &sections)
{
    for (SectionId id : { row.first, row.second, row.third }) {
        if (id != kNone && !sections.contains(id))
            sections.append(id);
    }
}

} // namespace

namespace PageButtons {

QVector<SectionId> sectionsFor(int number, const QWidget *window)
{
    // Only the first applying row counts: for 4 with TabSheet3_2 showing, the TabSheet3_1 row
    // fails and the result is {UserInfo}.
    for (const PageButtonRow &row : kRows) {
        if (row.number != number || !rowApplies(row, window))
            continue;
        QVector<SectionId> sections;
        appendSections(row, sections);
        return sections;
    }
    return {};
}

QVector<SectionId> sectionsOnPage(int number)
{
    QVector<SectionId> sections;
    // For 15 this gives Minimap, Circles, MinimapAlt and Lines, whatever page is showing.
    for (const PageButtonRow &row : kRows) {
        if (row.number == number)
            appendSections(row, sections);
    }
    return sections;
}

} // namespace PageButtons
