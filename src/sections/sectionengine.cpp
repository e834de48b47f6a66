#include "sectionengine.h"

#include "binding.h"
#include "bindingservices.h"
#include "controlkinds.h"
#include "controlprops.h"

#include "config/bracketbalance.h"
#include "config/configstate.h"
#include "config/objectmember.h"
#include "config/pathcase.h"
#include "config/textplaces.h"
#include "config/textprimitives.h"

#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace SectionEngine {

QString keyText(const char *key)
{
    const QLatin1String name(key);
    QString text;
    text.reserve(name.size() + 2);
    text.append(QLatin1Char('"')).append(name).append(QLatin1Char('"'));
    return text;
}

// The controls below one root by object name, gathered in one walk and kept
// for the root's lifetime (the index is a child of the root), so that neither
// a table's rows nor later loads and saves search the page again. A name
// resolves as QObject::findChild resolves it: the root itself first, then the
// nearer level (a parent's own children before their descendants). An entry
// is trusted only while its control lives, still bears the name and still
// lies below the root; any other name is searched for afresh and kept when
// found (a control built after the walk).
class RootIndex final : public QObject
{
public:
    static RootIndex *of(QWidget *root)
    {
        RootIndex *index = all().value(root);
        return index ? index : new RootIndex(root);
    }

    ~RootIndex() override { all().remove(m_root); }

    QWidget *find(const QString &name)
    {
        if (m_root->objectName() == name)
            return m_root;
        const auto it = m_byName.constFind(name);
        if (it != m_byName.cend()) {
            QWidget *control = it.value();
            if (control && control->objectName() == name && m_root->isAncestorOf(control))
                return control;
        }
        QWidget *found = m_root->findChild<QWidget *>(name);
        if (found)
            m_byName.insert(name, found);
        return found;
    }

    // The same for a name of a table: the answer is kept by the name's
    // address too (a table's names live as long as the program). It is
    // trusted while its control lives, lies below the root and has not been
    // renamed since (a rename drops it), and the root does not bear the name
    // (`rootName` is the root's name as it stands now).
    QWidget *find(const char *name, const QString &rootName)
    {
        const auto it = m_byAddress.constFind(name);
        if (it != m_byAddress.cend()) {
            const Found &kept = it.value();
            QWidget *control = kept.control.data();
            if (control && m_root->isAncestorOf(control) && !rootBears(rootName, kept, name))
                return control;
        }
        QWidget *found = find(controlName(name));
        if (found && found != m_root) {
            m_byAddress.insert(name, Found { found, m_root->objectName() });
            connect(found, &QObject::objectNameChanged, this, &RootIndex::dropRenamed,
                Qt::UniqueConnection);
        }
        return found;
    }

private:
    explicit RootIndex(QWidget *root)
        : QObject(root)
        , m_root(root)
    {
        all().insert(root, this);
        addBelow(root);
    }

    // Never destroyed: a root may outlive the program's static objects.
    static QHash<const QWidget *, RootIndex *> &all()
    {
        static auto *indexes = new QHash<const QWidget *, RootIndex *>;
        return *indexes;
    }

    void add(QObject *object)
    {
        if (!object->isWidgetType())
            return;
        const QString name = object->objectName();
        if (!name.isEmpty() && !m_byName.contains(name))
            m_byName.insert(name, static_cast<QWidget *>(object));
    }

    void addBelow(const QObject *parent)
    {
        const QObjectList &children = parent->children();
        for (QObject *child : children)
            add(child);
        for (QObject *child : children)
            addBelow(child);
    }

    struct Found
    {
        QPointer<QWidget> control;
        QString rootName; // as the root bore it when found (another name)
    };

    // Whether the root now bears `name`. A name still sharing the kept text
    // is the one the root bore when the answer was kept (a new name is a new
    // string, and the kept copy keeps the old one's text alive).
    static bool rootBears(const QString &rootName, const Found &kept, const char *name)
    {
        if (rootName.constData() == kept.rootName.constData())
            return false;
        return rootName == QLatin1String(name);
    }

    // A control renamed no longer answers for the names it was found by.
    void dropRenamed()
    {
        const QObject *renamed = sender();
        m_byAddress.removeIf(
            [renamed](const auto &entry) { return entry.value().control.data() == renamed; });
    }

    QWidget *m_root;
    QHash<QString, QPointer<QWidget>> m_byName;
    QHash<const char *, Found> m_byAddress;
};

// The controls below the roots by object name: the first root that holds a
// name wins, as findControl resolves it.
class ControlIndex
{
public:
    explicit ControlIndex(const QList<QWidget *> &roots)
    {
        for (QWidget *root : roots) {
            if (root) {
                m_roots.append(RootIndex::of(root));
                m_rootNames.append(root->objectName());
            }
        }
    }

    QWidget *find(const QString &name) const
    {
        if (name.isEmpty())
            return nullptr;
        for (RootIndex *root : m_roots) {
            if (QWidget *control = root->find(name))
                return control;
        }
        return nullptr;
    }

    QWidget *find(const char *name) const
    {
        if (!name || !*name)
            return nullptr;
        for (qsizetype i = 0; i < m_roots.size(); ++i) {
            if (QWidget *control = m_roots[i]->find(name, m_rootNames[i]))
                return control;
        }
        return nullptr;
    }

private:
    // The roots' names as they stood when the index was made (a root is not
    // renamed while a load or a save runs).
    QVarLengthArray<RootIndex *, 2> m_roots;
    QVarLengthArray<QString, 2> m_rootNames;
};

QWidget *findControl(const QList<QWidget *> &roots, const QString &name)
{
    return ControlIndex(roots).find(name);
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

// The last object row before row `rowIndex` whose slot is `slot`; -1 when none.
static int objectRowBefore(const SectionTable &table, int rowIndex, int slot)
{
    for (int k = rowIndex - 1; k >= 0; --k) {
        if (table.rows[k].kind == Kind::Object && table.rows[k].slot == slot)
            return k;
    }
    return -1;
}

int ownerRow(const SectionTable &table, int rowIndex)
{
    const From from = table.rows[rowIndex].from;
    if (from.isLine0())
        return -1;
    const int object = objectRowBefore(table, rowIndex, from.slot);
    return object >= 0 && from.beside ? ownerRow(table, object) : object;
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

// A bare token no save routine writes.
static const QLatin1String kProbeToken("plindorProbe");

// What a load or save needs of each row's names, worked out once per table
// rather than once per row: the key's text as searched, the row's scratch
// string and the one line its written value is probed on.
struct TablePlan
{
    explicit TablePlan(const SectionTable &table)
    {
        keys.reserve(table.rowCount);
        scratch.reserve(table.rowCount);
        probes.reserve(table.rowCount);
        int next = 0;
        for (const KeyRow &row : table) {
            keys.push_back(keyText(row.key));
            scratch.push_back(row.kind == Kind::Object ? -1 : next++);
            probes.push_back(keys.back() + QLatin1String(": ") + kProbeToken);
        }
    }

    std::vector<QString> keys;
    std::vector<int> scratch;
    std::vector<QString> probes; // the key, then a token no save writes
};

// The braces of an object the table names, where the file holds it.
struct ObjectBlock
{
    int row; // the object's row
    qsizetype open;
    qsizetype close; // -1: never closed
    qsizetype at; // where its key stands
    qsizetype ownerAt; // where the key of the object around it stands; -1: not searched from it
};

// The objects of the table the file holds: the blocks `walkRows` gives
// and, in `passedOver`, the object rows whose search found the object
// inside another one (as a key row's would be refused).
struct FoundObjects
{
    std::vector<ObjectBlock> blocks;
    std::vector<int> passedOver;
};

// The lines that hold each key of a table, found in one pass over the file
// instead of one search through it per row. A key text is a name between
// double quotes, and a line holds it where it stands as a key (keyColumn()):
// not in a string, a reference or a comment, and followed by a colon. Lines
// skipped as Search_Line skips them (blank, or a comment from their first
// character) hold nothing.
class KeyLineIndex
{
public:
    KeyLineIndex(std::shared_ptr<const TablePlan> planHeld, const QStringList &lines)
        : m_plan(std::move(planHeld))
        , m_lines(lines)
        , m_keyOf(m_plan->keys.size(), -1)
    {
        const TablePlan &plan = *m_plan;
        QHash<QStringView, int> ids;
        for (size_t i = 0; i < plan.keys.size(); ++i) {
            const QString &key = plan.keys[i];
            if (!isQuotedName(key))
                continue; // searched line by line
            const auto it = ids.constFind(QStringView(key));
            if (it != ids.cend()) {
                m_keyOf[i] = it.value();
                continue;
            }
            m_keyOf[i] = int(m_linesOf.size());
            ids.insert(QStringView(key), m_keyOf[i]);
            m_linesOf.emplace_back();
        }
        // A key in a comment is no key: an old value kept in a block comment,
        // or a note after a value, is passed over. Files without such
        // comments are not read for their structure.
        m_commentsRead = mayHoldComments(lines);
        if (ids.isEmpty())
            return;
        const TextPlaces *comments = m_commentsRead ? &places() : nullptr;
        for (int i = 0; i < int(lines.size()); ++i) {
            const QStringView line(lines.at(i));
            qsizetype first = 0;
            while (first < line.size() && line.at(first).unicode() <= 32)
                ++first;
            if (first == line.size() || line.mid(first).startsWith(u"//"))
                continue;
            const qsizetype lineStart = comments ? comments->lineStart(i) : 0;
            forEachKey(line, [&](const KeyPlace &place) {
                if (place.inComment || (comments && comments->inComment(lineStart + place.column)))
                    return true;
                const auto it = ids.constFind(line.mid(place.column, place.length));
                if (it != ids.cend()) {
                    std::vector<int> &found = m_linesOf[size_t(it.value())];
                    if (found.empty() || found.back() != i)
                        found.push_back(i);
                }
                return true;
            });
        }
    }

    // True when built for these keys and these very lines (the same shared
    // data, which cannot change while the index holds it). The plan it holds
    // lives as long as it does: the same plan has the same keys.
    bool isFor(const TablePlan &plan, const QStringList &lines) const
    {
        return m_lines.constData() == lines.constData() && m_lines.size() == lines.size()
            && (m_plan.get() == &plan || m_plan->keys == plan.keys);
    }

    const QStringList &lines() const { return m_lines; }

    // The structure of the lines, read on the first question that needs it
    // (a row that takes only its object's own key).
    const TextPlaces &places() const
    {
        if (!m_places)
            m_places = std::make_unique<const TextPlaces>(joinListText(m_lines));
        return *m_places;
    }

    // Search_Line(start, key of row `row`, lines).
    int search(int start, size_t row, const QString &key) const
    {
        const int id = m_keyOf[row];
        if (id < 0) {
            for (int line = Search_Line(start, key, m_lines); line >= 0;
                 line = Search_Line(line + 1, key, m_lines)) {
                if (!m_commentsRead || holdsOutsideComments(line, key))
                    return line;
            }
            return -1;
        }
        if (start < 0)
            return -1;
        const std::vector<int> &found = m_linesOf[size_t(id)];
        const auto it = std::lower_bound(found.begin(), found.end(), start);
        return it == found.end() ? -1 : *it;
    }

    // objectBraces() of the object row `row` on `line`, worked out once:
    // every row inside the object asks for them.
    std::optional<std::pair<qsizetype, qsizetype>> braces(
        int line, size_t row, const QString &key) const
    {
        const quint64 at = (quint64(quint32(line)) << 32) | quint32(row);
        auto it = m_braces.constFind(at);
        if (it == m_braces.cend())
            it = m_braces.insert(at, objectBraces(places(), line, key));
        return *it;
    }

    // The keys the object whose "{" is at `open` gives more than once, each
    // with the line XVM reads it from (repeatedMembers()), found once per
    // object.
    const QHash<QString, RepeatedMember> &repeatedIn(qsizetype open) const
    {
        auto it = m_repeated.constFind(open);
        if (it == m_repeated.cend())
            it = m_repeated.insert(open, repeatedMembers(places(), open));
        return *it;
    }

    // True when the first place of `key` on `line` lies in a comment, before
    // the live key: a value read or written there would be the comment's.
    bool firstIsInComment(int line, const QString &key) const
    {
        if (!m_commentsRead || line < 0)
            return false;
        const qsizetype column = keyColumn(m_lines.at(line), key);
        return column >= 0 && places().inComment(places().lineStart(line) + column);
    }

private:
    // True when a line holds a block comment's opener, or a line comment
    // after something else (a line that begins with one is passed over).
    static bool mayHoldComments(const QStringList &lines)
    {
        return std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) {
            const qsizetype slashes = line.indexOf(u"//");
            return line.contains(u"/*")
                || (slashes >= 0 && !QStringView(line).left(slashes).trimmed().isEmpty());
        });
    }

    bool holdsOutsideComments(int line, const QString &key) const
    {
        const QString &text = m_lines.at(line);
        const qsizetype lineStart = places().lineStart(line);
        for (qsizetype at = keyColumn(text, key); at >= 0; at = keyColumn(text, key, at + 1)) {
            if (!places().inComment(lineStart + at))
                return true;
        }
        return false;
    }

    std::shared_ptr<const TablePlan> m_plan;
    QStringList m_lines; // shared with the lines searched, which it keeps as they are
    std::vector<int> m_keyOf; // per row: its key's index in m_linesOf, -1 when not indexed
    std::vector<std::vector<int>> m_linesOf;
    mutable std::unique_ptr<const TextPlaces> m_places;
    mutable QHash<qsizetype, QHash<QString, RepeatedMember>> m_repeated; // repeatedIn(), by object
    mutable QHash<quint64, std::optional<std::pair<qsizetype, qsizetype>>> m_braces; // braces()
    bool m_commentsRead = false; // keys in comments are passed over

public:
    // The table's objects in these lines, found once (see walkRows()), and
    // the plan of the table they were found for.
    mutable std::optional<FoundObjects> objects;
    mutable const TablePlan *objectsPlan = nullptr;
};

// The plan of a table, worked out on its first load or save and kept: a
// table's rows do not change. Kept plans are checked against the rows they
// were made from (a table built for a moment may reuse an address).
static std::shared_ptr<const TablePlan> planOf(const SectionTable &table)
{
    struct Kept
    {
        const KeyRow *rows;
        std::vector<Kind> kinds;
        std::vector<QByteArray> names; // each row's key as the row spells it
        std::shared_ptr<const TablePlan> plan;

        bool isFor(const SectionTable &table) const
        {
            if (rows != table.rows || kinds.size() != table.rowCount)
                return false;
            for (size_t i = 0; i < table.rowCount; ++i) {
                const char *name = table.rows[i].key;
                if (kinds[i] != table.rows[i].kind
                    || std::strcmp(names[i].constData(), name ? name : "") != 0)
                    return false;
            }
            return true;
        }
    };
    constexpr size_t kKept = 32;
    thread_local std::vector<Kept> kept;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->isFor(table)) {
            std::rotate(kept.begin(), it, it + 1);
            return kept.front().plan;
        }
    }
    Kept made { table.rows, {}, {}, std::make_shared<const TablePlan>(table) };
    for (const KeyRow &row : table) {
        made.kinds.push_back(row.kind);
        made.names.push_back(QByteArray(row.key ? row.key : ""));
    }
    kept.insert(kept.begin(), std::move(made));
    if (kept.size() > kKept)
        kept.pop_back();
    return kept.front().plan;
}

static int rowIndexOf(const SectionTable &table, const KeyRow &row)
{
    return int(&row - table.rows);
}

// The line a row's search starts from: line 0 or the line of its from row. A
// search that passes over other rows' lines starts at the line it finds, from
// which the row's own search finds that line again; -1 when there is none.
static int startLine(const KeyRow &row, int rowIndex, const TablePlan &plan,
    const KeyLineIndex &index, const QVector<int> &lineOf)
{
    if (row.from.isLine0())
        return 0;
    const int start = lineOf.value(row.from.slot, -1);
    if (!row.from.passesOver())
        return start;
    const QString &key = plan.keys[size_t(rowIndex)];
    const int passed = lineOf.value(row.from.passOver, -1);
    const int passedToo = lineOf.value(row.from.passOverToo, -1);
    for (int line = index.search(start, size_t(rowIndex), key); line >= 0;
         line = index.search(line + 1, size_t(rowIndex), key)) {
        if (line != passed && line != passedToo)
            return line;
    }
    return -1;
}

// Where `key` first stands on `line` in the structure's text; -1 when not.
static qsizetype keyOffset(const KeyLineIndex &index, int line, const QString &key)
{
    const qsizetype lineStart = index.places().lineStart(line);
    const qsizetype column = keyColumn(index.lines().at(line), key);
    return lineStart < 0 || column < 0 ? -1 : lineStart + column;
}

// True when the key at `at` stands inside an object of the table that is
// neither the row's own nor one around the row's object in the file: that
// object's key, not the row's. A key missing from its own object is then not
// taken from a later object that holds the same name ("shadow", "color",
// "enabled"). `ownerAt` is where the key of the row's object stands.
static bool liesInOtherObject(const SectionTable &table, const std::vector<ObjectBlock> &blocks,
    int rowIndex, qsizetype at, qsizetype ownerAt)
{
    const auto inside = [](const ObjectBlock &block, qsizetype offset) {
        return offset > block.open && (block.close < 0 || offset < block.close);
    };
    for (const ObjectBlock &block : blocks) {
        if (inside(block, at) && !inside(block, ownerAt) && !liesInside(table, rowIndex, block.row))
            return true;
    }
    return false;
}

// Why a key row's key has no line the page can edit, and the line a
// message about it names.
struct KeyMiss
{
    enum class Why {
        None,
        NotFound, // not at or after its start, or only inside another object
        OwnerNotObject, // its object's value is no object (a reference, a plain value)
        InComment, // a comment before it on its line holds the key too
        TwiceOnLine, // the object gives it again on the same line
        GivenAgain // the one the object gives last follows another on its line
    };
    Why why = Why::None;
    int line = -1;
};

// What a member the object gives more than once, whose last a save cannot
// reach, is missed for: the last stands on `line`, where the earlier is, or
// further on.
static KeyMiss unreachableLast(const RepeatedMember &member, int line)
{
    return { member.lastLine == line ? KeyMiss::Why::TwiceOnLine : KeyMiss::Why::GivenAgain,
        member.lastLine };
}

// The line `line` of a key found at `at`, or, when that is a member of the
// object of row `owner` that the object gives again further on, the line of
// the last, which XVM reads (-1 when a save could not reach that one, with
// `miss` saying so): an edit of the earlier one would change nothing in the
// game.
static int liveLine(const KeyLineIndex &index, const std::vector<ObjectBlock> &blocks, int owner,
    const QString &key, int line, qsizetype at, KeyMiss *miss)
{
    for (const ObjectBlock &block : blocks) {
        if (block.row != owner)
            continue;
        const QHash<QString, RepeatedMember> &repeated = index.repeatedIn(block.open);
        const auto it = repeated.constFind(key.mid(1, key.size() - 2));
        if (it == repeated.cend() || !it->earlier.contains(at))
            return line;
        if (it->line < 0 && miss)
            *miss = unreachableLast(*it, line);
        return it->line;
    }
    return line;
}

// Why an object's own key that memberLine() did not give is missed.
static KeyMiss memberMiss(
    const KeyLineIndex &index, int objectLine, const QString &objectKey, const QString &key)
{
    const auto braces = objectBraces(index.places(), objectLine, objectKey);
    if (!braces)
        return { KeyMiss::Why::OwnerNotObject, objectLine };
    const QHash<QString, RepeatedMember> &repeated = index.repeatedIn(braces->first);
    const auto it = repeated.constFind(key.mid(1, key.size() - 2));
    if (it != repeated.cend() && it->line < 0 && !it->earlier.isEmpty())
        return unreachableLast(*it, index.places().lineSpan(it->earlier.constFirst(), 1).line);
    return { KeyMiss::Why::NotFound, -1 };
}

// The object a row's key (or object) must stand in: that of the object row
// its search starts from (or of the wider one the row names), as the file
// holds it on that row's line. A row searched from line 0, from a key row's
// line or beside an object is not held to one.
struct Within
{
    bool held = false; // the row must stand in the object
    int line = -1; // the line of the object's key
    qsizetype open = -1; // its "{"; -1: its value is no object
    qsizetype close = -1; // its "}"; -1: never closed
};

static Within withinOf(const SectionTable &table, const TablePlan &plan, const KeyLineIndex &index,
    int rowIndex, const QVector<int> &lineOf)
{
    const From from = table.rows[rowIndex].from;
    const int slot = from.within >= 0 ? from.within : from.slot;
    const int owner = objectRowBefore(table, rowIndex, slot);
    const int line = lineOf.value(slot, -1);
    if (from.isLine0() || from.beside || owner < 0 || line < 0)
        return {};
    const auto braces = index.braces(line, size_t(owner), plan.keys[size_t(owner)]);
    return { true, line, braces ? braces->first : -1, braces ? braces->second : -1 };
}

// Why a row held to an object was not found in it: the object's value may
// be no object at all (a reference, a plain value).
static KeyMiss missWithin(const Within &within)
{
    if (within.held && within.open < 0)
        return { KeyMiss::Why::OwnerNotObject, within.line };
    return { KeyMiss::Why::NotFound, -1 };
}

// The first line at or after `start` that holds the key of row `row` where a
// save writes it (its first place on the line) inside `within`; -1 when none
// does before the object ends, or the object's value is no object.
static int searchWithin(
    const KeyLineIndex &index, size_t row, const QString &key, int start, const Within &within)
{
    if (!within.held)
        return index.search(start, row, key);
    if (within.open < 0)
        return -1;
    for (int line = index.search(start, row, key); line >= 0;
         line = index.search(line + 1, row, key)) {
        const qsizetype at = keyOffset(index, line, key);
        if (within.close >= 0 && at > within.close)
            return -1;
        if (at > within.open)
            return line;
    }
    return -1;
}

// The line of a key row's key searched from `start`: the first line at or
// after it that holds the key, or for an object's own key its line at the
// first level of that object (whose line `start` is). With `blocks`, a key
// that a row searched from its object's line finds inside another object of
// the table is not the row's. `miss`, when given, says why the row gets no
// line (-1).
static int keyLine(const SectionTable &table, const TablePlan &plan, const KeyLineIndex &index,
    int rowIndex, int start, const Within &within, const std::vector<ObjectBlock> *blocks,
    KeyMiss *miss = nullptr)
{
    const KeyRow &row = table.rows[rowIndex];
    const QString &key = plan.keys[size_t(rowIndex)];
    const int owner = ownerRow(table, rowIndex);
    const QString ownerKey = owner >= 0 ? plan.keys[size_t(owner)] : QString();
    KeyMiss ignored;
    KeyMiss &why = miss ? *miss : ignored;
    if (!row.from.member) {
        const int line = searchWithin(index, size_t(rowIndex), key, start, within);
        const bool fromOwnLine = !row.from.isLine0() && !row.from.passesOver() && !row.from.beside;
        // Its value could be neither read nor written there: shown disabled.
        if (index.firstIsInComment(line, key)) {
            why = { KeyMiss::Why::InComment, line };
            return -1;
        }
        if (line < 0) {
            if (miss)
                why = missWithin(within);
            return line;
        }
        if (!blocks || blocks->empty() || !fromOwnLine || owner < 0)
            return line;
        const qsizetype at = keyOffset(index, line, key);
        const qsizetype ownerAt = keyOffset(index, start, ownerKey);
        if (at >= 0 && ownerAt >= 0 && liesInOtherObject(table, *blocks, rowIndex, at, ownerAt)) {
            why = { KeyMiss::Why::NotFound, -1 };
            return -1;
        }
        return liveLine(index, *blocks, owner, key, line, at, miss);
    }
    if (start < 0 || owner < 0) {
        why = { KeyMiss::Why::NotFound, -1 };
        return -1;
    }
    const int line = memberLine(index.places(), start, ownerKey, key);
    if (line < 0 && miss)
        why = memberMiss(index, start, ownerKey, key);
    return line;
}

// What the walk tells of a row it hands on: whether it searched the row, and
// for a row not found why (a key row) or which missing object made the walk
// pass over it (the object row's index; -1 for a row searched).
struct RowWalk
{
    bool searched = true;
    KeyMiss miss; // given only where the walk explains
    int passedFor = -1;
};

template <typename OnObject, typename OnKey>
static void walkRowsWith(const SectionTable &table, const TablePlan &plan,
    const KeyLineIndex &index, const FoundObjects *found, QVector<int> &lineOf, OnObject onObject,
    OnKey onKey, bool explain = false)
{
    const std::vector<ObjectBlock> *blocks = found ? &found->blocks : nullptr;
    const int count = int(table.rowCount);
    int i = 0;
    while (i < count) {
        const KeyRow &row = table.rows[i];
        const int start = startLine(row, i, plan, index, lineOf);
        const Within within = withinOf(table, plan, index, i, lineOf);
        if (row.kind != Kind::Object) {
            RowWalk walk;
            const int line = keyLine(
                table, plan, index, i, start, within, blocks, explain ? &walk.miss : nullptr);
            onKey(row, i, line, walk);
            ++i;
            continue;
        }
        const bool passedOver = found
            && std::find(found->passedOver.cbegin(), found->passedOver.cend(), i)
                != found->passedOver.cend();
        const int line
            = passedOver ? -1 : searchWithin(index, size_t(i), plan.keys[size_t(i)], start, within);
        lineOf[row.slot] = line;
        RowWalk walk;
        if (explain && line < 0) {
            walk.miss = passedOver ? KeyMiss { KeyMiss::Why::NotFound, -1 } : missWithin(within);
        }
        onObject(row, line >= 0, walk);
        if (line >= 0) {
            ++i;
            continue;
        }
        const int next = rowAfterMissingObject(table, i);
        const RowWalk passedWalk { false, {}, i };
        for (int j = i + 1; j < next; ++j) {
            const KeyRow &passed = table.rows[j];
            if (passed.kind == Kind::Object)
                onObject(passed, false, passedWalk);
            else
                onKey(passed, j, -1, passedWalk);
        }
        i = next;
    }
}

// The row order of the load frame: object rows are searched here and handed
// to `onObject` with whether they were found and how the walk went; key rows
// are handed to `onKey` with their index and the line of their key (-1 when
// not found), which sets their slot, and how the walk went. The rows that a
// missing object makes the walk pass over are handed on as not found and not
// searched, their slots untouched. The objects are found first, so that no
// key row takes a key that stands inside another object of the table. With
// `explain`, the walk says why a row it searched was not found.
template <typename OnObject, typename OnKey>
static void walkRows(const SectionTable &table, const TablePlan &plan, const KeyLineIndex &index,
    QVector<int> &lineOf, OnObject onObject, OnKey onKey, bool explain = false)
{
    if (index.objects && index.objectsPlan == &plan) {
        walkRowsWith(table, plan, index, &*index.objects, lineOf, onObject, onKey, explain);
        return;
    }
    QVector<int> objectLines(lineOf.size(), -1);
    std::vector<ObjectBlock> blocks;
    walkRowsWith(
        table, plan, index, nullptr, objectLines,
        [&](const KeyRow &row, bool isFound, const RowWalk &) {
            if (!isFound || row.slot < 0)
                return;
            const int rowIndex = rowIndexOf(table, row);
            const int line = objectLines.value(row.slot, -1);
            const QString &key = plan.keys[size_t(rowIndex)];
            const auto braces = index.braces(line, size_t(rowIndex), key);
            if (!braces)
                return;
            qsizetype ownerAt = -1;
            const int owner = ownerRow(table, rowIndex);
            if (owner >= 0 && !row.from.isLine0() && !row.from.passesOver() && !row.from.beside)
                ownerAt = keyOffset(
                    index, objectLines.value(row.from.slot, -1), plan.keys[size_t(owner)]);
            blocks.push_back(
                { rowIndex, braces->first, braces->second, keyOffset(index, line, key), ownerAt });
        },
        [](const KeyRow &, int, int, const RowWalk &) {});
    FoundObjects found;
    for (const ObjectBlock &block : blocks) {
        if (block.at >= 0 && block.ownerAt >= 0
            && liesInOtherObject(table, blocks, block.row, block.at, block.ownerAt))
            found.passedOver.push_back(block.row);
        else
            found.blocks.push_back(block);
    }
    index.objects = std::move(found);
    index.objectsPlan = &plan;
    walkRowsWith(table, plan, index, &*index.objects, lineOf, onObject, onKey, explain);
}

// The key lines of a table in a file's lines. A file read again with the
// same bytes comes back as the same shared lines, so a refresh of an
// unchanged file finds its index of the last load again.
static std::shared_ptr<const KeyLineIndex> keyLinesOf(
    const std::shared_ptr<const TablePlan> &planHeld, const QStringList &lines)
{
    const TablePlan &plan = *planHeld;
    constexpr size_t kKept = 8;
    thread_local std::vector<std::shared_ptr<const KeyLineIndex>> recent;
    for (auto it = recent.begin(); it != recent.end(); ++it) {
        if ((*it)->isFor(plan, lines)) {
            std::rotate(recent.begin(), it, it + 1);
            return recent.front();
        }
    }
    recent.insert(recent.begin(), std::make_shared<const KeyLineIndex>(planHeld, lines));
    if (recent.size() > kKept)
        recent.pop_back();
    return recent.front();
}

static QVector<int> findSlots(const SectionTable &table,
    const std::shared_ptr<const TablePlan> &planHeld, const QStringList &lines)
{
    const TablePlan &plan = *planHeld;
    const auto indexOfLines = keyLinesOf(planHeld, lines);
    const KeyLineIndex &index = *indexOfLines;
    QVector<int> lineOf(table.slotCount, -1);
    walkRows(
        table, plan, index, lineOf, [](const KeyRow &, bool, const RowWalk &) {},
        [&](const KeyRow &row, int, int line, const RowWalk &walk) {
            if (walk.searched)
                lineOf[row.slot] = line;
        });
    return lineOf;
}

QVector<int> findSlots(const SectionTable &table, const QStringList &lines)
{
    return findSlots(table, planOf(table), lines);
}

// A row the page lacks a control of (a programming error, which the tests of
// every table catch) is left out in every build: nothing is loaded into it
// or saved from it, and those of its controls that are there are disabled,
// so that no edit of them goes unsaved without a sign. It is logged once.
static void logLeftOut(const KeyRow &row, const QStringList &names)
{
    static QSet<const KeyRow *> logged;
    if (logged.contains(&row))
        return;
    logged.insert(&row);
    qWarning("SectionEngine: the row of key \"%s\" is left out: no control among %s", row.key,
        qPrintable(names.join(QLatin1String(", "))));
}

static void leaveOut(const KeyRow &row, const RowControls &found)
{
    DisableControls({ found.first, found.second });
    logLeftOut(row, requiredControlNames(row));
}

// The controls of a key row; none when the page lacks a name the kind needs.
static RowControls resolveControls(const KeyRow &row, const ControlIndex &controlIndex)
{
    RowControls controls;
    controls.first = controlIndex.find(row.controls.first);
    controls.second = controlIndex.find(row.controls.second);
    controls.help = controlIndex.find(row.help.name);
    const RequiredControls required = requiredControls(row);
    const bool missing = (required.first && !controls.first)
        || (required.second && !controls.second) || (required.help && !controls.help);
    if (missing) {
        leaveOut(row, controls);
        return {};
    }
    return controls;
}

// Whether a widget around `control`, up to the page `root`, is disabled: a
// row the load did not search keeps its own state there, shown disabled by
// the group around it, as the load frame has always left it. Elsewhere (a
// group on another tab than its section's) it is disabled itself.
static bool disabledAround(const QWidget *control, const QWidget *root)
{
    for (const QWidget *around = control ? control->parentWidget() : nullptr; around;
         around = around->parentWidget()) {
        if (!ControlProps::ownEnabled(around))
            return true;
        if (around == root)
            break;
    }
    return false;
}

static void bindObject(const KeyRow &row, const ControlIndex &controls, bool found)
{
    QWidget *control = controls.find(row.controls.first);
    if (!control) {
        if (row.controls.first)
            logLeftOut(row, { controlName(row.controls.first) });
        return;
    }
    if (found)
        EnableControls({ control });
    else
        DisableControls({ control });
}

// After a row's load: a control that does not show a value of this file
// (its key not found, the row not searched, or a value it cannot show)
// shows none, not the layout's, another folder's, or one this file no
// longer holds: a greyed control never claims a value.
static void clearUnlessShowingValue(
    const ControlKind &kind, const KeyRow &row, const RowControls &controls, bool found)
{
    if (kind.clear && !(found && ControlProps::ownEnabled(controls.first)))
        kind.clear(row, controls);
}

// --- why a control is greyed -------------------------------------------------

// A text of the language section [Greyed] and what it names.
struct GreyedReason
{
    const char *text = nullptr; // its key; none: the control is not greyed
    QString key;
    QString object;
    int line = -1; // from 0
    QString value;
    QString min; // the range a spin edit can set
    QString max;
};

// The reason in the language of the window, "#KEY#", "#OBJECT#", "#LINE#"
// (from 1), "#FILE#" and "#VALUE#" filled in at once (a value that holds
// such a mark keeps it).
static QString greyedText(const GreyedReason &reason, const QString &file)
{
    if (!reason.text)
        return {};
    const BindingServices &services = bindingServices();
    const QString text = services.languageText
        ? services.languageText(QStringLiteral("Greyed"), QLatin1String(reason.text))
        : QString();
    return fillMarks(text,
        { { QStringLiteral("KEY"), reason.key }, { QStringLiteral("OBJECT"), reason.object },
            { QStringLiteral("LINE"), QString::number(reason.line + 1) },
            { QStringLiteral("FILE"), file }, { QStringLiteral("VALUE"), reason.value },
            { QStringLiteral("MIN"), reason.min }, { QStringLiteral("MAX"), reason.max } });
}

static QString nameOf(const KeyRow &row)
{
    return QString::fromLatin1(row.key);
}

// What is said of a key whose token is not its value (valueStandsOnItsLine()):
// a comment stands between them, or the value stands on a later line.
static const char *offLineText(const QString &token)
{
    return token.startsWith(QLatin1String("/*")) ? "CommentAfterKey" : "NextLine";
}

// A number a spin edit greys is one outside its range (see LoadSpinEdit()),
// which is named; anything else is no number.
static void outOfRangeOrNotNumber(const SpinDesign &design, GreyedReason &reason)
{
    if (!parseScreenNumber(currect_float(reason.value))) {
        reason.text = "NotNumber";
        return;
    }
    // A spin edit that takes no negative number starts at 0 at the lowest.
    const double low = design.allowNegative ? design.min : std::max(0.0, design.min);
    reason.text = "OutOfRange";
    reason.min = QString::number(low);
    reason.max = QString::number(design.max);
}

// What is said of a value on `line` after the key `row` names that the
// page cannot take: one apart from its key, a reference, an object or a
// list, or (by the kind) one that is no boolean or no number.
static GreyedReason valueReason(
    const KeyRow &row, const QString &keyText, const QStringList &lines, int line)
{
    QString token;
    searchToken(line, keyText, lines, token);
    GreyedReason reason { nullptr, nameOf(row), {}, line, token };
    if (!valueStandsOnItsLine(token))
        reason.text = offLineText(token);
    else if (token.startsWith(QLatin1Char('$')))
        reason.text = "Reference";
    else if (token.startsWith(QLatin1Char('{')) || token.startsWith(QLatin1Char('[')))
        reason.text = "ObjectValue";
    else if (row.kind == Kind::CheckBox || row.kind == Kind::RadioPair)
        reason.text = "NotBoolean";
    else if (row.kind == Kind::SpinEdit || row.kind == Kind::SpinEditBar)
        outOfRangeOrNotNumber(row.spin, reason);
    return reason;
}

// Why the key (or object) of row `rowIndex` was not found where the walk
// searched it.
static GreyedReason missReason(const SectionTable &table, const TablePlan &plan, int rowIndex,
    const KeyMiss &miss, const QStringList &lines)
{
    const KeyRow &row = table.rows[rowIndex];
    const int owner = ownerRow(table, rowIndex);
    const QString object = owner >= 0 ? nameOf(table.rows[owner]) : QString();
    const bool isObject = row.kind == Kind::Object;
    switch (miss.why) {
    case KeyMiss::Why::OwnerNotObject: {
        // Said of the object whose value it is.
        QString token;
        searchToken(miss.line, plan.keys[size_t(owner)], lines, token);
        const char *text = !valueStandsOnItsLine(token) ? offLineText(token)
            : token.startsWith(QLatin1Char('$'))        ? "Reference"
                                                        : "NotObject";
        return { text, object, {}, miss.line, token };
    }
    case KeyMiss::Why::InComment:
        return { "InComment", nameOf(row), object, miss.line, {} };
    case KeyMiss::Why::TwiceOnLine:
        return { "TwiceOnLine", nameOf(row), object, miss.line, {} };
    case KeyMiss::Why::GivenAgain:
        return { "GivenAgain", nameOf(row), object, miss.line, {} };
    case KeyMiss::Why::None:
    case KeyMiss::Why::NotFound:
        break;
    }
    const char *text = isObject ? (owner >= 0 ? "ObjectMissingIn" : "ObjectMissing")
                                : (owner >= 0 ? "KeyMissingIn" : "KeyMissing");
    return { text, nameOf(row), object, -1, {} };
}

// --- change tracking --------------------------------------------------------

// What the load left each key row's control showing, in the form its save
// would write it (see writtenValue).
static const char kShownValue[] = "plindorShownValue";

// What the row's controls would write now: the key's line as it reads after
// the kind's save on a one-line copy (`probe`, the key and a token no save
// writes), or empty when the kind writes nothing (disabled, no value to
// write).
static QString writtenValue(const KeyRow &row, const QString &key, const QString &probe,
    const RowControls &controls, const QString &scratch)
{
    const ControlKind &kind = controlKind(row.kind);
    if (!kind.save || !controls.first)
        return {};
    // One line whose list is kept for every row; the save replaces it.
    thread_local QStringList lines(1);
    lines[0] = probe;
    kind.save(row, controls, lines, scratch, key, 0);
    if (lines.size() != 1) {
        lines = QStringList(1);
        return {};
    }
    return lines.constFirst() != probe ? lines.constFirst() : QString();
}

// Notes what each key row's control shows after a load. `resolved` holds the
// controls the load resolved for each row (none for rows it did not reach).
static void noteShownValues(const SectionTable &table, const TablePlan &plan,
    const ControlIndex &controlIndex, const std::vector<std::optional<RowControls>> &resolved,
    const ConfigSection &section)
{
    for (const KeyRow &row : table) {
        if (row.kind == Kind::Object || !controlKind(row.kind).save)
            continue;
        const size_t i = size_t(rowIndexOf(table, row));
        const RowControls controls
            = resolved[i] ? *resolved[i] : resolveControls(row, controlIndex);
        if (!controls.first)
            continue;
        // A control whose key the load did not find shows nothing of this
        // file (a value of an earlier load, or none): it never writes.
        const bool found = section.KeyLines.value(row.slot, -1) >= 0;
        ControlProps::setValue(controls.first, kShownValue,
            found ? QVariant(writtenValue(row, plan.keys[i], plan.probes[i], controls,
                section.Scratch.value(plan.scratch[i])))
                  : QVariant());
    }
}

// True when the player changed the row's controls since the last load (a
// control whose key that load did not find counts as untouched).
static bool changedSinceLoad(const KeyRow &row, const QString &key, const QString &probe,
    const RowControls &controls, const QString &scratch)
{
    const QVariant shown
        = controls.first ? ControlProps::value(controls.first, kShownValue) : QVariant();
    if (!shown.isValid())
        return false;
    const QString now = writtenValue(row, key, probe, controls, scratch);
    return !now.isEmpty() && now != shown.toString();
}

// --- load -----------------------------------------------------------------

// A file as a page load read it: its lines, or no value when it could not be
// read.
struct ReadFile
{
    QString path;
    std::optional<ConfigSection> read;
};

struct PageLoad::Files
{
    std::vector<ReadFile> files;
};

static PageLoad::Files *g_pageLoad = nullptr;

PageLoad::PageLoad()
    : m_files(new Files)
{
    Q_ASSERT_X(!g_pageLoad, "SectionEngine", "one page load at a time");
    if (!g_pageLoad)
        g_pageLoad = m_files;
}

PageLoad::~PageLoad()
{
    if (g_pageLoad == m_files)
        g_pageLoad = nullptr;
    delete m_files;
}

// Notes a file's lines as it holds them now for the page load that lives
// (nothing without one).
static void keepForPageLoad(const QString &configDir, ConfigSection &&file)
{
    if (!g_pageLoad)
        return;
    const QString path = configDir + file.FileName;
    auto &files = g_pageLoad->files;
    files.erase(std::remove_if(files.begin(), files.end(),
                    [&](const ReadFile &read) { return read.path == path; }),
        files.end());
    files.push_back(ReadFile { path, std::move(file) });
}

// Reads the section's file, or takes it as the page load read it.
static bool readSection(ConfigSection &section, const QString &configDir)
{
    if (!g_pageLoad)
        return section.load(configDir);
    const QString path = configDir + section.FileName;
    for (const ReadFile &file : g_pageLoad->files) {
        if (file.path != path)
            continue;
        if (!file.read)
            return false;
        section.Lines = file.read->Lines;
        section.Encoding = file.read->Encoding;
        section.Ends = file.read->Ends;
        return true;
    }
    ConfigSection reader;
    reader.FileName = section.FileName;
    const bool read = reader.load(configDir);
    if (read) {
        section.Lines = reader.Lines;
        section.Encoding = reader.Encoding;
        section.Ends = reader.Ends;
    }
    g_pageLoad->files.push_back(
        ReadFile { path, read ? std::optional<ConfigSection>(std::move(reader)) : std::nullopt });
    return read;
}

// Shows on the controls of a row why they are greyed, or takes a reason
// back from controls that show their value.
static void showWhyRowGreyed(
    const KeyRow &row, const ControlIndex &controlIndex, const QString &reason)
{
    showWhyGreyed({ controlIndex.find(row.controls.first), controlIndex.find(row.controls.second),
                      controlIndex.find(row.controls.button) },
        reason);
}

void load(const SectionTable &table, const QList<QWidget *> &roots, ConfigState &state)
{
    ConfigSection &section = state.section(table.id);
    if (table.guard && !table.guard(section))
        return;
    // A file that can no longer be read shows as a file without the section.
    const bool read = readSection(section, state.ConfigDir);
    if (!read)
        section.Lines.clear();
    // Resizing keeps the scratch strings: the header's hold what its editor
    // starts from, also for keys this load does not reach.
    const QStringList kept = section.Scratch;
    section.resetSlots(table.slotCount, table.scratchCount);
    for (int i = 0; i < kept.size() && i < section.Scratch.size(); ++i)
        section.Scratch[i] = kept.at(i);

    QWidget *root = roots.value(0);
    const ControlIndex controlIndex(roots);
    const auto tablePlan = planOf(table);
    const TablePlan &plan = *tablePlan;
    std::vector<std::optional<RowControls>> resolved(table.rowCount);
    const auto indexOfLines = keyLinesOf(tablePlan, section.Lines);
    const KeyLineIndex &index = *indexOfLines;
    const QString file = PathCase::forDisplay(section.FileName);
    // Why each object row the load did not find is missing: the rows it
    // makes the load pass over say the same.
    std::vector<QString> objectReasons(table.rowCount);
    const auto whyNotFound = [&](int i, const RowWalk &walk) {
        if (!read)
            return greyedText(GreyedReason { "NotRead" }, file);
        if (!walk.searched)
            return objectReasons[size_t(walk.passedFor)];
        return greyedText(missReason(table, plan, i, walk.miss, section.Lines), file);
    };
    walkRows(
        table, plan, index, section.KeyLines,
        [&](const KeyRow &row, bool found, const RowWalk &walk) {
            if (walk.searched || !disabledAround(controlIndex.find(row.controls.first), root))
                bindObject(row, controlIndex, found);
            const int i = rowIndexOf(table, row);
            if (!found)
                objectReasons[size_t(i)] = whyNotFound(i, walk);
            showWhyRowGreyed(row, controlIndex, objectReasons[size_t(i)]);
            if (row.afterLoad)
                row.afterLoad(root);
        },
        [&](const KeyRow &row, int i, int line, const RowWalk &walk) {
            const ControlKind &kind = controlKind(row.kind);
            const RowControls controls = resolveControls(row, controlIndex);
            resolved[size_t(i)] = controls;
            int &slot = section.KeyLines[row.slot];
            if (controls.first && kind.load) {
                // The kind searches from the key's own line, found there at
                // once; a key not found disables its controls, and so does one
                // not searched unless a group around it is disabled already.
                // A header label the load does not reach keeps what its editor
                // starts from.
                const bool loads
                    = walk.searched || (kind.save && !disabledAround(controls.first, root));
                if (loads) {
                    const LoadArgs args { section.Lines, section.FileName,
                        section.Scratch[plan.scratch[size_t(i)]], plan.keys[size_t(i)], line,
                        slot };
                    kind.load(row, controls, args);
                }
                clearUnlessShowingValue(kind, row, controls, slot >= 0);
                attachRowHelpMark(row, controls, section.FileName, slot);
            }
            if (controls.first) {
                QString reason;
                if (slot < 0)
                    reason = whyNotFound(i, walk);
                else if (!ControlProps::ownEnabled(controls.first))
                    reason = greyedText(
                        valueReason(row, plan.keys[size_t(i)], section.Lines, slot), file);
                showWhyRowGreyed(row, controlIndex, reason);
            }
            if (row.afterLoad)
                row.afterLoad(root);
        },
        true);
    noteShownValues(table, plan, controlIndex, resolved, section);
}

// --- save -----------------------------------------------------------------

// One saver's changes to a file, kept so that they can be made again on the
// file as another program left it: the lines with the changes, and in
// `notes` a message for each value that could not be written.
using FileEdit = std::function<QStringList(
    const QStringList &lines, TextEncoding encoding, QStringList *notes)>;

// A file as a page save holds it between its read and its write.
struct PendingFile
{
    QString path; // resolved: sections share a file when they resolve to one path
    QString configDir;
    QString fileName; // as the first section that read it holds it
    QStringList loaded; // as its page showed it: a read cut short against it is refused
    QStringList read; // as the save read it
    FileStamp stamp; // of that read: the file is replaced only while it is still so
    QStringList lines; // what the save writes: `read` with every edit made
    TextEncoding encoding = TextEncoding::Utf8;
    QByteArray ends;
    std::vector<FileEdit> edits;
    QStringList notes; // of the edits as last made
    QString failure; // why the file could not be read for the save
};

struct PageSave::Files
{
    std::vector<PendingFile> files;
    bool wroteOwnFile = false; // a save wrote its file itself (noteFileWritten())
};

static PageSave::Files *g_pageSave = nullptr;

static QString displayPath(const QString &configDir, const QString &fileName)
{
    return PathCase::forDisplay(PathCase::resolve(configDir + fileName));
}

static QString fileError(const QString &configDir, const QString &fileName, const QString &error)
{
    const QString path = displayPath(configDir, fileName);
    if (error.contains(path))
        return error;
    return error.isEmpty() ? path : path + QLatin1String(": ") + error;
}

// True when every line `after` changed from `before` can be written in the
// file's encoding.
static bool changesEncodable(
    const QStringList &before, const QStringList &after, TextEncoding encoding)
{
    if (encoding != TextEncoding::Windows1251)
        return true;
    for (qsizetype i = 0; i < after.size(); ++i) {
        const bool same = i < before.size() && after.at(i) == before.at(i);
        if (!same && !SectionFile::canEncode(after.at(i), encoding))
            return false;
    }
    return true;
}

// The key whose value holds position `at` of the line: the last name before
// it that a colon follows. The line's text when there is none.
static QString keyBefore(const QString &line, qsizetype at)
{
    static const QRegularExpression keyPattern(QStringLiteral("\"([^\"]+)\"\\s*:"));
    QString key;
    auto it = keyPattern.globalMatch(QStringView(line).left(at));
    while (it.hasNext())
        key = it.next().captured(1);
    return key.isEmpty() ? line.trimmed() : key;
}

// Puts back each line of `after` that changed from `before` into a text the
// file's encoding cannot hold, and returns the keys whose values were kept out.
static QStringList refuseUnencodable(
    const QStringList &before, QStringList &after, TextEncoding encoding)
{
    QStringList keys;
    if (encoding != TextEncoding::Windows1251)
        return keys;
    for (qsizetype i = 0; i < after.size() && i < before.size(); ++i) {
        const QString &line = after.at(i);
        if (line == before.at(i) || SectionFile::canEncode(line, encoding))
            continue;
        qsizetype at = 0;
        while (at < line.size() && SectionFile::canEncode(QStringView(line).mid(at, 1), encoding))
            ++at;
        const QString key = keyBefore(line, at);
        if (!keys.contains(key))
            keys << key;
        after[i] = before.at(i);
    }
    return keys;
}

struct RowsNotWritten
{
    // Changed keys not found again, or whose value another program moved
    // off the key's line or made an object or a list since the load.
    RefusedValues unreachable;
    QStringList unencodable; // changed values the file's encoding cannot hold
};

// Writes into the section's lines each row the player changed whose key is
// found again with a value a save can write over and whose value the file's
// encoding can hold; returns the changed rows that were not written.
static RowsNotWritten writeRows(
    const SectionTable &table, const QList<QWidget *> &roots, ConfigSection &section)
{
    const auto tablePlan = planOf(table);
    const TablePlan &plan = *tablePlan;
    section.KeyLines = findSlots(table, tablePlan, section.Lines);
    const ControlIndex controlIndex(roots);
    RowsNotWritten notWritten;
    for (const KeyRow &row : table) {
        const ControlKind &kind = controlKind(row.kind);
        if (row.kind == Kind::Object || !kind.save)
            continue;
        const size_t i = size_t(rowIndexOf(table, row));
        const RowControls controls = resolveControls(row, controlIndex);
        const QString scratch = section.Scratch.value(plan.scratch[i]);
        if (!changedSinceLoad(row, plan.keys[i], plan.probes[i], controls, scratch))
            continue;
        const int slot = section.KeyLines.value(row.slot, -1);
        if (slot < 0) {
            notWritten.unreachable.append(
                { QString::fromLatin1(row.key), RefusedValue::Reason::KeyGone, {} });
            continue;
        }
        // Only over the value a save can reach: not over a comment before it,
        // nor over the bracket of an object.
        if (const auto why
            = whyNotWritable(new_change_str(plan.keys[i], section.Lines.value(slot)))) {
            notWritten.unreachable.append({ QString::fromLatin1(row.key), *why, {} });
            continue;
        }
        const QStringList before = section.Lines;
        kind.save(row, controls, section.Lines, scratch, plan.keys[i], slot);
        if (!changesEncodable(before, section.Lines, section.Encoding)) {
            section.Lines = before;
            notWritten.unencodable << QString::fromLatin1(row.key);
        }
    }
    return notWritten;
}

// Reads the file for the save. A text that reads as cut short against what
// the page showed is another program's write half-way: the save does not
// build on it.
static bool readForSave(PendingFile &file, QString *error)
{
    ConfigSection reader;
    reader.FileName = file.fileName;
    if (!reader.load(file.configDir, error))
        return false;
    if (BracketBalance::readsAsCutShort(reader.Lines, file.loaded)) {
        if (error)
            *error = SectionFile::problemMessage(file.path, SectionFile::Problem::BeingWritten);
        return false;
    }
    file.read = reader.Lines;
    file.lines = std::move(reader.Lines);
    file.encoding = reader.Encoding;
    file.ends = std::move(reader.Ends);
    file.stamp = std::move(reader.Stamp);
    return true;
}

// The file of the section as the page save holds it, read on first use. A
// file that could not be read stays so for the rest of the page save.
static PendingFile *pendingFile(
    PageSave::Files &files, const ConfigSection &section, const QString &configDir, QString *error)
{
    const QString path = PathCase::resolve(configDir + section.FileName);
    for (PendingFile &file : files.files) {
        if (file.path != path)
            continue;
        if (file.failure.isEmpty())
            return &file;
        if (error)
            *error = file.failure;
        return nullptr;
    }
    PendingFile file;
    file.path = path;
    file.configDir = configDir;
    file.fileName = section.FileName;
    file.loaded = section.Lines;
    QString problem;
    if (!readForSave(file, &problem)) {
        file.failure = fileError(configDir, section.FileName, problem);
        if (error)
            *error = file.failure;
        files.files.push_back(std::move(file));
        return nullptr;
    }
    files.files.push_back(std::move(file));
    return &files.files.back();
}

// Writes the file when its edits changed a line. When another program wrote
// it since it was read, it is read again and every edit made again on what
// that program left, a few times over.
static bool writeFile(PendingFile &file, QString *problem, bool *wrote)
{
    for (int attempt = 1;; ++attempt) {
        if (file.lines == file.read)
            return true;
        SectionFile::WriteGuard guard;
        guard.unchangedSince = file.stamp;
        if (SectionFile::save(file.path, file.lines, file.encoding, problem, file.ends, &guard)) {
            *wrote = true;
            return true;
        }
        if (guard.problem != SectionFile::Problem::Changed || attempt == SectionFile::kSaveAttempts)
            return false;
        if (!readForSave(file, problem))
            return false;
        file.notes.clear();
        for (const FileEdit &edit : file.edits)
            file.lines = edit(file.lines, file.encoding, &file.notes);
    }
}

// Writes each changed file once; returns the files that failed.
static QStringList writeFiles(
    PageSave::Files &files, QStringList *failures, QStringList *notes, bool *wroteAny = nullptr)
{
    QStringList failed;
    for (PendingFile &file : files.files) {
        if (!file.failure.isEmpty())
            continue; // the save that read it has failed with the reason
        QString problem;
        bool wrote = false;
        if (writeFile(file, &problem, &wrote)) {
            if (notes)
                *notes << file.notes;
            if (wroteAny && wrote)
                *wroteAny = true;
            // The file holds these lines now: a page load around the save
            // shows them without reading the file again.
            ConfigSection written;
            written.FileName = file.fileName;
            written.Lines = file.lines;
            written.Encoding = file.encoding;
            written.Ends = file.ends;
            keepForPageLoad(file.configDir, std::move(written));
            continue;
        }
        failed << file.fileName;
        if (failures)
            *failures << fileError(file.configDir, file.fileName, problem);
    }
    files.files.clear();
    return failed;
}

// Makes the edit on the section's file as the page save holds it (or, with
// no page save, writes the file at once). `error` as for save().
static bool saveEdit(
    ConfigSection &section, const QString &configDir, const FileEdit &edit, QString *error)
{
    PageSave::Files single;
    PageSave::Files &files = g_pageSave ? *g_pageSave : single;
    QString problem;
    PendingFile *file = pendingFile(files, section, configDir, &problem);
    if (!file) {
        if (error)
            *error = problem;
        return false;
    }
    file->lines = edit(file->lines, file->encoding, &file->notes);
    file->edits.push_back(edit);
    section.Lines = file->lines;
    section.Encoding = file->encoding;
    section.Ends = file->ends;
    if (&files != &single)
        return true;
    QStringList failures;
    QStringList notes;
    const bool written = writeFiles(single, &failures, &notes).isEmpty();
    if (error)
        *error = (written ? notes : failures).join(QLatin1Char('\n'));
    return written;
}

bool save(
    const SectionTable &table, const QList<QWidget *> &roots, ConfigState &state, QString *error)
{
    ConfigSection &section = state.section(table.id);
    if (table.guard && !table.guard(section))
        return true;
    const QString path = displayPath(state.ConfigDir, section.FileName);
    const FileEdit edit = [&table, roots, &section, path](
                              const QStringList &lines, TextEncoding encoding, QStringList *notes) {
        section.Lines = lines;
        section.Encoding = encoding;
        const RowsNotWritten notWritten = writeRows(table, roots, section);
        RefusedValues refused = notWritten.unreachable;
        for (const QString &key : notWritten.unencodable)
            refused.append({ key, RefusedValue::Reason::NotEncodable, {} });
        if (!refused.isEmpty())
            *notes << SectionFile::valuesMessage(path, refused);
        return section.Lines;
    };
    return saveEdit(section, state.ConfigDir, edit, error);
}

bool saveLines(
    ConfigSection &section, const QString &configDir, const LinesPatch &patch, QString *error)
{
    const QString path = displayPath(configDir, section.FileName);
    const FileEdit edit
        = [patch, path](const QStringList &lines, TextEncoding encoding, QStringList *notes) {
              RefusedValues refused;
              QStringList patched = patch(lines, &refused);
              // A list saver never adds or removes a line.
              Q_ASSERT(patched.size() == lines.size());
              if (patched.size() != lines.size())
                  return lines;
              for (const QString &key : refuseUnencodable(lines, patched, encoding))
                  refused.append({ key, RefusedValue::Reason::NotEncodable, {} });
              if (!refused.isEmpty())
                  *notes << SectionFile::valuesMessage(path, refused);
              return patched;
          };
    return saveEdit(section, configDir, edit, error);
}

PageSave::PageSave()
    : m_files(new Files)
{
    Q_ASSERT_X(!g_pageSave, "SectionEngine", "one page save at a time");
    g_pageSave = m_files;
}

PageSave::~PageSave()
{
    if (g_pageSave == m_files)
        g_pageSave = nullptr;
    delete m_files;
}

QStringList PageSave::commit(QStringList *failures, QStringList *notes, bool *wroteAny)
{
    if (g_pageSave == m_files)
        g_pageSave = nullptr;
    if (wroteAny && m_files->wroteOwnFile)
        *wroteAny = true;
    return writeFiles(*m_files, failures, notes, wroteAny);
}

void noteFileWritten()
{
    if (g_pageSave)
        g_pageSave->wroteOwnFile = true;
}

QStringList missingControls(const SectionTable &table, const QList<QWidget *> &roots)
{
    const ControlIndex controls(roots);
    QStringList missing;
    for (const KeyRow &row : table) {
        QStringList names = requiredControlNames(row);
        if (row.kind == Kind::Object && row.controls.first)
            names = { controlName(row.controls.first) };
        for (const QString &name : names) {
            if (!controls.find(name) && !missing.contains(name))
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
