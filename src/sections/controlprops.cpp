#include "controlprops.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <cstring>
#include <utility>
#include <vector>

namespace ControlProps {

static const char kTag[] = "plindorTag";
static const char kHint[] = "plindorHint";

namespace {

class Store;

// The store of each control that has one. A store is a child of its control,
// so it is deleted with it and takes its entry along. Never destroyed: a
// control may outlive the program's static objects.
QHash<const QObject *, Store *> &stores()
{
    static auto *all = new QHash<const QObject *, Store *>;
    return *all;
}

class Store final : public QObject
{
public:
    explicit Store(QObject *control)
        : QObject(control)
        , m_control(control)
    {
        stores().insert(control, this);
    }
    ~Store() override;

    const QVariant *find(const char *name) const
    {
        const int at = indexOf(name);
        return at < 0 ? nullptr : &m_values[size_t(at)].second;
    }

    // The bound label, kept apart: a load asks for it with every control it
    // enables or disables.
    QPointer<QLabel> label;

    void set(const char *name, const QVariant &value)
    {
        const int at = indexOf(name);
        if (at < 0) {
            m_values.emplace_back(name, value);
            return;
        }
        // A load mostly sets what a fact already holds: that costs no copy.
        QVariant &held = m_values[size_t(at)].second;
        if (!sameValue(held, value))
            held = value;
    }

    // The same for a value of a type a fact mostly holds, without a
    // QVariant made when it holds that value already.
    template <typename T> void setTyped(const char *name, const T &value)
    {
        const int at = indexOf(name);
        if (at < 0) {
            m_values.emplace_back(name, QVariant::fromValue(value));
            return;
        }
        QVariant &held = m_values[size_t(at)].second;
        if (held.metaType() != QMetaType::fromType<T>()
            || !same(*static_cast<const T *>(held.constData()), value))
            held = QVariant::fromValue(value);
    }

private:
    template <typename T> static bool same(const T &a, const T &b) { return a == b; }
    // One text shared is equal without a look at its characters.
    static bool same(const QString &a, const QString &b)
    {
        return a.size() == b.size() && (a.constData() == b.constData() || a == b);
    }

    // True when both hold one value of one of the types facts mostly hold;
    // other types are always written.
    static bool sameValue(const QVariant &a, const QVariant &b)
    {
        const int type = a.metaType().id();
        if (type != b.metaType().id())
            return false;
        switch (type) {
        case QMetaType::Int:
            return *static_cast<const int *>(a.constData())
                == *static_cast<const int *>(b.constData());
        case QMetaType::Bool:
            return *static_cast<const bool *>(a.constData())
                == *static_cast<const bool *>(b.constData());
        case QMetaType::QString:
            return same(*static_cast<const QString *>(a.constData()),
                *static_cast<const QString *>(b.constData()));
        default:
            return false;
        }
    }

    // A name is nearly always given by the same string it was set by: its
    // address is compared first, its text only when no address matches.
    int indexOf(const char *name) const
    {
        for (size_t i = 0; i < m_values.size(); ++i) {
            if (m_values[i].first == name)
                return int(i);
        }
        for (size_t i = 0; i < m_values.size(); ++i) {
            if (std::strcmp(m_values[i].first, name) == 0)
                return int(i);
        }
        return -1;
    }

    const QObject *m_control;
    std::vector<std::pair<const char *, QVariant>> m_values;
};

// The stores found last: a load asks for several facts of the few controls
// of one row in turn. A store leaving takes its entry along.
class RecentStores
{
public:
    Store *find(const QObject *control) const
    {
        for (const Entry &entry : m_entries) {
            if (entry.control == control)
                return entry.store;
        }
        return nullptr;
    }

    void add(const QObject *control, Store *store)
    {
        m_entries[m_next] = { control, store };
        m_next = (m_next + 1) % kSize;
    }

    void remove(const Store *store)
    {
        for (Entry &entry : m_entries) {
            if (entry.store == store)
                entry = {};
        }
    }

private:
    struct Entry
    {
        const QObject *control = nullptr;
        Store *store = nullptr;
    };
    static constexpr size_t kSize = 4;
    Entry m_entries[kSize];
    size_t m_next = 0;
};

RecentStores &recentStores()
{
    static RecentStores recent;
    return recent;
}

Store::~Store()
{
    stores().remove(m_control);
    recentStores().remove(this);
}

Store *storeOf(const QObject *control)
{
    if (!control)
        return nullptr;
    RecentStores &recent = recentStores();
    if (Store *store = recent.find(control))
        return store;
    Store *store = stores().value(control);
    if (store)
        recent.add(control, store);
    return store;
}

} // namespace

QVariant value(const QObject *control, const char *name)
{
    const Store *store = storeOf(control);
    const QVariant *found = store ? store->find(name) : nullptr;
    return found ? *found : QVariant();
}

// The control's store, made when it has none yet.
static Store *storeFor(QObject *control)
{
    Store *store = storeOf(control);
    if (!store) {
        store = new Store(control);
        recentStores().add(control, store);
    }
    return store;
}

void setValue(QObject *control, const char *name, const QVariant &value)
{
    if (control)
        storeFor(control)->set(name, value);
}

int tag(const QObject *control)
{
    const Store *store = storeOf(control);
    const QVariant *found = store ? store->find(kTag) : nullptr;
    return found ? found->toInt() : 0;
}

void setTag(QObject *control, int tag)
{
    if (control)
        storeFor(control)->setTyped(kTag, tag);
}

QString hint(const QObject *control)
{
    return value(control, kHint).toString();
}

void setHint(QObject *control, const QString &hint)
{
    if (control)
        storeFor(control)->setTyped(kHint, hint);
}

void setHintAndTag(QObject *control, const QString &hint, int tag)
{
    if (!control)
        return;
    Store *store = storeFor(control);
    store->setTyped(kHint, hint);
    store->setTyped(kTag, tag);
}

bool ownEnabled(const QWidget *control)
{
    // Qt sets WA_ForceDisabled only on a widget that was disabled itself.
    return control && !control->testAttribute(Qt::WA_ForceDisabled);
}

QLabel *boundLabel(const QWidget *control)
{
    const Store *store = storeOf(control);
    return store ? store->label.data() : nullptr;
}

void setBoundLabel(QWidget *control, QLabel *label)
{
    if (control)
        storeFor(control)->label = label;
}

bool markAttached(QObject *control, const char *mark)
{
    if (!control)
        return false;
    const Store *store = storeOf(control);
    const QVariant *found = store ? store->find(mark) : nullptr;
    if (found && found->toBool())
        return false;
    setValue(control, mark, true);
    return true;
}

} // namespace ControlProps
