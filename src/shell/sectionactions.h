#pragma once

#include "config/configstate.h"

#include <QString>

class QWidget;

// The load and save routines of the sections as the shell drives them: from
// the load sequence and from the page buttons. The program uses the section
// catalog; tests put a recorder in its place.
class SectionActions
{
public:
    virtual ~SectionActions() = default;

    // True when the program has load and save routines for the section.
    virtual bool has(SectionId id) const = 0;
    virtual void load(SectionId id, QWidget *window, ConfigState &state) = 0;
    // False with a message naming the file when it could not be written.
    virtual bool save(SectionId id, QWidget *window, ConfigState &state, QString *error) = 0;
};
