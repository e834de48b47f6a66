/*
 * Builds the main window's page tree from the tables kTabSheets, kPageControls and kContainers.
 * build creates PageControl0 with one empty sheet per main page. buildContents fills one main page
 * on demand, walking its row and the inner rows after it; for each sheet it runs the section
 * catalog, then the vehicle grid builder, then adds inner page controls, placeholder containers
 * and refresh/save buttons. Inner page controls are kept in a hash by name for the length of one
 * call, so an inner sheet's row must follow the row of the sheet that holds its control. A dynamic
 * property marks a built page so later calls do nothing.
 */
#include "pagetree.h"

#include "pagebuttons.h"
#include "sidetabwidget.h"

#include "lists/vehiclegrid.h"
#include "sections/sectioncatalog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QVariant>

namespace {

// One tab sheet: the page control that holds it, its built-in caption (the
// language file replaces it) and, for the pages of PageControl0, the number
// of its refresh and save buttons (0: none).
struct TabSheetRow
{
    // Object name of the sheet; mainPageRow and buildContents find the row by it.
    const char *name = nullptr;
    // PageControl0 marks a main page; any other name must be of a control in kPageControls that is
    // created on the same main page.
    const char *pageControl = nullptr;
    const char *caption = nullptr;
    // The N of BtRefreshN and BtSaveN, the same number PageButtons keys its rows by.
    int buttons = 0;
};

// An inner page control, the tab sheet it fills and the page it shows first.
struct PageControlRow
{
    const char *name = nullptr;
    // The sheet whose fillSheet creates this control; it must be built before the control's own
    // sheets.
    const char *tabSheet = nullptr;
    // When no tab bears this name, the control keeps the page it already shows.
    const char *firstShown = nullptr;
};

enum class ContainerKind { GroupBox, ScrollBox };

struct ContainerRow
{
    // Object name looked up under the sheet before creating; a widget of that name that the
    // catalog built is kept.
    const char *name = nullptr;
    const char *tabSheet = nullptr;
    // GroupBox gives an empty QGroupBox, and ScrollBox gives a resizable, frameless QScrollArea
    // with an empty inner widget.
    ContainerKind kind = ContainerKind::GroupBox;
};

// Tab sheets in tab order; an inner page control's sheets follow the sheet
// that holds it.
// clang-format off
const TabSheetRow kTabSheets[] = {
    {"TabSheet1",  "PageControl0", "Общие"},
    {"TabSheet2",  "PageControl0", "Боевой интерфейс", 2},
    {"TabSheet3",  "PageControl0", "Логин", 3},
    {"TabSheet2_1", "PageControl2", "Основные"},
    {"TabSheet2_2", "PageControl2", "Пинг серверов"},
    {"TabSheet4",  "PageControl0", "Ангар", 4},
    {"TabSheet3_1", "PageControl3", "Ангар"},
    {"TabSheet3_1_1", "PageControl3_1", "Основные"},
    {"TabSheet3_1_2", "PageControl3_1", "Пинг серверов"},
    {"TabSheet3_2", "PageControl3", "Информация об игроке"},
    {"TabSheet3_3", "PageControl3", "Взвод"},
    {"TabSheet3_4", "PageControl3", "Карусель"},
    {"TabSheet5",  "PageControl0", "Прочее", 7},
    {"TabSheet4_1", "PageControl4", "Иконки"},
    {"TabSheet4_2", "PageControl4", "Горячие клавиши"},
    {"TabSheet4_3", "PageControl4", "Тексты"},
    {"TabSheet6",  "PageControl0", "Результат боя", 11},
    {"TabSheet7",  "PageControl0", "Уши", 12},
    {"TabSheet8",  "PageControl0", "Загрузочный экран", 13},
    {"TabSheet9",  "PageControl0", "Окно по TAB", 14},
    {"TabSheet10", "PageControl0", "Миникарта", 15},
    {"TabSheet9_1", "PageControl9", "Миникарта"},
    {"TabSheet9_2", "PageControl9", "Круги"},
    {"TabSheet9_2_1", "PageControl9_2", "Список кругов"},
    {"TabSheet9_2_2", "PageControl9_2", "Артиллерия"},
    {"TabSheet9_2_3", "PageControl9_2", "Снаряд"},
    {"TabSheet9_3", "PageControl9", "Линии"},
    {"TabSheet9_3_1", "PageControl9_3", "Определения"},
    {"TabSheet9_3_2", "PageControl9_3", "vehicle"},
    {"TabSheet9_3_3", "PageControl9_3", "camera"},
    {"TabSheet9_3_4", "PageControl9_3", "traverseAngle"},
    {"TabSheet9_1_2", "PageControl9", "Альтернативная миникарта"},
    {"TabSheet11", "PageControl0", "Цвета", 19},
    {"TabSheet10_1", "PageControl10", "Основные"},
    {"TabSheet10_1_1", "PageControl10_1", "def"},
    {"TabSheet10_1_2", "PageControl10_1", "colorRating"},
    {"TabSheet10_1_3", "PageControl10_1", "colorHP"},
    {"TabSheet10_2", "PageControl10", "Системные"},
    {"TabSheet10_2_1", "PageControl10_2", "system"},
    {"TabSheet10_2_2", "PageControl10_2", "dmg_kind"},
    {"TabSheet10_2_3", "PageControl10_2", "vtype"},
    {"TabSheet10_2_4", "PageControl10_2", "damage"},
    {"TabSheet10_3", "PageControl10", "Таблицы"},
    {"TabSheet10_3_1", "PageControl10_3", "hp"},
    {"TabSheet10_3_2", "PageControl10_3", "hp_ratio"},
    {"TabSheet10_3_3", "PageControl10_3", "x"},
    {"TabSheet10_3_4", "PageControl10_3", "eff"},
    {"TabSheet10_3_5", "PageControl10_3", "wn6"},
    {"TabSheet10_3_6", "PageControl10_3", "wn8"},
    {"TabSheet10_3_16", "PageControl10_3", "wgr"},
    {"TabSheet10_3_7", "PageControl10_3", "e"},
    {"TabSheet10_3_8", "PageControl10_3", "rating"},
    {"TabSheet10_3_9", "PageControl10_3", "kb"},
    {"TabSheet10_3_10", "PageControl10_3", "avglvl"},
    {"TabSheet10_3_11", "PageControl10_3", "t_battles"},
    {"TabSheet10_3_12", "PageControl10_3", "tdb"},
    {"TabSheet10_3_13", "PageControl10_3", "tdv"},
    {"TabSheet10_3_14", "PageControl10_3", "tfb"},
    {"TabSheet10_3_15", "PageControl10_3", "tsb"},
    {"TabSheet10_3_17", "PageControl10_3", "wn8effd"},
    {"TabSheet10_3_18", "PageControl10_3", "damageRating"},
    {"TabSheet10_3_19", "PageControl10_3", "hitsRatio"},
    {"TabSheet12", "PageControl0", "Прозрачность", 20},
    {"TabSheet11_1", "PageControl11", "Основные"},
    {"TabSheet11_1_1", "PageControl11_1", "alphaRating"},
    {"TabSheet11_1_2", "PageControl11_1", "alphaHP"},
    {"TabSheet11_2", "PageControl11", "Таблицы"},
    {"TabSheet11_2_1", "PageControl11_2", "hp"},
    {"TabSheet11_2_2", "PageControl11_2", "hp_ratio"},
    {"TabSheet11_2_3", "PageControl11_2", "x"},
    {"TabSheet11_2_4", "PageControl11_2", "eff"},
    {"TabSheet11_2_5", "PageControl11_2", "wn6"},
    {"TabSheet11_2_6", "PageControl11_2", "wn8"},
    {"TabSheet11_2_7", "PageControl11_2", "wgr"},
    {"TabSheet11_2_8", "PageControl11_2", "e"},
    {"TabSheet11_2_9", "PageControl11_2", "rating"},
    {"TabSheet11_2_10", "PageControl11_2", "kb"},
    {"TabSheet11_2_11", "PageControl11_2", "avglvl"},
    {"TabSheet11_2_12", "PageControl11_2", "t_battles"},
    {"TabSheet11_2_13", "PageControl11_2", "tdb"},
    {"TabSheet11_2_14", "PageControl11_2", "tdv"},
    {"TabSheet11_2_15", "PageControl11_2", "tfb"},
    {"TabSheet11_2_16", "PageControl11_2", "tsb"},
    {"TabSheet13", "PageControl0", "Лог попадания", 16},
    {"TabSheet14", "PageControl0", "Полоса захвата", 17},
    {"TabSheet15", "PageControl0", "Имена танков", 18},
};

// PageControl9 opens on TabSheet9_1_2, which is added fourth because its row follows TabSheet9_3
// in kTabSheets; tab order is table order, not name order.
const PageControlRow kPageControls[] = {
    {"PageControl2",    "TabSheet3",    "TabSheet2_2"},
    {"PageControl3",    "TabSheet4",    "TabSheet3_1"},
    {"PageControl3_1",  "TabSheet3_1",  "TabSheet3_1_2"},
    {"PageControl4",    "TabSheet5",    "TabSheet4_3"},
    {"PageControl9",    "TabSheet10",   "TabSheet9_1_2"},
    {"PageControl9_2",  "TabSheet9_2",  "TabSheet9_2_1"},
    {"PageControl9_3",  "TabSheet9_3",  "TabSheet9_3_1"},
    {"PageControl10",   "TabSheet11",   "TabSheet10_1"},
    {"PageControl10_1", "TabSheet10_1", "TabSheet10_1_1"},
    {"PageControl10_2", "TabSheet10_2", "TabSheet10_2_1"},
    {"PageControl10_3", "TabSheet10_3", "TabSheet10_3_1"},
    {"PageControl11",   "TabSheet12",   "TabSheet11_1"},
    {"PageControl11_1", "TabSheet11_1", "TabSheet11_1_1"},
    {"PageControl11_2", "TabSheet11_2", "TabSheet11_2_1"},
};

// The named containers of the pages, created empty where the section
// catalog has not built them (the header, battle and login pages bring
// their own), so that every page has its place for what comes later.
using K = ContainerKind;
// Rows that share a sheet are stacked in table order, each with stretch 1: TabSheet4_2 gets
// GroupBox48, GroupBox121 and GroupBox119 from top to bottom, after whatever the sheet's layout
// already holds.
const ContainerRow kContainers[] = {
    {"GroupBox21",   "TabSheet3_1_1", K::GroupBox},
    {"sScrollBox1",  "TabSheet3_1_2", K::ScrollBox},
    {"GroupBox38",   "TabSheet3_2",   K::GroupBox},
    {"GroupBox43",   "TabSheet3_3",   K::GroupBox},
    {"sScrollBox16", "TabSheet3_4",   K::ScrollBox},
    {"GroupBox47",   "TabSheet4_1",   K::GroupBox},
    {"GroupBox48",   "TabSheet4_2",   K::GroupBox},
    {"GroupBox121",  "TabSheet4_2",   K::GroupBox},
    {"GroupBox119",  "TabSheet4_2",   K::GroupBox},
    {"GroupBox52",   "TabSheet4_3",   K::GroupBox},
    {"sGroupBox2",   "TabSheet4_3",   K::GroupBox},
    {"GroupBox55",   "TabSheet6",     K::GroupBox},
    {"sScrollBox2",  "TabSheet7",     K::ScrollBox},
    {"sScrollBox3",  "TabSheet8",     K::ScrollBox},
    {"sScrollBox4",  "TabSheet9",     K::ScrollBox},
    {"sScrollBox5",  "TabSheet9_1",   K::ScrollBox},
    {"ScrollBox25",  "TabSheet9_2_1", K::ScrollBox},
    {"GroupBox96",   "TabSheet9_2_2", K::GroupBox},
    {"GroupBox97",   "TabSheet9_2_3", K::GroupBox},
    {"sScrollBox10", "TabSheet9_3_1", K::ScrollBox},
    {"sScrollBox11", "TabSheet9_3_2", K::ScrollBox},
    {"sScrollBox12", "TabSheet9_3_3", K::ScrollBox},
    {"sScrollBox13", "TabSheet9_3_4", K::ScrollBox},
    {"sScrollBox9",  "TabSheet9_1_2", K::ScrollBox},
    {"ScrollBox1",   "TabSheet10_1_1", K::ScrollBox},
    {"ScrollBox2",   "TabSheet10_1_2", K::ScrollBox},
    {"ScrollBox3",   "TabSheet10_1_3", K::ScrollBox},
    {"ScrollBox4",   "TabSheet10_2_1", K::ScrollBox},
    {"ScrollBox5",   "TabSheet10_2_2", K::ScrollBox},
    {"ScrollBox6",   "TabSheet10_2_3", K::ScrollBox},
    {"ScrollBox7",   "TabSheet10_2_4", K::ScrollBox},
    {"ScrollBox8",   "TabSheet10_3_1", K::ScrollBox},
    {"ScrollBox9",   "TabSheet10_3_2", K::ScrollBox},
    {"ScrollBox10",  "TabSheet10_3_3", K::ScrollBox},
    {"ScrollBox11",  "TabSheet10_3_4", K::ScrollBox},
    {"ScrollBox12",  "TabSheet10_3_5", K::ScrollBox},
    {"ScrollBox13",  "TabSheet10_3_6", K::ScrollBox},
    {"ScrollBox42",  "TabSheet10_3_16", K::ScrollBox},
    {"ScrollBox14",  "TabSheet10_3_7", K::ScrollBox},
    {"ScrollBox15",  "TabSheet10_3_8", K::ScrollBox},
    {"ScrollBox16",  "TabSheet10_3_9", K::ScrollBox},
    {"ScrollBox17",  "TabSheet10_3_10", K::ScrollBox},
    {"ScrollBox18",  "TabSheet10_3_11", K::ScrollBox},
    {"ScrollBox19",  "TabSheet10_3_12", K::ScrollBox},
    {"ScrollBox20",  "TabSheet10_3_13", K::ScrollBox},
    {"ScrollBox21",  "TabSheet10_3_14", K::ScrollBox},
    {"ScrollBox22",  "TabSheet10_3_15", K::ScrollBox},
    {"sScrollBox8",  "TabSheet10_3_17", K::ScrollBox},
    {"sScrollBox14", "TabSheet10_3_18", K::ScrollBox},
    {"sScrollBox15", "TabSheet10_3_19", K::ScrollBox},
    {"ScrollBox23",  "TabSheet11_1_1", K::ScrollBox},
    {"ScrollBox24",  "TabSheet11_1_2", K::ScrollBox},
    {"ScrollBox26",  "TabSheet11_2_1", K::ScrollBox},
    {"ScrollBox27",  "TabSheet11_2_2", K::ScrollBox},
    {"ScrollBox28",  "TabSheet11_2_3", K::ScrollBox},
    {"ScrollBox29",  "TabSheet11_2_4", K::ScrollBox},
    {"ScrollBox30",  "TabSheet11_2_5", K::ScrollBox},
    {"ScrollBox31",  "TabSheet11_2_6", K::ScrollBox},
    {"ScrollBox32",  "TabSheet11_2_7", K::ScrollBox},
    {"ScrollBox33",  "TabSheet11_2_8", K::ScrollBox},
    {"ScrollBox34",  "TabSheet11_2_9", K::ScrollBox},
    {"ScrollBox35",  "TabSheet11_2_10", K::ScrollBox},
    {"ScrollBox36",  "TabSheet11_2_11", K::ScrollBox},
    {"ScrollBox37",  "TabSheet11_2_12", K::ScrollBox},
    {"ScrollBox38",  "TabSheet11_2_13", K::ScrollBox},
    {"ScrollBox39",  "TabSheet11_2_14", K::ScrollBox},
    {"ScrollBox40",  "TabSheet11_2_15", K::ScrollBox},
    {"ScrollBox41",  "TabSheet11_2_16", K::ScrollBox},
    {"sScrollBox7",  "TabSheet13",    K::ScrollBox},
    {"sScrollBox6",  "TabSheet14",    K::ScrollBox},
};

// The page controls whose page change hides the balloon (not the colour and
// transparency tables' inner ones).
const char *const kBalloonHidingPageControls[] = {
    "PageControl0", "PageControl2", "PageControl3", "PageControl3_1", "PageControl4",
    "PageControl9", "PageControl9_2", "PageControl9_3", "PageControl10", "PageControl10_1",
    "PageControl11", "PageControl11_1",
};
// clang-format on

// A tab sheet's vertical layout: the one the section catalog gave it, or a new one.
QBoxLayout *sheetLayout(QWidget *sheet)
{
    // A box layout set by the catalog is reused, so new widgets follow the catalog's own.
    if (auto *box = qobject_cast<QBoxLayout *>(sheet->layout()))
        return box;
    if (auto *grid = qobject_cast<QGridLayout *>(sheet->layout())) {
        // Wrap the catalog's grid so that buttons can go below it.
        auto *column = new QVBoxLayout;
        // The column goes in a new row below the grid and spans all its columns: for a grid of 3
        // rows and 2 columns it sits at row 3, columns 0 to 1.
        grid->addLayout(column, grid->rowCount(), 0, 1, qMax(1, grid->columnCount()));
        return column;
    }
    // A sheet with neither a box nor a grid layout gets a new vertical layout with 8-pixel
    // margins.
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(8, 8, 8, 8);
    return layout;
}

QWidget *createContainer(const ContainerRow &row, QWidget *sheet)
{
    if (row.kind == ContainerKind::GroupBox) {
        auto *group = new QGroupBox(sheet);
        group->setObjectName(QLatin1String(row.name));
        return group;
    }
    auto *scroll = new QScrollArea(sheet);
    scroll->setObjectName(QLatin1String(row.name));
    // A resizable area makes the inner widget, where later contents go, follow the viewport's
    // size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(new QWidget(scroll));
    return scroll;
}

QPushButton *createPageButton(
    const QString &name, const QString &caption, const QString &icon, QWidget *sheet)
{
    auto *button = new QPushButton(QIcon(icon), caption, sheet);
    button->setObjectName(name);
    button->setMinimumWidth(120);
    return button;
}

// The stretch pushes the buttons to the right. Their names, BtRefreshN and BtSaveN, carry the
// number that PageButtons::sectionsFor takes.
void addPageButtons(int number, QWidget *sheet, QBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(createPageButton(QStringLiteral("BtRefresh%1").arg(number),
        QStringLiteral("Обновить"), QStringLiteral(":/icons/refresh.png"), sheet));
    row->addWidget(createPageButton(QStringLiteral("BtSave%1").arg(number),
        QStringLiteral("Сохранить"), QStringLiteral(":/icons/save.png"), sheet));
    layout->addLayout(row);
}

// Places the containers and the inner page control of one tab sheet.
void fillSheet(const TabSheetRow &row, QWidget *sheet, QHash<QString, QTabWidget *> &pageControls)
{
    QBoxLayout *layout = nullptr;
    // The layout is made only when something is added, so a sheet that gets nothing keeps whatever
    // layout it had, or none.
    auto layoutOfSheet = [&layout, sheet] {
        if (!layout)
            layout = sheetLayout(sheet);
        return layout;
    };
    for (const PageControlRow &inner : kPageControls) {
        if (qstrcmp(inner.tabSheet, row.name) != 0)
            continue;
        auto *pageControl = new QTabWidget(sheet);
        pageControl->setObjectName(QLatin1String(inner.name));
        pageControl->setDocumentMode(false);
        // Registered so that the rows of this control's own sheets, handled later in the same
        // buildContents call, can find it.
        pageControls.insert(pageControl->objectName(), pageControl);
        layoutOfSheet()->addWidget(pageControl, 1);
    }
    // Containers are added after the inner page controls, so on a sheet that has both they sit
    // below them.
    for (const ContainerRow &container : kContainers) {
        // A section page may have built the container already.
        if (qstrcmp(container.tabSheet, row.name) == 0
            && !sheet->findChild<QWidget *>(QLatin1String(container.name)))
            layoutOfSheet()->addWidget(createContainer(container, sheet), 1);
    }
    // The buttons come last, so they end up below the page control and the containers; a row with
    // 0 gets none.
    if (row.buttons > 0)
        addPageButtons(row.buttons, sheet, layoutOfSheet());
}

void showFirstPages(const QHash<QString, QTabWidget *> &pageControls)
{
    // Controls of other main pages are not in this call's hash, and the null test skips them.
    for (const PageControlRow &inner : kPageControls) {
        QTabWidget *pageControl = pageControls.value(QLatin1String(inner.name));
        for (int i = 0; pageControl && i < pageControl->count(); ++i) {
            if (pageControl->widget(i)->objectName() == QLatin1String(inner.firstShown))
                pageControl->setCurrentIndex(i);
        }
    }
}

// Name of the dynamic property on a main page that contentsBuilt reads.
const char kContentsBuilt[] = "plindorContentsBuilt";
const char kMainPageControl[] = "PageControl0";

bool isMainPage(const TabSheetRow &row)
{
    return qstrcmp(row.pageControl, kMainPageControl) == 0;
}

// Only PageControl0 rows match, so the name of an inner sheet yields null.
const TabSheetRow *mainPageRow(const QString &name)
{
    for (const TabSheetRow &row : kTabSheets) {
        if (isMainPage(row) && name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

} // namespace

namespace PageTree {

// Sheets are made without a parent, and addTab takes them into the page control. Inner sheets and
// all contents wait for buildContents.
QTabWidget *build(QWidget *panel)
{
    auto *pageControl0 = new SideTabWidget(panel);
    pageControl0->setObjectName(QLatin1String(kMainPageControl));
    for (const TabSheetRow &row : kTabSheets) {
        if (!isMainPage(row))
            continue;
        auto *sheet = new QWidget;
        sheet->setObjectName(QLatin1String(row.name));
        pageControl0->addTab(sheet, QString::fromUtf8(row.caption));
    }
    // The first table row, TabSheet1, is the page shown at start.
    pageControl0->setCurrentIndex(0);
    return pageControl0;
}

bool buildContents(QWidget *page)
{
    // Returns false for null, for a page already marked, and for any widget that is not a main
    // page of the table.
    if (!page || contentsBuilt(page) || !mainPageRow(page->objectName()))
        return false;
    // Because the mark is set before building, a call that comes in while building runs also
    // returns false.
    page->setProperty(kContentsBuilt, true);
    QHash<QString, QTabWidget *> pageControls;
    // The main page's row, then the rows of its inner pages, which follow it.
    const TabSheetRow *row = std::find_if(std::begin(kTabSheets), std::end(kTabSheets),
        [page](const TabSheetRow &r) { return page->objectName() == QLatin1String(r.name); });
    // For TabSheet10 the run is TabSheet10, 9_1, 9_2, 9_2_1 to 9_2_3, 9_3, 9_3_1 to 9_3_4 and
    // 9_1_2, and it stops at TabSheet11.
    for (const TabSheetRow *it = row; it != std::end(kTabSheets); ++it) {
        if (it != row && isMainPage(*it))
            break;
        QWidget *sheet = page;
        if (it != row) {
            QTabWidget *owner = pageControls.value(QLatin1String(it->pageControl));
            Q_ASSERT_X(owner, "PageTree::buildContents", it->name);
            // When Q_ASSERT does not check, as with QT_NO_DEBUG, a sheet whose control is missing
            // is left out.
            if (!owner)
                continue;
            sheet = new QWidget;
            sheet->setObjectName(QLatin1String(it->name));
            owner->addTab(sheet, QString::fromUtf8(it->caption));
        }
        // The catalog runs before fillSheet, so fillSheet's name check sees the containers the
        // catalog built and does not add them twice.
        SectionCatalog::buildPage(sheet);
        buildVehicleGridPage(sheet);
        fillSheet(*it, sheet, pageControls);
    }
    // Runs after the loop, when every inner sheet has been added, since a control with no tabs yet
    // has nothing to match.
    showFirstPages(pageControls);
    return true;
}

bool contentsBuilt(const QWidget *page)
{
    return page && page->property(kContentsBuilt).toBool();
}

QVector<SectionId> sectionsOn(const QWidget *page)
{
    const TabSheetRow *row = page ? mainPageRow(page->objectName()) : nullptr;
    if (!row)
        return {};
    // TabSheet1 is the first row and the only main page with no buttons; it serves the header
    // section alone.
    if (row == std::begin(kTabSheets))
        return { SectionId::Header };
    // Every other main page maps through its button number: TabSheet5 has 7 and gets Iconset,
    // Hotkeys and Texts.
    return PageButtons::sectionsOnPage(row->buttons);
}

QVector<int> pageButtonNumbers()
{
    QVector<int> numbers;
    // The numbers come in table order, not sorted: 2, 3, 4, 7, 11, 12, 13, 14, 15, 19, 20, 16, 17,
    // 18.
    for (const TabSheetRow &row : kTabSheets) {
        if (row.buttons > 0)
            numbers.append(row.buttons);
    }
    return numbers;
}

QVector<QString> balloonHidingPageControls()
{
    // Only names are returned and no widget is looked up, so a control is listed even before its
    // main page is built.
    QVector<QString> names;
    for (const char *name : kBalloonHidingPageControls)
        names.append(QLatin1String(name));
    return names;
}

} // namespace PageTree
