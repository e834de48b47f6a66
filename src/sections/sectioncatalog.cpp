/*
 * Ties each tab sheet to the table parts built on it and each section to its load and save
 * routines. buildPage matches a tab sheet's object name against kPageParts in table order, builds
 * every matching part through one shared PageBuilder, and finishes that builder once at the end.
 * hasSection, loadSection and saveSection look a section up in kRoutines by id. A section with no
 * entry loads nothing and counts as saved.
 */
#include "sectioncatalog.h"

#include "pagebuilder.h"
#include "sectionroutines.h"

#include <QWidget>

#include <optional>

// clang-format off
static const PagePart kPageParts[] = {
    { "TabSheet1",   &kHeaderTable,          0, 1000, PagePart::Host::GroupBox,  "GroupBox1",    buildHeaderExtras },
    { "TabSheet2",   &kBattleTable },
    { "TabSheet2",   &kFragCorrelationTable, 0, 1000, PagePart::Host::GroupBox,  "GroupBox8" },
    { "TabSheet2",   &kExpertPanelTable,     0, 1000, PagePart::Host::GroupBox,  "GroupBox8" },
    { "TabSheet2_1", &kLoginTable,           0, 5 },
    { "TabSheet2_2", &kLoginTable,           5, 1000, PagePart::Host::ScrollBox, "sScrollBox17", buildLoginFontControls },
    { "TabSheet4_1", &kIconsetTable },
    { "TabSheet4_2", &kHotkeysTable,         0, 1000, PagePart::Host::TabSheet,  nullptr,        buildHotkeyGroups },
    { "TabSheet4_3", &kTextsTable },
    { "TabSheet3_1_1", &kHangarTable,        0, 5 },
    { "TabSheet3_1_2", &kHangarTable,        5, 1000, PagePart::Host::ScrollBox, "sScrollBox1",  buildHangarFontControls },
    { "TabSheet3_2", &kUserInfoTable },
    { "TabSheet3_3", &kSquadTable,           0, 1000, PagePart::Host::TabSheet,  nullptr,        buildSquadMacroControls },
    { "TabSheet3_4", &kCarouselTable,        0, 1000, PagePart::Host::ScrollBox, "sScrollBox16", buildCarouselFields },
    { "TabSheet6",   &kBattleResultsTable },
    { "TabSheet7",   &kPlayersPanelTable,    0, 1000, PagePart::Host::ScrollBox, "sScrollBox2" },
    { "TabSheet8",   &kBattleLoadingTable,   0, 1000, PagePart::Host::ScrollBox, "sScrollBox3" },
    { "TabSheet9",   &kStatisticFormTable,   0, 1000, PagePart::Host::ScrollBox, "sScrollBox4" },
    { "TabSheet13",  &kHitLogTable,          0, 19,   PagePart::Host::ScrollBox, "sScrollBox7" },
    { "TabSheet13",  &kHitLogTable,          19, 1000, PagePart::Host::GroupBox, "GroupBox99" },
    { "TabSheet14",  &kCaptureBarTable,      0, 1000, PagePart::Host::ScrollBox, "sScrollBox6",  buildCaptureBarSwitches },
    { "TabSheet9_1",   &kMinimapTable,       0, 1000, PagePart::Host::ScrollBox, "sScrollBox5" },
    { "TabSheet9_1_2", &kMinimapAltTable,    0, 1000, PagePart::Host::ScrollBox, "sScrollBox9" },
    // The switch of all circles above the scroll box of the circles list.
    { "TabSheet9_2_1", &kCirclesTable,       1, 2 },
    { "TabSheet9_2_1", &kCirclesTable,       0, 0,    PagePart::Host::ScrollBox, "ScrollBox25" },
    { "TabSheet9_2_2", &kCirclesTable,       2, 7 },
    { "TabSheet9_2_3", &kCirclesTable,       7, 12 },
};

// One section's routines. Both are called with the window whose controls the section finds by
// object name, and with the shared configuration state.
struct SectionRoutines
{
    SectionId id;
    void (*load)(QWidget *window, ConfigState &state);
    bool (*save)(QWidget *window, ConfigState &state, QString *error);
};

// The header is saved from its editor, not from a page button.
static bool saveNothing(QWidget *, ConfigState &, QString *)
{
    // Reports success so that a page save treats the header as saved, even though this routine
    // writes no file.
    return true;
}

// routinesOf returns the first entry with a matching id. If an id were listed twice, the later
// entry would never be used.
static const SectionRoutines kRoutines[] = {
    { SectionId::Header,          LoadSectionHeader,          saveNothing },
    { SectionId::Battle,          LoadSectionBattle,          SaveSectionBattle },
    { SectionId::FragCorrelation, LoadSectionFragCorrelation, SaveSectionFragCorrelation },
    { SectionId::ExpertPanel,     LoadSectionExpertPanel,     SaveSectionExpertPanel },
    { SectionId::Login,           LoadSectionLogin,           SaveSectionLogin },
    { SectionId::Iconset,         LoadSectionIconset,         SaveSectionIconset },
    { SectionId::Hotkeys,         LoadSectionHotkeys,         SaveSectionHotkeys },
    { SectionId::Texts,           LoadSectionTexts,           SaveSectionTexts },
    { SectionId::Hangar,          LoadSectionHangar,          SaveSectionHangar },
    { SectionId::Carousel,        LoadSectionCarousel,        SaveSectionCarousel },
    { SectionId::UserInfo,        LoadSectionUserInfo,        SaveSectionUserInfo },
    { SectionId::Squad,           LoadSectionSquad,           SaveSectionSquad },
    { SectionId::BattleResults,   LoadSectionBattleResults,   SaveSectionBattleResults },
    { SectionId::PlayersPanel,    LoadSectionPlayersPanel,    SaveSectionPlayersPanel },
    { SectionId::BattleLoading,   LoadSectionBattleLoading,   SaveSectionBattleLoading },
    { SectionId::StatisticForm,   LoadSectionStatisticForm,   SaveSectionStatisticForm },
    { SectionId::CaptureBar,      LoadSectionCaptureBar,      SaveSectionCaptureBar },
    { SectionId::HitLog,          LoadSectionHitLog,          SaveSectionHitLog },
    { SectionId::Minimap,         LoadSectionMinimap,         SaveSectionMinimap },
    { SectionId::Circles,         LoadSectionCircles,         SaveSectionCircles },
    { SectionId::MinimapAlt,      LoadSectionMinimapAlt,      SaveSectionMinimapAlt },
};
// clang-format on

static const SectionRoutines *routinesOf(SectionId id)
{
    // A linear scan, done afresh on every call. kRoutines is small, so nothing is cached.
    for (const SectionRoutines &entry : kRoutines) {
        if (entry.id == id)
            return &entry;
    }
    // No routines for this id. hasSection reports false, loadSection does nothing and saveSection
    // returns true.
    return nullptr;
}

namespace SectionCatalog {

void buildPage(QWidget *tabSheet)
{
    if (!tabSheet)
        return;
    // The name is compared by content against each part's Latin-1 tabSheet string, so a part
    // matches only a tab sheet whose object name is exactly that string.
    const QByteArray name = tabSheet->objectName().toLatin1();
    // The builder is made only when the first matching part is found. A tab sheet with no parts
    // therefore gets no layout and no finish() call.
    std::optional<PageBuilder> builder;
    // Parts for one sheet are built in table order, and each one adds to the same builder. For
    // example, TabSheet13 builds its hit log rows with slots 0..18 into sScrollBox7, then the rows
    // from slot 19 on into GroupBox99. A part whose slot range is empty, such as 0..0, selects no
    // rows.
    for (const PagePart &part : kPageParts) {
        if (name != part.tabSheet)
            continue;
        if (!builder)
            builder.emplace(tabSheet);
        builder->build(part);
    }
    // finish() closes the page layout and must come once, after the last part. Calling it inside
    // the loop would close the layout before later parts of the same sheet were built.
    if (builder)
        builder->finish();
}

bool hasSection(SectionId id)
{
    return routinesOf(id) != nullptr;
}

void loadSection(SectionId id, QWidget *window, ConfigState &state)
{
    // An unknown section leaves its controls as they are.
    if (const SectionRoutines *routines = routinesOf(id))
        routines->load(window, state);
}

bool saveSection(SectionId id, QWidget *window, ConfigState &state, QString *error)
{
    const SectionRoutines *routines = routinesOf(id);
    // A missing section counts as written and leaves `error` untouched, so a page save does not
    // fail on it.
    return routines ? routines->save(window, state, error) : true;
}

} // namespace SectionCatalog
