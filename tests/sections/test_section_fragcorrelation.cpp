/*
 * Checks the frag correlation section against battle.xc. Loading sets the single check box's state
 * and enabled flag and records its key lines. Renaming the key disables the box. When the FileName
 * is "-1", load leaves the box alone and save changes no byte.
 */
#include "sectiontestwindow.h"

#include "sections/controlprops.h"
#include "sections/sectionroutines.h"

#include <QCheckBox>

#include <gtest/gtest.h>

TEST(SectionFragCorrelation, CheckBoxIsTheSectionsControlAndItsKeys)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    LoadSectionFragCorrelation(w.window.get(), w.state);
    auto *box = w.control<QCheckBox>("CheckBox23");
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(ControlProps::ownEnabled(box));
    EXPECT_EQ(w.state.section(SectionId::FragCorrelation).KeyLines, (QVector<int> { 30, 33 }));

    // Renaming the section key and loading again leaves the box's own enabled flag off; its
    // checked state is not asserted after that.
    ASSERT_TRUE(w.editFile(QStringLiteral("battle.xc"), "\"fragCorrelation\"", "\"frags\""));
    LoadSectionFragCorrelation(w.window.get(), w.state);
    EXPECT_FALSE(ControlProps::ownEnabled(box));
}

TEST(SectionFragCorrelation, WithoutAReferenceLoadAndSaveDoNothing)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    // FileName "-1" marks the section as having no reference. The box set off beforehand stays
    // off, and the save still reports success.
    w.state.section(SectionId::FragCorrelation).FileName = QStringLiteral("-1");
    auto *box = w.control<QCheckBox>("CheckBox23");
    box->setChecked(false);
    LoadSectionFragCorrelation(w.window.get(), w.state);
    EXPECT_FALSE(box->isChecked());
    const QByteArray before = w.bytes(QStringLiteral("battle.xc"));
    QString error;
    EXPECT_TRUE(SaveSectionFragCorrelation(w.window.get(), w.state, &error));
    EXPECT_EQ(w.bytes(QStringLiteral("battle.xc")), before);
}
