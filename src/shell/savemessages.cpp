/*
 * Reads the five save message texts once from the language file's [Message] section. It joins them
 * with the per-file lines into the two messages a save can show, with blank lines between blocks.
 */
#include "savemessages.h"

#include "config/inifile.h"

static QString message(const IniFile &lang, const char *key)
{
    return lang.readString(QStringLiteral("Message"), QLatin1String(key));
}

SaveMessages::SaveMessages(const IniFile &lang)
    : m_notSaved(message(lang, "NotSaved"))
    , m_notSavedKept(message(lang, "NotSavedKept"))
    , m_keysNotFound(message(lang, "KeysNotFound"))
    , m_otherChangesSaved(message(lang, "OtherChangesSaved"))
    , m_pageShowsFile(message(lang, "PageShowsFile"))
{ }

QString SaveMessages::failed(const QStringList &failures) const
{
    return m_notSaved + QStringLiteral("\n\n") + failures.join(QLatin1Char('\n'))
        + QStringLiteral("\n\n") + m_notSavedKept;
}

QString SaveMessages::leftOut(const QStringList &notes, bool wroteFiles) const
{
    // "The other changes were saved" only when a file took some.
    QString after = m_pageShowsFile;
    // With wroteFiles, the tail is the other-changes text, a space, then the page-shows-file text;
    // without it, only the last.
    if (wroteFiles)
        after.prepend(m_otherChangesSaved + QLatin1Char(' '));
    return m_keysNotFound + QStringLiteral("\n\n") + notes.join(QLatin1Char('\n'))
        + QStringLiteral("\n\n") + after;
}
