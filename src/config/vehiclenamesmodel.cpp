#include "vehiclenamesmodel.h"

#include "bracketbalance.h"
#include "configsection.h"
#include "configsyntax.h"
#include "pathcase.h"
#include "sectionfile.h"
#include "vehiclenames.h"

#include <QHash>

#include <utility>

using namespace VehicleNames;

bool VehicleNamesModel::Value::changed() const
{
    return present() && text != VehicleNames::cellText(token);
}

VehicleNamesModel::VehicleNamesModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_header({ QStringLiteral("Техника"), QStringLiteral("Полное название (name)"),
          QStringLiteral("Краткое название (short)") })
{ }

bool VehicleNamesModel::loadLines(const QStringList &lines)
{
    beginResetModel();
    m_rows.clear();
    m_sectionLine = findSectionLine(lines);
    if (m_sectionLine >= 0) {
        // A vehicle line inside a comment (an old name kept in a "/* */"
        // over several lines) is no row: the lines are read with their
        // comments blanked, each character where it stands.
        const QStringList code = withoutComments(lines);
        for (const int i : vehicleLines(code, m_sectionLine)) {
            const QString &line = code.at(i);
            const VehicleLine parsed = parseLine(line);
            Row row;
            row.identifier = parsed.identifier;
            row.name.token = tokenAt(line, parsed.name);
            row.name.text = VehicleNames::cellText(row.name.token);
            row.shortName.token = tokenAt(line, parsed.shortName);
            row.shortName.text = VehicleNames::cellText(row.shortName.token);
            m_rows.append(std::move(row));
        }
    }
    endResetModel();
    return m_sectionLine >= 0;
}

bool VehicleNamesModel::load(ConfigSection &section, const QString &configDir)
{
    if (!section.load(configDir))
        section.Lines.clear();
    return loadLines(section.Lines);
}

bool VehicleNamesModel::hasChanges() const
{
    for (const Row &row : m_rows) {
        if (row.name.changed() || row.shortName.changed())
            return true;
    }
    return false;
}

int VehicleNamesModel::writeChanges(QStringList &lines, QStringList *notWritten) const
{
    if (!hasChanges())
        return 0;
    const int start = findSectionLine(lines);
    if (start < 0) {
        if (notWritten) {
            for (const Row &row : m_rows) {
                if (row.name.changed() || row.shortName.changed())
                    *notWritten << row.identifier;
            }
        }
        return -1;
    }

    // The vehicle lines of each identifier, in the order of the rows,
    // comments passed over as the load passes them over.
    const QStringList code = withoutComments(lines);
    QHash<QString, QVector<int>> linesOf;
    for (const int i : vehicleLines(code, start))
        linesOf[parseLine(code.at(i)).identifier].append(i);

    int changedLines = 0;
    QHash<QString, int> seen;
    for (const Row &row : m_rows) {
        const int occurrence = seen[row.identifier]++;
        if (!row.name.changed() && !row.shortName.changed())
            continue;
        const QVector<int> candidates = linesOf.value(row.identifier);
        if (occurrence >= candidates.size()) {
            // The vehicle's line is gone from the file.
            if (notWritten)
                *notWritten << row.identifier;
            continue;
        }
        const int index = candidates.at(occurrence);
        QString line = lines.at(index);
        const VehicleLine parsed = parseLine(code.at(index));
        // A changed cell is written only over the value the load read: one
        // another program changed since then is kept, and the row named.
        const auto writable = [&](const Value &value, const TokenSpan &span) {
            return span.found() && tokenAt(code.at(index), span) == value.token;
        };
        std::pair<TokenSpan, QString> edits[2];
        int count = 0;
        bool refused = false;
        for (const auto &[value, span] :
            { std::pair(&row.name, parsed.name), std::pair(&row.shortName, parsed.shortName) }) {
            if (!value->changed())
                continue;
            if (writable(*value, span))
                edits[count++] = { span, tokenForCell(value->text) };
            else
                refused = true;
        }
        if (notWritten && refused)
            *notWritten << row.identifier;
        // The later token first, so the earlier one's position still holds.
        if (count == 2 && edits[0].first.start < edits[1].first.start)
            std::swap(edits[0], edits[1]);
        for (int k = 0; k < count; ++k)
            line.replace(edits[k].first.start, edits[k].first.length, edits[k].second);
        if (line != lines.at(index)) {
            lines[index] = line;
            ++changedLines;
        }
    }
    return changedLines;
}

namespace {

QString withPath(const QString &problem, const QString &path)
{
    return problem.contains(path) ? problem : path + QLatin1String(": ") + problem;
}

} // namespace

bool VehicleNamesModel::save(ConfigSection &section, const QString &configDir, QString *error) const
{
    if (!hasChanges())
        return true;
    const QString path = configDir + section.FileName;
    const QString shownPath = PathCase::forDisplay(path);
    auto fail = [&](const QString &problem) {
        if (error)
            *error = withPath(problem, shownPath);
        return false;
    };
    if (section.FileName.isEmpty() || section.FileName == QLatin1String("-1"))
        return fail(QStringLiteral("No file is referenced for this section."));

    // Read afresh; the file keeps its encoding and every line its line end.
    // When another program writes the file between this read and the write,
    // the changes are made again on the file as it left it.
    QString problem;
    for (int attempt = 1;; ++attempt) {
        ConfigSection file;
        file.FileName = section.FileName;
        if (!file.load(configDir, &problem))
            return fail(problem);
        // Another program writing the file half-way: nothing is built on it.
        if (BracketBalance::readsAsCutShort(file.Lines, section.Lines))
            return fail(SectionFile::problemMessage(path, SectionFile::Problem::BeingWritten));
        QStringList notWritten;
        const int changed = writeChanges(file.Lines, &notWritten);
        if (changed < 0)
            return fail(
                SectionFile::valuesMessage(path, notWritten, SectionFile::Problem::KeysGone));
        // The vehicles whose changes could not be written are named, as the
        // list pages name their entries; the others are saved all the same.
        const auto written = [&] {
            if (error && !notWritten.isEmpty())
                *error = shownPath + QLatin1String(": ") + notWritten.join(QLatin1String(", "));
            return true;
        };
        if (changed == 0)
            return written();
        SectionFile::Problem why = SectionFile::Problem::NotWritten;
        if (file.save(configDir, &problem, &why)) {
            section.Lines = file.Lines;
            section.Encoding = file.Encoding;
            section.Ends = file.Ends;
            section.Stamp = file.Stamp;
            return written();
        }
        if (why != SectionFile::Problem::Changed || attempt == SectionFile::kSaveAttempts)
            return fail(problem);
    }
}

std::optional<VehicleNamesModel::Cell> VehicleNamesModel::find(
    const QString &text, std::optional<Cell> after) const
{
    if (text.isEmpty())
        return std::nullopt;
    Cell cell = after.value_or(Cell { 0, -2 });
    const int rows = int(m_rows.size());
    for (;;) {
        if (++cell.row >= rows) {
            if (++cell.column >= ColumnCount)
                return std::nullopt;
            cell.row = -1;
        }
        if (cellText(cell).contains(text, Qt::CaseInsensitive))
            return cell;
    }
}

QString VehicleNamesModel::cellText(const Cell &cell) const
{
    if (cell.row < 0)
        return m_header.value(cell.column);
    if (cell.row >= m_rows.size())
        return {};
    if (cell.column == IdentifierColumn)
        return m_rows.at(cell.row).identifier;
    const Value *value = valueAt(cell.row, cell.column);
    return value ? value->text : QString();
}

const VehicleNamesModel::Value *VehicleNamesModel::valueAt(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    if (column == NameColumn)
        return &m_rows.at(row).name;
    if (column == ShortColumn)
        return &m_rows.at(row).shortName;
    return nullptr;
}

VehicleNamesModel::Value *VehicleNamesModel::valueAt(int row, int column)
{
    return const_cast<Value *>(std::as_const(*this).valueAt(row, column));
}

int VehicleNamesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int VehicleNamesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant VehicleNamesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellText({ index.column(), index.row() });
    case Qt::TextAlignmentRole:
        return index.column() == IdentifierColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                  : QVariant(Qt::AlignCenter);
    default:
        return {};
    }
}

bool VehicleNamesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    Value *cell = valueAt(index.row(), index.column());
    const QString text = editedCellText(value.toString());
    if (cell->text != text) {
        cell->text = text;
        emit dataChanged(index, index, { Qt::DisplayRole, Qt::EditRole });
    }
    return true;
}

Qt::ItemFlags VehicleNamesModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A line without the key has nowhere to take a name.
    const Value *value = valueAt(index.row(), index.column());
    if (value && value->present())
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant VehicleNamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_header.value(section);
    return {};
}

bool VehicleNamesModel::setHeaderData(
    int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    m_header[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}
