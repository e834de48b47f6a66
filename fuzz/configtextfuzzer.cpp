// Feeds arbitrary bytes as a parent file and as a section file through
// decoding, reference and key search, value replacement, encoding and the
// list editors' parsers and savers, all in memory (no file is written per
// input, so a worker runs thousands of inputs a second). Besides "no crash",
// it checks what the editor promises: an unchanged file comes back with the
// same bytes (line ends aside), a replacement changes nothing but the value
// token after the key, a save changes no other line, and a list saver given
// no edit gives its lines back unchanged.

#include "config/configlocation.h"
#include "config/mapcircles.h"
#include "config/sectionfile.h"
#include "config/textprimitives.h"
#include "config/vehiclenames.h"

#include <QByteArray>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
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

// The parent's reference to the section is searched as the load does.
void checkReference(const QString &key, const QByteArray &parent)
{
    const QStringList lines = SectionFile::decode(parent, nullptr);
    const QString fileName = FindFilesXVM(key, lines);
    check(fileName == QLatin1String("-1") || !fileName.trimmed().isEmpty(), "a name or -1");
}

// A save as the section engine makes it: the key's lines get the new token,
// the lines are encoded in the file's encoding. Every other line keeps its text,
// and the file reads back as the lines written.
void checkSectionSave(FuzzedDataProvider &fdp, const QString &key, const QByteArray &section)
{
    bool tokenStandsAlone = false;
    const QString token = makeToken(fdp, &tokenStandsAlone);
    TextEncoding encoding;
    const QStringList lines = SectionFile::decode(section, &encoding);
    QStringList saved = lines;
    int index = Search_Line(0, key, lines);
    for (int n = 0; index >= 0 && n < 64; ++n) {
        check(lines.at(index).contains(key), "a found line holds the key");
        checkReplacement(key, lines.at(index), token, tokenStandsAlone);
        saved[index] = Smart_Replacing(key, lines.at(index), token);
        index = Search_Line(index + 1, key, lines);
    }
    for (const QString &line : lines.mid(0, 64))
        checkReplacement(key, line, token, tokenStandsAlone);

    // The edits refuse line breaks, so no save writes one.
    if (token.contains(QLatin1Char('\n')) || token.contains(QLatin1Char('\r')))
        return;
    const QByteArray bytes = SectionFile::encode(saved, encoding);
    const QStringList back = SectionFile::decode(bytes, nullptr);
    check(back.size() == saved.size(), "a save keeps the number of lines");
    // Windows-1251 writes "?" for what it cannot hold; every other encoding
    // gives the text back whole.
    if (encoding != TextEncoding::Windows1251)
        check(back == saved, "the saved file reads back as written");
    for (int i = 0; i < qMin(back.size(), lines.size()); ++i) {
        if (saved.at(i) == lines.at(i) && encoding != TextEncoding::Windows1251)
            check(back.at(i) == lines.at(i), "an untouched line keeps its text");
    }
}

// The list editors' parsers take any text, and a saver given no edit writes
// nothing.
void checkLists(const QByteArray &section)
{
    const QStringList lines = SectionFile::decode(section, nullptr);
    const MapCircleList circles = readMapCircles(lines);
    check(circles.found || circles.circles.isEmpty(), "no circles without their list");
    check(saveMapCircles(lines, {}) == lines, "circles saved without edits are unchanged");
    VehicleNames::findSectionLine(lines);
    for (const QString &line : lines.mid(0, 64)) {
        if (!VehicleNames::isVehicleLine(line))
            continue;
        const VehicleNames::VehicleLine vehicle = VehicleNames::parseLine(line);
        const QString token = VehicleNames::tokenAt(line, vehicle.name);
        const QString cell = VehicleNames::cellText(token);
        VehicleNames::tokenForCell(VehicleNames::editedCellText(cell));
    }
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
    const QByteArray parent = toBytes(fdp.ConsumeRandomLengthString(1024));
    const QByteArray section = toBytes(fdp.ConsumeRandomLengthString(2048));
    const QString bareKey = QString::fromUtf8(toBytes(fdp.ConsumeRandomLengthString(12)));
    const QString key = fdp.ConsumeBool() ? QLatin1Char('"') + bareKey + QLatin1Char('"') : bareKey;

    checkDecoding(parent);
    checkDecoding(section);
    checkReference(key, parent);
    checkSectionSave(fdp, key, section);
    checkLists(section);
    checkValueForms(QString::fromUtf8(section.left(32)));
    return 0;
}
