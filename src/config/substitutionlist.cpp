/*
 * Keeps the entries sorted by compare() so that add() and contains() can find an entry's place
 * with a binary search. entryNamed() and names() instead walk the whole list and read each entry's
 * name part with nameOf().
 */
#include "substitutionlist.h"

#include <algorithm>

int SubstitutionList::compare(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

QString SubstitutionList::nameOf(const QString &entry)
{
    const qsizetype equals = entry.indexOf(QLatin1Char('='));
    return equals < 0 ? entry : entry.left(equals);
}

static QStringList::const_iterator lowerBound(const QStringList &entries, const QString &entry)
{
    return std::lower_bound(entries.cbegin(), entries.cend(), entry,
        [](const QString &a, const QString &b) { return SubstitutionList::compare(a, b) < 0; });
}

bool SubstitutionList::add(const QString &entry)
{
    // The binary search needs m_entries sorted by compare(). Inserting at the lower bound keeps it
    // sorted, and an entry that differs from a present one only in case lands on it here and is
    // refused, so the first spelling stays.
    const auto at = lowerBound(m_entries, entry);
    if (at != m_entries.cend() && compare(*at, entry) == 0)
        return false;
    m_entries.insert(at - m_entries.cbegin(), entry);
    return true;
}

bool SubstitutionList::contains(const QString &entry) const
{
    const auto at = lowerBound(m_entries, entry);
    return at != m_entries.cend() && compare(*at, entry) == 0;
}

QString SubstitutionList::entryNamed(const QString &name) const
{
    for (const QString &entry : m_entries) {
        if (compare(nameOf(entry), name) == 0)
            return entry;
    }
    return {};
}

QStringList SubstitutionList::names() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const QString &entry : m_entries)
        result.append(nameOf(entry));
    return result;
}
