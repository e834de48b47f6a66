#pragma once

#include <QString>
#include <QStringList>

// A sorted list of substitution names that the list editors fill and their
// combos offer: the colour names ("def.enemy=#FF0000", name part before the
// first "="), the transparency names and the minimap-line definitions
// ("def.vehicle").
//
// Entries are kept sorted and unique without regard to letter case: an added
// entry equal to a present one, ignoring case, is dropped, and the first
// spelling stays. The order is one collation for every list and every
// machine: entries compared character by character after case folding
// (QString::compare with Qt::CaseInsensitive), never the system locale, so
// "def.b" sorts before "def.C" and "def_x" after "def.z".
//
// How the next editor uses it: state.AlphaSubstList.add(prefix + key) when a
// group is created; combos take names() (the name parts, in order); the colour
// editor clears its list at the start of each load of its page.
class SubstitutionList final
{
public:
    // False when an equal entry (ignoring case) was already there.
    bool add(const QString &entry);
    bool contains(const QString &entry) const;
    // The entry whose name part equals `name` (ignoring case), or an empty text.
    QString entryNamed(const QString &name) const;

    void clear() { m_entries.clear(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    int size() const { return int(m_entries.size()); }
    const QStringList &entries() const { return m_entries; }
    // The name part of every entry, in the list's order.
    QStringList names() const;

    // The name part of an entry: the text before its first "=" (all of it
    // when it has none).
    static QString nameOf(const QString &entry);
    // The collation: < 0, 0 or > 0.
    static int compare(const QString &a, const QString &b);

private:
    QStringList m_entries;
};
