/*
 * Holds an INI file as raw byte lines, each with its own line end, plus an index of sections and
 * entries that parse() rebuilds from them. reload() reads the bytes, strips a UTF-8 byte-order
 * mark and splits the lines. Lookups go through findSection and findEntry, which compare names
 * without case and take the first match. writeString reads the file again and edits or inserts raw
 * lines. It then joins the mark and the lines back into bytes, writes them atomically and parses
 * anew, so untouched lines keep their exact bytes.
 */
#include "inifile.h"

#include "pathcase.h"
#include "sectionfile.h"

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

// 'abc' gives abc; 'abc" keeps both quotes, since the ends differ; a lone quote character stays as
// it is.
QString unquoted(QStringView value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2).toString();
    }
    return value.toString();
}

bool isComment(QStringView trimmed)
{
    return trimmed.startsWith(QLatin1Char(';'));
}

bool holdsLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// What could not be read back as written, or would add lines of its own.
bool isWritable(const QString &section, const QString &key, const QString &value)
{
    // A key starting with "[" or ";" would read back as a section header or a comment.
    return !section.trimmed().isEmpty() && !key.trimmed().isEmpty() && !holdsLineBreak(section)
        && !holdsLineBreak(key) && !holdsLineBreak(value) && !section.contains(QLatin1Char(']'))
        && !key.contains(QLatin1Char('=')) && !key.trimmed().startsWith(QLatin1Char('['))
        && !isComment(key.trimmed());
}

} // namespace

IniFile::IniFile(const QString &path)
    : m_path(path)
{
    reload();
}

bool IniFile::exists() const
{
    return !m_path.isEmpty() && PathCase::fileExists(m_path);
}

void IniFile::reload()
{
    m_bom.clear();
    m_readError.clear();
    m_lines.clear();
    m_sections.clear();
    if (m_path.isEmpty())
        return;
    // Only a regular file of a sane size is read: a pipe or a device in its
    // place reads as no file.
    SectionFile::Problem problem = SectionFile::Problem::Missing;
    auto read = SectionFile::readBytes(m_path, &m_readError, nullptr, &problem);
    if (!read) {
        // A missing file is no error: readError stays empty and the file reads as empty.
        if (problem == SectionFile::Problem::Missing)
            m_readError.clear();
        return;
    }
    QByteArray bytes = std::move(*read);
    if (bytes.startsWith(kUtf8Bom)) {
        m_bom = kUtf8Bom;
        bytes.remove(0, kUtf8Bom.size());
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        // CR LF is one line end, and a lone CR or LF ends a line too. So a CR LF b CR c gives a, b
        // and c with ends CR LF, CR and none.
        const bool crlf = c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n';
        // Shared line ends: a language file has a thousand lines.
        static const QByteArray kCrLf("\r\n"), kLf("\n"), kCr("\r");
        m_lines.append({ bytes.mid(start, i - start), crlf ? kCrLf : c == '\n' ? kLf : kCr });
        if (crlf)
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        m_lines.append({ bytes.mid(start), QByteArray() });
    parse();
}

void IniFile::parse()
{
    m_sections.clear();
    Section *current = nullptr;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString decoded = QString::fromUtf8(m_lines.at(i).text);
        const QStringView line = QStringView(decoded).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // Without a "]" the name runs to the line's end; "[ Main ]" gives Main.
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed().toString();
            m_sections.append({ name, i, i, {} });
            current = &m_sections.last();
            continue;
        }
        if (!current)
            continue;
        // Comments and lines without "=" extend the section too, so an added key goes after them;
        // blank lines were skipped above and never extend it.
        current->lastLine = i;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || isComment(line))
            continue;
        // Duplicate keys are all kept; findEntry returns the first.
        current->entries.append(
            { line.left(eq).trimmed().toString(), unquoted(line.mid(eq + 1).trimmed()), i });
    }
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    const QString wanted = name.trimmed();
    for (const Section &section : m_sections) {
        if (section.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &section;
    }
    return nullptr;
}

const IniFile::Entry *IniFile::findEntry(const QString &section, const QString &key) const
{
    const Section *found = findSection(section);
    if (!found)
        return nullptr;
    const QString wanted = key.trimmed();
    for (const Entry &entry : found->entries) {
        if (entry.key.compare(wanted, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

static IniFile::ReadObserver &readObserver()
{
    static IniFile::ReadObserver observer;
    return observer;
}

void IniFile::setReadObserver(ReadObserver observer)
{
    readObserver() = std::move(observer);
}

QString IniFile::readString(
    const QString &section, const QString &key, const QString &defaultValue) const
{
    // The observer is called before the lookup, so keys that are missing are reported too.
    if (const ReadObserver &observer = readObserver())
        observer(m_path, section, key);
    const Entry *entry = findEntry(section, key);
    return entry ? entry->value : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    const Entry *entry = findEntry(section, key);
    // An empty value, or one such as yes, reads as the default; 2 and -1 read as true.
    if (!entry || entry->value.isEmpty())
        return defaultValue;
    bool ok = false;
    const qlonglong number = entry->value.toLongLong(&ok);
    return ok ? number != 0 : defaultValue;
}

QStringList IniFile::sectionKeys(const QString &section) const
{
    QStringList keys;
    const Section *found = findSection(section);
    if (!found)
        return keys;
    for (const Entry &entry : found->entries) {
        if (!keys.contains(entry.key, Qt::CaseInsensitive))
            keys.append(entry.key);
    }
    return keys;
}

bool IniFile::hasSection(const QString &section) const
{
    return findSection(section) != nullptr;
}

// Added lines take the first line end the file uses, or CR LF when no line has one.
QByteArray IniFile::lineEnd() const
{
    for (const RawLine &line : m_lines) {
        if (!line.end.isEmpty())
            return line.end;
    }
    return QByteArrayLiteral("\r\n");
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    if (m_path.isEmpty() || !isWritable(section, key, value))
        return false;
    // Reading again first keeps a change made by another writer since the last read from being
    // lost.
    reload();
    const QByteArray eol = lineEnd();
    const QByteArray utf8Value = value.toUtf8();

    if (const Entry *entry = findEntry(section, key)) {
        // Keep the line's indentation and key spelling up to the "=".
        RawLine &line = m_lines[entry->line];
        // Everything after the first "=" is replaced untrimmed, so key = old becomes key =new.
        const qsizetype valueAt = line.text.indexOf('=') + 1;
        if (line.text.mid(valueAt) == utf8Value)
            return true; // nothing to write: the file stays as it is
        line.text = line.text.left(valueAt) + utf8Value;
    } else if (const Section *found = findSection(section)) {
        // The key goes right after the section's last non-blank line, ahead of any blank lines
        // before the next header.
        m_lines.insert(found->lastLine + 1, { key.toUtf8() + '=' + utf8Value, eol });
        // A last line without an end gets one, so the new line does not run into it.
        if (m_lines.at(found->lastLine).end.isEmpty())
            m_lines[found->lastLine].end = eol;
    } else {
        if (!m_lines.isEmpty() && m_lines.last().end.isEmpty())
            m_lines.last().end = eol;
        m_lines.append({ '[' + section.toUtf8() + ']', eol });
        m_lines.append({ key.toUtf8() + '=' + utf8Value, eol });
    }

    QByteArray bytes = m_bom;
    for (const RawLine &line : m_lines)
        bytes += line.text + line.end;
    const bool ok = SectionFile::writeAtomically(m_path, bytes);
    // The index is rebuilt from the edited lines either way; after a failed write, reload() puts
    // back what the file really holds.
    parse();
    if (!ok)
        reload();
    return ok;
}
