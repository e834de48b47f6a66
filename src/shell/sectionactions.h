#pragma once

#include "config/configstate.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QWidget;

// The load and save routines of the sections as the shell drives them: from
// the load sequence and from the page buttons. The program uses the section
// catalog; tests put a recorder in its place.
class SectionActions
{
public:
    virtual ~SectionActions() = default;

    // Held by the window through the work of one page button (a Refresh, or
    // a Save and the loads after it): while it lives, the program's own
    // routines read a file that several sections share once, and load a
    // file a save just wrote as the save left it.
    class PageScope
    {
    public:
        virtual ~PageScope() = default;
    };
    virtual std::unique_ptr<PageScope> pageScope() { return std::make_unique<PageScope>(); }

    // True when the program has load and save routines for the section.
    virtual bool has(SectionId id) const = 0;
    virtual void load(SectionId id, QWidget *window, ConfigState &state) = 0;
    // A section found by the load sequence whose page is not built yet: what
    // other pages take from it is read from its file (state.section(id) holds
    // its lines); its controls load when its page is built.
    virtual void loadWithoutPage(SectionId, ConfigState &) { }
    // False with a message naming the file when it could not be written.
    virtual bool save(SectionId id, QWidget *window, ConfigState &state, QString *error) = 0;

    // What the save of one page did: the sections whose values are now in
    // their files, and one message per problem (a file that could not be
    // read or written, changed keys no longer found).
    struct PageSaveResult
    {
        QVector<SectionId> saved;
        QStringList failures;
        QStringList notes; // saved, but these changed values were not written
        bool wroteFiles = false; // a file took other changes
    };
    // Saves the loaded sections among `ids`, in order. The program's own
    // routines read and write a file that several of them share once.
    virtual PageSaveResult savePage(
        const QVector<SectionId> &ids, QWidget *window, ConfigState &state)
    {
        PageSaveResult result;
        for (SectionId id : ids) {
            if (!has(id) || !state.section(id).Loaded)
                continue;
            QString error;
            if (save(id, window, state, &error)) {
                result.saved.append(id);
                if (!error.isEmpty())
                    result.notes.append(error);
            } else {
                // Sections that share a file that failed report it once.
                const QString failure = error.isEmpty() ? state.section(id).FileName : error;
                if (!result.failures.contains(failure))
                    result.failures.append(failure);
            }
        }
        return result;
    }
};
