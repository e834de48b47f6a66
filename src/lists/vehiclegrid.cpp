/*
 * Builds the vehicle-names page on the tab sheet TabSheet15, puts a search row above a table view
 * over a VehicleNamesModel, and wires the row to the model's find. buildVehicleGridPage creates
 * one VehicleGrid per tab sheet, and VehicleGrid::of finds it again by object name.
 * LoadVehicleNames and SaveVehicleNames pass through to load and save; with no grid they do
 * nothing, and the save reports true. load sets m_pageFound, which save and the enabling of the
 * search buttons read; until the first load it is true. A successful find stores its text and cell
 * so that find next continues from that cell.
 */
#include "vehiclegrid.h"

#include "listcontrols.h"

#include "config/configstate.h"
#include "config/pathcase.h"
#include "config/textprimitives.h"
#include "sections/binding.h"
#include "sections/controlprops.h"
#include "sections/sectionengine.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

// The only tab sheet buildVehicleGridPage builds the page on.
const QString kTabSheet = QStringLiteral("TabSheet15");

// The identifier column is the grid's fixed column: drawn bold like the
// header. A vehicle XVM does not read, and a name that cannot be edited
// here, are drawn greyed out; they can still be found and selected.
class VehicleGridDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == VehicleNamesModel::IdentifierColumn)
            option->font.setBold(true);
        // model is null when the view shows another model, and then only the bold identifier
        // applies.
        const auto *model = qobject_cast<const VehicleNamesModel *>(index.model());
        // A name cell is greyed when it is not editable, and any cell is greyed when its row's
        // replacedBy() exists; clearing State_Enabled changes only the drawing, so the cell can
        // still be selected.
        const bool nameOff = index.column() != VehicleNamesModel::IdentifierColumn
            && !(index.flags() & Qt::ItemIsEditable);
        if (model && (nameOff || model->replacedBy(index.row()).exists()))
            option->state &= ~QStyle::State_Enabled;
    }
};

QTableView *createGrid(QWidget *tabSheet, VehicleNamesModel *model)
{
    auto *grid = new QTableView(tabSheet);
    grid->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid->setModel(model);
    grid->setItemDelegate(new VehicleGridDelegate(grid));
    grid->setShowGrid(true);
    grid->setWordWrap(false);
    // Single cells, not whole rows, are selected; AnyKeyPressed lets typing on a cell start
    // editing it.
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // With stretched columns and no horizontal bar, the columns share the view's width.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // Rows of one height: thousands of vehicles lay out without measuring each.
    QHeaderView *rows = grid->verticalHeader();
    rows->setVisible(false);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // For example, a font 16 pixels high gives rows 24 pixels high.
    rows->setDefaultSectionSize(grid->fontMetrics().height() + 8);

    QHeaderView *columns = grid->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Stretch);
    columns->setHighlightSections(false);
    QFont bold = columns->font();
    bold.setBold(true);
    columns->setFont(bold);
    return grid;
}

QPushButton *createSearchButton(const char *name, const QString &caption, QWidget *tabSheet)
{
    auto *button = new QPushButton(caption, tabSheet);
    button->setObjectName(QLatin1String(name));
    // Both buttons start disabled; sEdit1Change, Button1Click and enablePage turn them on.
    button->setEnabled(false);
    return button;
}

} // namespace

VehicleGrid::VehicleGrid(QWidget *tabSheet)
    : QObject(tabSheet)
    , m_tabSheet(tabSheet)
    , m_model(new VehicleNamesModel(this))
{
    setObjectName(QStringLiteral("VehicleGrid"));

    auto *label = new QLabel(QStringLiteral("Поиск:"), tabSheet);
    m_sEdit1 = new QLineEdit(tabSheet);
    m_sEdit1->setObjectName(QStringLiteral("sEdit1"));
    m_sEdit1->setClearButtonEnabled(true);
    m_sEdit1->setMinimumWidth(220);
    label->setBuddy(m_sEdit1);
    ControlProps::setBoundLabel(m_sEdit1, label);
    m_button1 = createSearchButton("Button1", QStringLiteral("Найти"), tabSheet);
    m_button2 = createSearchButton("Button2", QStringLiteral("Найти далее"), tabSheet);
    m_grid = createGrid(tabSheet, m_model);
    // The lambda reads m_fileName when it is called, so the tooltip names the file of the latest
    // load.
    m_model->setReplacedText([this](const LaterMember &later) {
        return ListControls::replacedText(
            QStringLiteral("VehicleGrid"), "Replaced", later, m_fileName);
    });
    // Said when the section is there but none of its lines is a vehicle's;
    // its text comes from the language file.
    m_noVehicles = new QLabel(tabSheet);
    m_noVehicles->setObjectName(QStringLiteral("LabelNoVehicles"));
    m_noVehicles->setWordWrap(true);
    m_noVehicles->hide();

    auto *search = new QHBoxLayout;
    search->addWidget(label);
    search->addWidget(m_sEdit1);
    search->addWidget(m_button1);
    search->addWidget(m_button2);
    search->addStretch(1);

    // The tab sheet's own box layout is reused when it has one, so the controls are added after
    // what it already holds.
    auto *layout = qobject_cast<QBoxLayout *>(tabSheet->layout());
    if (!layout) {
        layout = new QVBoxLayout(tabSheet);
        layout->setContentsMargins(8, 8, 8, 8);
    }
    layout->addLayout(search);
    layout->addWidget(m_noVehicles);
    // Stretch factor 1 gives the grid the height left over.
    layout->addWidget(m_grid, 1);

    connect(m_sEdit1, &QLineEdit::textChanged, this, &VehicleGrid::sEdit1Change);
    // Enter finds, whether the find button is enabled or not.
    connect(m_sEdit1, &QLineEdit::returnPressed, this, &VehicleGrid::Button1Click);
    connect(m_button1, &QPushButton::clicked, this, &VehicleGrid::Button1Click);
    connect(m_button2, &QPushButton::clicked, this, &VehicleGrid::Button2Click);
}

VehicleGrid *VehicleGrid::of(const QWidget *window)
{
    if (!window)
        return nullptr;
    // findChild searches recursively, so `window` may be any ancestor of the tab sheet.
    return window->findChild<VehicleGrid *>(QStringLiteral("VehicleGrid"));
}

void VehicleGrid::load(ConfigState &state)
{
    ConfigSection &section = state.section(SectionId::VehicleNames);
    m_fileName = section.FileName;
    bool read = false;
    // read tells whether the file could be read; when the section is not found, it chooses between
    // the ObjectMissing and NotRead texts.
    const bool found = m_model->load(section, state.ConfigDir, &read);
    attachHelpTarget(m_sEdit1, section.FileName, m_model->sectionLine());
    enablePage(found);
    // A page greyed whole says why, as a page of settings does.
    QString why;
    // When found, why stays empty, and showWhyGreyed then takes back an earlier reason and
    // restores the tooltip from before it.
    if (!found) {
        why = fillMarks(ListControls::languageText(QStringLiteral("Greyed"),
                            read ? QStringLiteral("ObjectMissing") : QStringLiteral("NotRead")),
            { { QStringLiteral("KEY"), QStringLiteral("vehicleNames") },
                { QStringLiteral("FILE"), PathCase::forDisplay(section.FileName) } });
    }
    showWhyGreyed({ m_grid, m_sEdit1 }, why);
    // Shown only when the section was found but the model has no rows; a missing section is
    // explained by the tooltip instead.
    m_noVehicles->setVisible(found && m_model->rowCount() == 0);
}

bool VehicleGrid::save(ConfigState &state, QString *error) const
{
    // A page whose section was not found writes nothing and reports success.
    if (!m_pageFound)
        return true;
    bool wrote = false;
    const bool saved
        = m_model->save(state.section(SectionId::VehicleNames), state.ConfigDir, error, &wrote);
    // The engine is told only when the model actually wrote the file.
    if (wrote)
        SectionEngine::noteFileWritten();
    return saved;
}

void VehicleGrid::enablePage(bool found)
{
    m_pageFound = found;
    m_grid->setEnabled(found);
    if (found)
        EnableControls({ m_sEdit1 });
    else
        DisableControls({ m_sEdit1 });
    // Find needs search text; find next stays available across loads while m_findNextArmed holds.
    m_button1->setEnabled(found && !m_sEdit1->text().isEmpty());
    m_button2->setEnabled(found && m_findNextArmed);
    // A save button missing from the tab sheet is skipped.
    if (auto *save = m_tabSheet->findChild<QPushButton *>(QStringLiteral("BtSave18")))
        save->setEnabled(found);
}

void VehicleGrid::sEdit1Change()
{
    // Emptying the search text disarms find next until a later find succeeds.
    if (m_sEdit1->text().isEmpty()) {
        m_findNextArmed = false;
        m_button1->setEnabled(false);
        m_button2->setEnabled(false);
        return;
    }
    // Button2 is left as it is, so find next keeps searching the previous text m_findText until
    // Button1 finds the new one.
    m_button1->setEnabled(m_pageFound);
}

void VehicleGrid::Button1Click()
{
    const QString text = m_sEdit1->text();
    const auto found = m_model->find(text);
    // A failed find keeps the previous text and cell, so find next goes on with the earlier
    // search.
    if (!found)
        return;
    m_findText = text;
    m_lastFound = found;
    m_findNextArmed = true;
    m_button2->setEnabled(m_pageFound);
    m_grid->setFocus(Qt::OtherFocusReason);
    showFound(*found);
}

void VehicleGrid::Button2Click()
{
    // With nothing found yet only the focus moves; a find from m_lastFound that finds nothing
    // leaves the current cell where it is.
    if (m_lastFound) {
        if (const auto next = m_model->find(m_findText, m_lastFound)) {
            m_lastFound = next;
            showFound(*next);
        }
    }
    m_grid->setFocus(Qt::OtherFocusReason);
}

void VehicleGrid::showFound(const VehicleNamesModel::Cell &cell)
{
    // A negative row marks a header cell.
    if (cell.row < 0) {
        // A header cell cannot be the current cell; its column comes into view.
        m_grid->scrollToTop();
        return;
    }
    const QModelIndex index = m_model->index(cell.row, cell.column);
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

void buildVehicleGridPage(QWidget *tabSheet)
{
    // Because of the check with of(), a second offer of the same tab sheet builds nothing.
    if (tabSheet && tabSheet->objectName() == kTabSheet && !VehicleGrid::of(tabSheet))
        new VehicleGrid(tabSheet);
}

void LoadVehicleNames(QWidget *window, ConfigState &state)
{
    if (VehicleGrid *grid = VehicleGrid::of(window))
        grid->load(state);
}

bool SaveVehicleNames(QWidget *window, ConfigState &state, QString *error)
{
    const VehicleGrid *grid = VehicleGrid::of(window);
    return grid ? grid->save(state, error) : true;
}
