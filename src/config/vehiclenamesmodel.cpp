#include "vehiclenamesmodel.h"

#include "bracketbalance.h"
#include "configsection.h"
#include "configsyntax.h"
#include "pathcase.h"
#include "sectionfile.h"
#include "textplaces.h"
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

namespace {

// What the structure of the text tells of the section's members, by the line
// of each member's key.
struct SectionMembers
{
    // The members XVM does not read, each with the later member that it
    // reads in their place: a vehicle the section's object gives again
    // further on, or every vehicle of a section object that is itself
    // given again.
    QHash<int, LaterMember> replaced;
    // Each vehicle's "name" and "short" tokens as its object holds them,
    // wherever they stand (the last of a key given twice).
    QHash<int, std::pair<QString, QString>> names;
};

QString memberToken(const TextPlaces &places, const QVector<TextItem> &items, const char *key)
{
    const TextItem *item = TextPlaces::member(items, QLatin1String(key));
    return item && item->hasValue() && !item->nested
        ? places.text().mid(item->start, item->length())
        : QString();
}

SectionMembers sectionMembers(const QStringList &lines)
{
    SectionMembers members;
    const TextPlaces places(joinListText(lines));
    const ListBlock block = findListBlock(places, QStringLiteral("vehicleNames"), QLatin1Char('{'));
    if (!block.found())
        return members;
    const QVector<TextItem> items = places.itemsOf(block.open);
    const QVector<LaterMember> later = replacingMembers(places, items);
    for (int i = 0; i < items.size(); ++i) {
        const TextItem &item = items.at(i);
        if (item.kind != TextItem::Kind::Member)
            continue;
        const int line = places.lineSpan(item.keyStart, 0).line;
        const LaterMember &by = block.replacedBy.exists() ? block.replacedBy : later.at(i);
        if (by.exists())
            members.replaced.insert(line, by);
        if (item.nested && places.text().at(item.start) == QLatin1Char('{')) {
            const QVector<TextItem> inner = places.itemsOf(item.start);
            members.names.insert(
                line, { memberToken(places, inner, "name"), memberToken(places, inner, "short") });
        }
    }
    return members;
}

} // namespace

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
        const SectionMembers members = sectionMembers(lines);
        for (const int i : vehicleLines(code, m_sectionLine)) {
            const QString &line = code.at(i);
            const VehicleLine parsed = parseLine(line);
            Row row;
            row.identifier = parsed.identifier;
            row.replacedBy = members.replaced.value(i);
            row.name.token = tokenAt(line, parsed.name);
            row.shortName.token = tokenAt(line, parsed.shortName);
            // A name on another line than the vehicle's key is shown as the
            // file holds it; with no token of the key's line it is not edited.
            const auto elsewhere = members.names.value(i);
            row.name.text
                = VehicleNames::cellText(row.name.present() ? row.name.token : elsewhere.first);
            row.shortName.text = VehicleNames::cellText(
                row.shortName.present() ? row.shortName.token : elsewhere.second);
            m_rows.append(std::move(row));
        }
    }
    endResetModel();
    return m_sectionLine >= 0;
}

bool VehicleNamesModel::load(ConfigSection &section, const QString &configDir, bool *read)
{
    const bool loaded = section.load(configDir);
    if (!loaded)
        section.Lines.clear();
    if (read)
        *read = loaded;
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

int VehicleNamesModel::writeChanges(QStringList &lines, RefusedValues *refused) const
{
    using Reason = RefusedValue::Reason;
    if (!hasChanges())
        return 0;
    const auto refuse = [refused](const QString &identifier, Reason reason) {
        addRefused(refused, { identifier, reason, {} });
    };
    const int start = findSectionLine(lines);
    if (start < 0) {
        for (const Row &row : m_rows) {
            if (row.name.changed() || row.shortName.changed())
                refuse(row.identifier, Reason::KeyGone);
        }
        return -1;
    }

    // The vehicle lines of each identifier, in the order of the rows,
    // comments passed over as the load passes them over.
    const QStringList code = withoutComments(lines);
    QHash<QString, QVector<int>> linesOf;
    for (const int i : vehicleLines(code, start))
        linesOf[parseLine(code.at(i)).identifier].append(i);

    // Where each vehicle's names stand now, wherever that is: read when a
    // changed cell's value is no longer on its vehicle's line.
    std::optional<SectionMembers> members;
    int changedLines = 0;
    QHash<QString, int> seen;
    for (const Row &row : m_rows) {
        const int occurrence = seen[row.identifier]++;
        if (!row.name.changed() && !row.shortName.changed())
            continue;
        const QVector<int> candidates = linesOf.value(row.identifier);
        if (occurrence >= candidates.size()) {
            // The vehicle's line is gone from the file.
            refuse(row.identifier, Reason::KeyGone);
            continue;
        }
        const int index = candidates.at(occurrence);
        QString line = lines.at(index);
        const VehicleLine parsed = parseLine(code.at(index));
        // A changed cell is written only over the value the load read: one
        // another program changed since then is kept, and the row named.
        std::pair<TokenSpan, QString> edits[2];
        int count = 0;
        for (const auto &[value, span] :
            { std::pair(&row.name, parsed.name), std::pair(&row.shortName, parsed.shortName) }) {
            if (!value->changed())
                continue;
            if (!span.found()) {
                // Moved off the vehicle's line (its key still in the vehicle's
                // object), or its key taken out.
                if (!members)
                    members = sectionMembers(lines);
                const auto elsewhere = members->names.value(index);
                const QString &now = value == &row.name ? elsewhere.first : elsewhere.second;
                refuse(row.identifier, now.isEmpty() ? Reason::KeyGone : Reason::OffItsLine);
            } else if (tokenAt(code.at(index), span) != value->token)
                refuse(row.identifier, Reason::Changed);
            else
                edits[count++] = { span, tokenForCell(value->text) };
        }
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

bool VehicleNamesModel::save(
    ConfigSection &section, const QString &configDir, QString *error, bool *wrote) const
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
        RefusedValues refused;
        const int changed = writeChanges(file.Lines, &refused);
        if (changed < 0)
            return fail(SectionFile::valuesMessage(path, refused));
        // The vehicles whose changes could not be written are named with the
        // reason, as the list pages name their entries; the others are saved
        // all the same.
        const auto written = [&] {
            if (error && !refused.isEmpty())
                *error = SectionFile::valuesMessage(path, refused);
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
            if (wrote)
                *wrote = true;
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
    case Qt::ToolTipRole: {
        const LaterMember later = replacedBy(index.row());
        return later.exists() && m_replacedText ? QVariant(m_replacedText(later)) : QVariant();
    }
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

LaterMember VehicleNamesModel::replacedBy(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).replacedBy : LaterMember();
}

void VehicleNamesModel::setReplacedText(std::function<QString(const LaterMember &)> text)
{
    m_replacedText = std::move(text);
}

Qt::ItemFlags VehicleNamesModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A line without the key has nowhere to take a name, and nothing of a
    // vehicle XVM does not read is edited.
    const Value *value = valueAt(index.row(), index.column());
    if (value && value->present() && !replacedBy(index.row()).exists())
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
