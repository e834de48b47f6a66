/*
 * Builds the controls of the list pages and the texts they show. The builders create spin/bar
 * pairs, threshold edits, colour trios (edit, swatch, picker button) and help images with a hover
 * balloon. Each builder tags its controls through ControlProps and reaches the picker, balloon,
 * hint and language texts only through the hooks of bindingServices(), giving empty text or no
 * action when a hook is unset. The reason builders pick a "Greyed" language text by key and fill
 * its marks. ListShown stores a control's shown value as a property, so `changed` can later
 * compare against it; `remember` must run first, or the control counts as unchanged.
 */
#include "listcontrols.h"

#include "sections/bindingservices.h"
#include "sections/colorswatch.h"
#include "sections/controlkinds.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/handlers.h"
#include "sections/helpimage.h"
#include "sections/textguard.h"
#include "sections/trackbar.h"
#include "sections/typinglimit.h"

#include "config/listvalues.h"
#include "config/pathcase.h"
#include "config/textprimitives.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QtMath>

namespace ListControls {

// The narrowest a colour edit gets; showColorText widens it past this for longer text, never below
// it.
static constexpr int kColorEditWidth = 80;
// What the player may type into a threshold edit.
static constexpr int kTypedThresholdLength = 7;

// Decimal places from the step: 5 gives 0, 0.5 gives 1, and 0.05 or anything smaller gives 2.
static int decimalsOf(double step)
{
    if (step >= 1)
        return 0;
    return step >= 0.1 ? 1 : 2;
}

// Both controls get the same tag. The bar's range is the design's min and max turned into
// positions with the factor pairFactor gives for the spin's decimal places, or 1 when it gives
// none.
SpinBarPair createSpinBarPair(QWidget *group, const QString &spinName, const QString &barName,
    const SpinBarDesign &design, int tag)
{
    SpinBarPair pair;
    pair.spin = new DecimalSpinEdit(group);
    pair.spin->setObjectName(spinName);
    pair.spin->setMinValue(design.min);
    pair.spin->setMaxValue(design.max);
    pair.spin->setIncrement(design.step);
    pair.spin->setDecimalPlaces(decimalsOf(design.step));
    pair.spin->setMaxLength(design.maxLength);
    // A minus sign is accepted only when the range reaches below zero.
    pair.spin->setAllowNegative(design.min < 0);
    pair.spin->setAlignment(Qt::AlignCenter);
    pair.spin->setFixedWidth(64);
    ControlProps::setTag(pair.spin, tag);

    pair.bar = new TrackBar(group);
    pair.bar->setObjectName(barName);
    const int factor = pairFactor(pair.spin->decimalPlaces()).value_or(1);
    pair.bar->setMinimum(barPositionFor(design.min, factor));
    pair.bar->setMaximum(barPositionFor(design.max, factor));
    pair.bar->setCursor(Qt::PointingHandCursor);
    ControlProps::setTag(pair.bar, tag);

    attachSpinEditHandlers(pair.spin);
    attachTrackBarHandler(pair.bar);
    return pair;
}

// The spin takes the value first and the bar is then placed from the spin.
void setPairValue(const SpinBarPair &pair, double value)
{
    pair.spin->setValue(value);
    // Also when the value did not change: the bar shows where it stands.
    moveBarToValue(pair.bar, pair.spin);
}

void setPairEnabled(const SpinBarPair &pair, bool enabled)
{
    pair.spin->setEnabled(enabled);
    pair.bar->setEnabled(enabled);
}

// When the value was read, the tooltip is cleared so an earlier reason does not linger; otherwise
// the control is greyed with `why` as its tooltip.
void showKept(QWidget *control, bool read, const QString &why)
{
    control->setEnabled(read);
    control->setToolTip(read ? QString() : why);
}

// For a 0 to 100 pair, a value of 150 or no value greys both controls with `why`, and the spin
// shows `token` as written.
void showPair(const SpinBarPair &pair, const std::optional<double> &value, const QString &token,
    const QString &why)
{
    // A value outside the pair's range would be shown as another one.
    const bool shown = value && pair.spin->holds(*value);
    setPairEnabled(pair, shown);
    pair.spin->setToolTip(shown ? QString() : why);
    pair.bar->setToolTip(shown ? QString() : why);
    if (shown) {
        setPairValue(pair, *value);
        return;
    }
    pair.spin->showText(token);
    // The bar, greyed out with it, stands where the number lies in its range
    // (a decimal of a whole-number pair included; at its start for no
    // number) rather than where an earlier value left it; the spin edit
    // keeps its text.
    std::optional<double> number = value;
    if (!number && isNumberToken(token))
        number = token.toDouble();
    // The bar's signals stay silent while it is placed, so placing it fires none of its handlers.
    const QSignalBlocker quiet(pair.bar);
    const auto factor = pairFactor(pair.spin->decimalPlaces());
    pair.bar->setPosition(
        number && factor ? barPositionFor(*number, *factor) : pair.bar->minimum());
    pair.bar->setSelEnd(pair.bar->position());
}

static QString greyedText(const char *key)
{
    return languageText(QStringLiteral("Greyed"), QLatin1String(key));
}

// The checks run in order and the first match picks the text. For example, "$red" gives
// KeptReference, "3.5" on a WholeNumber gives KeptNotWhole, and "abc" on Text gives KeptNotRead.
// VALUE is always filled; MIN and MAX are filled only when a spin is given.
QString keptReason(const KeptValue &kept, KeptKind kind, const DecimalSpinEdit *spin)
{
    const QString &token = kept.token;
    const char *key = nullptr;
    if (!kept.present)
        key = "KeptNoKey";
    else if (token.isEmpty())
        key = "KeptNoValue";
    else if (token.startsWith(QLatin1Char('$')))
        key = "KeptReference";
    else if (token.startsWith(QLatin1Char('{')) || token.startsWith(QLatin1Char('[')))
        key = "KeptObject";
    else if (!kept.oneLine)
        key = "KeptOverLines";
    else if (kept.read && kept.number && spin && !spin->holds(*kept.number))
        key = "KeptOutOfRange";
    else if (kind == KeptKind::Boolean)
        key = "KeptNotBoolean";
    else if (kind == KeptKind::WholeNumber && isNumberToken(token))
        key = "KeptNotWhole";
    else
        key = kind == KeptKind::Text ? "KeptNotRead" : "KeptNotNumber";
    QHash<QString, QString> marks { { QStringLiteral("VALUE"), token } };
    if (spin) {
        marks.insert(QStringLiteral("MIN"), QString::number(spin->minValue()));
        marks.insert(QStringLiteral("MAX"), QString::number(spin->maxValue()));
    }
    return fillMarks(greyedText(key), marks);
}

// Picks the commented-out text for a table row or for a single entry.
QString commentedReason(bool row)
{
    return greyedText(row ? "KeptCommentedRow" : "KeptCommented");
}

// A combo with no names to offer is greyed, with `whyNone` as its tooltip.
void offerNames(QComboBox *combo, bool any, const QString &whyNone)
{
    combo->setEnabled(any);
    combo->setToolTip(any ? QString() : whyNone);
}

QString noNamesText(const QString &section, const char *textKey, const QString &file)
{
    return fillMarks(
        languageText(section, QLatin1String(textKey)), { { QStringLiteral("FILE"), file } });
}

QString missingKeyText(const QString &key, const QString &object, const QString &file)
{
    return fillMarks(greyedText("KeyMissingIn"),
        { { QStringLiteral("KEY"), key }, { QStringLiteral("OBJECT"), object },
            { QStringLiteral("FILE"), file } });
}

namespace {

// What a pattern matches, a "," taken as the decimal point.
class CommaAsPointValidator final : public QRegularExpressionValidator
{
public:
    CommaAsPointValidator(const QString &pattern, QObject *parent)
        : QRegularExpressionValidator(QRegularExpression(pattern), parent)
    { }

    // The input itself is changed, so "1,5" typed becomes "1.5" in the edit before the pattern is
    // matched.
    State validate(QString &input, int &pos) const override
    {
        input.replace(QLatin1Char(','), QLatin1Char('.'));
        return QRegularExpressionValidator::validate(input, pos);
    }
};

} // namespace

// Typing is limited to kTypedThresholdLength characters.
QLineEdit *createThresholdEdit(QWidget *group, const QString &name, int tag)
{
    auto *edit = new QLineEdit(group);
    edit->setObjectName(name);
    TypingLimit::attach(edit, kTypedThresholdLength);
    edit->setFixedWidth(60);
    edit->setAlignment(Qt::AlignCenter);
    // A number and nothing else: no quote or line break can reach the file.
    acceptPattern(edit, QStringLiteral("-?[0-9]*(\\.[0-9]*)?"));
    ControlProps::setTag(edit, tag);
    return edit;
}

// The validator is a child of the edit and is deleted with it.
void acceptPattern(QLineEdit *edit, const QString &pattern)
{
    edit->setValidator(new CommaAsPointValidator(pattern, edit));
}

// The swatch is linked to the edit, and the edit gets the colour text guard and handlers.
ColorTrio createColorTrio(QWidget *group, const QString &editName, const QString &swatchName,
    const QString &buttonName, int tag, const QString &buttonHint)
{
    ColorTrio trio;
    trio.edit = new QLineEdit(group);
    trio.edit->setObjectName(editName);
    trio.edit->setAlignment(Qt::AlignCenter);
    trio.edit->setFixedWidth(kColorEditWidth);
    ControlProps::setTag(trio.edit, tag);

    trio.swatch = new ColorSwatch(group);
    trio.swatch->setObjectName(swatchName);
    trio.swatch->setFixedSize(23, 23);
    ControlProps::setTag(trio.swatch, tag);
    linkColorSwatch(trio.edit, trio.swatch);
    TextGuard::guardColorText(trio.edit);
    attachColorKeyPress(trio.edit);
    attachCorrectEditColorText(trio.edit);
    showColorReferenceAsToolTip(trio.edit);

    trio.button = createColorButton(buttonName, group);
    trio.button->setToolTip(buttonHint);
    // The lambda copies these pointers because `trio` is a local returned by value. The connection
    // is tied to the button, so it ends when the button is destroyed.
    QLineEdit *edit = trio.edit;
    ColorSwatch *swatch = trio.swatch;
    QObject::connect(trio.button, &QToolButton::clicked, trio.button, [edit, swatch] {
        // Clicking does nothing when no picker hook is set.
        if (bindingServices().pickColor)
            bindingServices().pickColor(edit, swatch);
    });
    return trio;
}

// A 100-pixel text wants 116 pixels, so the edit becomes 116 wide; a 50-pixel text stays at 80.
void showColorText(const ColorTrio &trio, const QString &text)
{
    trio.edit->setText(text);
    // Wide enough for what the file holds (a reference is longer than a colour).
    const int wanted = trio.edit->fontMetrics().horizontalAdvance(text) + 16;
    trio.edit->setFixedWidth(qMax(kColorEditWidth, wanted));
    // Only text starting with '#' that HexToTColor parses colours the swatch; a reference name or
    // bad hex leaves it blank.
    const std::optional<TColor> color
        = text.startsWith(QLatin1Char('#')) ? HexToTColor(text) : std::nullopt;
    if (color)
        trio.swatch->setBrushColor(*color);
    else
        trio.swatch->showBlank();
    ControlProps::setHint(trio.swatch, text);
}

// The button is touched only when the trio has one.
void setTrioEnabled(const ColorTrio &trio, bool enabled)
{
    trio.edit->setEnabled(enabled);
    trio.swatch->setEnabled(enabled);
    if (trio.button)
        trio.button->setEnabled(enabled);
}

namespace {

// Shows the help image's balloon when the mouse enters it.
class HelpImageHover final : public QObject
{
public:
    // The filter is a child of the image and lives as long as it does. `fileName` is called on
    // each hover, so the balloon names the current file.
    HelpImageHover(HelpImage *image, std::function<QString()> fileName)
        : QObject(image)
        , m_fileName(std::move(fileName))
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter && bindingServices().showBalloon) {
            auto *image = static_cast<QWidget *>(watched);
            bindingServices().showBalloon(
                image, helpImageText(image->objectName(), m_fileName ? m_fileName() : QString()));
        }
        // Returns false, so the event still reaches the image.
        return false;
    }

private:
    std::function<QString()> m_fileName;
};

} // namespace

// Returns empty when no hint hook is set. With no hint under its own name, "HelpImage12" falls
// back to "HelpImage". The "AvailableValues" hint is appended, then #NL#, #FILE# and #CFG# are
// replaced, ignoring case.
QString helpImageText(const QString &imageName, const QString &fileName)
{
    const BindingServices &services = bindingServices();
    if (!services.hintText)
        return {};
    const QString section = QStringLiteral("Hint");
    QString own = services.hintText(section, imageName);
    // One text may serve the images of every entry: the name without its index.
    if (own.isEmpty())
        own = services.hintText(
            section, QString(imageName).remove(QRegularExpression(QStringLiteral("[0-9]+$"))));
    QString text = own + services.hintText(section, QStringLiteral("AvailableValues"));
    text.replace(QLatin1String("#NL#"), QLatin1String("\r\n"), Qt::CaseInsensitive);
    text.replace(QLatin1String("#FILE#"), PathCase::forDisplay(fileName), Qt::CaseInsensitive);
    text.replace(QLatin1String("#CFG#"),
        PathCase::forDisplay(services.configSubDir ? services.configSubDir() : QString()),
        Qt::CaseInsensitive);
    return text;
}

HelpImage *createHelpImage(QWidget *group, const QString &name, std::function<QString()> fileName)
{
    auto *image = new HelpImage(group);
    image->setObjectName(name);
    image->installEventFilter(new HelpImageHover(image, std::move(fileName)));
    return image;
}

// Empty when no language hook is set.
QString languageText(const QString &section, const QString &key)
{
    const BindingServices &services = bindingServices();
    return services.languageText ? services.languageText(section, key) : QString();
}

// The width a line edit needs to show `text` whole, without scrolling it:
// the text, the cursor's room and the edit's own margins, then its frame.
static int widthShowing(const QLineEdit *field, const QString &text)
{
    QStyleOptionFrame frame;
    frame.initFrom(field);
    frame.lineWidth = field->hasFrame()
        ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field)
        : 0;
    frame.state |= QStyle::State_Sunken;
    constexpr int kTextMargin = 2; // the edit's blank on each side of its text
    const int cursor = field->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, field);
    const QMargins textMargins = field->textMargins();
    const QMargins margins = field->contentsMargins();
    const int inner = qCeil(QFontMetricsF(field->font()).horizontalAdvance(text)) + 1 + cursor
        + 2 * kTextMargin + textMargins.left() + textMargins.right() + margins.left()
        + margins.right();
    const QSize size(inner, field->sizeHint().height());
    // The style adds the frame around the content size to give the edit's outer width.
    return field->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, size, field).width();
}

// Every field gets the same width: the largest of `minimumWidth` and each text's need plus two
// average character widths. With a minimum of 80 and needs of 70+12 and 95+12, all become 107.
void fitNameFields(const QList<QLineEdit *> &fields, int minimumWidth)
{
    int width = minimumWidth;
    for (const QLineEdit *field : fields) {
        // A character's room on each side: the longest name does not touch
        // the frame.
        const int room = 2 * field->fontMetrics().averageCharWidth();
        width = qMax(width, widthShowing(field, field->text()) + room);
    }
    for (QLineEdit *field : fields)
        field->setFixedWidth(width);
}

// Falls back to the key itself when the "colors" section has no caption for it.
QString entryCaption(const QString &key)
{
    const QString caption = languageText(QStringLiteral("colors"), key);
    return caption.isEmpty() ? key : caption;
}

// LINE is shown counting from 1, so the default of -1 fills in "0".
static QString filledIn(const QString &text, const QString &key, const QString &file, int line = -1)
{
    return fillMarks(text,
        { { QStringLiteral("KEY"), key }, { QStringLiteral("FILE"), file },
            { QStringLiteral("LINE"), QString::number(line + 1) } });
}

// The list's name fills the KEY mark.
QString missingListText(const QString &section, const QString &list, const QString &file)
{
    return filledIn(languageText(section, QStringLiteral("NoList")), list, file);
}

// Empty when no later member exists; otherwise the text names its key and line.
QString replacedText(
    const QString &section, const char *textKey, const LaterMember &later, const QString &file)
{
    if (!later.exists())
        return {};
    return filledIn(languageText(section, QLatin1String(textKey)), later.key, file, later.line);
}

QLabel *createCaption(QWidget *group, const QString &section, const QString &key)
{
    auto *label = new QLabel(languageText(section, key), group);
    return label;
}

// The label becomes the control's buddy, and ControlProps records it on the control.
QLabel *createBoundLabel(
    QWidget *group, QWidget *control, const QString &section, const QString &key)
{
    QLabel *label = createCaption(group, section, key);
    label->setBuddy(control);
    ControlProps::setBoundLabel(control, label);
    return label;
}

// Each spec gives a row from `firstRow` down: the label in column 0, the spin in column 1, and the
// bar from column 2 across `barColumns`. Names join the role, "SpnEdt" or "TrckBr", and the
// group's name. Tags count up from `firstTag`, so three rows from tag 10 take 10, 11 and 12.
QVector<SpinBarPair> addSpinBarRows(QWidget *group, QGridLayout *grid, const QString &section,
    const QVector<SpinBarRow> &rows, int firstRow, int firstTag, int barColumns)
{
    QVector<SpinBarPair> pairs;
    const QString name = group->objectName();
    int row = firstRow;
    int tag = firstTag;
    for (const SpinBarRow &spec : rows) {
        const SpinBarPair made
            = createSpinBarPair(group, QLatin1String(spec.role) + QLatin1String("SpnEdt") + name,
                QLatin1String(spec.role) + QLatin1String("TrckBr") + name, spec.design, tag++);
        grid->addWidget(
            createBoundLabel(group, made.spin, section, QLatin1String(spec.label)), row, 0);
        grid->addWidget(made.spin, row, 1);
        grid->addWidget(made.bar, row, 2, 1, barColumns);
        ++row;
        pairs.append(made);
    }
    return pairs;
}

} // namespace ListControls

namespace ListShown {

// The property holding the value shown when it was last remembered.
static const char *const kShown = "plindorListShown";

// Checkable buttons are tested first, so a button that is not checkable falls through. Any other
// widget gives an invalid QVariant.
static QVariant shownValue(const QWidget *control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(control);
        button && button->isCheckable())
        return button->isChecked();
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *spin = qobject_cast<const DecimalSpinEdit *>(control))
        return spin->value();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    return {};
}

// A null control is ignored.
void remember(QWidget *control)
{
    if (control)
        control->setProperty(kShown, shownValue(control));
}

// A control never remembered, or one whose value was invalid when remembered, counts as unchanged.
bool changed(const QWidget *control)
{
    if (!control)
        return false;
    const QVariant shown = control->property(kShown);
    return shown.isValid() && shown != shownValue(control);
}

} // namespace ListShown
