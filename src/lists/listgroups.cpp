#include "listgroups.h"

#include "sections/controlprops.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ListGroups {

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

QGroupBox *findGroup(QWidget *scrollBox, const QString &name)
{
    QWidget *area = scrollBox ? listArea(scrollBox) : nullptr;
    if (!area)
        return nullptr;
    const QList<QGroupBox *> groups = area->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly);
    for (QGroupBox *group : groups) {
        if (group->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return group;
    }
    return nullptr;
}

QGroupBox *appendGroup(QWidget *scrollBox, const QString &name)
{
    QWidget *area = listArea(scrollBox);
    QVBoxLayout *layout = listLayout(area);
    auto *group = new QGroupBox(area);
    group->setObjectName(name);
    // Above the stretch that keeps the groups at the top.
    layout->insertWidget(layout->count() - 1, group);
    return group;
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
    layout->insertWidget(0, control, 0, Qt::AlignLeft);
    layout->insertSpacing(1, 6);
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
