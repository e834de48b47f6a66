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

private:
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
            return *static_cast<const QString *>(a.constData())
                == *static_cast<const QString *>(b.constData());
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

// The store found last: a load asks for several facts of one control in a
// row. A store leaving clears it.
struct LastStore
{
    const QObject *control = nullptr;
    Store *store = nullptr;
};

LastStore &lastStore()
{
    static LastStore last;
    return last;
}

Store::~Store()
{
    stores().remove(m_control);
    if (lastStore().store == this)
        lastStore() = {};
}

Store *storeOf(const QObject *control)
{
    if (!control)
        return nullptr;
    LastStore &last = lastStore();
    if (last.control == control)
        return last.store;
    Store *store = stores().value(control);
    if (store)
        last = { control, store };
    return store;
}

} // namespace

QVariant value(const QObject *control, const char *name)
{
    const Store *store = storeOf(control);
    const QVariant *found = store ? store->find(name) : nullptr;
    return found ? *found : QVariant();
}

void setValue(QObject *control, const char *name, const QVariant &value)
{
    if (!control)
        return;
    Store *store = storeOf(control);
    if (!store) {
        store = new Store(control);
        lastStore() = { control, store };
    }
    store->set(name, value);
}

int tag(const QObject *control)
{
    const QVariant v = value(control, kTag);
    return v.isValid() ? v.toInt() : 0;
}

void setTag(QObject *control, int tag)
{
    setValue(control, kTag, tag);
}

QString hint(const QObject *control)
{
    return value(control, kHint).toString();
}

void setHint(QObject *control, const QString &hint)
{
    setValue(control, kHint, hint);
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
    if (!control)
        return;
    Store *store = storeOf(control);
    if (!store) {
        store = new Store(control);
        lastStore() = { control, store };
    }
    store->label = label;
}

bool markAttached(QObject *control, const char *mark)
{
    if (!control || value(control, mark).toBool())
        return false;
    setValue(control, mark, true);
    return true;
}

} // namespace ControlProps
