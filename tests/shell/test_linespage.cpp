// The minimap lines page in the main window, on the sample configuration: the
// start-up load fills every style and row, the minimap buttons act on it when
// it is the inner page showing, a save writes the changed value into its own
// line, and a refresh shows what the file holds without building anew.

#include "samplewindow.h"

#include "config/inifile.h"
#include "sections/decimalspinedit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LinesWindow final : public SampleWindow
{
public:
    // Control `role` of group MapLine<n> on a scroll box.
    template <typename W> W *inGroup(const char *box, int n, const char *role) const
    {
        auto *group
            = control<QWidget>(box)->findChild<QGroupBox *>(QStringLiteral("MapLine%1").arg(n));
        return group ? group->findChild<W *>(QLatin1String(role) + group->objectName()) : nullptr;
    }
    void showLinesPage() const
    {
        control<QTabWidget>("PageControl9")->setCurrentWidget(control<QWidget>("TabSheet9_3"));
    }
    // The file's lines, whatever their line ends.
    QList<QByteArray> lines() const
    {
        QList<QByteArray> result
            = TestSupport::readBytes(configDir() + QStringLiteral("lines.xc")).split('\n');
        for (QByteArray &line : result) {
            if (line.endsWith('\r'))
                line.chop(1);
        }
        if (!result.isEmpty() && result.last().isEmpty())
            result.removeLast();
        return result;
    }
    void replaceInFile(const QByteArray &from, const QByteArray &to) const
    {
        const QString path = configDir() + QStringLiteral("lines.xc");
        TestSupport::writeBytes(path, TestSupport::readBytes(path).replace(from, to));
    }
};

} // namespace

TEST(LinesPage, TheStartUpLoadFillsEveryStyleAndRow)
{
    LinesWindow w;
    ASSERT_TRUE(w.copied);
    EXPECT_TRUE(w.control<QCheckBox>("En_MapEnLine")->isChecked());
    // The styles in the fixed order, whatever the sample's order.
    EXPECT_EQ(w.inGroup<QLineEdit>("sScrollBox10", 0, "Subst_Edt")->text(),
        QStringLiteral("def.vehicle"));
    EXPECT_EQ(w.inGroup<QLineEdit>("sScrollBox10", 3, "Subst_Edt")->text(),
        QStringLiteral("def.traverseAngle"));
    EXPECT_EQ(w.inGroup<QLineEdit>("sScrollBox10", 3, "Clr_Edt")->text(),
        QStringLiteral("${\"colors.xc\":\"def.traverse\"}"));
    EXPECT_NE(w.inGroup<QWidget>("sScrollBox11", 2, "Pth_Edt"), nullptr);
    EXPECT_EQ(w.inGroup<QWidget>("sScrollBox11", 3, "Pth_Edt"), nullptr);
    // The commented-out camera row is no row.
    EXPECT_EQ(w.inGroup<DecimalSpinEdit>("sScrollBox12", 1, "From_SpnEdt")->value(), 271);
    EXPECT_NE(w.inGroup<QWidget>("sScrollBox13", 0, "Pth_Edt"), nullptr);
}

TEST(LinesPage, SaveWritesTheChangedValueIntoItsOwnLineAndRefreshShowsTheFile)
{
    LinesWindow w;
    ASSERT_TRUE(w.copied);
    const QList<QByteArray> before = w.lines();
    w.showLinesPage();
    DecimalSpinEdit *thickness = w.inGroup<DecimalSpinEdit>("sScrollBox11", 2, "Thck_SpnEdt");
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(thickness->formattedValue(), QStringLiteral("0,50"));
    thickness->setValue(0.8);
    w.press("BtSave15");

    QList<QByteArray> expected = before;
    const int line = int(before.indexOf(R"(        "to": 2000, "thickness": 0.50, "alpha": 45 })"));
    ASSERT_GE(line, 0);
    expected[line] = R"(        "to": 2000, "thickness": 0.8, "alpha": 45 })";
    EXPECT_EQ(w.lines(), expected);

    // Another program changes the file; the refresh shows it in the same groups.
    w.replaceInFile(R"("thickness": 0.8, "alpha": 45)", R"("thickness": 0.8, "alpha": 50)");
    w.press("BtRefresh15");
    EXPECT_EQ(w.inGroup<DecimalSpinEdit>("sScrollBox11", 2, "Thck_SpnEdt"), thickness);
    EXPECT_EQ(w.inGroup<DecimalSpinEdit>("sScrollBox11", 2, "Alp_SpnEdt")->value(), 50);
}

TEST(LinesPage, TheMinimapButtonsLeaveTheLinesAloneOnAnotherInnerPage)
{
    LinesWindow w;
    ASSERT_TRUE(w.copied);
    const QList<QByteArray> before = w.lines();
    w.control<QTabWidget>("PageControl9")->setCurrentWidget(w.control<QWidget>("TabSheet9_1"));
    w.inGroup<DecimalSpinEdit>("sScrollBox12", 0, "Alp_SpnEdt")->setValue(1);
    w.press("BtSave15");
    EXPECT_EQ(w.lines(), before);
    w.showLinesPage();
    w.press("BtRefresh15");
    EXPECT_EQ(w.inGroup<DecimalSpinEdit>("sScrollBox12", 0, "Alp_SpnEdt")->value(), 65);
}
