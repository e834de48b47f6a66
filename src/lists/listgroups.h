#pragma once

#include <QString>
#include <QWidget>

class QGridLayout;
class QGroupBox;
class QObject;

// The groups of a list editor on its scroll box: one group box per entry of
// the list, built the first time an entry's index is loaded and only
// refreshed afterwards, so that a reload never creates, renames or moves a
// control, and never removes one (groups of entries the file no longer holds
// keep their last values, are hidden and are not saved).
//
// The entries stand one under the other in the scroll box's area, in blocks
// of a few dozen: the window then repaints and lays out a list of thousands
// of entries in time that grows with the entries alone, where one long row
// of siblings would cost each change a walk over all of them. Find an entry
// through findEntry() or findGroup(), never as a child of the area.
//
// How the next editor uses it, for entry n of a list on scroll box `box`:
//     QGroupBox *group = ListGroups::findGroup(box, name + QString::number(n));
//     if (!group) {
//         group = ListGroups::appendGroup(box, name + QString::number(n));
//         QGridLayout *grid = ListGroups::createGrid(group); build it;
//     }
//     put the entry's values in; ListShown::remember(...) each value control;
//     ListGroups::showEntry(group, true)
// then ListGroups::hideGroupsFrom(box, name, count) for the entries the file
// no longer holds, and in its handlers find the controls of the sender's own
// group with ListGroups::sibling() (names "Role_Kind<group name>") or
// siblingByTag() (names "Role_Kind<scroll box name><tag>").
namespace ListGroups {

// The widget inside a scroll box (a QScrollArea) that holds its groups, one
// under the other in a vertical layout; the scroll box itself for any other
// widget.
QWidget *listArea(QWidget *scrollBox);
// The gap between two entries of the list (none at first).
void setEntrySpacing(QWidget *scrollBox, int spacing);

// The entry (a group, or a single control such as a check box) of that name
// on the scroll box, names compared without regard to letter case; nullptr
// when there is none. Each list keeps an index of its entries by name, so
// that building or refreshing a list of n entries finds each in constant
// time rather than by a walk over the entries before it.
QWidget *findEntry(QWidget *scrollBox, const QString &name);
// The same for a group box.
QGroupBox *findGroup(QWidget *scrollBox, const QString &name);
// A new, empty group box of that name below the scroll box's last group.
QGroupBox *appendGroup(QWidget *scrollBox, const QString &name);
// The grid layout of a new group, before the group is first shown: the
// window lays the group out when it shows it, and not before.
QGridLayout *createGrid(QWidget *group);

// Shows or hides an entry: an entry of the file is shown, a leftover of a
// longer list (or of another configuration) hidden, so that no control
// whose value a save would not write stays on the page.
void showEntry(QWidget *entry, bool shown);
// Hides the groups named `word` and an index, from index `count` on: the
// groups an earlier load built for entries the file no longer holds.
void hideGroupsFrom(QWidget *scrollBox, const QString &word, int count);

// Puts an entry's control (a group box, or a single control such as a check
// box) into the scroll box's list at `position` among the entries already
// there (-1 or past the end: last), with `alignment` in the list's column
// (none: as wide as the list); a control put at the top does not count.
void insertEntry(
    QWidget *scrollBox, QWidget *entry, int position = -1, Qt::Alignment alignment = {});
// The entries on the scroll box's list, in their order; the controls put at
// the top (insertAtTop(), setListNote()) are none of them.
QList<QWidget *> entries(QWidget *scrollBox);
// Puts an entry's control into the scroll box's list before the first
// entry put there with a higher or equal `order` (the entry's index in its
// list), found by halving, with `alignment` in the list's column.
void insertOrdered(QWidget *scrollBox, QWidget *entry, int order, Qt::Alignment alignment = {});
// Puts a control (a switch of the whole list) above the scroll box's groups,
// centred, with the gap of a group below it; findEntry() finds it too.
void insertAtTop(QWidget *scrollBox, QWidget *control);

// A line of text above the scroll box's entries that speaks of the whole
// list (the file holds no such list, or XVM does not read it); an empty
// text hides it. The label is named "ListNote" and the scroll box's name.
void setListNote(QWidget *scrollBox, const QString &text);

// The child of `parent` of that name (any depth), without regard to case.
QWidget *findNamed(const QWidget *parent, const QString &name);
template <typename T> T *findNamed(const QWidget *parent, const QString &name)
{
    return qobject_cast<T *>(findNamed(parent, name));
}

// The sibling of a control in its own group, for names built as role, "_",
// kind and the group's name: the first "_"-separated word of the sender's
// name, "_", `kind` and the name of the sender's parent group.
QWidget *sibling(const QWidget *sender, const QString &kind);
// The same for names built as role, "_", kind, the scroll box's name and the
// index: the index is the sender's tag and the scroll box the sender's
// group's parent scroll box.
QWidget *siblingByTag(const QWidget *sender, const QString &kind);

} // namespace ListGroups
