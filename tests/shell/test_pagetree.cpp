/*
 * Tests the page tree: PageTree::build puts the main page control under a bare panel, and
 * PageTree::buildContents fills one main page on request. BuiltTree builds the control and then
 * every main page, so the tests can look up any inner control or sheet by object name. Other tests
 * call build alone to check that pages start empty, are built once, and list their sections. The
 * last tests check scroll boxes and which page controls hide the balloon.
 */
#include "shell/pagetree.h"

#include <algorithm>

#include <QGroupBox>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A whole tree under a local panel, built at construction, for tests that need the inner page
// controls to exist.
struct BuiltTree
{
    BuiltTree()
    {
        pages = PageTree::build(&panel);
        // Inner page controls only exist once their main page is built (PageControl3 is absent
        // until TabSheet4 is built), so each main page is built here.
        for (int i = 0; i < pages->count(); ++i)
            PageTree::buildContents(pages->widget(i));
    }

    QTabWidget *pageControl(const char *name) const
    {
        // findChild searches the whole subtree and gives nullptr when no widget has the name.
        return panel.findChild<QTabWidget *>(QLatin1String(name));
    }
    QStringList sheetNames(const char *pageControlName) const
    {
        QStringList names;
        QTabWidget *control = pageControl(pageControlName);
        // With no such control the loop never runs and the list is empty, so a wrong name fails
        // the caller's size check instead of crashing.
        for (int i = 0; control && i < control->count(); ++i)
            names.append(control->widget(i)->objectName());
        return names;
    }

    // Declared before pages, so the panel exists by the time the constructor body passes it to
    // build; every lookup searches below it.
    QWidget panel;
    QTabWidget *pages = nullptr;
};

} // namespace

TEST(PageTree, MainPagesInTabOrder)
{
    BuiltTree tree;
    EXPECT_EQ(tree.pages->objectName(), QStringLiteral("PageControl0"));
    EXPECT_EQ(tree.pages->tabPosition(), QTabWidget::West);
    QStringList expected;
    // Expects TabSheet1 to TabSheet15 with no gaps, in tab order.
    for (int i = 1; i <= 15; ++i)
        expected.append(QStringLiteral("TabSheet%1").arg(i));
    EXPECT_EQ(tree.sheetNames("PageControl0"), expected);
    EXPECT_EQ(tree.pages->currentIndex(), 0);
}

TEST(PageTree, MainPagesStartEmptyAndAreBuiltOnceEach)
{
    QWidget panel;
    QTabWidget *pages = PageTree::build(&panel);
    QWidget *hangar = panel.findChild<QWidget *>(QStringLiteral("TabSheet4"));
    ASSERT_NE(hangar, nullptr);
    // Right after build the sheet has no children: its contents wait for buildContents.
    EXPECT_TRUE(hangar->children().isEmpty());
    EXPECT_EQ(panel.findChild<QTabWidget *>(QStringLiteral("PageControl3")), nullptr);
    EXPECT_FALSE(PageTree::contentsBuilt(hangar));

    // buildContents gives true only when it builds something. Here it is true; a repeat and an
    // inner sheet give false below.
    EXPECT_TRUE(PageTree::buildContents(hangar));
    EXPECT_TRUE(PageTree::contentsBuilt(hangar));
    EXPECT_NE(hangar->findChild<QTabWidget *>(QStringLiteral("PageControl3")), nullptr);
    // Exactly one BtSave4 shows the page's contents were built once.
    EXPECT_EQ(panel.findChildren<QWidget *>(QStringLiteral("BtSave4")).size(), 1);
    // Only the page asked for: the other pages stay empty.
    EXPECT_EQ(panel.findChild<QWidget *>(QStringLiteral("BtSave2")), nullptr);

    // Counts every widget so the repeated build can be shown to add none.
    const int widgets = int(panel.findChildren<QWidget *>().size());
    EXPECT_FALSE(PageTree::buildContents(hangar));
    EXPECT_EQ(panel.findChildren<QWidget *>().size(), widgets);
    // Inner tab sheets are no main pages of their own.
    EXPECT_FALSE(
        PageTree::buildContents(panel.findChild<QWidget *>(QStringLiteral("TabSheet3_2"))));
    EXPECT_EQ(pages->currentIndex(), 0);
}

TEST(PageTree, EachMainPageNamesTheSectionsItHolds)
{
    QWidget panel;
    QTabWidget *pages = PageTree::build(&panel);
    const auto on = [&panel](const char *name) {
        return PageTree::sectionsOn(panel.findChild<QWidget *>(QLatin1String(name)));
    };
    EXPECT_EQ(on("TabSheet1"), QVector<SectionId>({ SectionId::Header }));
    EXPECT_EQ(on("TabSheet2"),
        QVector<SectionId>(
            { SectionId::Battle, SectionId::FragCorrelation, SectionId::ExpertPanel }));
    EXPECT_EQ(on("TabSheet4"),
        QVector<SectionId>(
            { SectionId::Hangar, SectionId::UserInfo, SectionId::Squad, SectionId::Carousel }));
    EXPECT_EQ(on("TabSheet10"),
        QVector<SectionId>(
            { SectionId::Minimap, SectionId::Circles, SectionId::MinimapAlt, SectionId::Lines }));
    EXPECT_EQ(on("TabSheet15"), QVector<SectionId>({ SectionId::VehicleNames }));
    // Every section with a page is on exactly one main page.
    QVector<SectionId> all;
    // Collects the sections of all main pages to check they cover each section once.
    for (int i = 0; i < pages->count(); ++i)
        all += PageTree::sectionsOn(pages->widget(i));
    std::sort(all.begin(), all.end());
    // After sorting, unique returns end only when no two entries are equal, meaning no section is
    // on two pages.
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
    // With no duplicates, a size of kSectionCount means every section appears.
    EXPECT_EQ(all.size(), kSectionCount);
}

TEST(PageTree, InnerPageControlsHoldTheirSheetsAndShowTheirFirstPage)
{
    struct Case
    {
        const char *pageControl;
        const char *parentSheet;
        int count;
        const char *firstSheet;
        const char *lastSheet;
        const char *shown;
    };
    // shown is the sheet current once the tree is built; for PageControl2, 3_1, 4 and 9 that is
    // the last sheet listed, for the rest the first.
    const Case cases[] = {
        { "PageControl2", "TabSheet3", 2, "TabSheet2_1", "TabSheet2_2", "TabSheet2_2" },
        { "PageControl3", "TabSheet4", 4, "TabSheet3_1", "TabSheet3_4", "TabSheet3_1" },
        { "PageControl3_1", "TabSheet3_1", 2, "TabSheet3_1_1", "TabSheet3_1_2", "TabSheet3_1_2" },
        { "PageControl4", "TabSheet5", 3, "TabSheet4_1", "TabSheet4_3", "TabSheet4_3" },
        { "PageControl9", "TabSheet10", 4, "TabSheet9_1", "TabSheet9_1_2", "TabSheet9_1_2" },
        { "PageControl9_2", "TabSheet9_2", 3, "TabSheet9_2_1", "TabSheet9_2_3", "TabSheet9_2_1" },
        { "PageControl9_3", "TabSheet9_3", 4, "TabSheet9_3_1", "TabSheet9_3_4", "TabSheet9_3_1" },
        { "PageControl10", "TabSheet11", 3, "TabSheet10_1", "TabSheet10_3", "TabSheet10_1" },
        { "PageControl10_1", "TabSheet10_1", 3, "TabSheet10_1_1", "TabSheet10_1_3",
            "TabSheet10_1_1" },
        { "PageControl10_2", "TabSheet10_2", 4, "TabSheet10_2_1", "TabSheet10_2_4",
            "TabSheet10_2_1" },
        { "PageControl10_3", "TabSheet10_3", 19, "TabSheet10_3_1", "TabSheet10_3_19",
            "TabSheet10_3_1" },
        { "PageControl11", "TabSheet12", 2, "TabSheet11_1", "TabSheet11_2", "TabSheet11_1" },
        { "PageControl11_1", "TabSheet11_1", 2, "TabSheet11_1_1", "TabSheet11_1_2",
            "TabSheet11_1_1" },
        { "PageControl11_2", "TabSheet11_2", 16, "TabSheet11_2_1", "TabSheet11_2_16",
            "TabSheet11_2_1" },
    };
    BuiltTree tree;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pageControl);
        QTabWidget *control = tree.pageControl(c.pageControl);
        ASSERT_TRUE(control);
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(c.parentSheet));
        const QStringList sheets = tree.sheetNames(c.pageControl);
        ASSERT_EQ(sheets.size(), c.count);
        EXPECT_EQ(sheets.first(), QLatin1String(c.firstSheet));
        EXPECT_EQ(sheets.last(), QLatin1String(c.lastSheet));
        EXPECT_EQ(control->currentWidget()->objectName(), QLatin1String(c.shown));
    }
}

TEST(PageTree, ColourTablePagesFollowTheirListOrder)
{
    BuiltTree tree;
    const QStringList sheets = tree.sheetNames("PageControl10_3");
    // TabSheet10_3_16 comes before TabSheet10_3_7, at index 6 against 7: the sheets follow their
    // list's order, not their numbers.
    EXPECT_EQ(sheets.indexOf("TabSheet10_3_16"), 6);
    EXPECT_EQ(sheets.indexOf("TabSheet10_3_7"), 7);
    auto *wgr = tree.panel.findChild<QWidget *>("TabSheet10_3_16");
    // The sheet must hold its scroll box: here ScrollBox42.
    EXPECT_TRUE(wgr->findChild<QScrollArea *>("ScrollBox42"));
}

TEST(PageTree, EveryScrollBoxExistsOnceInsideItsPage)
{
    BuiltTree tree;
    QSet<QString> names;
    const QList<QScrollArea *> boxes = tree.panel.findChildren<QScrollArea *>();
    for (const QScrollArea *box : boxes) {
        // Only names containing ScrollBox count, and a name seen twice fails, even when the two
        // boxes are on different pages.
        if (box->objectName().contains(QLatin1String("ScrollBox"))) {
            EXPECT_FALSE(names.contains(box->objectName())) << box->objectName().toStdString();
            names.insert(box->objectName());
        }
    }
    // 59 distinct scroll box names across the fully built tree.
    EXPECT_EQ(names.size(), 59);
    struct Case
    {
        const char *container;
        const char *sheet;
    };
    // Each container must have its sheet as its direct parent widget, not a widget further up.
    const Case cases[] = { { "sScrollBox17", "TabSheet2_2" }, { "ScrollBox25", "TabSheet9_2_1" },
        { "sScrollBox6", "TabSheet14" }, { "GroupBox96", "TabSheet9_2_2" },
        { "GroupBox119", "TabSheet4_2" }, { "sGroupBox2", "TabSheet4_3" } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.container);
        auto *container = tree.panel.findChild<QWidget *>(QLatin1String(c.container));
        ASSERT_TRUE(container);
        EXPECT_EQ(container->parentWidget()->objectName(), QLatin1String(c.sheet));
    }
}

TEST(PageTree, BalloonHidesOnThePageChangesOfAllButTheTableControls)
{
    const QVector<QString> names = PageTree::balloonHidingPageControls();
    // Twelve page controls hide the balloon. The three table controls below must not be among
    // them.
    EXPECT_EQ(names.size(), 12);
    for (const char *excluded : { "PageControl10_2", "PageControl10_3", "PageControl11_2" })
        EXPECT_FALSE(names.contains(QLatin1String(excluded))) << excluded;
}
