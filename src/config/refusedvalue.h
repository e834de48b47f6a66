#pragma once

#include <QString>
#include <QVector>

// A value the player changed that a save left out of its file, and why. The
// savers name the value as its page shows it ("system.ally_alive", "hp #2",
// "view 3", a key, a vehicle) and give the reason as data; the words a
// player reads are made of it in one place (SectionFile::valuesMessage()).
struct RefusedValue
{
    enum class Reason {
        KeyGone, // its key is no longer in the file
        Changed, // another program changed it in the file since the page loaded it
        UndefinedName, // a name the file does not define (detail: the name)
        NotAColor, // a text that is no colour (detail: the text)
        ReferenceLoop, // a reference that leads round back to itself, which XVM cannot resolve
        NotANumber, // no number in the form XVM reads (detail: the text)
        Empty, // left empty: the entry's one value
        NotOneValue, // a text that would break the file's structure (detail: the text)
        OffItsLine, // its value stands over several lines, or apart from its key
        NotInFile, // its key was not in the file when the page loaded it: a save adds no key
        NotEncodable, // holds a character the file's encoding cannot hold
        // A name of a group of colours, which the file defines, where one
        // colour belongs (detail: the name).
        ColorGroup,
        // The same where one transparency belongs (detail: the name).
        AlphaGroup,
        // A name the page does not offer to refer to that the file defines
        // (a value of another group) or another file gives (detail: the name).
        NotOffered,
        // A name where the lines page takes a colour: the names it offers are
        // line styles (detail: the name).
        StyleNameAsColor,
        // A name where the circles page takes a colour: the names it offers
        // are distances (detail: the name).
        DistanceNameAsColor,
        // A reference where the circles page takes a distance (detail: the text).
        ReferenceAsDistance,
        ThresholdEmpty, // a table row's threshold left empty
        FieldEmpty, // one value of an entry left empty (detail: its key in the file)
    };

    QString name;
    Reason reason = Reason::KeyGone;
    QString detail; // what the words of some reasons name

    bool operator==(const RefusedValue &other) const
    {
        return name == other.name && reason == other.reason && detail == other.detail;
    }
};

// The last of the reasons above: every reason lies from KeyGone to it.
constexpr RefusedValue::Reason kLastRefusalReason = RefusedValue::Reason::FieldEmpty;

using RefusedValues = QVector<RefusedValue>;

// Adds `value` to `refused`, when given, unless it is named there already:
// a value refused for one reason twice (two fields of one entry) is named once.
inline void addRefused(RefusedValues *refused, const RefusedValue &value)
{
    if (refused && !refused->contains(value))
        refused->append(value);
}
