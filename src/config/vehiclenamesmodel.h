#pragma once

#include "config/listvalues.h"
#include "config/refusedvalue.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

struct ConfigSection;

// The vehicle lines of the "vehicleNames" section as a three-column table:
// the identifier (read only), the full name and the short name, one row per
// vehicle line. Every line from the section key to the end of the file that
// passes VehicleNames::isVehicleLine() is a row: the known nations' vehicles
// in file order, then those of every other nation in file order
// (VehicleNames::vehicleLines()).
//
// Each row keeps the tokens its line held at the load, so a save writes only
// the cells whose text differs from what the load showed, each into the line
// that holds the row's identifier in the file as it is at save time (the n-th
// row of an identifier into the n-th line of it). A line no row matches, and
// every cell the player left alone, keep their bytes.
//
// A vehicle that the section's object gives again further on is read by XVM
// from the later line: the earlier row is shown greyed out, can be neither
// edited nor written, and tells (as its tooltip) which line counts. A name
// that the vehicle's object holds on another line than the vehicle's key
// is shown as the file holds it, and not edited.
class VehicleNamesModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { IdentifierColumn, NameColumn, ShortColumn, ColumnCount };

    // A cell found by find(); row -1 is the header row.
    struct Cell
    {
        int column = 0;
        int row = -1;

        bool operator==(const Cell &other) const
        {
            return column == other.column && row == other.row;
        }
    };

    explicit VehicleNamesModel(QObject *parent = nullptr);

    // Shows the vehicle lines of `lines`. False (and no rows) when the lines
    // hold no section key.
    bool loadLines(const QStringList &lines);
    // Reads the section's file again and shows it. A file that can no longer
    // be read counts as a file without the section (`read` false).
    bool load(ConfigSection &section, const QString &configDir, bool *read = nullptr);

    // Line index of the section key at the last load, or -1.
    int sectionLine() const { return m_sectionLine; }
    // The later member XVM reads in place of the row's vehicle; none for a
    // row it reads.
    LaterMember replacedBy(int row) const;
    // What the tooltip of a replaced row says, from the later member.
    void setReplacedText(std::function<QString(const LaterMember &)> text);
    bool hasChanges() const;

    // Writes every changed cell into `lines` (the file as it is now). Returns
    // the number of lines that changed; -1 when a cell changed but `lines`
    // hold no section key any more (every changed row is then not written).
    // A cell is written only over the value its load read: the identifiers
    // of changed rows that could not be written are added to `refused` with
    // the reason (their line gone or no longer holding the key, or holding
    // another value there since the load), once per row and reason.
    int writeChanges(QStringList &lines, RefusedValues *refused = nullptr) const;

    // Reads the file again, writes the changed cells into it and writes the
    // file when a line changed; with nothing changed the file is not
    // touched. Only the bytes of the changed lines are replaced: the other
    // lines keep their bytes and line ends, a missing final line end stays
    // missing. False with a message naming the file when it could not be
    // read or written, or no longer holds the section; it is then left as it
    // was (a file without the section names the changed vehicles and why,
    // in the words of SectionFile::valuesMessage()). Paths are shown with
    // the system's separators. True with `error` naming the file and the
    // vehicles whose changes could not be written, and why (writeChanges()),
    // when the others were saved; `wrote` is set when the file was written.
    bool save(ConfigSection &section, const QString &configDir, QString *error = nullptr,
        bool *wrote = nullptr) const;

    // The first cell after `after` (from the start when none) whose shown
    // text contains `text`, letter case ignored: column by column, each from
    // the header row down. No value for an empty text or when none is left.
    std::optional<Cell> find(const QString &text, std::optional<Cell> after = {}) const;

    // The text a cell shows (the header's for row -1).
    QString cellText(const Cell &cell) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // An edited name takes VehicleNames::editedCellText() of the new text.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
        int role = Qt::EditRole) override;

private:
    struct Value
    {
        QString token; // as the load read it; null when the line lacks the key
        QString text; // what the cell shows now

        bool present() const { return !token.isNull(); }
        bool changed() const;
    };
    struct Row
    {
        QString identifier;
        Value name;
        Value shortName;
        LaterMember replacedBy;
    };

    const Value *valueAt(int row, int column) const;
    Value *valueAt(int row, int column);

    QVector<Row> m_rows;
    QStringList m_header;
    int m_sectionLine = -1;
    std::function<QString(const LaterMember &)> m_replacedText;
};
