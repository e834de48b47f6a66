#pragma once

#include "colorvalueedit.h"
#include "config/strtorcolor.h"

#include <QDialog>
#include <QHash>
#include <QVector>

#include <array>
#include <optional>

class ColorPreview;
class HexaColorPicker;
class HueSaturationPicker;
class LevelStripPicker;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QToolButton;

// The colour-picker window. One colour, the "new" preview's, is shown at
// once on three picker pages and as RGB, HSL, HSB, CIE L*a*b*, CMYK and
// hexadecimal numbers; any of them can be changed and the others follow.
//
// Each view has a flag that is set while it is the source of a change or is
// being written, so that what the refresh writes into a view never comes
// back as that view's input. The window carries its own Russian and English
// texts instead of reading the language file.
class TColorPick final : public QDialog
{
    Q_OBJECT

public:
    enum class EditGroup { Hsl, Hsb, Lab, Cmyk, Rgb, Hex };

    // `language`: 0 Russian, 1 English.
    explicit TColorPick(quint16 language, QWidget *parent = nullptr);
    ~TColorPick() override;

    // Both previews take the colour, the result line the notation, and every
    // view is refreshed.
    void setStartColor(TColor color, TStrFormat format);
    TColor newColor() const;
    void setNewColor(TColor color);
    // The notation the result combo shows; Hex for anything it cannot show.
    TStrFormat resultFormat() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    QWidget *createValueEdits();
    void connectSignals();
    void layoutControls(QWidget *valueEdits);
    void orderTabStops();
    void applyTexts();

    void mbNewColorPreviewColorChange();
    void refreshPickers(TColor color);
    void refreshValueEdits(TColor color);
    void setNewColorFrom(bool &flag, TColor color);
    // The numbers a group of edits shows now (none for a text that is not one).
    QVector<std::optional<int>> groupNumbers(EditGroup group) const;
    // The colour to take when a group is applied: the colour another view
    // last set while the group shows the numbers that colour gave it, so
    // that a number typed over with the value it shows changes nothing;
    // else none, and the colour is worked out from the numbers.
    std::optional<TColor> unchangedColor(EditGroup group) const;

    void HexaColorPickerChange();
    void HSColorPickerChange();
    void LColorPickerChange();
    void HSVColorPickerChange();
    void VColorPickerChange();
    void tbChange();
    void valueEditApplied(EditGroup group);
    // The flag of a group's edits, set while they are the source of a change.
    bool &blockFlag(EditGroup group);
    // The colour the numbers of a group's edits stand for.
    TColor colorOfGroup(EditGroup group) const;
    void cbColorResultSelect();
    void bWebSafeClick();
    void sbLighterClick();
    void sbDarkerClick();
    void sbInversClick();
    void sbCopyClick();
    void pipetteAt(const QPoint &globalPosition);
    void endPipette();

    int editNumber(const char *objectName) const;
    void setEditNumber(const char *objectName, int number);

    quint16 fLanguage;
    bool fHSLBlockRefresh = false;
    bool fHSBBlockRefresh = false;
    bool fLabBlockRefresh = false;
    bool fCMYKBlockRefresh = false;
    bool fRGBEditBlockRefresh = false;
    bool fRGBTrackBarBlockRefresh = false;
    bool fHexBlockRefresh = false;
    bool pHexaColorBlockRefresh = false;
    bool pHSLColorBlockRefresh = false;
    bool pHSBColorBlockRefresh = false;
    bool fPipetkaMode = false;

    // Per group of edits (by EditGroup), the colour the refresh last wrote
    // into it and the numbers it wrote: rounded numbers do not always lead
    // back to the colour they came from.
    struct GroupShown
    {
        TColor color = 0;
        QVector<std::optional<int>> numbers;
    };
    std::array<GroupShown, 6> m_groupShown;

    // All widgets below are children of this window.
    QTabWidget *m_pcScheme = nullptr;
    HexaColorPicker *m_HexaColorPicker = nullptr;
    HueSaturationPicker *m_HSColorPicker = nullptr;
    LevelStripPicker *m_LColorPicker = nullptr;
    HueSaturationPicker *m_HSVColorPicker = nullptr;
    LevelStripPicker *m_VColorPicker = nullptr;
    ColorPreview *m_mbNewColorPreview = nullptr;
    ColorPreview *m_mbCurrentColorPreview = nullptr;
    QLabel *m_lNewColor = nullptr;
    QLabel *m_lCurrentColor = nullptr;
    QPushButton *m_bOK = nullptr;
    QPushButton *m_bCancel = nullptr;
    QPushButton *m_bWebSafe = nullptr;
    QToolButton *m_sbLighter = nullptr;
    QToolButton *m_sbDarker = nullptr;
    QToolButton *m_sbInvers = nullptr;
    QToolButton *m_sbPipetka = nullptr;
    QToolButton *m_sbCopy = nullptr;
    QSlider *m_tbR = nullptr;
    QSlider *m_tbG = nullptr;
    QSlider *m_tbB = nullptr;
    QLabel *m_lResultFormat = nullptr;
    QComboBox *m_cbColorResult = nullptr;
    QLineEdit *m_eColorResult = nullptr;
    QHash<QString, ColorValueEdit *> m_valueEdits; // by object name
};
