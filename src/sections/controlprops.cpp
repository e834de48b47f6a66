#include "controlprops.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace ControlProps {

static const char kTag[] = "plindorTag";
static const char kHint[] = "plindorHint";
static const char kBoundLabel[] = "plindorBoundLabel";

int tag(const QObject *control)
{
    const QVariant v = control ? control->property(kTag) : QVariant();
    return v.isValid() ? v.toInt() : 0;
}

void setTag(QObject *control, int tag)
{
    if (control)
        control->setProperty(kTag, tag);
}

QString hint(const QObject *control)
{
    return control ? control->property(kHint).toString() : QString();
}

void setHint(QObject *control, const QString &hint)
{
    if (control)
        control->setProperty(kHint, hint);
}

bool ownEnabled(const QWidget *control)
{
    // Qt sets WA_ForceDisabled only on a widget that was disabled itself.
    return control && !control->testAttribute(Qt::WA_ForceDisabled);
}

QLabel *boundLabel(const QWidget *control)
{
    if (!control)
        return nullptr;
    return qobject_cast<QLabel *>(control->property(kBoundLabel).value<QObject *>());
}

void setBoundLabel(QWidget *control, QLabel *label)
{
    if (control)
        control->setProperty(kBoundLabel, QVariant::fromValue<QObject *>(label));
}

bool markAttached(QObject *control, const char *mark)
{
    if (!control || control->property(mark).toBool())
        return false;
    control->setProperty(mark, true);
    return true;
}

} // namespace ControlProps
