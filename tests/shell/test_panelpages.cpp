// The battle results, players panel, battle loading and statistics window
// pages in the running main window, on the sample configuration: a changed
// value is saved into its own line by the page's save button, and the
// refresh button shows what the file holds again.

#include "samplewindow.h"

#include "sections/decimalspinedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

struct PageCase
{
    const char *name;
    int button;
    const char *tabSheet;
    const char *file;
    const char *control;
    int line; // of the control's key in the sample file
    const char *savedLine;
};

// clang-format off
const PageCase kPages[] = {
    { "BattleResults", 11, "TabSheet6", "battleResults.xc", "ComboBox6",  8,  "    \"startPage\": 3,"  },
    { "PlayersPanel",  12, "TabSheet7", "playersPanel.xc",  "ComboBox7",  22, "    \"startMode\": \"large\","  },
    { "BattleLoading", 13, "TabSheet8", "battleLoading.xc", "CheckBox52", 14, "    \"showBattleTier\": true," },
    { "StatisticForm", 14, "TabSheet9", "statisticForm.xc", "SpinEdit47", 27, "      \"alpha\": 100" },
};
// clang-format on

// Changes the control the way a player would; returns what it shows.
QString change(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        combo->setCurrentIndex(combo->count() - 1);
        return combo->currentText();
    }
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        box->setChecked(!box->isChecked());
        return box->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    }
    auto *spin = qobject_cast<DecimalSpinEdit *>(control);
    spin->setValue(spin->maxValue());
    return QString::number(spin->value());
}

QString shown(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText();
    if (auto *box = qobject_cast<QCheckBox *>(control))
        return box->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    return QString::number(qobject_cast<DecimalSpinEdit *>(control)->value());
}

} // namespace

TEST(PanelPages, SaveWritesTheChangedLineAndRefreshShowsTheFile)
{
    for (const PageCase &c : kPages) {
        SCOPED_TRACE(c.name);
        SampleWindow w(false); // each page built as the player opens it
        ASSERT_TRUE(w.copied);
        TPlindor_Form1 &window = *w.window;
        ASSERT_FALSE(window.endRequested());

        auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl0"));
        auto *sheet = window.findChild<QWidget *>(QLatin1String(c.tabSheet));
        ASSERT_TRUE(pages && sheet);
        EXPECT_TRUE(pages->isTabVisible(pages->indexOf(sheet)));
        pages->setCurrentWidget(sheet);

        const QString path = w.configDir() + QLatin1String(c.file);
        const QByteArray before = TestSupport::readBytes(path);
        auto *control = window.findChild<QWidget *>(QLatin1String(c.control));
        ASSERT_TRUE(control);
        const QString picked = change(control);
        window.BtSaveClick(c.button);
        const QByteArray after = TestSupport::readBytes(path);
        // Compared line by line, line ends aside.
        const QList<QByteArray> beforeLines = QByteArray(before).replace("\r", "").split('\n');
        const QList<QByteArray> afterLines = QByteArray(after).replace("\r", "").split('\n');
        ASSERT_EQ(afterLines.size(), beforeLines.size());
        for (int i = 0; i < beforeLines.size(); ++i) {
            if (i == c.line)
                EXPECT_EQ(afterLines[i], QByteArray(c.savedLine));
            else
                EXPECT_EQ(afterLines[i], beforeLines[i]) << i;
        }
        EXPECT_EQ(shown(control), picked);

        // Refresh drops an unsaved change and shows the file again.
        change(control);
        TestSupport::writeBytes(path, before);
        window.BtRefreshClick(c.button);
        EXPECT_NE(shown(control), picked);
        EXPECT_EQ(TestSupport::readBytes(path), before);
    }
}
