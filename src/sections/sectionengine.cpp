#include "sectionengine.h"

#include "binding.h"
#include "controlkinds.h"

#include "config/configstate.h"
#include "config/textprimitives.h"

#include <QSet>
#include <QWidget>

namespace SectionEngine {

QString keyText(const char *key)
{
    return QLatin1Char('"') + QString::fromLatin1(key) + QLatin1Char('"');
}

QWidget *findControl(const QList<QWidget *> &roots, const QString &name)
{
    for (QWidget *root : roots) {
        if (!root)
            continue;
        if (root->objectName() == name)
            return root;
        if (auto *found = root->findChild<QWidget *>(name))
            return found;
    }
    return nullptr;
}

static QWidget *findControl(const QList<QWidget *> &roots, const char *name)
{
    return name ? findControl(roots, controlName(name)) : nullptr;
}

int scratchIndex(const SectionTable &table, const KeyRow &row)
{
    int index = 0;
    for (const KeyRow &other : table) {
        if (&other == &row)
            return index;
        if (other.kind != Kind::Object)
            ++index;
    }
    return -1;
}

int ownerRow(const SectionTable &table, int rowIndex)
{
    const From from = table.rows[rowIndex].from;
    if (from.isLine0())
        return -1;
    for (int k = rowIndex - 1; k >= 0; --k) {
        if (table.rows[k].kind == Kind::Object && table.rows[k].slot == from.slot)
            return from.beside ? ownerRow(table, k) : k;
    }
    return -1;
}

static bool liesInside(const SectionTable &table, int rowIndex, int objectIndex)
{
    for (int owner = ownerRow(table, rowIndex); owner >= 0; owner = ownerRow(table, owner)) {
        if (owner == objectIndex)
            return true;
    }
    return false;
}

// Where the load goes on after the object row at `objectIndex` was not found.
static int rowAfterMissingObject(const SectionTable &table, int objectIndex)
{
    const int count = int(table.rowCount);
    const NotFound rule = table.rows[objectIndex].notFound;
    switch (rule.action) {
    case NotFound::Action::Stop:
        return count;
    case NotFound::Action::GoOnAt:
        for (int j = objectIndex + 1; j < count; ++j) {
            if (table.rows[j].slot == rule.slot)
                return j;
        }
        return count;
    case NotFound::Action::SkipObject:
        break;
    }
    int j = objectIndex + 1;
    while (j < count && liesInside(table, j, objectIndex))
        ++j;
    return j;
}

// The row order of the load frame: object rows are searched here, key rows
// are handed to `onKey` with their start line (which sets their slot).
template <typename OnObject, typename OnKey>
static void walkRows(const SectionTable &table, QVector<int> &lineOf, const QStringList &lines,
    OnObject onObject, OnKey onKey)
{
    const int count = int(table.rowCount);
    int i = 0;
    while (i < count) {
        const KeyRow &row = table.rows[i];
        const int start = row.from.isLine0() ? 0 : lineOf.value(row.from.slot, -1);
        if (row.kind != Kind::Object) {
            onKey(row, start);
            ++i;
            continue;
        }
        const int line = Search_Line(start, keyText(row.key), lines);
        lineOf[row.slot] = line;
        onObject(row, line >= 0);
        i = line >= 0 ? i + 1 : rowAfterMissingObject(table, i);
    }
}

QVector<int> findSlots(const SectionTable &table, const QStringList &lines)
{
    QVector<int> lineOf(table.slotCount, -1);
    walkRows(
        table, lineOf, lines, [](const KeyRow &, bool) {},
        [&](const KeyRow &row, int start) {
            lineOf[row.slot] = Search_Line(start, keyText(row.key), lines);
        });
    return lineOf;
}

// The controls of a key row. When the page lacks a name the kind needs (a
// programming error) nothing is found and the row is skipped.
static RowControls resolveControls(const KeyRow &row, const QList<QWidget *> &roots)
{
    RowControls controls;
    for (const QString &name : requiredControlNames(row)) {
        if (!findControl(roots, name)) {
            Q_ASSERT_X(false, "SectionEngine", qPrintable(QLatin1String("no control ") + name));
            return controls;
        }
    }
    controls.first = findControl(roots, row.controls.first);
    controls.second = findControl(roots, row.controls.second);
    controls.help = findControl(roots, row.help.name);
    return controls;
}

static void bindObject(const KeyRow &row, const QList<QWidget *> &roots, bool found)
{
    QWidget *control = findControl(roots, row.controls.first);
    Q_ASSERT_X(control || !row.controls.first, "SectionEngine", row.controls.first);
    if (!control)
        return;
    if (found)
        EnableControls({ control });
    else
        DisableControls({ control });
}

void load(const SectionTable &table, const QList<QWidget *> &roots, ConfigState &state)
{
    ConfigSection &section = state.section(table.id);
    if (table.guard && !table.guard(section))
        return;
    // A file that can no longer be read shows as a file without the section.
    if (!section.load(state.ConfigDir))
        section.Lines.clear();
    // Resizing keeps the scratch strings: the header's hold what its editor
    // starts from, also for keys this load does not reach.
    const QStringList kept = section.Scratch;
    section.resetSlots(table.slotCount, table.scratchCount);
    for (int i = 0; i < kept.size() && i < section.Scratch.size(); ++i)
        section.Scratch[i] = kept.at(i);

    QWidget *root = roots.value(0);
    walkRows(
        table, section.KeyLines, section.Lines,
        [&](const KeyRow &row, bool found) {
            bindObject(row, roots, found);
            if (row.afterLoad)
                row.afterLoad(root);
        },
        [&](const KeyRow &row, int start) {
            const RowControls controls = resolveControls(row, roots);
            const ControlKind &kind = controlKind(row.kind);
            if (controls.first && kind.load) {
                const QString key = keyText(row.key);
                const LoadArgs args { section.Lines, section.FileName,
                    section.Scratch[scratchIndex(table, row)], key, start,
                    section.KeyLines[row.slot] };
                kind.load(row, controls, args);
            }
            if (row.afterLoad)
                row.afterLoad(root);
        });
}

static QString fileError(
    const ConfigSection &section, const QString &configDir, const QString &error)
{
    const QString path = configDir + section.FileName;
    if (error.contains(path))
        return error;
    return error.isEmpty() ? path : path + QLatin1String(": ") + error;
}

// Finds the keys in the section's lines and writes each bound control's value.
static void writeRows(
    const SectionTable &table, const QList<QWidget *> &roots, ConfigSection &section)
{
    section.KeyLines = findSlots(table, section.Lines);
    for (const KeyRow &row : table) {
        const ControlKind &kind = controlKind(row.kind);
        if (row.kind == Kind::Object || !kind.save)
            continue;
        const RowControls controls = resolveControls(row, roots);
        if (!controls.first)
            continue;
        const QString scratch = section.Scratch.value(scratchIndex(table, row));
        kind.save(row, controls, section.Lines, scratch, keyText(row.key),
            section.KeyLines.value(row.slot, -1));
    }
}

bool save(
    const SectionTable &table, const QList<QWidget *> &roots, ConfigState &state, QString *error)
{
    ConfigSection &section = state.section(table.id);
    if (table.guard && !table.guard(section))
        return true;
    QString problem;
    if (section.load(state.ConfigDir, &problem)) {
        writeRows(table, roots, section);
        if (section.save(state.ConfigDir, &problem))
            return true;
    }
    if (error)
        *error = fileError(section, state.ConfigDir, problem);
    return false;
}

QStringList missingControls(const SectionTable &table, const QList<QWidget *> &roots)
{
    QStringList missing;
    for (const KeyRow &row : table) {
        QStringList names = requiredControlNames(row);
        if (row.kind == Kind::Object && row.controls.first)
            names = { controlName(row.controls.first) };
        for (const QString &name : names) {
            if (!findControl(roots, name) && !missing.contains(name))
                missing << name;
        }
    }
    return missing;
}

QStringList duplicateNames(const QList<const SectionTable *> &tables)
{
    QSet<QString> keyNames;
    QSet<QString> objectNames;
    QStringList duplicates;
    for (const SectionTable *table : tables) {
        for (const KeyRow &row : *table) {
            const bool isObject = row.kind == Kind::Object;
            QSet<QString> &seen = isObject ? objectNames : keyNames;
            const char *const names[] = { row.controls.first, row.controls.second,
                row.controls.button, isObject ? nullptr : row.help.name };
            for (const char *name : names) {
                if (!name)
                    continue;
                const QString text = controlName(name);
                if (seen.contains(text) && !duplicates.contains(text))
                    duplicates << text;
                seen.insert(text);
            }
        }
    }
    return duplicates;
}

} // namespace SectionEngine
