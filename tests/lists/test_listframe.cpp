#include "lists/listcontrols.h"
#include "lists/listgroups.h"

#include "sections/bindingservices.h"
#include "sections/colorswatch.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/trackbar.h"

#include "keyinput.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>

#include <gtest/gtest.h>

TEST(ListGroups, GroupsAreFoundAgainByNameWithoutRegardToCase)
{
    QScrollArea box;
    box.setObjectName(QStringLiteral("ScrollBox25"));
    QGroupBox *first = ListGroups::appendGroup(&box, QStringLiteral("MapCircle0"));
    QGroupBox *second = ListGroups::appendGroup(&box, QStringLiteral("MapCircle1"));
    EXPECT_EQ(ListGroups::findGroup(&box, QStringLiteral("mapcircle1")), second);
    EXPECT_EQ(ListGroups::findGroup(&box, QStringLiteral("MapCircle0")), first);
    EXPECT_EQ(ListGroups::findGroup(&box, QStringLiteral("MapCircle2")), nullptr);
    // In the order they were added.
    EXPECT_EQ(ListGroups::entries(&box), QList<QWidget *>({ first, second }));
}

TEST(ListGroups, SiblingsAreFoundInTheSendersOwnGroupInAnyCase)
{
    QScrollArea box;
    box.setObjectName(QStringLiteral("ScrollBox1"));
    QGroupBox *group = ListGroups::appendGroup(&box, QStringLiteral("MapCircle3"));
    auto *edit = new QLineEdit(group);
    edit->setObjectName(QStringLiteral("Dst_EdtMapCircle3"));
    auto *combo = new QLineEdit(group);
    combo->setObjectName(QStringLiteral("dst_cbmapcircle3"));
    QGroupBox *other = ListGroups::appendGroup(&box, QStringLiteral("MapCircle4"));
    auto *foreign = new QLineEdit(other);
    foreign->setObjectName(QStringLiteral("Dst_CBMapCircle4"));
    EXPECT_EQ(ListGroups::sibling(edit, QStringLiteral("CB")), combo);
    EXPECT_EQ(ListGroups::sibling(combo, QStringLiteral("Edt")), edit);

    // The scheme with the scroll box's name and the tag.
    QGroupBox *colors = ListGroups::appendGroup(&box, QStringLiteral("x"));
    auto *value = new QLineEdit(colors);
    value->setObjectName(QStringLiteral("Color_ValueScrollBox17"));
    auto *button = new QLineEdit(colors);
    button->setObjectName(QStringLiteral("Color_ButtonScrollBox1"));
    ControlProps::setTag(button, 7);
    EXPECT_EQ(ListGroups::siblingByTag(button, QStringLiteral("value")), value);
}

TEST(ListShown, OnlyWhatTheControlNoLongerShowsCountsAsChanged)
{
    QWidget group;
    auto *box = new QCheckBox(&group);
    auto *edit = new QLineEdit(&group);
    const SpinBarPair pair = ListControls::createSpinBarPair(
        &group, QStringLiteral("S"), QStringLiteral("B"), { 0, 10, 0.01, 4 }, 0);
    ListControls::setPairValue(pair, 12); // held in range
    EXPECT_EQ(pair.spin->value(), 10);
    EXPECT_EQ(pair.bar->position(), 1000);
    for (QWidget *control : { static_cast<QWidget *>(box), static_cast<QWidget *>(edit),
             static_cast<QWidget *>(pair.spin) })
        ListShown::remember(control);
    EXPECT_FALSE(ListShown::changed(box));
    TestSupport::retypeText(edit, QStringLiteral("x"));
    EXPECT_TRUE(ListShown::changed(edit));
    TestSupport::retypeText(edit, QString());
    EXPECT_FALSE(ListShown::changed(edit));
    pair.bar->setPosition(75); // the player moves the bar
    EXPECT_EQ(pair.spin->value(), 0.75);
    EXPECT_TRUE(ListShown::changed(pair.spin));
}

TEST(ListControls, HelpImageTextJoinsItsOwnTextAndTheAvailableValues)
{
    const BindingServices saved = bindingServices();
    bindingServices().hintText = [](const QString &section, const QString &key) {
        EXPECT_EQ(section, QStringLiteral("Hint"));
        if (key == QLatin1String("Dst_ImgMapCircle2"))
            return QStringLiteral("Distance of circle 2 in #file##NL#");
        if (key == QLatin1String("Dst_ImgMapCircle"))
            return QStringLiteral("Any circle");
        if (key == QLatin1String("AvailableValues"))
            return QStringLiteral("Values of #CFG#");
        return QString();
    };
    bindingServices().configSubDir = [] { return QStringLiteral("configs\\default\\"); };
    // The folder in the system's separators, whichever the configuration
    // joined it with.
    const QString folder = QDir::toNativeSeparators(QStringLiteral("configs/default/"));
    EXPECT_EQ(ListControls::helpImageText(
                  QStringLiteral("Dst_ImgMapCircle2"), QStringLiteral("circles.xc")),
        QStringLiteral("Distance of circle 2 in circles.xc\r\nValues of ") + folder);
    // Without a text of its own, the text of the name without the index.
    EXPECT_EQ(ListControls::helpImageText(QStringLiteral("Dst_ImgMapCircle7"), QString()),
        QStringLiteral("Any circleValues of ") + folder);
    bindingServices() = saved;
}

// A load or save that starts while another of the same page runs does
// nothing, and leaves the page busy until the first one ends.
TEST(ListBusyGuard, ASecondRunDoesNothingAndTheFirstClearsTheFlag)
{
    bool busy = false;
    {
        const ListBusyGuard first(busy);
        EXPECT_TRUE(first.entered());
        EXPECT_TRUE(busy);
        {
            const ListBusyGuard second(busy);
            EXPECT_FALSE(second.entered());
        }
        EXPECT_TRUE(busy);
    }
    EXPECT_FALSE(busy);
}

// A value the control cannot take leaves it switched off, telling why; a
// value read switches it on again without the tooltip.
TEST(ListControls, AKeptValueSwitchesTheControlOffAndTellsWhy)
{
    QCheckBox box;
    const QString why = QStringLiteral("Its value is a reference, ${\"a.xc\":\"b\"}.");
    ListControls::showKept(&box, false, why);
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(box.toolTip(), why);
    ListControls::showKept(&box, true, QStringLiteral("true"));
    EXPECT_TRUE(box.isEnabled());
    EXPECT_TRUE(box.toolTip().isEmpty());
}

// A colour field greyed with a value that names no colour (a reference, null)
// shows no colour beside it; enabled, it shows the blank of such a value, and
// a colour the file holds is shown greyed or not.
TEST(ListControls, AGreyedColourFieldWithoutAColourShowsNone)
{
    QGroupBox group;
    const ColorTrio trio = ListControls::createColorTrio(&group, QStringLiteral("Clr_Edt0"),
        QStringLiteral("Clr_Prv0"), QStringLiteral("Clr_Btn0"), 0);
    ListControls::showColorText(trio, QStringLiteral("${\"colors.xc\":\"def.al\"}"));
    ListControls::setTrioEnabled(trio, false);
    EXPECT_FALSE(trio.swatch->showsColor());
    ListControls::setTrioEnabled(trio, true);
    EXPECT_TRUE(trio.swatch->showsColor());
    EXPECT_EQ(trio.swatch->brushColor(), ColorSwatch::kBlankColor);

    group.setEnabled(false);
    EXPECT_FALSE(trio.swatch->showsColor());
    ListControls::showColorText(trio, QStringLiteral("#3EB5F1"));
    EXPECT_TRUE(trio.swatch->showsColor());
    EXPECT_EQ(trio.swatch->brushColor(), TColor(0xF1B53E));
}
