#include "listgroups.h"

#include "sections/controlprops.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ListGroups {

namespace {

// How many entries a block holds when entries are added at the end: the
// window's walks over siblings then stay short on both levels for lists of
// some ten thousand entries.
constexpr int kBlockSize = 64;

const char *const kOrder = "plindorEntryOrder";
const char *const kSpacing = "plindorEntrySpacing";
// Kept on a list's area: how many items of its layout the controls put at
// the top take (each control and the gap below it).
const char *const kTopItems = "plindorTopItems";

// Gives `widget` the layout `layout` (which has no widget yet) without
// asking the window to lay the widget out at its next turn: a widget's
// layout is laid out anyway when the widget is shown, and the request would
// be one more event waiting for a widget that is not shown yet (see
// appendEntry()).
void setQuietLayout(QWidget *widget, QLayout *layout)
{
    // Invalidated while it belongs to no widget, the layout counts as
    // waiting for its next pass without asking for one; set on the widget,
    // it then asks for none either.
    layout->invalidate();
    widget->setLayout(layout);
}

// A block of consecutive entries of a list, one under the other.
class EntryBlock final : public QWidget
{
public:
    explicit EntryBlock(QWidget *area)
        : QWidget(area)
    {
        auto *layout = new QVBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(area->property(kSpacing).toInt());
        setQuietLayout(this, layout);
    }

    QVBoxLayout *entryLayout() const { return static_cast<QVBoxLayout *>(layout()); }
    int count() const { return entryLayout()->count(); }
    QWidget *entryAt(int position) const { return entryLayout()->itemAt(position)->widget(); }
};

EntryBlock *blockOf(const QLayoutItem *item)
{
    return item ? dynamic_cast<EntryBlock *>(item->widget()) : nullptr;
}

// The list area's layout: the controls put at the top, the blocks of
// entries, and the stretch that keeps them at the top.
QVBoxLayout *listLayout(QWidget *area)
{
    if (auto *layout = qobject_cast<QVBoxLayout *>(area->layout()))
        return layout;
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(0);
    layout->addStretch(1);
    return layout;
}

// The blocks of a list in their order, by their place in the area's layout.
struct Blocks
{
    explicit Blocks(QWidget *area)
        : layout(listLayout(area))
        // Blocks follow the controls at the top and end before the stretch.
        , first(area->property(kTopItems).toInt())
        , last(layout->count() - 2)
    { }

    int size() const { return last - first + 1; }
    EntryBlock *at(int i) const { return blockOf(layout->itemAt(first + i)); }
    EntryBlock *back() const { return size() > 0 ? at(size() - 1) : nullptr; }

    QVBoxLayout *layout;
    int first;
    int last;
};

EntryBlock *appendBlock(QWidget *area)
{
    QVBoxLayout *layout = listLayout(area);
    auto *block = new EntryBlock(area);
    layout->insertWidget(layout->count() - 1, block);
    return block;
}

// The entries of one list by name (without regard to letter case), kept
// beside the list's area as long as it lives. It is made from the area's
// entries on first use and told of every entry put into the list after; an
// entry renamed is found under its new name, one destroyed no more.
class EntryIndex final : public QObject
{
public:
    static EntryIndex *of(QWidget *area)
    {
        EntryIndex *index = all().value(area);
        return index ? index : new EntryIndex(area);
    }

    ~EntryIndex() override { all().remove(m_area); }

    QWidget *find(const QString &name) const
    {
        QWidget *entry = m_byName.value(name.toCaseFolded());
        return entry && isInList(entry) ? entry : nullptr;
    }

    void add(QWidget *entry)
    {
        if (m_keys.contains(entry))
            return;
        m_keys.insert(entry, QString());
        rekey(entry);
        connect(entry, &QObject::objectNameChanged, this, [this, entry] { rekey(entry); });
        connect(entry, &QObject::destroyed, this, [this, entry] { drop(entry); });
    }

private:
    explicit EntryIndex(QWidget *area)
        : QObject(area)
        , m_area(area)
    {
        all().insert(area, this);
        for (QObject *child : area->children()) {
            if (auto *block = dynamic_cast<EntryBlock *>(child)) {
                for (QObject *inBlock : block->children()) {
                    if (inBlock->isWidgetType())
                        add(static_cast<QWidget *>(inBlock));
                }
            } else if (child->isWidgetType()) {
                add(static_cast<QWidget *>(child));
            }
        }
    }

    // Never destroyed: an area may outlive the program's static objects.
    static QHash<const QWidget *, EntryIndex *> &all()
    {
        static auto *indexes = new QHash<const QWidget *, EntryIndex *>;
        return *indexes;
    }

    bool isInList(const QWidget *entry) const
    {
        const QObject *parent = entry->parent();
        return parent == m_area
            || (parent && parent->parent() == m_area && dynamic_cast<const EntryBlock *>(parent));
    }

    // An entry answers for its name unless an earlier entry of the list
    // already does (the first of two equal names is the one found).
    void rekey(QWidget *entry)
    {
        const QString old = m_keys.value(entry);
        if (!old.isEmpty() && m_byName.value(old) == entry)
            m_byName.remove(old);
        const QString key = entry->objectName().toCaseFolded();
        m_keys.insert(entry, key);
        if (key.isEmpty())
            return;
        const QPointer<QWidget> present = m_byName.value(key);
        if (!present || !isInList(present))
            m_byName.insert(key, entry);
    }

    // The entry may already read as gone when it reports its destruction.
    void drop(const QObject *entry)
    {
        const QString key = m_keys.take(entry);
        const QPointer<QWidget> present = m_byName.value(key);
        if (!key.isEmpty() && (!present || present == entry))
            m_byName.remove(key);
    }

    QWidget *m_area;
    QHash<QString, QPointer<QWidget>> m_byName;
    QHash<const QObject *, QString> m_keys; // each entry's key as it stands in m_byName
};

void putInBlock(
    QWidget *area, EntryBlock *block, int position, QWidget *entry, Qt::Alignment alignment)
{
    entry->setParent(block);
    block->entryLayout()->insertWidget(position, entry, 0, alignment);
    EntryIndex::of(area)->add(entry);
}

void appendEntry(QWidget *area, QWidget *entry, Qt::Alignment alignment)
{
    EntryBlock *block = Blocks(area).back();
    if (!block || block->count() >= kBlockSize) {
        // Every new widget waits to be polished at the window's next turn,
        // and every further event posted to a widget that still waits makes
        // the toolkit look through all events waiting, to merge it with one
        // of the same kind: a list of thousands of entries built or shown
        // in one go would cost time growing with the square of its entries.
        // The entries of each full block are polished here instead (as the
        // window would do next), so that at most a block's entries wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
        block = appendBlock(area);
    }
    putInBlock(area, block, block->count(), entry, alignment);
}

} // namespace

QWidget *listArea(QWidget *scrollBox)
{
    if (auto *scroll = qobject_cast<QScrollArea *>(scrollBox)) {
        if (!scroll->widget()) {
            scroll->setWidget(new QWidget(scroll));
            scroll->setWidgetResizable(true);
        }
        return scroll->widget();
    }
    return scrollBox;
}

void setEntrySpacing(QWidget *scrollBox, int spacing)
{
    QWidget *area = listArea(scrollBox);
    if (area->property(kSpacing).toInt() == spacing)
        return;
    area->setProperty(kSpacing, spacing);
    const Blocks blocks(area);
    blocks.layout->setSpacing(spacing);
    for (int i = 0; i < blocks.size(); ++i)
        blocks.at(i)->entryLayout()->setSpacing(spacing);
}

QWidget *findNamed(const QWidget *parent, const QString &name)
{
    if (!parent || name.isEmpty())
        return nullptr;
    const QList<QWidget *> children = parent->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}

QWidget *findEntry(QWidget *scrollBox, const QString &name)
{
    QWidget *area = scrollBox ? listArea(scrollBox) : nullptr;
    if (!area || name.isEmpty())
        return nullptr;
    return EntryIndex::of(area)->find(name);
}

QGroupBox *findGroup(QWidget *scrollBox, const QString &name)
{
    return qobject_cast<QGroupBox *>(findEntry(scrollBox, name));
}

QGridLayout *createGrid(QWidget *group)
{
    auto *grid = new QGridLayout;
    setQuietLayout(group, grid);
    return grid;
}

QGroupBox *appendGroup(QWidget *scrollBox, const QString &name)
{
    QWidget *area = listArea(scrollBox);
    auto *group = new QGroupBox;
    group->setObjectName(name);
    appendEntry(area, group, {});
    return group;
}

void showEntry(QWidget *entry, bool shown)
{
    // Showing a widget that is not hidden would still polish it and lay it
    // out at once, which for a fresh page is the cost of the whole page.
    if (entry && entry->isHidden() == shown)
        entry->setVisible(shown);
}

void hideGroupsFrom(QWidget *scrollBox, const QString &word, int count)
{
    for (int n = qMax(0, count);; ++n) {
        QGroupBox *group = findGroup(scrollBox, word + QString::number(n));
        if (!group)
            return;
        showEntry(group, false);
    }
}

void insertEntry(QWidget *scrollBox, QWidget *entry, int position, Qt::Alignment alignment)
{
    QWidget *area = listArea(scrollBox);
    const Blocks blocks(area);
    int before = position;
    for (int i = 0; position >= 0 && i < blocks.size(); ++i) {
        EntryBlock *block = blocks.at(i);
        if (before <= block->count() && (before < block->count() || i == blocks.size() - 1)) {
            putInBlock(area, block, before, entry, alignment);
            return;
        }
        before -= block->count();
    }
    appendEntry(area, entry, alignment);
}

QList<QWidget *> entries(QWidget *scrollBox)
{
    QList<QWidget *> result;
    QWidget *area = scrollBox ? listArea(scrollBox) : nullptr;
    QLayout *layout = area ? area->layout() : nullptr;
    // The controls put at the top are no entries.
    for (int i = area ? area->property(kTopItems).toInt() : 0; layout && i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (EntryBlock *block = blockOf(item)) {
            for (int j = 0; j < block->count(); ++j)
                result.append(block->entryAt(j));
        } else if (QWidget *widget = item->widget()) {
            result.append(widget);
        }
    }
    return result;
}

// The first place (block, then place in it) whose entry's order is not
// below `order`; the end of the last block when there is none.
static std::pair<int, int> placeFor(const Blocks &blocks, int order)
{
    const auto orderOf = [](const QWidget *entry) {
        const QVariant value = entry->property(kOrder);
        return value.isValid() ? value.toInt() : -1;
    };
    // The first block whose last entry's order is not below `order`.
    int low = 0;
    int high = blocks.size() - 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const EntryBlock *block = blocks.at(middle);
        if (block->count() == 0 || orderOf(block->entryAt(block->count() - 1)) < order)
            low = middle + 1;
        else
            high = middle;
    }
    const EntryBlock *block = blocks.at(low);
    int lowIn = 0;
    int highIn = block->count();
    while (lowIn < highIn) {
        const int middle = lowIn + (highIn - lowIn) / 2;
        if (orderOf(block->entryAt(middle)) < order)
            lowIn = middle + 1;
        else
            highIn = middle;
    }
    return { low, lowIn };
}

void insertOrdered(QWidget *scrollBox, QWidget *entry, int order, Qt::Alignment alignment)
{
    QWidget *area = listArea(scrollBox);
    entry->setProperty(kOrder, order);
    const Blocks blocks(area);
    EntryBlock *last = blocks.back();
    const bool atEnd = !last || last->count() == 0
        || last->entryAt(last->count() - 1)->property(kOrder).toInt() < order;
    if (atEnd) {
        appendEntry(area, entry, alignment);
        return;
    }
    const auto [block, position] = placeFor(blocks, order);
    putInBlock(area, blocks.at(block), position, entry, alignment);
}

void insertAtTop(QWidget *scrollBox, QWidget *control)
{
    QWidget *area = listArea(scrollBox);
    QVBoxLayout *layout = listLayout(area);
    control->setParent(area);
    layout->insertWidget(0, control, 0, Qt::AlignLeft);
    layout->insertSpacing(1, 6);
    area->setProperty(kTopItems, area->property(kTopItems).toInt() + 2);
    EntryIndex::of(area)->add(control);
}

void setListNote(QWidget *scrollBox, const QString &text)
{
    if (!scrollBox)
        return;
    const QString name = QStringLiteral("ListNote") + scrollBox->objectName();
    auto *note = qobject_cast<QLabel *>(findEntry(scrollBox, name));
    if (!note) {
        if (text.isEmpty())
            return;
        note = new QLabel;
        note->setObjectName(name);
        note->setWordWrap(true);
        insertAtTop(scrollBox, note);
        // Across the list's width, wrapped there.
        listLayout(listArea(scrollBox))->setAlignment(note, Qt::Alignment());
    }
    note->setText(text);
    showEntry(note, !text.isEmpty());
}

static QString roleOf(const QWidget *sender)
{
    return sender->objectName().section(QLatin1Char('_'), 0, 0);
}

QWidget *sibling(const QWidget *sender, const QString &kind)
{
    const QWidget *group = sender ? sender->parentWidget() : nullptr;
    if (!group)
        return nullptr;
    return findNamed(group, roleOf(sender) + QLatin1Char('_') + kind + group->objectName());
}

QWidget *siblingByTag(const QWidget *sender, const QString &kind)
{
    const QWidget *group = sender ? sender->parentWidget() : nullptr;
    if (!group)
        return nullptr;
    // The scroll box: the first ancestor that is a QScrollArea, else the
    // widget that holds the group's block.
    const QWidget *box = group->parentWidget();
    if (box && dynamic_cast<const EntryBlock *>(box))
        box = box->parentWidget();
    for (const QWidget *up = box; up; up = up->parentWidget()) {
        if (qobject_cast<const QScrollArea *>(up)) {
            box = up;
            break;
        }
    }
    if (!box)
        return nullptr;
    return findNamed(group,
        roleOf(sender) + QLatin1Char('_') + kind + box->objectName()
            + QString::number(ControlProps::tag(sender)));
}

} // namespace ListGroups
