#pragma once

#include "config/listvalues.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>
#include <type_traits>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;
class ColorSwatch;
class DecimalSpinEdit;
class HelpImage;
class TrackBar;

// The controls the list editors build inside an entry's group: a spin edit
// paired with a track bar, a colour trio (edit, swatch, picker button), a
// help image, and a caption label. Each is named by its caller; the pairs
// and trios find their partners by tag, as the bound pages' controls do
// (handlers.h), so the shared value handlers serve them unchanged.
//
// How the next editor uses it (one row of its group's grid each):
//     SpinBarPair thick = ListControls::createSpinBarPair(group, "Thck_SpnEdt" + name,
//         "Thck_TrckBr" + name, { 0, 10, 0.01, 4 }, tag);
//     ListControls::setPairValue(thick, value);
//     ColorTrio color = ListControls::createColorTrio(group, "Clr_Edt" + name, "Clr_Prv" + name,
//         "Clr_Btn" + name, tag);
//     ListControls::showColorText(color, text);
// and after every load or refresh ListShown::remember() on each value
// control, so that its saver writes only what ListShown::changed() reports.

struct SpinBarDesign
{
    double min = 0;
    double max = 100;
    double step = 1; // 1, 0.1 or 0.01: 0, 1 or 2 decimal places
    int maxLength = 3;
    bool digitsOnly = true;
};

struct SpinBarPair
{
    DecimalSpinEdit *spin = nullptr;
    TrackBar *bar = nullptr;
};

struct ColorTrio
{
    QLineEdit *edit = nullptr;
    ColorSwatch *swatch = nullptr;
    QToolButton *button = nullptr;
};

namespace ListControls {

// A centred spin edit and its bar (running over the spin edit's range times
// 1, 10 or 100), both carrying `tag`, with the pair handlers attached.
SpinBarPair createSpinBarPair(QWidget *group, const QString &spinName, const QString &barName,
    const SpinBarDesign &design, int tag);
// The spin edit takes the value (held in its range) and its bar follows.
void setPairValue(const SpinBarPair &pair, double value);
void setPairEnabled(const SpinBarPair &pair, bool enabled);
// A control showing a file's value: enabled when the value could be read,
// else switched off, telling when pointed at why (`why`, keptReason()); the
// file keeps its value.
void showKept(QWidget *control, bool read, const QString &why);
// A pair showing a file's value: enabled with the value when it could be
// read and lies within the pair's range, else switched off showing the token
// as the file holds it, its tooltip saying why (`why`, keptReason()), which
// the file keeps.
void showPair(const SpinBarPair &pair, const std::optional<double> &value, const QString &token,
    const QString &why);

// What a list value's control is to take: the key in its entry or not, its
// token as written, whether it reads as the control's kind, and whether a
// save could write over it (a token on one line).
struct KeptValue
{
    bool present = true;
    QString token;
    bool read = false;
    bool oneLine = true;
    std::optional<double> number; // what it reads as, for a pair
};
template <typename T> KeptValue keptValueOf(const ListField<T> &field)
{
    KeptValue kept { field.present, field.token, field.isRead(), field.at >= 0, {} };
    if constexpr (std::is_arithmetic_v<T>) {
        if (field.value)
            kept.number = double(*field.value);
    }
    return kept;
}
// What a control takes: true or false, a number, a whole number, a text.
enum class KeptKind { Boolean, Number, WholeNumber, Text };
// Why a control shows a value greyed as the file writes it, in the words of
// the language section [Greyed]: the entry does not give it, or gives its key
// no value; it is a reference, an object or a list, or stands over several
// lines; a number outside the range of `spin`; no value of the control's kind
// (not true or false, no number, no whole number). The token is named where
// it helps.
QString keptReason(const KeptValue &kept, KeptKind kind, const DecimalSpinEdit *spin = nullptr);
// Why an entry a comment holds is shown greyed: [Greyed] KeptCommented, or
// KeptCommentedRow for a row of a table.
QString commentedReason(bool row);
// A name picker (a combo of the names a page offers to refer to) takes input
// when there are names to offer (`any`), without a tooltip of its own;
// greyed otherwise, saying why (`whyNone`). Its items are the caller's to
// fill, or to clear.
void offerNames(QComboBox *combo, bool any, const QString &whyNone);
// What a list page says of a name picker with no names to offer: [section]
// `textKey`, "#FILE#" filled in.
QString noNamesText(const QString &section, const char *textKey, const QString &file);
// Why a control of a key its object lacks is greyed: [Greyed] KeyMissingIn,
// "#KEY#", "#OBJECT#" and "#FILE#" filled in.
QString missingKeyText(const QString &key, const QString &object, const QString &file);

// A centred colour edit (colour key filter, corrected when
// left), its 23 x 23 swatch and the button that opens the colour picker on
// them (the pages' colour button); edit and swatch carry `tag`. The button's
// tooltip comes from the language text `buttonHint`.
ColorTrio createColorTrio(QWidget *group, const QString &editName, const QString &swatchName,
    const QString &buttonName, int tag, const QString &buttonHint = QString());
// Shows a colour text ("#RRGGBB", "null", a name or a reference as written)
// and paints the swatch; the swatch's hint keeps the text for an emptied edit.
void showColorText(const ColorTrio &trio, const QString &text);
// The edit and its picker button taking input or not; the swatch shows the
// colour either way.
void setTrioEnabled(const ColorTrio &trio, bool enabled);

// A table row's threshold edit, as the colour and transparency scales show
// it: the threshold as the file writes it, decimals and all (set by the
// caller), centred, carrying `tag`. The player types a number (digits, an
// optional "-" and decimal part, seven characters at most); a "," typed or
// pasted is taken as the decimal point, the file's ".".
QLineEdit *createThresholdEdit(QWidget *group, const QString &name, int tag);
// Lets the player type into `edit` only what `pattern` matches, a "," typed
// or pasted taken as the decimal point, the file's ".", as in a threshold.
void acceptPattern(QLineEdit *edit, const QString &pattern);

// A 16 x 16 help image; pointing at it shows, in the help balloon, the hint
// file's [Hint] text of the image's name (or, when the file has none, of the
// name without its index) followed by [Hint] AvailableValues,
// with "#NL#", "#FILE#" (the file `fileName` gives at that moment) and "#CFG#"
// filled in.
HelpImage *createHelpImage(QWidget *group, const QString &name, std::function<QString()> fileName);
QString helpImageText(const QString &imageName, const QString &fileName);

// The read-only fields of one list that show the names other entries refer
// to its entries by ("def.alphaHP.above_average") get one width: enough for
// the longest of their texts to show whole with a character's room on each
// side, and at least `minimumWidth`.
void fitNameFields(const QList<QLineEdit *> &fields, int minimumWidth);

// A label whose text the language file gives ([section] key), set now.
QLabel *createCaption(QWidget *group, const QString &section, const QString &key);
// The same, bound to `control` (its buddy, and the control's bound label, as
// the language routines and the enable rules of the pages expect).
QLabel *createBoundLabel(
    QWidget *group, QWidget *control, const QString &section, const QString &key);

// One spin edit and bar row of an entry's group: the controls are named
// role + "SpnEdt" + group name and role + "TrckBr" + group name, and the
// caption is [section] label.
struct SpinBarRow
{
    const char *role = nullptr;
    const char *label = nullptr;
    SpinBarDesign design;
};
// Adds `rows` to `grid` from grid row `firstRow` on (caption, spin edit, bar
// spanning `barColumns`), the pairs tagged `firstTag`, `firstTag` + 1, ...
QVector<SpinBarPair> addSpinBarRows(QWidget *group, QGridLayout *grid, const QString &section,
    const QVector<SpinBarRow> &rows, int firstRow, int firstTag, int barColumns = 1);
QString languageText(const QString &section, const QString &key);
// The caption of a named entry of the colour and transparency lists: the
// text of its key in [colors], else the key itself, so that a key the
// language file does not know still says what it is.
QString entryCaption(const QString &key);

// What a list page says of a list the file does not have: [section] NoList,
// "#KEY#" the list's key and "#FILE#" the file's name filled in.
QString missingListText(const QString &section, const QString &list, const QString &file);
// What it says of a list ([section] ListReplaced) or a value ([section]
// ValueReplaced, as `textKey` gives) that a later member of its object
// replaces (the one XVM reads): "#KEY#", "#LINE#" (shown from 1) and
// "#FILE#" filled in; empty when nothing replaces it.
QString replacedText(
    const QString &section, const char *textKey, const LaterMember &later, const QString &file);

} // namespace ListControls

// One load or save of a list page at a time: a page half refreshed is never
// written, and a load that lets window events run is not entered again. Each
// page keeps its own flag; a guard that found it set does nothing and leaves
// it to the run that set it.
class ListBusyGuard final
{
public:
    explicit ListBusyGuard(bool &busy)
        : m_busy(busy)
        , m_entered(!busy)
    {
        m_busy = true;
    }
    ~ListBusyGuard()
    {
        if (m_entered)
            m_busy = false;
    }
    ListBusyGuard(const ListBusyGuard &) = delete;
    ListBusyGuard &operator=(const ListBusyGuard &) = delete;

    // False when another load or save of the page runs.
    bool entered() const { return m_entered; }

private:
    bool &m_busy;
    bool m_entered;
};

// What each value control showed after the last load or refresh of its list:
// check boxes and radio buttons, line edits, spin edits and combo boxes.
namespace ListShown {

void remember(QWidget *control);
// True when the control shows something else than it did then (a control
// never remembered counts as unchanged).
bool changed(const QWidget *control);

} // namespace ListShown
