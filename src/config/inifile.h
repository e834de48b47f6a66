#pragma once

#include <QString>
#include <QStringList>

// An INI file with the rules of the Windows private-profile functions:
// section and key names match regardless of case, the first occurrence wins,
// blanks around keys and values are dropped, one pair of enclosing quotes is
// removed, and anything missing reads as the empty text. Values are UTF-8.
// Writing changes a value in place and keeps every other line as it was.
// (QSettings is not used: it treats "\" as an escape and would mangle a stored
// folder such as "D:\XVM\".)
class IniFile final
{
public:
    IniFile() = default;
    explicit IniFile(const QString &path);

    QString path() const { return m_path; }
    bool exists() const;
    void reload();

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    // Key names of a section in file order (first occurrence of each).
    QStringList sectionKeys(const QString &section) const;
    bool hasSection(const QString &section) const;

    // Changes the value in place, or adds the key (and the section, and the
    // file) when missing. False when the file could not be written.
    bool writeString(const QString &section, const QString &key, const QString &value);

private:
    QString m_path;
    QStringList m_lines;
};
