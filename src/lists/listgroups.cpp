#include "listgroups.h"

#include "sections/controlprops.h"

#include <QGroupBox>
#include <QHash>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ListGroups {

namespace {

// The entries of one list by name (without regard to letter case), kept
// beside the list's area as long as it lives. It is made from the area's
// children on first use and told of every entry put into the list after;
// an entry renamed is found under its new name, one destroyed no more.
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
        if (entry && entry->parent() == m_area)
            return entry;
        return nullptr;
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
            if (child->isWidgetType())
                add(static_cast<QWidget *>(child));
        }
    }

    // Never destroyed: an area may outlive the program's static objects.
    static QHash<const QWidget *, EntryIndex *> &all()
    {
        static auto *indexes = new QHash<const QWidget *, EntryIndex *>;
        return *indexes;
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
        if (!present || present->parent() != m_area)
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

const char *const kOrder = "plindorEntryOrder";

} // namespace

static QVBoxLayout *listLayout(QWidget *area)
{
    if (auto *layout = qobject_cast<QVBoxLayout *>(area->layout()))
        return layout;
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(0);
    layout->addStretch(1);
    return layout;
}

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

QGroupBox *appendGroup(QWidget *scrollBox, const QString &name)
{
    QWidget *area = listArea(scrollBox);
    QVBoxLayout *layout = listLayout(area);
    auto *group = new QGroupBox(area);
    group->setObjectName(name);
    // Above the stretch that keeps the groups at the top.
    layout->insertWidget(layout->count() - 1, group);
    EntryIndex::of(area)->add(group);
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
    QVBoxLayout *layout = listLayout(area);
    entry->setParent(area);
    // The last item is the stretch that keeps the entries at the top.
    const int count = layout->count() - 1;
    const int at = position < 0 || position > count ? count : position;
    layout->insertWidget(at, entry, 0, alignment);
    EntryIndex::of(area)->add(entry);
}

void insertOrdered(QWidget *scrollBox, QWidget *entry, int order, Qt::Alignment alignment)
{
    QVBoxLayout *layout = listLayout(listArea(scrollBox));
    entry->setProperty(kOrder, order);
    // The entries stand in their order, after any item put at the top and
    // before the closing stretch.
    int low = 0;
    int high = layout->count() - 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const QWidget *other = layout->itemAt(middle)->widget();
        const QVariant otherOrder = other ? other->property(kOrder) : QVariant();
        if (!otherOrder.isValid() || otherOrder.toInt() < order)
            low = middle + 1;
        else
            high = middle;
    }
    insertEntry(scrollBox, entry, low, alignment);
}

QList<QWidget *> entries(QWidget *scrollBox)
{
    QList<QWidget *> result;
    QWidget *area = scrollBox ? listArea(scrollBox) : nullptr;
    QLayout *layout = area ? area->layout() : nullptr;
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (QWidget *widget = layout->itemAt(i)->widget())
            result.append(widget);
    }
    return result;
}

void insertAtTop(QWidget *scrollBox, QWidget *control)
{
    QWidget *area = listArea(scrollBox);
    QVBoxLayout *layout = listLayout(area);
    control->setParent(area);
    layout->insertWidget(0, control, 0, Qt::AlignHCenter);
    layout->insertSpacing(1, 6);
    EntryIndex::of(area)->add(control);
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
    // The scroll box: the first ancestor that is a QScrollArea, else the group's parent.
    const QWidget *box = group->parentWidget();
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

BuildGuard::BuildGuard(QWidget *scrollBox)
    : m_area(scrollBox ? listArea(scrollBox) : nullptr)
    , m_wasEnabled(m_area && m_area->updatesEnabled())
{
    if (m_area)
        m_area->setUpdatesEnabled(false);
}

BuildGuard::~BuildGuard()
{
    if (m_area)
        m_area->setUpdatesEnabled(m_wasEnabled);
}

} // namespace ListGroups
