// Feeds arbitrary bytes as the boot file, as a parent file and as a section
// file through configuration location, decoding, key search and value
// replacement. Besides "no crash", it checks what the editor promises: an
// unchanged file comes back with the same bytes (line ends aside), and a
// replacement changes nothing but the value token after the key.

#include "config/configlocation.h"
#include "config/pathcase.h"
#include "config/sectionfile.h"
#include "config/textprimitives.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

namespace {

class SilentObserver final : public LocationObserver
{
public:
    void showWarning(const QString &) override { }
    void fileLoading(const QString &) override { }
    void hideTab(const QString &) override { }
    void showTab(const QString &) override { }
};

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

const QString &scratchDir()
{
    static QTemporaryDir dir;
    static const QString path = dir.path() + QLatin1Char('/');
    return path;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "scratch file opens");
    file.write(bytes);
}

QByteArray toBytes(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// What an unchanged save must give for single-byte and UTF-8 text: every line
// end becomes CR LF, and a last line gains one.
QByteArray withCrLf(const QByteArray &bytes)
{
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    if (!out.isEmpty() && !out.endsWith("\r\n"))
        out += "\r\n";
    return out;
}

void checkDecoding(const QByteArray &bytes)
{
    TextEncoding encoding;
    const QStringList lines = SectionFile::decode(bytes, &encoding);
    const QByteArray encoded = SectionFile::encode(lines, encoding);
    TextEncoding again;
    check(SectionFile::decode(encoded, &again) == lines, "decode(encode(lines)) gives the lines");
    check(again == encoding, "the encoding survives a save");
    const bool byteWise = encoding == TextEncoding::Utf8 || encoding == TextEncoding::Windows1251
        || encoding == TextEncoding::Utf8Bom;
    if (byteWise && !lines.isEmpty())
        check(encoded == withCrLf(bytes), "an unchanged file keeps its bytes");
}

void checkLocation(const QByteArray &boot)
{
    writeFile(scratchDir() + QStringLiteral("xvm.xc"), boot);
    ConfigState state;
    state.XvmDir = scratchDir();
    SilentObserver observer;
    if (!activ_conf(state, observer))
        return;
    check(!state.MainConfigFile.contains(QLatin1Char('/')), "main file name holds no folder");
    check(!state.ConfigSubDir.contains(QLatin1Char('/')), "folder uses backslashes");
    check(state.ConfigSubDir.endsWith(QLatin1Char('\\')), "folder ends with a separator");
    check(state.ConfigDir == state.XvmDir + state.ConfigSubDir, "ConfigDir joins the two");
}

// A bare token read back must equal what was written when it cannot run on
// into the text after it.
void checkReplacement(
    const QString &key, const QString &line, const QString &token, bool tokenStandsAlone)
{
    const QString out = Smart_Replacing(key, line, token);
    const QString old = new_change_str(key, line);
    const int k = key.isEmpty() ? -1 : line.indexOf(key);
    const int c = k < 0 ? -1 : line.indexOf(QLatin1Char(':'), k);
    if (c < 0 || old.isEmpty()) {
        check(out == line, "a line without a token stays unchanged");
        return;
    }
    int v = c + 1;
    while (v < line.size() && line.at(v).unicode() <= 32)
        ++v;
    check(line.mid(v, old.size()) == old, "the token follows the colon and its blanks");
    check(out == line.left(v) + token + line.mid(v + old.size()), "only the token is replaced");
    const bool oldWasBare = !old.startsWith(QLatin1Char('"')) && !old.startsWith(QLatin1Char('$'));
    // A key holding a colon is cut by the replacement itself; real keys hold none.
    const bool keyIntact = !key.contains(QLatin1Char(':'));
    if (keyIntact && tokenStandsAlone && (oldWasBare || token.startsWith(QLatin1Char('"'))))
        check(new_change_str(key, out) == token, "the written token reads back");
}

// A value token in file form; `wellFormed` when it cannot run on into the text
// after it (a number, a quoted text, null), so that it must read back as written.
QString makeToken(FuzzedDataProvider &fdp, bool *wellFormed)
{
    *wellFormed = true;
    switch (fdp.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return QString::number(fdp.ConsumeIntegral<int>());
    case 1: {
        QString text = QString::fromUtf8(toBytes(fdp.ConsumeRandomLengthString(16)));
        text.remove(QLatin1Char('"'));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    case 2:
        return QStringLiteral("null");
    default:
        *wellFormed = false;
        return QString::fromUtf8(toBytes(fdp.ConsumeRandomLengthString(8)));
    }
}

void checkSectionFile(FuzzedDataProvider &fdp, const QByteArray &parent, const QByteArray &section)
{
    const QString bareKey = QString::fromUtf8(toBytes(fdp.ConsumeRandomLengthString(12)));
    const QString key = fdp.ConsumeBool() ? QLatin1Char('"') + bareKey + QLatin1Char('"') : bareKey;
    bool tokenStandsAlone = false;
    const QString token = makeToken(fdp, &tokenStandsAlone);

    QDir(scratchDir()).mkpath(QStringLiteral("cfg"));
    writeFile(scratchDir() + QStringLiteral("cfg/@main.xc"), parent);
    writeFile(scratchDir() + QStringLiteral("cfg/s.xc"), section);
    ConfigState state;
    state.XvmDir = scratchDir();
    state.ConfigDir = scratchDir() + QStringLiteral("cfg\\");
    state.MainConfigFile = QStringLiteral("@main.xc");
    check(loadMainConfig(state), "an existing main file loads");
    if (fdp.ConsumeBool())
        state.MainConfigLines().append(key + QStringLiteral(": ${\"s.xc\"}"));

    ConfigSection &target = state.section(SectionId::Battle);
    const QString fileName = FindFilesXVM(key, state.MainConfigLines());
    check(fileName == QLatin1String("-1") || !fileName.trimmed().isEmpty(), "a name or -1");
    // Stay inside the scratch folder whatever the parent names.
    if (!fileName.contains(QLatin1String(".."))) {
        SilentObserver observer;
        const bool loaded = CheckForFile(
            target, key, state.MainConfigLines(), state.ConfigDir, "TabSheet2", observer);
        check(loaded == target.Loaded, "Loaded mirrors the result");
        check(loaded || target.Lines.isEmpty(), "a missing file leaves no lines");
    }

    TextEncoding encoding;
    const QStringList lines = SectionFile::decode(section, &encoding);
    int index = Search_Line(0, key, lines);
    for (int n = 0; index >= 0 && n < 64; ++n) {
        check(lines.at(index).contains(key), "a found line holds the key");
        checkReplacement(key, lines.at(index), token, tokenStandsAlone);
        index = Search_Line(index + 1, key, lines);
    }
    for (const QString &line : lines.mid(0, 64))
        checkReplacement(key, line, token, tokenStandsAlone);
}

void checkValueForms(const QString &text)
{
    DelStartEnd(text);
    RecStartEnd(text);
    GetWord(text, QLatin1Char(','), 3);
    if (const auto colour = HexToTColor(text))
        check(HexToTColor(ColorToHex(*colour)) == colour, "a colour round-trips");
    if (const auto number = currect_float_back(text))
        check(currect_float_back(currect_float(*number)) == number, "a number form is stable");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider fdp(data, size);
    const QByteArray boot = toBytes(fdp.ConsumeRandomLengthString(1024));
    const QByteArray parent = toBytes(fdp.ConsumeRandomLengthString(1024));
    const QByteArray section = toBytes(fdp.ConsumeRandomLengthString(2048));

    checkDecoding(boot);
    checkDecoding(parent);
    checkDecoding(section);
    checkLocation(boot);
    checkSectionFile(fdp, parent, section);
    checkValueForms(QString::fromUtf8(section.left(32)));
    return 0;
}
