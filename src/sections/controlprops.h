#pragma once

#include <QString>
#include <QVariant>

class QLabel;
class QObject;
class QWidget;

// The few per-control facts the binding routines and handlers share, kept
// beside the control (in a store that lives and dies with it) so that any
// widget class can carry them and a page load reads them without a search of
// the class's properties:
//  - Tag: a key's line index, or the pairing number of a spin edit and its
//    track bar, or the Tag a colour edit shares with its swatch;
//  - Hint: the section file's name of a help target (or a swatch's last
//    corrected colour text);
//  - the control's own Enabled flag, which unlike QWidget::isEnabled() does
//    not count disabled parents;
//  - the bound label that shows a control's caption beside it;
//  - which handlers are already attached to it.
namespace ControlProps {

int tag(const QObject *control);
void setTag(QObject *control, int tag);

QString hint(const QObject *control);
void setHint(QObject *control, const QString &hint);
// Both at once, as a help target takes them (its file and its key's line).
void setHintAndTag(QObject *control, const QString &hint, int tag);

bool ownEnabled(const QWidget *control);

QLabel *boundLabel(const QWidget *control);
void setBoundLabel(QWidget *control, QLabel *label);

// True the first time it is asked for this control and mark, false after:
// handlers attach once however often a page is loaded again.
bool markAttached(QObject *control, const char *mark);

// Any other fact under a name of its own (a string that lives as long as the
// program, such as a literal); an unset fact reads as an invalid QVariant.
QVariant value(const QObject *control, const char *name);
void setValue(QObject *control, const char *name, const QVariant &value);

} // namespace ControlProps
