/*
 * Builds the colour dialog and keeps all its views in step around one value, the colour of the
 * new-colour preview. A control the user moves sets that colour through setNewColorFrom. The
 * preview's colorChanged then runs mbNewColorPreviewColorChange, which refreshes the pickers,
 * number edits, sliders and result text. Each view has a flag held true while it is the source or
 * is being refreshed. Refreshes skip flagged views, so the view in use keeps its exact state, and
 * handlers ignore changes while their flag is set, so nothing echoes back.
 */
#include "tcolorpick.h"

#include "colorpreview.h"
#include "config/colorconvert.h"
#include "hexacolorpicker.h"
#include "huesaturationpicker.h"
#include "levelstrippicker.h"
#include "shell/dialogframe.h"
#include "speedbuttonicons.h"

#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Filter = ColorValueEdit::Filter;
using Group = TColorPick::EditGroup;

// Describes one number edit: its object name (the key every lookup uses), label, filter and range,
// tooltip, and colour model group. The table's order sets the order within each row, the tab
// order, and the order of groupNumbers.
struct ValueEditRow
{
    const char *objectName;
    const char *label;
    Filter filter;
    int minimum;
    int maximum;
    const char *hint;
    Group group;
};

// clang-format off
const ValueEditRow kValueEdits[] = {
    { "elH",    "H:", Filter::Digits,         0,    360,      "Hue, deg",              Group::Hsl },
    { "elS",    "S:", Filter::Digits,         0,    100,      "Saturation, %",         Group::Hsl },
    { "elL",    "L:", Filter::Digits,         0,    100,      "Lightness, %",          Group::Hsl },
    { "elH_",   "H:", Filter::Digits,         0,    360,      "Hue, deg",              Group::Hsb },
    { "elS_",   "S:", Filter::Digits,         0,    100,      "Saturation, %",         Group::Hsb },
    { "elB_",   "B:", Filter::Digits,         0,    100,      "Brightness, %",         Group::Hsb },
    { "elCIEL", "L:", Filter::Digits,         0,    100,      "CIE Lightness, %",      Group::Lab },
    { "elCIEa", "a:", Filter::DigitsAndMinus, -128, 127,      "CIE a-axis, -128..127", Group::Lab },
    { "elCIEb", "b:", Filter::DigitsAndMinus, -128, 127,      "CIE b-axis, -128..127", Group::Lab },
    { "elC",    "C:", Filter::Digits,         0,    100,      "Cyan, %",               Group::Cmyk },
    { "elM",    "M:", Filter::Digits,         0,    100,      "Magenta, %",            Group::Cmyk },
    { "elY",    "Y:", Filter::Digits,         0,    100,      "Yellow, %",             Group::Cmyk },
    { "elK",    "K:", Filter::Digits,         0,    100,      "BlacK, %",              Group::Cmyk },
    { "eR",     "R:", Filter::Digits,         0,    255,      "Red, 0..255",           Group::Rgb },
    { "eG",     "G:", Filter::Digits,         0,    255,      "Green, 0..255",         Group::Rgb },
    { "eB",     "B:", Filter::Digits,         0,    255,      "Blue, 0..255",          Group::Rgb },
    { "elHex",  "#",  Filter::Hex,            0,    0xFFFFFF, "Hex, 0..FFFFFF",        Group::Hex },
};

// The rows of number edits beside the pickers, with the model each row shows.
struct GroupRow
{
    Group group;
    const char *caption;
};

// Only these four groups get captioned rows; RGB and Hex are laid out separately below them.
const GroupRow kGroupRows[] = {
    { Group::Hsl, "HSL" }, { Group::Hsb, "HSB" }, { Group::Lab, "Lab" }, { Group::Cmyk, "CMYK" },
};

// Result combo items by index, and the notation each stands for.
struct ResultItem
{
    const char *caption;
    TStrFormat format;
};

// Each item's position is its combo index, and resultFormat maps the index back to a format.
const ResultItem kResultItems[] = {
    { "RGB",    TStrFormat::sfRGB },
    { "Dec",    TStrFormat::sfDec },
    { "Hex",    TStrFormat::sfHex },
    { "C++",    TStrFormat::sfC },
    { "Pascal", TStrFormat::sfPascal },
};
// This is the index of "Hex", the fallback for a format that is not listed.
const int kHexItem = 2;

enum class TextKind { Caption, Hint };

// Holds one text per object name; applyTexts takes the Russian text when the language is 0 and the
// English text otherwise.
struct WindowText
{
    const char *objectName;
    TextKind kind;
    const char *russian;
    const char *english;
};

const WindowText kWindowTexts[] = {
    { "ColorPick",     TextKind::Caption, "Цвет",                "Color" },
    { "bOK",           TextKind::Caption, "ОК",                  "OK" },
    { "bCancel",       TextKind::Caption, "Отмена",              "Cancel" },
    { "lNewColor",     TextKind::Caption, "Новый",               "New" },
    { "lCurrentColor", TextKind::Caption, "Текущий",             "Current" },
    { "sbLighter",     TextKind::Hint,    "Светлее",             "Lighter" },
    { "sbDarker",      TextKind::Hint,    "Темнее",              "Darker" },
    { "sbInvers",      TextKind::Hint,    "Инвертировать",       "Invers" },
    { "sbPipetka",     TextKind::Hint,    "Пипетка",             "Pipette" },
    { "sbCopy",        TextKind::Hint,    "Скопировать в буфер", "Copy to clipboard" },
    { "lResultFormat", TextKind::Caption, "Формат результата:",  "Result format:" },
};
// clang-format on

const int kPickerPageHeight = 257;
// 257 · 249 / 257 = 249, which keeps the hexagon picker's own width-to-height ratio at this
// height.
const int kHexagonWidth = kPickerPageHeight * 249 / 257;

QColor toQColor(TColor color)
{
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

} // namespace

TColorPick::TColorPick(quint16 language, QWidget *parent)
    : QDialog(parent, DialogFrame::kFixedSize)
    , fLanguage(language)
{
    // The constructor's steps run in this order because later steps look up controls that earlier
    // steps create and name.
    setObjectName(QStringLiteral("ColorPick"));
    createControls();
    QWidget *valueEdits = createValueEdits();
    connectSignals();
    layoutControls(valueEdits);
    orderTabStops();
    applyTexts();
    // The dialog starts black with C++ notation so that every view is filled before the caller
    // sets its own colour.
    setStartColor(0, TStrFormat::sfC);
}

// Hiding a window that is still shown, as QDialog's destructor does, takes
// the focus from an edit, which then applies an unfinished text; by then
// this window's members are gone.
TColorPick::~TColorPick()
{
    for (ColorValueEdit *edit : std::as_const(m_valueEdits))
        disconnect(edit, nullptr, this, nullptr);
}

void TColorPick::createControls()
{
    // The names matter: applyTexts finds widgets by them, and the value edits are looked up by
    // them.
    const auto named = [](QWidget *widget, const char *name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    m_pcScheme = new QTabWidget(this);
    // The pickers get no parent here; layoutControls parents them when it puts them on tab pages.
    m_HexaColorPicker = new HexaColorPicker;
    m_HSColorPicker = new HueSaturationPicker(ColorModel::Hsl);
    m_LColorPicker = new LevelStripPicker(ColorModel::Hsl);
    m_HSVColorPicker = new HueSaturationPicker(ColorModel::Hsv);
    m_VColorPicker = new LevelStripPicker(ColorModel::Hsv);
    named(m_pcScheme, "pcScheme");
    named(m_HexaColorPicker, "HexaColorPicker");
    named(m_HSColorPicker, "HSColorPicker");
    named(m_LColorPicker, "LColorPicker");
    named(m_HSVColorPicker, "HSVColorPicker");
    named(m_VColorPicker, "VColorPicker");

    m_mbNewColorPreview = new ColorPreview(this);
    m_mbCurrentColorPreview = new ColorPreview(this);
    m_lNewColor = new QLabel(this);
    m_lCurrentColor = new QLabel(this);
    named(m_mbNewColorPreview, "mbNewColorPreview");
    named(m_mbCurrentColorPreview, "mbCurrentColorPreview");
    named(m_lNewColor, "lNewColor");
    named(m_lCurrentColor, "lCurrentColor");

    m_bOK = new QPushButton(this);
    m_bCancel = new QPushButton(this);
    m_bWebSafe = new QPushButton(QStringLiteral("Web-Safe"), this);
    named(m_bOK, "bOK");
    named(m_bCancel, "bCancel");
    named(m_bWebSafe, "bWebSafe");
    // OK answers Enter. With auto-default off, Web-Safe and Cancel do not take that role when they
    // have focus.
    m_bOK->setDefault(true);
    m_bWebSafe->setAutoDefault(false);
    m_bCancel->setAutoDefault(false);

    // The icons are drawn in the button text colour of the dialog's palette.
    const QColor ink = palette().color(QPalette::ButtonText);
    const auto speedButton = [this, &named, &ink](const char *name, SpeedIcon icon) {
        auto *button = new QToolButton(this);
        named(button, name);
        button->setIcon(speedButtonIcon(icon, ink));
        button->setAutoRaise(true);
        button->setIconSize({ 20, 20 });
        return button;
    };
    m_sbLighter = speedButton("sbLighter", SpeedIcon::Lighter);
    m_sbDarker = speedButton("sbDarker", SpeedIcon::Darker);
    m_sbInvers = speedButton("sbInvers", SpeedIcon::Invert);
    m_sbPipetka = speedButton("sbPipetka", SpeedIcon::Pipette);
    m_sbCopy = speedButton("sbCopy", SpeedIcon::Copy);

    const auto trackBar = [this, &named](const char *name) {
        auto *slider = new QSlider(Qt::Horizontal, this);
        named(slider, name);
        // There is one slider per RGB channel, with the same 0..255 range as the channel.
        slider->setRange(0, 255);
        slider->setPageStep(15);
        slider->setMinimumWidth(150);
        return slider;
    };
    m_tbR = trackBar("tbR");
    m_tbG = trackBar("tbG");
    m_tbB = trackBar("tbB");

    m_lResultFormat = new QLabel(this);
    m_cbColorResult = new QComboBox(this);
    m_eColorResult = new QLineEdit(this);
    named(m_lResultFormat, "lResultFormat");
    named(m_cbColorResult, "cbColorResult");
    named(m_eColorResult, "eColorResult");
    for (const ResultItem &item : kResultItems)
        m_cbColorResult->addItem(QLatin1String(item.caption));
    // The notation is the caller's; the combo only shows it.
    m_cbColorResult->setEnabled(false);
    // The field only shows the result; sbCopy copies it.
    m_eColorResult->setReadOnly(true);
    m_eColorResult->setFixedWidth(110);
}

QWidget *TColorPick::createValueEdits()
{
    for (const ValueEditRow &row : kValueEdits) {
        auto *edit = new ColorValueEdit(row.filter, row.minimum, row.maximum, this);
        edit->setObjectName(QLatin1String(row.objectName));
        edit->setToolTip(QLatin1String(row.hint));
        // The width leaves room for six zero glyphs in the hex edit and four elsewhere (such as
        // "-128"), plus 14 pixels for frame and padding.
        const int digits = row.filter == Filter::Hex ? 6 : 4;
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * digits + 14);
        // Edits are keyed by object name, which every later lookup uses.
        m_valueEdits.insert(edit->objectName(), edit);
    }
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    const auto addLabelled = [this, box, grid](const ValueEditRow &row, int line, int column) {
        auto *label = new QLabel(QLatin1String(row.label), box);
        ColorValueEdit *edit = m_valueEdits.value(QLatin1String(row.objectName));
        label->setBuddy(edit);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, line, column);
        grid->addWidget(edit, line, column + 1);
    };
    int line = 0;
    for (const GroupRow &groupRow : kGroupRows) {
        // A caption of the row, as the letters beside each number are.
        auto *caption = new QLabel(QLatin1String(groupRow.caption), box);
        grid->addWidget(caption, line, 0);
        int column = 1;
        for (const ValueEditRow &row : kValueEdits) {
            if (row.group != groupRow.group)
                continue;
            addLabelled(row, line, column);
            column += 2;
        }
        ++line;
    }
    grid->setRowMinimumHeight(line++, 6);
    QSlider *const bars[] = { m_tbR, m_tbG, m_tbB };
    int bar = 0;
    for (const ValueEditRow &row : kValueEdits) {
        if (row.group != Group::Rgb)
            continue;
        addLabelled(row, line, 1);
        // The three RGB rows take the three sliders in table order, each slider spanning columns
        // 3–8 beside its edit.
        grid->addWidget(bars[bar++], line++, 3, 1, 6);
    }
    for (const ValueEditRow &row : kValueEdits) {
        if (row.group == Group::Hex)
            addLabelled(row, line, 1);
    }
    // Web-Safe shares the hex line, to the right of its edit.
    grid->addWidget(m_bWebSafe, line, 3, 1, 4, Qt::AlignLeft);
    // The empty column 9 takes the spare width, keeping the grid packed to the left.
    grid->setColumnStretch(9, 1);
    return box;
}

void TColorPick::connectSignals()
{
    // This is the central link: every change of the new colour refreshes all views from it.
    connect(m_mbNewColorPreview, &ColorPreview::colorChanged, this,
        &TColorPick::mbNewColorPreviewColorChange);
    connect(m_HexaColorPicker, &HexaColorPicker::changed, this, &TColorPick::HexaColorPickerChange);
    connect(m_HSColorPicker, &HueSaturationPicker::changed, this, &TColorPick::HSColorPickerChange);
    connect(m_LColorPicker, &LevelStripPicker::changed, this, &TColorPick::LColorPickerChange);
    connect(
        m_HSVColorPicker, &HueSaturationPicker::changed, this, &TColorPick::HSVColorPickerChange);
    connect(m_VColorPicker, &LevelStripPicker::changed, this, &TColorPick::VColorPickerChange);
    for (QSlider *bar : { m_tbR, m_tbG, m_tbB })
        connect(bar, &QSlider::valueChanged, this, &TColorPick::tbChange);
    for (const ValueEditRow &row : kValueEdits) {
        const Group group = row.group;
        // The group is captured so that one slot serves every edit and knows which model to read.
        connect(m_valueEdits.value(QLatin1String(row.objectName)), &ColorValueEdit::applied, this,
            [this, group] { valueEditApplied(group); });
    }
    connect(m_bOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_bCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_bWebSafe, &QPushButton::clicked, this, &TColorPick::bWebSafeClick);
    connect(m_sbLighter, &QToolButton::clicked, this, &TColorPick::sbLighterClick);
    connect(m_sbDarker, &QToolButton::clicked, this, &TColorPick::sbDarkerClick);
    connect(m_sbInvers, &QToolButton::clicked, this, &TColorPick::sbInversClick);
    connect(m_sbCopy, &QToolButton::clicked, this, &TColorPick::sbCopyClick);
    // The pipette acts during the press, drag and release rather than on a click, so it watches
    // the button's mouse events.
    m_sbPipetka->installEventFilter(this);
}

void TColorPick::layoutControls(QWidget *valueEdits)
{
    auto *hexaPage = new QWidget;
    hexaPage->setObjectName(QStringLiteral("tsHexaColor"));
    auto *hexaLayout = new QHBoxLayout(hexaPage);
    hexaLayout->setContentsMargins(4, 4, 4, 4);
    m_HexaColorPicker->setFixedSize(kHexagonWidth, kPickerPageHeight);
    hexaLayout->addWidget(m_HexaColorPicker, 0, Qt::AlignCenter);

    const auto squarePage = [](const char *name, QWidget *square, QWidget *strip) {
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(name));
        auto *layout = new QHBoxLayout(page);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->setSpacing(4);
        // 211 pixels for the square, 4 for spacing and 34 for the strip make 249, the width of the
        // hexagon page.
        square->setFixedSize(kHexagonWidth - 38, kPickerPageHeight);
        strip->setFixedSize(34, kPickerPageHeight);
        layout->addWidget(square);
        layout->addWidget(strip);
        return page;
    };
    m_pcScheme->addTab(hexaPage, QStringLiteral("Hexa Color"));
    m_pcScheme->addTab(
        squarePage("tsHSLColor", m_HSColorPicker, m_LColorPicker), QStringLiteral("HSL Color"));
    m_pcScheme->addTab(
        squarePage("tsHSVColor", m_HSVColorPicker, m_VColorPicker), QStringLiteral("HSB Color"));
    m_pcScheme->setCurrentIndex(0);

    // Each caption is centred over its preview.
    auto *previews = new QGridLayout;
    previews->setHorizontalSpacing(8);
    previews->setVerticalSpacing(2);
    previews->addWidget(m_lNewColor, 0, 0, Qt::AlignHCenter);
    previews->addWidget(m_lCurrentColor, 0, 1, Qt::AlignHCenter);
    m_mbNewColorPreview->setFixedSize(76, 44);
    m_mbCurrentColorPreview->setFixedSize(76, 44);
    previews->addWidget(m_mbNewColorPreview, 1, 0);
    previews->addWidget(m_mbCurrentColorPreview, 1, 1);

    auto *tools = new QHBoxLayout;
    tools->setSpacing(2);
    for (QToolButton *button : { m_sbLighter, m_sbDarker, m_sbInvers, m_sbPipetka })
        tools->addWidget(button);
    auto *toolColumn = new QVBoxLayout;
    toolColumn->addStretch();
    toolColumn->addLayout(tools);

    auto *top = new QHBoxLayout;
    top->addLayout(previews);
    top->addSpacing(12);
    top->addLayout(toolColumn);
    top->addStretch();

    auto *right = new QVBoxLayout;
    right->setSpacing(10);
    right->addLayout(top);
    right->addWidget(valueEdits);
    right->addStretch();

    auto *body = new QHBoxLayout;
    body->setSpacing(12);
    body->addWidget(m_pcScheme, 0, Qt::AlignTop);
    body->addLayout(right);

    // The caption sits just left of the combo.
    auto *result = new QHBoxLayout;
    result->setSpacing(7);
    result->addWidget(m_lResultFormat);
    result->addWidget(m_cbColorResult);
    result->addWidget(m_eColorResult);
    result->addWidget(m_sbCopy);
    result->addStretch();
    result->addWidget(m_bOK);
    result->addWidget(m_bCancel);

    auto *window = new QVBoxLayout(this);
    // The dialog takes its layout's size and cannot be resized.
    window->setSizeConstraint(QLayout::SetFixedSize);
    window->addLayout(body);
    window->addLayout(result);
}

// Tab follows the window as it is read: the numbers row by row with each
// track bar after its channel, then the tools, the result and the buttons.
void TColorPick::orderTabStops()
{
    QList<QWidget *> stops { m_pcScheme };
    QSlider *const bars[] = { m_tbR, m_tbG, m_tbB };
    int bar = 0;
    for (const ValueEditRow &row : kValueEdits) {
        stops.append(m_valueEdits.value(QLatin1String(row.objectName)));
        if (row.group == Group::Rgb)
            stops.append(bars[bar++]);
    }
    stops << m_bWebSafe << m_sbLighter << m_sbDarker << m_sbInvers << m_sbPipetka << m_eColorResult
          << m_sbCopy << m_bOK << m_bCancel;
    // Each widget is chained to the next, from the tabs to Cancel.
    for (int i = 1; i < stops.size(); ++i)
        setTabOrder(stops.at(i - 1), stops.at(i));
}

void TColorPick::applyTexts()
{
    for (const WindowText &text : kWindowTexts) {
        // Language 0 selects Russian; any other value selects English.
        const QString value = QString::fromUtf8(fLanguage == 0 ? text.russian : text.english);
        const QString name = QLatin1String(text.objectName);
        // The dialog's own entry sets the window title, since findChild only searches the dialog's
        // children.
        if (name == objectName()) {
            setWindowTitle(value);
            continue;
        }
        QWidget *widget = findChild<QWidget *>(name);
        if (!widget)
            continue;
        // Hints become tooltips. Captions go to labels or buttons, and any other kind of widget
        // gets none.
        if (text.kind == TextKind::Hint)
            widget->setToolTip(value);
        else if (auto *label = qobject_cast<QLabel *>(widget))
            label->setText(value);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setText(value);
    }
}

void TColorPick::setStartColor(TColor color, TStrFormat format)
{
    // Only the low 24 bits are kept.
    color &= 0xFFFFFF;
    m_mbCurrentColorPreview->setColor(color);
    // A format that is not in the list leaves the combo on Hex.
    int index = kHexItem;
    for (int i = 0; i < int(std::size(kResultItems)); ++i) {
        if (kResultItems[i].format == format)
            index = i;
    }
    m_cbColorResult->setCurrentIndex(index);
    {
        // The signal is held back here so that the refresh runs only through the explicit call
        // below.
        const QSignalBlocker blocker(m_mbNewColorPreview);
        m_mbNewColorPreview->setColor(color);
    }
    // Every view shows the start colour, whatever it was before.
    mbNewColorPreviewColorChange();
}

TColor TColorPick::newColor() const
{
    // The preview holds the new colour, and every view is refreshed from it.
    return m_mbNewColorPreview->color();
}

void TColorPick::setNewColor(TColor color)
{
    // No flag is set, so every view that is not blocked follows; the tool buttons and the pipette
    // use this path.
    m_mbNewColorPreview->setColor(color);
}

TStrFormat TColorPick::resultFormat() const
{
    const int index = m_cbColorResult->currentIndex();
    // An index outside the list, such as −1 when there is no current item, reads as Hex.
    if (index < 0 || index >= int(std::size(kResultItems)))
        return TStrFormat::sfHex;
    return kResultItems[index].format;
}

void TColorPick::mbNewColorPreviewColorChange()
{
    const TColor color = newColor();
    // The pickers are refreshed first, then the edits and sliders, then the result text in the
    // current notation.
    refreshPickers(color);
    refreshValueEdits(color);
    cbColorResultSelect();
}

void TColorPick::refreshPickers(TColor color)
{
    // A picker group is skipped while its flag is set, that is, while it is the source or the
    // pipette is held. The scoped flag goes back to its earlier value on leaving the block.
    if (!pHexaColorBlockRefresh) {
        const QScopedValueRollback<bool> block(pHexaColorBlockRefresh, true);
        m_HexaColorPicker->setSelectedColor(color);
    }
    if (!pHSLColorBlockRefresh) {
        const QScopedValueRollback<bool> block(pHSLColorBlockRefresh, true);
        m_HSColorPicker->setSelectedColor(color);
        // The strip is handed the hue and saturation after the square's setSelectedColor, which
        // may keep the old hue for a grey, so the strip and the square's marker agree.
        m_LColorPicker->setHueSaturation(m_HSColorPicker->hue(), m_HSColorPicker->saturation());
        m_LColorPicker->setSelectedColor(color);
    }
    if (!pHSBColorBlockRefresh) {
        const QScopedValueRollback<bool> block(pHSBColorBlockRefresh, true);
        m_HSVColorPicker->setSelectedColor(color);
        m_VColorPicker->setHueSaturation(m_HSVColorPicker->hue(), m_HSVColorPicker->saturation());
        m_VColorPicker->setSelectedColor(color);
    }
}

void TColorPick::refreshValueEdits(TColor color)
{
    // This converts 0..255 to a percentage: 128 gives 50.2, rounded to 50.
    const auto percent = [](int units) { return roundHalfEven(units * 100.0 / 255); };
    const auto shown = [this, color](EditGroup group) {
        // Records the colour with the numbers as now shown, so unchangedColor can return this
        // exact colour when the user applies without editing. Converting the rounded numbers back
        // might land on a neighbouring colour.
        m_groupShown[size_t(group)] = { color, groupNumbers(group) };
    };
    if (!fHSLBlockRefresh) {
        const QScopedValueRollback<bool> block(fHSLBlockRefresh, true);
        const HslColor hsl = rgbToHsl(color);
        setEditNumber("elH", hsl.hue);
        setEditNumber("elS", percent(hsl.saturation));
        setEditNumber("elL", percent(hsl.lightness));
        shown(EditGroup::Hsl);
    }
    if (!fHSBBlockRefresh) {
        const QScopedValueRollback<bool> block(fHSBBlockRefresh, true);
        const HsvColor hsv = rgbToHsv(color);
        setEditNumber("elH_", hsv.hue);
        setEditNumber("elS_", percent(hsv.saturation));
        setEditNumber("elB_", percent(hsv.value));
        shown(EditGroup::Hsb);
    }
    if (!fLabBlockRefresh) {
        const QScopedValueRollback<bool> block(fLabBlockRefresh, true);
        const LabColor lab = rgbToLab(color);
        setEditNumber("elCIEL", roundHalfEven(lab.l));
        setEditNumber("elCIEa", roundHalfEven(lab.a));
        setEditNumber("elCIEb", roundHalfEven(lab.b));
        shown(EditGroup::Lab);
    }
    if (!fCMYKBlockRefresh) {
        const QScopedValueRollback<bool> block(fCMYKBlockRefresh, true);
        const CmykColor cmyk = rgbToCmyk(color);
        setEditNumber("elC", cmyk.cyan);
        setEditNumber("elM", cmyk.magenta);
        setEditNumber("elY", cmyk.yellow);
        setEditNumber("elK", cmyk.black);
        shown(EditGroup::Cmyk);
    }
    if (!fRGBEditBlockRefresh) {
        const QScopedValueRollback<bool> block(fRGBEditBlockRefresh, true);
        setEditNumber("eR", redOf(color));
        setEditNumber("eG", greenOf(color));
        setEditNumber("eB", blueOf(color));
        shown(EditGroup::Rgb);
    }
    if (!fRGBTrackBarBlockRefresh) {
        const QScopedValueRollback<bool> block(fRGBTrackBarBlockRefresh, true);
        // Each slider's valueChanged reaches tbChange, which returns at once because the flag is
        // set.
        m_tbR->setValue(redOf(color));
        m_tbG->setValue(greenOf(color));
        m_tbB->setValue(blueOf(color));
    }
    if (!fHexBlockRefresh) {
        const QScopedValueRollback<bool> block(fHexBlockRefresh, true);
        // The hex edit keeps no shown record, since its text always names the colour exactly.
        m_valueEdits.value(QStringLiteral("elHex"))->setText(hexDigits(color));
    }
}

QVector<std::optional<int>> TColorPick::groupNumbers(EditGroup group) const
{
    // Holds one entry per edit of the group, in table order; an entry is empty where the text is
    // not a number.
    QVector<std::optional<int>> numbers;
    for (const ValueEditRow &row : kValueEdits) {
        if (row.group == group)
            numbers.append(m_valueEdits.value(QLatin1String(row.objectName))->value());
    }
    return numbers;
}

std::optional<TColor> TColorPick::unchangedColor(EditGroup group) const
{
    // The hexadecimal text names its colour exactly, and "F" is not "00000F".
    if (group == EditGroup::Hex)
        return std::nullopt;
    const GroupShown &shown = m_groupShown[size_t(group)];
    // Nothing recorded yet, or any number that differs (including one that no longer parses),
    // means the group was edited and its colour must be computed again. For example, S changed
    // from 50 to 51.
    if (shown.numbers.isEmpty() || shown.numbers != groupNumbers(group))
        return std::nullopt;
    return shown.color;
}

void TColorPick::setNewColorFrom(bool &flag, TColor color)
{
    // The flag stays set while the preview changes, so the refresh leaves the source alone and the
    // source's own handler ignores any echo. Afterwards the flag goes back to its earlier value.
    const QScopedValueRollback<bool> block(flag, true);
    m_mbNewColorPreview->setColor(color);
}

void TColorPick::HexaColorPickerChange()
{
    // Changes are ignored while the flag is set, that is, during a refresh of the pickers or while
    // the pipette is held.
    if (!pHexaColorBlockRefresh)
        setNewColorFrom(pHexaColorBlockRefresh, m_HexaColorPicker->selectedColor());
}

void TColorPick::HSColorPickerChange()
{
    if (pHSLColorBlockRefresh)
        return;
    // The strip is handed the new hue and saturation here because the refresh will skip this pair.
    m_LColorPicker->setHueSaturation(m_HSColorPicker->hue(), m_HSColorPicker->saturation());
    setNewColorFrom(pHSLColorBlockRefresh, m_HSColorPicker->selectedColor());
}

void TColorPick::LColorPickerChange()
{
    if (pHSLColorBlockRefresh)
        return;
    // The square takes the new level so that its selectedColor is the whole colour.
    m_HSColorPicker->setLevel(m_LColorPicker->level());
    setNewColorFrom(pHSLColorBlockRefresh, m_LColorPicker->selectedColor());
}

void TColorPick::HSVColorPickerChange()
{
    if (pHSBColorBlockRefresh)
        return;
    m_VColorPicker->setHueSaturation(m_HSVColorPicker->hue(), m_HSVColorPicker->saturation());
    setNewColorFrom(pHSBColorBlockRefresh, m_HSVColorPicker->selectedColor());
}

void TColorPick::VColorPickerChange()
{
    if (pHSBColorBlockRefresh)
        return;
    m_HSVColorPicker->setLevel(m_VColorPicker->level());
    setNewColorFrom(pHSBColorBlockRefresh, m_VColorPicker->selectedColor());
}

void TColorPick::tbChange()
{
    if (fRGBTrackBarBlockRefresh)
        return;
    setNewColorFrom(
        fRGBTrackBarBlockRefresh, rgbColor(m_tbR->value(), m_tbG->value(), m_tbB->value()));
}

void TColorPick::valueEditApplied(EditGroup group)
{
    // Uses the colour last shown when the numbers still match it, otherwise a colour computed from
    // the group's edits. The group's flag keeps its own text as the user typed it.
    setNewColorFrom(blockFlag(group), unchangedColor(group).value_or(colorOfGroup(group)));
}

bool &TColorPick::blockFlag(EditGroup group)
{
    switch (group) {
    case EditGroup::Hsl:
        return fHSLBlockRefresh;
    case EditGroup::Hsb:
        return fHSBBlockRefresh;
    case EditGroup::Lab:
        return fLabBlockRefresh;
    case EditGroup::Cmyk:
        return fCMYKBlockRefresh;
    case EditGroup::Rgb:
        return fRGBEditBlockRefresh;
    case EditGroup::Hex:
        break;
    }
    // Hex, and any value not listed, use the hex flag.
    return fHexBlockRefresh;
}

TColor TColorPick::colorOfGroup(EditGroup group) const
{
    // This converts a percentage to 0..255: 50 gives 127.5, rounded to even 128.
    const auto units = [](int percent) { return roundHalfEven(percent * 255.0 / 100); };
    switch (group) {
    case EditGroup::Hsl:
        // Text that is not a number counts as 0, through editNumber.
        return hslToRgb({ editNumber("elH"), units(editNumber("elS")), units(editNumber("elL")) });
    case EditGroup::Hsb:
        return hsvToRgb(
            { editNumber("elH_"), units(editNumber("elS_")), units(editNumber("elB_")) });
    case EditGroup::Lab:
        return labToRgb({ double(editNumber("elCIEL")), double(editNumber("elCIEa")),
            double(editNumber("elCIEb")) });
    case EditGroup::Cmyk:
        return cmykToRgb(
            { editNumber("elC"), editNumber("elM"), editNumber("elY"), editNumber("elK") });
    case EditGroup::Rgb:
        return rgbColor(editNumber("eR"), editNumber("eG"), editNumber("eB"));
    case EditGroup::Hex:
        break;
    }
    return colorFromHexDigits(m_valueEdits.value(QStringLiteral("elHex"))->text());
}

void TColorPick::cbColorResultSelect()
{
    m_eColorResult->setText(colorText(newColor(), resultFormat()));
}

void TColorPick::bWebSafeClick()
{
    setNewColor(webSafeColor(newColor()));
}

void TColorPick::sbLighterClick()
{
    setNewColor(lighterColor(newColor()));
}

void TColorPick::sbDarkerClick()
{
    setNewColor(darkerColor(newColor()));
}

void TColorPick::sbInversClick()
{
    setNewColor(invertedColor(newColor()));
}

void TColorPick::sbCopyClick()
{
    // An empty result leaves the clipboard as it is.
    if (!m_eColorResult->text().isEmpty())
        QGuiApplication::clipboard()->setText(m_eColorResult->text());
}

// While the pipette button is held, the colour under the pointer becomes the
// new colour; the pickers stand still until it is released.
bool TColorPick::eventFilter(QObject *watched, QEvent *event)
{
    // Events for any other object pass straight to the base class.
    if (watched != m_sbPipetka)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // The pickers stop following the new colour during the drag, while the edits, sliders
            // and result still follow it.
            pHexaColorBlockRefresh = pHSLColorBlockRefresh = pHSBColorBlockRefresh = true;
            fPipetkaMode = true;
            m_sbPipetka->setCursor(Qt::CrossCursor);
        }
        break;
    case QEvent::MouseMove:
        // After the press, the button keeps receiving mouse moves until the release, so each move
        // samples the pixel under the pointer.
        if (fPipetkaMode)
            pipetteAt(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        if (fPipetkaMode && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            endPipette();
        break;
    default:
        break;
    }
    // Every event is handed on to the base class's filter rather than consumed here.
    return QDialog::eventFilter(watched, event);
}

void TColorPick::pipetteAt(const QPoint &globalPosition)
{
    QScreen *screen = QGuiApplication::screenAt(globalPosition);
    if (!screen)
        return;
    // grabWindow takes coordinates relative to the screen, so the global point is shifted by the
    // screen's top-left corner.
    const QPoint onScreen = globalPosition - screen->geometry().topLeft();
    // Grabs the single pixel under the pointer.
    const QImage pixel = screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1).toImage();
    // Some platforms refuse screen grabs; then the pipette picks nothing.
    if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1)
        return;
    const QColor color = pixel.pixelColor(0, 0);
    // No flag is set, so the edits, sliders and result follow while the pickers stay blocked.
    setNewColor(rgbColor(color.red(), color.green(), color.blue()));
}

void TColorPick::endPipette()
{
    // The flags are cleared before the refresh so that the pickers catch up with the last colour
    // picked.
    pHexaColorBlockRefresh = pHSLColorBlockRefresh = pHSBColorBlockRefresh = false;
    fPipetkaMode = false;
    m_sbPipetka->unsetCursor();
    mbNewColorPreviewColorChange();
}

int TColorPick::editNumber(const char *objectName) const
{
    const ColorValueEdit *edit = m_valueEdits.value(QLatin1String(objectName));
    // A missing edit, or text that is not a number, reads as 0.
    return edit ? edit->value().value_or(0) : 0;
}

void TColorPick::setEditNumber(const char *objectName, int number)
{
    if (ColorValueEdit *edit = m_valueEdits.value(QLatin1String(objectName)))
        edit->setText(QString::number(number));
}
