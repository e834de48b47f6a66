#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// An INI file with the rules of the Windows private-profile functions:
// section and key names match regardless of case, the first occurrence wins,
// blanks around keys and values are dropped, one pair of enclosing quotes is
// removed, and anything missing reads as the empty text. Values are UTF-8.
// Writing changes a value in place and keeps every other line, and its line
// end, byte for byte. (QSettings is not used: it treats "\" as an escape and
// would mangle a stored folder such as "D:\XVM\".)
class IniFile final
{
public:
    IniFile() = default;
    explicit IniFile(const QString &path);

    QString path() const { return m_path; }
    bool exists() const;
    // Reads the file again (another IniFile may have written it).
    void reload();
    // Why the file that is there could not be read at the last reading (the
    // file named; empty when it was read, or is not there). It then reads as
    // an empty file.
    QString readError() const { return m_readError; }

    QString readString(
        const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    // Every text read by readString() from any INI file is reported to the
    // observer with the file's path, section and key, found or not: a check
    // learns which texts the windows ask of the language and hint files.
    // Empty, the default: nothing is reported.
    using ReadObserver
        = std::function<void(const QString &path, const QString &section, const QString &key)>;
    static void setReadObserver(ReadObserver observer);
    // True for any nonzero whole number, false for zero; `defaultValue` when
    // the key is missing or its value is no whole number.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    // Key names of a section in file order (first occurrence of each).
    QStringList sectionKeys(const QString &section) const;
    bool hasSection(const QString &section) const;

    // Changes the value in place, or adds the key (and the section, and the
    // file) when missing. The file is read again first and written atomically;
    // a value that is already there writes nothing.
    // False when the file could not be written, or when the names or the value
    // could not be read back as written (a line break, "=" in a key, "]" in a
    // section name, an empty name).
    bool writeString(const QString &section, const QString &key, const QString &value);

private:
    // One line of the file as it was read: its bytes and its own line end.
    struct RawLine
    {
        QByteArray text;
        QByteArray end;
    };
    struct Entry
    {
        QString key;
        QString value;
        int line = -1;
    };
    struct Section
    {
        QString name;
        int headerLine = -1;
        int lastLine = -1; // last line of the section that is not blank
        QVector<Entry> entries;
    };

    void parse();
    const Section *findSection(const QString &name) const;
    const Entry *findEntry(const QString &section, const QString &key) const;
    QByteArray lineEnd() const;

    QString m_path;
    QString m_readError;
    QByteArray m_bom;
    QVector<RawLine> m_lines;
    QVector<Section> m_sections;
};
