#pragma once

#include <QString>
#include <QStringList>

class IniFile;

// The words of what a save tells the player, in the program's language: the
// files it could not write (which keep the player's edits on screen), and
// the values it left out, each with why, followed by whether the other
// changes were saved and that the page now shows what the file holds. The
// pages' Save and the header editor say it alike.
class SaveMessages final
{
public:
    SaveMessages() = default; // no words until a language file gives them
    explicit SaveMessages(const IniFile &lang);

    // The message of the files a save could not write (`failures`, one
    // message each).
    QString failed(const QStringList &failures) const;
    // The message of the values a save left out (`notes`, one message per
    // file); `wroteFiles` when a file took the other changes.
    QString leftOut(const QStringList &notes, bool wroteFiles) const;

private:
    QString m_notSaved;
    QString m_notSavedKept;
    QString m_keysNotFound;
    QString m_otherChangesSaved;
    QString m_pageShowsFile;
};
