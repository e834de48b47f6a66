// Feeds arbitrary bytes as a parent file and as a section file through
// decoding, reference and key search, value replacement, encoding and the
// list editors' parsers and savers, all in memory (no file is written per
// input, so a worker runs thousands of inputs a second). Besides "no crash",
// it checks what the editor promises: an unchanged file comes back with the
// same bytes (line ends aside), a replacement changes nothing but the value
// token after the key, a save changes no other line, and a list saver given
// no edit gives its lines back unchanged. The list savers (colours,
// transparency, circles, lines) are given edits the input chooses: a save
// changes nothing but value tokens of the list, and the text reads back to
// the values saved, or the save names the entry it could not write.

#include "config/alphalist.h"
#include "config/colorlists.h"
#include "config/configlocation.h"
#include "config/mapcircles.h"
#include "config/maplines.h"
#include "config/sectionfile.h"
#include "config/textplaces.h"
#include "config/textprimitives.h"
#include "config/vehiclenames.h"

#include <QByteArray>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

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

QStringList checkDecoding(const QByteArray &bytes, TextEncoding *decodedAs = nullptr)
{
    TextEncoding encoding;
    const QStringList lines = SectionFile::decode(bytes, &encoding);
    if (decodedAs)
        *decodedAs = encoding;
    const QByteArray encoded = SectionFile::encode(lines, encoding);
    TextEncoding again;
    check(SectionFile::decode(encoded, &again) == lines, "decode(encode(lines)) gives the lines");
    check(again == encoding, "the encoding survives a save");
    const bool byteWise = encoding == TextEncoding::Utf8 || encoding == TextEncoding::Windows1251
        || encoding == TextEncoding::Utf8Bom;
    if (byteWise && !lines.isEmpty())
        check(encoded == withCrLf(bytes), "an unchanged file keeps its bytes");
    LineEnds ends;
    SectionFile::decode(bytes, &again, &ends);
    check(SectionFile::encode(lines, encoding, ends) == bytes,
        "an unchanged file written with its line ends keeps every byte");
    return lines;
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
        // As a save writes a text: no bare quote, every backslash escaped.
        text.remove(QLatin1Char('"'));
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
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
void checkReference(const QString &key, const QStringList &lines)
{
    const QString fileName = FindFilesXVM(key, lines);
    check(fileName == QLatin1String("-1") || !fileName.trimmed().isEmpty(), "a name or -1");
}

// A save as the section engine makes it: the key's lines get the new token,
// the lines are encoded in the file's encoding. Every other line keeps its text,
// and the file reads back as the lines written.
void checkSectionSave(
    FuzzedDataProvider &fdp, const QString &key, const QStringList &lines, TextEncoding encoding)
{
    bool tokenStandsAlone = false;
    const QString token = makeToken(fdp, &tokenStandsAlone);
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

    // The edits refuse line breaks, so no save writes one; a save that
    // changed no line writes what checkDecoding() read back already.
    if (token.contains(QLatin1Char('\n')) || token.contains(QLatin1Char('\r')) || saved == lines)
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

// ---------------------------------------------------------------- list savers

// The choices the list checks make (which list, which entries to edit, what
// is typed), drawn from a generator seeded by the input's last bytes: an
// input whose text takes all of it still gets edits, and an input always
// gets the same ones. Typed texts favour the characters that matter to a
// file's structure.
class Choices
{
public:
    explicit Choices(quint64 seed)
        : m_state(seed)
    { }

    bool coin() { return next() & 1; }
    template <typename T> T inRange(T min, T max)
    {
        return T(min + T(next() % (quint64(max - min) + 1)));
    }
    // Any double, infinities and NaN among them.
    double anyDouble()
    {
        const quint64 bits = next();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // Up to `maxLength` characters, blanks, quotes, brackets, escapes and
    // line breaks among them.
    QString text(int maxLength)
    {
        static const QString kCharacters = QStringLiteral("ab0.9-#$\"\\{}[],:/* \t\n\r\u0436");
        QString text(int(next() % quint64(maxLength + 1)), QLatin1Char(' '));
        for (QChar &c : text)
            c = kCharacters.at(int(next() % quint64(kCharacters.size())));
        return text;
    }

private:
    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    quint64 m_state;
};

// A value token of a list as a read gives it: where it stands (-1: where no
// save may write) and its text.
struct Spot
{
    qsizetype at = -1;
    QString token;
};

// The joined text without every writable token of `spots`: what a save of
// the list may not change.
QString skeleton(const QStringList &lines, QVector<Spot> spots)
{
    const QString text = joinListText(lines);
    std::sort(spots.begin(), spots.end(), [](const Spot &a, const Spot &b) { return a.at < b.at; });
    QString out;
    qsizetype from = 0;
    for (const Spot &spot : std::as_const(spots)) {
        if (spot.at < from)
            continue; // no place, or inside one taken out already
        out += QStringView(text).mid(from, spot.at - from);
        out += QChar(0xFFFF);
        from = spot.at + spot.token.size();
    }
    out += QStringView(text).mid(from);
    return out;
}

template <typename T> Spot spotOf(const ListField<T> &field)
{
    return { field.at, field.token };
}

// The text a player may give an edit: a good one of its kind, or anything.
QString colorText(Choices &choices)
{
    switch (choices.inRange(0, 3)) {
    case 0:
        return QStringLiteral("#%1").arg(choices.inRange(0, 0xFFFFFF), 6, 16, QLatin1Char('0'));
    case 1:
        return QStringLiteral("def.c%1").arg(choices.inRange(0, 9));
    case 2:
        return QStringLiteral("null");
    default:
        return choices.text(10);
    }
}

// A colour edit's text, now and then a name the page offers.
QString colorText(Choices &choices, const QStringList &names)
{
    if (!names.isEmpty() && choices.coin())
        return names.at(choices.inRange<qsizetype>(0, names.size() - 1));
    return colorText(choices);
}

QString numberText(Choices &choices)
{
    if (choices.coin())
        return QString::number(choices.inRange(-100, 100000));
    return choices.text(6);
}

double anyNumber(Choices &choices)
{
    return choices.coin() ? choices.inRange(0, 2000) / 100.0 : choices.anyDouble();
}

// The same checks for every saver: the list keeps its entries, only value
// tokens change, and each edited value reads back as the token written,
// unless the save named its entry (then it reads as before or as written).
struct Field
{
    QString entry; // as the saver names it when it writes nothing of it
    Spot before;
    Spot after;
    std::optional<QString> written; // the token an edit asks for
};

void checkFields(const QVector<Field> &fields, const RefusedValues &notWritten)
{
    for (const Field &field : fields) {
        if (!field.written) {
            check(field.after.token == field.before.token, "a value nobody edited keeps its token");
            continue;
        }
        const bool named = std::any_of(notWritten.cbegin(), notWritten.cend(),
            [&field](const RefusedValue &value) { return value.name == field.entry; });
        const bool asWritten = field.after.token == *field.written && field.before.at >= 0;
        check(asWritten || field.after.token == field.before.token, "a value takes no other token");
        check(named || asWritten, "an edit not named by the save reads back as written");
    }
}

void checkSkeleton(const QStringList &lines, const QVector<Field> &fields, const QStringList &saved,
    const QVector<Spot> &others = {}, const QVector<Spot> &otherAfter = {})
{
    QVector<Spot> before = others;
    QVector<Spot> after = otherAfter;
    for (const Field &field : fields) {
        before << field.before;
        after << field.after;
    }
    check(saved.size() == lines.size(), "a list save keeps the number of lines");
    check(
        skeleton(lines, before) == skeleton(saved, after), "a list save changes only value tokens");
}

const char *pick(Choices &choices, std::initializer_list<const char *> names)
{
    return names.begin()[choices.inRange<size_t>(0, names.size() - 1)];
}

void checkNamedColors(Choices &choices, const QStringList &lines)
{
    const QString name = QLatin1String(pick(choices, { "def", "colorRating", "system", "damage" }));
    const NamedColorList list = readNamedColors(lines, name);
    const QStringList names = colorNames(TextPlaces(joinListText(lines))).names();
    QVector<NamedColorEdit> edits;
    QVector<std::optional<QString>> wanted(list.entries.size());
    for (int i = 0; i < list.entries.size(); ++i) {
        const NamedColor &entry = list.entries.at(i);
        if (!choices.coin())
            continue;
        NamedColorEdit edit { entry.key, entry.occurrence, {}, {} };
        if (entry.isBoolean) {
            edit.boolean = choices.coin();
            wanted[i] = fileBoolean(*edit.boolean);
        } else {
            edit.colorText = colorText(choices, names);
            wanted[i] = fileColorText(*edit.colorText, names);
        }
        edits << edit;
    }
    RefusedValues notWritten;
    const QStringList saved = saveNamedColors(lines, name, edits, &notWritten);
    check(saveNamedColors(lines, name, {}) == lines, "no colour edit writes nothing");
    const NamedColorList back = readNamedColors(saved, name);
    check(back.entries.size() == list.entries.size(), "a colour save keeps the list's entries");
    QVector<Field> fields;
    for (int i = 0; i < list.entries.size(); ++i) {
        const NamedColor &entry = list.entries.at(i);
        check(back.entries.at(i).key == entry.key, "a colour save keeps the keys");
        fields << Field { entry.key, { entry.at, entry.token },
            { back.entries.at(i).at, back.entries.at(i).token }, wanted.at(i) };
    }
    checkSkeleton(lines, fields, saved);
    checkFields(fields, notWritten);
}

void checkColorTable(Choices &choices, const QStringList &lines)
{
    const QString name = QLatin1String(pick(choices, { "hp", "x", "wn8" }));
    const ColorTable table = readColorTable(lines, name);
    const QStringList names = colorNames(TextPlaces(joinListText(lines))).names();
    QVector<ColorTableEdit> edits;
    QVector<std::optional<QString>> threshold(table.rows.size());
    QVector<std::optional<QString>> color(table.rows.size());
    for (int i = 0; i < table.rows.size(); ++i) {
        if (!choices.coin())
            continue;
        ColorTableEdit edit { i, table.rows.at(i).text, {}, {} };
        if (choices.coin())
            threshold[i] = edit.threshold = numberText(choices);
        if (choices.coin()) {
            edit.colorText = colorText(choices, names);
            color[i] = fileColorText(*edit.colorText, names);
        }
        edits << edit;
    }
    RefusedValues notWritten;
    const QStringList saved = saveColorTable(lines, name, edits, &notWritten);
    const ColorTable back = readColorTable(saved, name);
    check(back.rows.size() == table.rows.size(), "a table save keeps the table's rows");
    QVector<Field> fields;
    for (int i = 0; i < table.rows.size(); ++i) {
        const ColorTableRow &row = table.rows.at(i);
        const ColorTableRow &now = back.rows.at(i);
        const QString entry = QString::number(i + 1);
        fields << Field { entry, { row.thresholdAt, row.threshold },
            { now.thresholdAt, now.threshold }, threshold.at(i) };
        fields << Field { entry, { row.colorAt, row.colorToken }, { now.colorAt, now.colorToken },
            color.at(i) };
    }
    checkSkeleton(lines, fields, saved);
    checkFields(fields, notWritten);
}

void checkAlphaNamed(Choices &choices, const QStringList &lines)
{
    const QString listName = QLatin1String(pick(choices, { "alphaRating", "alphaHP" }));
    const AlphaNamedList list = readAlphaNamedList(lines, listName);
    QVector<AlphaNamedEdit> edits;
    QVector<std::optional<QString>> named(list.values.size());
    for (int i = 0; i < list.values.size(); ++i) {
        if (!choices.coin())
            continue;
        const int value = choices.inRange(-5, 200);
        edits << AlphaNamedEdit { i, list.values.at(i).key, value, list.values.at(i).token };
        named[i] = alphaNamedToken(value);
    }
    RefusedValues skipped;
    const QStringList saved = saveAlphaNamedList(lines, listName, edits, &skipped);
    const AlphaNamedList back = readAlphaNamedList(saved, listName);
    check(back.values.size() == list.values.size(), "a transparency save keeps its values");
    QVector<Field> fields;
    for (int i = 0; i < list.values.size(); ++i) {
        const AlphaNamedValue &value = list.values.at(i);
        fields << Field { listName + QLatin1Char('.') + value.key, { value.at, value.token },
            { back.values.at(i).at, back.values.at(i).token }, named.at(i) };
    }
    checkSkeleton(lines, fields, saved);
    checkFields(fields, skipped);
}

void checkAlphaTable(Choices &choices, const QStringList &lines)
{
    const QString tableName = QLatin1String(pick(choices, { "hp", "x", "tdv" }));
    const AlphaTable table = readAlphaTable(lines, tableName);
    const QStringList names = alphaNames(TextPlaces(joinListText(lines)));
    QVector<AlphaRowEdit> edits;
    QVector<std::optional<QString>> threshold(table.rows.size());
    QVector<std::optional<QString>> alpha(table.rows.size());
    for (int i = 0; i < table.rows.size(); ++i) {
        if (!choices.coin())
            continue;
        AlphaRowEdit edit { i, table.rows.at(i).text, {}, {} };
        if (choices.coin())
            threshold[i] = edit.threshold = numberText(choices);
        if (choices.coin()) {
            edit.alphaText = choices.coin() ? numberText(choices) : colorText(choices, names);
            alpha[i] = alphaValueToken(*edit.alphaText, names);
        }
        edits << edit;
    }
    RefusedValues skipped;
    const QStringList saved = saveAlphaTable(lines, tableName, edits, &skipped);
    const AlphaTable back = readAlphaTable(saved, tableName);
    check(back.rows.size() == table.rows.size(), "a table save keeps the table's rows");
    QVector<Field> fields;
    for (int i = 0; i < table.rows.size(); ++i) {
        const AlphaRow &row = table.rows.at(i);
        const AlphaRow &now = back.rows.at(i);
        const QString entry = tableName + QStringLiteral(" #") + QString::number(i + 1);
        fields << Field { entry, { row.thresholdAt, row.thresholdToken },
            { now.thresholdAt, now.thresholdToken }, threshold.at(i) };
        fields << Field { entry, { row.alphaAt, row.alphaToken }, { now.alphaAt, now.alphaToken },
            alpha.at(i) };
    }
    checkSkeleton(lines, fields, saved);
    checkFields(fields, skipped);
}

void checkCircles(Choices &choices, const QStringList &lines)
{
    const MapCircleList list = readMapCircles(lines);
    check(list.found || list.circles.isEmpty(), "no circles without their list");
    check(saveMapCircles(lines, {}) == lines, "circles saved without edits are unchanged");
    QVector<MapCircleEdit> edits;
    QVector<QVector<std::optional<QString>>> wanted;
    for (int i = 0; i < list.circles.size(); ++i) {
        MapCircleEdit edit;
        edit.index = i;
        edit.loadedText = list.circles.at(i).place.text;
        QVector<std::optional<QString>> tokens(6);
        if (choices.coin()) {
            edit.enabled = choices.coin();
            tokens[0] = fileBoolean(*edit.enabled);
        }
        if (choices.coin()) {
            edit.distance = choices.coin() ? numberText(choices) : colorText(choices);
            tokens[1] = mapCircleDistanceToken(*edit.distance);
        }
        if (choices.coin()) {
            edit.scale = choices.inRange(0, 10);
            tokens[2] = QString::number(*edit.scale);
        }
        if (choices.coin()) {
            edit.thickness = anyNumber(choices);
            tokens[3] = mapCircleThicknessToken(*edit.thickness);
        }
        if (choices.coin()) {
            edit.alpha = choices.inRange(0, 100);
            tokens[4] = QString::number(*edit.alpha);
        }
        if (choices.coin()) {
            edit.color = colorText(choices);
            tokens[5] = fileColorText(*edit.color, {});
        }
        edits << edit;
        wanted << tokens;
    }
    RefusedValues notWritten;
    const QStringList saved = saveMapCircles(lines, edits, &notWritten);
    const MapCircleList back = readMapCircles(saved);
    check(back.circles.size() == list.circles.size(), "a circles save keeps the circles");
    QVector<Field> fields;
    for (int i = 0; i < list.circles.size(); ++i) {
        const MapCircle &was = list.circles.at(i);
        const MapCircle &now = back.circles.at(i);
        const QString entry = QStringLiteral("view %1").arg(i + 1);
        const QVector<std::pair<Spot, Spot>> pairs { { spotOf(was.enabled), spotOf(now.enabled) },
            { spotOf(was.distance), spotOf(now.distance) },
            { spotOf(was.scale), spotOf(now.scale) },
            { spotOf(was.thickness), spotOf(now.thickness) },
            { spotOf(was.alpha), spotOf(now.alpha) }, { spotOf(was.color), spotOf(now.color) } };
        for (int k = 0; k < pairs.size(); ++k)
            fields << Field { entry, pairs.at(k).first, pairs.at(k).second, wanted.at(i).at(k) };
    }
    checkSkeleton(lines, fields, saved);
    checkFields(fields, notWritten);
}

void checkLines(Choices &choices, const QStringList &lines)
{
    const MapLinesFile file = readMapLines(lines);
    MapLinesEdits edits;
    QVector<Field> fields;
    std::optional<QString> global;
    if (choices.coin()) {
        edits.globalEnabled = choices.coin();
        global = fileBoolean(*edits.globalEnabled);
    }
    QVector<QVector<std::optional<QString>>> definitionTokens;
    for (int i = 0; i < file.definitions.size(); ++i) {
        const MapLineDefinition &definition = file.definitions.at(i);
        MapLineDefinitionEdit edit { i, definition.name, definition.text, {}, {}, {} };
        QVector<std::optional<QString>> tokens(3);
        if (choices.coin())
            tokens[0] = fileBoolean(*(edit.enabled = choices.coin()));
        if (choices.coin())
            tokens[1] = fileBoolean(*(edit.inMeters = choices.coin()));
        if (choices.coin())
            tokens[2] = fileColorText(*(edit.color = colorText(choices)), {});
        edits.definitions << edit;
        definitionTokens << tokens;
    }
    const int key = choices.inRange(0, kMapLineListCount - 1);
    const MapLineList &list = file.lists[size_t(key)];
    QVector<QVector<std::optional<QString>>> rowTokens;
    for (int i = 0; i < list.rows.size(); ++i) {
        MapLineRowEdit edit;
        edit.index = i;
        edit.loadedText = list.rows.at(i).text;
        QVector<std::optional<QString>> tokens(5);
        if (choices.coin()) {
            edit.path = colorText(choices);
            // A path is written in the spelling of the style the file defines.
            const QString style = offeredName(*edit.path, file.definitionNames());
            tokens[0]
                = QLatin1Char('"') + (style.isEmpty() ? *edit.path : style) + QLatin1Char('"');
        }
        if (choices.coin())
            tokens[1] = QString::number(*(edit.from = choices.inRange(0, 2000)));
        if (choices.coin())
            tokens[2] = QString::number(*(edit.to = choices.inRange(0, 2000)));
        if (choices.coin())
            tokens[3] = mapLineThicknessToken(*(edit.thickness = anyNumber(choices)));
        if (choices.coin())
            tokens[4] = QString::number(*(edit.alpha = choices.inRange(0, 100)));
        edits.rows[size_t(key)] << edit;
        rowTokens << tokens;
    }
    RefusedValues passedOver;
    const QStringList saved = saveMapLines(lines, edits, &passedOver);
    const MapLinesFile back = readMapLines(saved);
    check(back.definitions.size() == file.definitions.size(), "a lines save keeps the styles");
    check(back.lists[size_t(key)].rows.size() == list.rows.size(), "a lines save keeps the rows");
    fields << Field { QStringLiteral("lines.enabled"), spotOf(file.globalEnabled),
        spotOf(back.globalEnabled), global };
    for (int i = 0; i < file.definitions.size(); ++i) {
        const MapLineDefinition &was = file.definitions.at(i);
        const MapLineDefinition &now = back.definitions.at(i);
        const QString entry = QLatin1String("def.") + was.name;
        fields << Field { entry, spotOf(was.enabled), spotOf(now.enabled),
            definitionTokens.at(i).at(0) };
        fields << Field { entry, spotOf(was.inMeters), spotOf(now.inMeters),
            definitionTokens.at(i).at(1) };
        fields << Field { entry, spotOf(was.color), spotOf(now.color),
            definitionTokens.at(i).at(2) };
    }
    for (int i = 0; i < list.rows.size(); ++i) {
        const MapLineRow &was = list.rows.at(i);
        const MapLineRow &now = back.lists[size_t(key)].rows.at(i);
        const QString entry
            = mapLineListName(MapLineListKey(key)) + QLatin1Char(' ') + QString::number(i + 1);
        fields << Field { entry, spotOf(was.path), spotOf(now.path), rowTokens.at(i).at(0) };
        fields << Field { entry, spotOf(was.from), spotOf(now.from), rowTokens.at(i).at(1) };
        fields << Field { entry, spotOf(was.to), spotOf(now.to), rowTokens.at(i).at(2) };
        fields << Field { entry, spotOf(was.thickness), spotOf(now.thickness),
            rowTokens.at(i).at(3) };
        fields << Field { entry, spotOf(was.alpha), spotOf(now.alpha), rowTokens.at(i).at(4) };
    }
    checkSkeleton(lines, fields, saved);
    checkFields(fields, passedOver);
}

// The list editors' parsers take any text and their savers keep their
// promises (one list model an input, so that a large input costs no more
// than a few passes over its text); the vehicle lines are read and written
// back.
void checkLists(Choices &choices, const QStringList &lines)
{
    switch (choices.inRange(0, 5)) {
    case 0:
        checkCircles(choices, lines);
        break;
    case 1:
        checkNamedColors(choices, lines);
        break;
    case 2:
        checkColorTable(choices, lines);
        break;
    case 3:
        checkAlphaNamed(choices, lines);
        break;
    case 4:
        checkAlphaTable(choices, lines);
        break;
    default:
        checkLines(choices, lines);
        break;
    }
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
    Choices choices(fdp.ConsumeIntegral<quint64>());
    const QByteArray parent = toBytes(fdp.ConsumeRandomLengthString(1024));
    const QByteArray section = toBytes(fdp.ConsumeRandomLengthString(2048));
    const QString bareKey = QString::fromUtf8(toBytes(fdp.ConsumeRandomLengthString(12)));
    const QString key = fdp.ConsumeBool() ? QLatin1Char('"') + bareKey + QLatin1Char('"') : bareKey;

    const QStringList parentLines = checkDecoding(parent);
    TextEncoding encoding;
    const QStringList sectionLines = checkDecoding(section, &encoding);
    checkReference(key, parentLines);
    checkSectionSave(fdp, key, sectionLines, encoding);
    checkLists(choices, sectionLines);
    checkValueForms(QString::fromUtf8(section.left(32)));
    return 0;
}
