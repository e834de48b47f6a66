#pragma once

#include "config/vehiclenamesmodel.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;
struct ConfigState;

// The vehicle-names page TabSheet15: the search row (sEdit1 with its label,
// Button1 "find", Button2 "find next") above the grid AdvStringGrid1, a table
// view over a VehicleNamesModel, and between them the label LabelNoVehicles,
// shown when the section holds no line the model takes for a vehicle. The controls are children of
// the tab sheet itself, so the language routines find them by name; this object, a child of the tab
// sheet too, holds the model and the state of the search.
class VehicleGrid final : public QObject
{
    Q_OBJECT

public:
    // Builds the page's controls on `tabSheet` (above the page buttons that
    // the page tree adds after it).
    explicit VehicleGrid(QWidget *tabSheet);

    // The grid of the vehicle-names page below `window`, or nullptr.
    static VehicleGrid *of(const QWidget *window);

    // Reads the section's file again and fills the grid. Without the section
    // key the grid, the search row and the save button are disabled; the
    // refresh button stays usable, so the page comes back once the file is mended.
    void load(ConfigState &state);
    // Writes the cells the player changed since the last load; see
    // VehicleNamesModel::save().
    bool save(ConfigState &state, QString *error) const;

    VehicleNamesModel *model() const { return m_model; }

    // The search row's handlers.
    void sEdit1Change();
    void Button1Click();
    void Button2Click();

private:
    void showFound(const VehicleNamesModel::Cell &cell);
    void enablePage(bool found);

    QWidget *m_tabSheet = nullptr;
    VehicleNamesModel *m_model = nullptr;
    QPointer<QTableView> m_grid;
    QPointer<QLineEdit> m_sEdit1;
    QPointer<QPushButton> m_button1;
    QPointer<QPushButton> m_button2;
    QPointer<QLabel> m_noVehicles;
    QString m_fileName; // the section's file at the last load, for the replaced rows' tooltips

    // The text of the last find and where it stopped, for find next.
    QString m_findText;
    std::optional<VehicleNamesModel::Cell> m_lastFound;
    // Find next stays usable across loads once a find has found something,
    // until the search text is emptied.
    bool m_findNextArmed = false;
    bool m_pageFound = true;
};

// The page's controls, built when the page tree offers the tab sheet
// "TabSheet15"; any other tab sheet is left alone.
void buildVehicleGridPage(QWidget *tabSheet);

// The section routines of the vehicle-names page; `window` holds the page.
void LoadVehicleNames(QWidget *window, ConfigState &state);
bool SaveVehicleNames(QWidget *window, ConfigState &state, QString *error = nullptr);
