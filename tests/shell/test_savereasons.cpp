// Why a page's Save left a value out of its file, as the player reads it:
// on files shaped like players' own, through the real window (typed key by
// key, pasted, picked), each value the save refuses is named with its reason
// in the program's language, the values it takes are written byte for byte,
// and the message says whether the file took other changes.

#include "samplewindow.h"

#include "keyinput.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

QByteArray fixture(const char *name)
{
    return TestSupport::readBytes(TestSupport::fixturePath(QLatin1String("lists/") + name));
}

// The file a page edits and its buttons.
struct Page
{
    const char *file;
    const char *refresh;
    const char *save;
};

const Page kColours { "colors.xc", "BtRefresh19", "BtSave19" };
const Page kTransparency { "alpha.xc", "BtRefresh20", "BtSave20" };
const Page kCircles { "circles.xc", "BtRefresh15", "BtSave15" };
const Page kLines { "lines.xc", "BtRefresh15", "BtSave15" };
const Page kBattle { "battle.xc", "BtRefresh2", "BtSave2" };

// What the player does to one control: types over its text key by key,
// pastes over it, deletes its text, or picks an item of a combo.
enum class Act { Type, Paste, Clear, Pick };

struct Step
{
    Act act;
    const char *box; // the scroll box that holds the control; nullptr: the window
    const char *control;
    const char *text;
};

// A text of the file and what takes its place.
struct Change
{
    const char *from;
    const char *to;
};

struct RefusalCase
{
    const char *name;
    const Page *page;
    const char *fixture; // under tests/fixtures/lists; nullptr: the sample's own file
    std::initializer_list<const char *> open; // the sheets opened in turn
    std::initializer_list<Step> steps;
    std::initializer_list<Change> outside; // another program's changes before the Save
    std::initializer_list<Change> written; // what the Save writes
    // The whole message, "<file>" standing for the file's path; nullptr: none.
    const char *english;
    const char *russian;
    std::initializer_list<Change> atLoad = {}; // the file as the page loads it
};

void focusInAndOut(QWidget *widget)
{
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(widget, &in);
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(widget, &out);
}

QByteArray withChanges(QByteArray bytes, std::initializer_list<Change> changes)
{
    for (const Change &change : changes)
        bytes = replaced(bytes, change.from, change.to);
    return bytes;
}

// Does the steps in a window of the language, and checks the bytes written
// and the message.
void expectRefusals(const RefusalCase &c, const char *language)
{
    SCOPED_TRACE(language);
    SampleWindow w(true, true, language);
    ASSERT_TRUE(w.copied);
    const QByteArray loaded
        = withChanges(c.fixture ? fixture(c.fixture) : w.bytes(c.page->file), c.atLoad);
    ASSERT_FALSE(loaded.isEmpty());
    w.write(c.page->file, loaded);
    w.open(c.open);
    w.press(c.page->refresh);
    for (const Step &step : c.steps) {
        SCOPED_TRACE(step.control);
        QWidget *root = step.box ? w.control<QWidget>(step.box) : w.window.get();
        ASSERT_NE(root, nullptr);
        auto *control = root->findChild<QWidget *>(QLatin1String(step.control));
        ASSERT_NE(control, nullptr);
        const QString text = QString::fromUtf8(step.text);
        if (step.act == Act::Pick) {
            auto *combo = qobject_cast<QComboBox *>(control);
            ASSERT_NE(combo, nullptr);
            const int item = combo->findText(text);
            ASSERT_GT(item, 0);
            combo->setCurrentIndex(item);
            emit combo->activated(item);
            continue;
        }
        if (step.act == Act::Paste)
            TestSupport::pasteOver(control, text);
        else if (step.act == Act::Clear)
            TestSupport::retypeText(control, QString());
        else
            TestSupport::typeOver(control, text);
        focusInAndOut(control);
    }
    const QByteArray outside = withChanges(loaded, c.outside);
    ASSERT_FALSE(outside.isEmpty());
    w.write(c.page->file, outside);

    w.press(c.page->save);

    EXPECT_EQ(w.bytes(c.page->file).toStdString(), withChanges(outside, c.written).toStdString());
    if (!c.english) {
        EXPECT_TRUE(w.prompts->messages.isEmpty()) << qPrintable(w.prompts->messages.join('\n'));
        return;
    }
    ASSERT_EQ(w.prompts->messages.size(), 1);
    const QString path = QDir::toNativeSeparators(w.configDir() + QLatin1String(c.page->file));
    const char *expected = QLatin1String(language) == QLatin1String("Ru") ? c.russian : c.english;
    EXPECT_EQ(w.prompts->messages.first().toStdString(),
        QString::fromUtf8(expected).replace(QLatin1String("<file>"), path).toStdString());
}

// clang-format off
const RefusalCase kRefusalCases[] = {
    // A name the key filter cut short, a colour referring to itself, a
    // threshold with a leading zero and a decimal in a colour edit: each
    // refused with its reason; the colour typed beside them is written.
    {"Colours", &kColours, "colors_current.xc", {"TabSheet11", "TabSheet10_2", "TabSheet10_3"},
     {{Act::Paste, nullptr, "Color_ValueScrollBox13", "def.en"},
      {Act::Paste, nullptr, "Color_ValueScrollBox14", "#123456"},
      {Act::Type, nullptr, "Color_ValueScrollBox40", "def.al"},
      {Act::Type, nullptr, "Color_EditScrollBox80", "05"},
      {Act::Type, nullptr, "Color_ValueScrollBox81", "1.5"}},
     {},
     {{"\"pl\": \"0xFFDD33\",", "\"pl\": \"0x123456\","}},
     "These values were not saved:\n\n<file>:\n"
     "def.en \u2014 the reference leads round back to itself, which XVM cannot resolve.\n"
     "system.ally_alive \u2014 the file defines no name \"def.a\".\n"
     "hp #1 \u2014 not a number XVM reads: \"05\".\n"
     "hp #2 \u2014 not a colour: \"1.5\" (a colour is # and six hexadecimal digits).\n\n"
     "The other changes were saved. The page now shows what the file holds.",
     "Эти значения не сохранены:\n\n<file>:\n"
     "def.en \u2014 ссылка по кругу ведёт обратно к самой себе, XVM не сможет её разрешить.\n"
     "system.ally_alive \u2014 в файле нет имени «def.a».\n"
     "hp #1 \u2014 не число в том виде, который читает XVM: «05».\n"
     "hp #2 \u2014 не цвет: «1.5» (цвет — это # и шесть шестнадцатеричных цифр).\n\n"
     "Остальные изменения сохранены. Страница показывает то, что сейчас в файле."},
    // Another program changed one value and took the key of another out
    // of the file since the page was loaded.
    {"ColoursChangedByAnotherProgram", &kColours, "colors_current.xc", {"TabSheet11", "TabSheet10_2"},
     {{Act::Paste, nullptr, "Color_ValueScrollBox40", "#112233"},
      {Act::Paste, nullptr, "Color_ValueScrollBox41", "#445566"},
      {Act::Paste, nullptr, "Color_ValueScrollBox44", "#778899"}},
     {{"\"ally_alive\": ${\"def.al\"},", "\"ally_alive\": ${\"def.sq\"},"},
      {"\"ally_dead\": ${\"def.al_dead\"},", "\"ally_died\": ${\"def.al_dead\"},"}},
     {{"\"squadman_alive\": ${\"def.sq\"},", "\"squadman_alive\": \"0x778899\","}},
     "These values were not saved:\n\n<file>:\n"
     "system.ally_alive \u2014 changed in the file by another program since the page was loaded.\n"
     "system.ally_dead \u2014 the key is no longer in the file (another program changed it).\n\n"
     "The other changes were saved. The page now shows what the file holds.",
     "Эти значения не сохранены:\n\n<file>:\n"
     "system.ally_alive \u2014 изменено в файле другой программой после загрузки страницы.\n"
     "system.ally_dead \u2014 ключа больше нет в файле (его изменила другая программа).\n\n"
     "Остальные изменения сохранены. Страница показывает то, что сейчас в файле."},
    // Two texts that are no number, with the reason once for each text.
    {"Transparency", &kTransparency, "alpha_modern.xc", {"TabSheet12"},
     {{Act::Type, nullptr, "Alpha_ValueScrollBox260", "def.alphaHP.nosuch"},
      {Act::Type, nullptr, "Alpha_EditScrollBox261", "0500"},
      {Act::Type, nullptr, "Alpha_ValueScrollBox280", "."},
      {Act::Type, nullptr, "Alpha_ValueScrollBox281", "55"}},
     {},
     {{"{ \"value\": 999,  \"alpha\": ${ \"alphaRatingNew.unique\" } }",
       "{ \"value\": 999,  \"alpha\": 55 }"}},
     "These values were not saved:\n\n<file>:\n"
     "hp #1 \u2014 the file defines no name \"def.alphaHP.nosuch\".\n"
     "hp #2 \u2014 not a number XVM reads: \"0500\".\n"
     "x #1 \u2014 not a number XVM reads: \".\".\n\n"
     "The other changes were saved. The page now shows what the file holds.",
     "Эти значения не сохранены:\n\n<file>:\n"
     "hp #1 \u2014 в файле нет имени «def.alphaHP.nosuch».\n"
     "hp #2 \u2014 не число в том виде, который читает XVM: «0500».\n"
     "x #1 \u2014 не число в том виде, который читает XVM: «.».\n\n"
     "Остальные изменения сохранены. Страница показывает то, что сейчас в файле."},
    // The circles page offers no colour names (its names are distances); a
    // distance with a quote would break the line. The circle's alpha beside
    // the distance is written.
    {"Circles", &kCircles, "circles_real.xc", {"TabSheet9", "TabSheet9_2"},
     {{Act::Type, "ScrollBox25", "Clr_EdtMapCircle0", "def.al"},
      {Act::Type, "ScrollBox25", "Dst_EdtMapCircle3", "a\"b"},
      {Act::Type, "ScrollBox25", "Alp_SpnEdtMapCircle3", "65"}},
     {},
     {{"\"thickness\": 1.5, \"alpha\": 60,", "\"thickness\": 1.5, \"alpha\": 65,"}},
     "These values were not saved:\n\n<file>:\n"
     "view 1 \u2014 a colour here is written as #RRGGBB, and \"def.a\" is a name: the names "
     "this page offers are distances, not colours.\n"
     "view 4 \u2014 cannot stand in the file as one value: \"a\"b\" holds a quote, a backslash "
     "or a control character that would break the file.\n\n"
     "The other changes were saved. The page now shows what the file holds.",
     "Эти значения не сохранены:\n\n<file>:\n"
     "view 1 \u2014 цвет здесь записывается как #RRGGBB, а «def.a» — имя: эта страница "
     "предлагает имена дальностей, а не цветов.\n"
     "view 4 \u2014 нельзя записать в файл одним значением: в «a\"b» есть кавычка, обратная "
     "косая черта или управляющий символ, которые сломали бы файл.\n\n"
     "Остальные изменения сохранены. Страница показывает то, что сейчас в файле."},
    // A style name typed into a colour edit of the lines page, and a path
    // picked to a style another program then took out of the file.
    {"Lines", &kLines, "lines_player.xc", {"TabSheet9", "TabSheet9_3"},
     {{Act::Type, "sScrollBox10", "Clr_EdtMapLine0", "def.al"},
      {Act::Pick, "sScrollBox12", "Pth_CBMapLine0", "def.dot"},
      {Act::Type, "sScrollBox11", "Alp_SpnEdtMapLine0", "50"}},
     {{"    \"dot\":           { \"enabled\": true, \"inmeters\": true, \"color\": \"0xFF0000\" },\r\n",
       ""}},
     {{"\"thickness\": 1.2,  \"alpha\": 45 }", "\"thickness\": 1.2,  \"alpha\": 50 }"}},
     "These values were not saved:\n\n<file>:\n"
     "def.vehicle \u2014 a colour here is written as #RRGGBB, and \"def.a\" is a name: the names "
     "this page offers are line styles, not colours.\n"
     "camera 1 \u2014 the file defines no name \"def.dot\".\n\n"
     "The other changes were saved. The page now shows what the file holds.",
     "Эти значения не сохранены:\n\n<file>:\n"
     "def.vehicle \u2014 цвет здесь записывается как #RRGGBB, а «def.a» — имя: эта страница "
     "предлагает имена стилей линий, а не цветов.\n"
     "camera 1 \u2014 в файле нет имени «def.dot».\n\n"
     "Остальные изменения сохранены. Страница показывает то, что сейчас в файле."},
    // Another program put a comment between a key and its value, moved a
    // value to the next line and made one an object since the load: none is
    // written over, each is named with why, and the value beside them is
    // written. The sections of the page that share the file name it each.
    {"PageValuesMovedOrMadeObjects", &kBattle, nullptr, {"TabSheet2"},
     {{Act::Type, nullptr, "Edit1", "H:N:S"},
      {Act::Type, nullptr, "Edit2", "icons"},
      {Act::Type, nullptr, "SpinEdit1", "20"},
      {Act::Type, nullptr, "SpinEdit2", "160"}},
     {{"\"clockFormat\": \"H:N\",", "\"clockFormat\": /* was \"H\" */ \"H:N\","},
      {"\"clanIconsFolder\": \"clanicons\"", "\"clanIconsFolder\":\r\n      \"clanicons\""},
      {"\"scale\": 150", "\"scale\": { \"value\": 150 }"}},
     {{"\"delay\": 15,", "\"delay\": 20,"}},
     "These values were not saved:\n\n"
     "<file>: clockFormat, clanIconsFolder \u2014 the file holds their values in a form a save "
     "does not write into (over several lines, or apart from their keys).\n"
     "<file>: scale \u2014 changed in the file by another program since the page was loaded.\n\n"
     "The other changes were saved. The page now shows what the file holds.",
     "Эти значения не сохранены:\n\n"
     "<file>: clockFormat, clanIconsFolder \u2014 в файле значения стоят так, что сохранение "
     "туда не пишет (разбиты на несколько строк или стоят отдельно от ключей).\n"
     "<file>: scale \u2014 изменено в файле другой программой после загрузки страницы.\n\n"
     "Остальные изменения сохранены. Страница показывает то, что сейчас в файле."},
    // Nothing else changed: the message does not say other changes were saved.
    {"NothingElseChanged", &kColours, "colors_current.xc", {"TabSheet11", "TabSheet10_2"},
     {{Act::Type, nullptr, "Color_ValueScrollBox40", "def.al"}},
     {},
     {},
     "These values were not saved:\n\n"
     "<file>: system.ally_alive \u2014 the file defines no name \"def.a\".\n\n"
     "The page now shows what the file holds.",
     "Эти значения не сохранены:\n\n"
     "<file>: system.ally_alive \u2014 в файле нет имени «def.a».\n\n"
     "Страница показывает то, что сейчас в файле."},
};
// clang-format on

} // namespace

TEST(SaveReasons, EachRefusedValueIsNamedWithItsReasonInThePlayersLanguage)
{
    for (const RefusalCase &c : kRefusalCases) {
        SCOPED_TRACE(c.name);
        for (const char *language : { "En", "Ru" })
            expectRefusals(c, language);
    }
}

// A reference is refused for a loop only in the file as the save writes it,
// whichever named list the other edits stand in: "def.sq" pasted to refer to
// "def.tk" is written, although "def.tk" was made to refer to itself in the
// same save, which is refused; "def.al" made to refer to a rating colour that
// referred to it is written when that colour is given a colour of its own in
// the same save, and refused only when the save leaves the loop closed.
TEST(SaveReasons, AReferenceIsCheckedForLoopsInTheFileAsTheSaveWritesIt)
{
    // clang-format off
    const RefusalCase loops[] = {
        {"LoopBesideARefusedEdit", &kColours, "colors_current.xc", {"TabSheet11"},
         {{Act::Paste, nullptr, "Color_ValueScrollBox11", "def.tk"},
          {Act::Paste, nullptr, "Color_ValueScrollBox12", "def.tk"}},
         {},
         {{"\"sq\": \"0xFFB964\",", "\"sq\": ${\"def.tk\"},"}},
         "These values were not saved:\n\n"
         "<file>: def.tk \u2014 the reference leads round back to itself, which XVM cannot "
         "resolve.\n\n"
         "The other changes were saved. The page now shows what the file holds.",
         "Эти значения не сохранены:\n\n"
         "<file>: def.tk \u2014 ссылка по кругу ведёт обратно к самой себе, XVM не сможет её "
         "разрешить.\n\n"
         "Остальные изменения сохранены. Страница показывает то, что сейчас в файле."},
        {"LoopBrokenInAnotherList", &kColours, nullptr, {"TabSheet11", "TabSheet10_1_2"},
         {{Act::Paste, nullptr, "Color_ValueScrollBox10", "def.colorRating.good"},
          {Act::Paste, nullptr, "Color_ValueScrollBox23", "#00FF00"}},
         {},
         {{"\"al\": \"0x96FF00\",", "\"al\": ${\"def.colorRating.good\"},"},
          {"\"good\":      ${\"def.al\"},", "\"good\":      \"0x00FF00\","}},
         nullptr, nullptr,
         {{"\"good\":      \"0x60FF00\",", "\"good\":      ${\"def.al\"},"}}},
        {"LoopLeftClosedInAnotherList", &kColours, nullptr, {"TabSheet11", "TabSheet10_1_2"},
         {{Act::Paste, nullptr, "Color_ValueScrollBox10", "def.colorRating.good"},
          {Act::Paste, nullptr, "Color_ValueScrollBox23", "def.al"}},
         {},
         {{"\"al\": \"0x96FF00\",", "\"al\": ${\"def.colorRating.good\"},"}},
         "These values were not saved:\n\n"
         "<file>: colorRating.good \u2014 the reference leads round back to itself, which XVM "
         "cannot resolve.\n\n"
         "The other changes were saved. The page now shows what the file holds.",
         "Эти значения не сохранены:\n\n"
         "<file>: colorRating.good \u2014 ссылка по кругу ведёт обратно к самой себе, XVM не "
         "сможет её разрешить.\n\n"
         "Остальные изменения сохранены. Страница показывает то, что сейчас в файле."},
    };
    // clang-format on
    for (const RefusalCase &c : loops) {
        SCOPED_TRACE(c.name);
        for (const char *language : { "En", "Ru" })
            expectRefusals(c, language);
    }
}

// A name a list page does not take is refused for what it is, in words that
// are true of that page: a group of colours (an object of the file) or of
// transparencies where one value belongs; a colour of another group, which
// the colours page does not offer; a name typed as a colour where the page
// offers only line styles, or only distances; a reference as a distance.
// A row names the field left empty, in words that agree with how many rows
// share the line. The values typed beside them are written.
TEST(SaveReasons, AListPageSaysWhatANameItDoesNotTakeIs)
{
    // clang-format off
    const RefusalCase cases[] = {
        {"ColourGroupsAndAColourOfAnotherGroup", &kColours, "colors_current.xc",
         {"TabSheet11", "TabSheet10_2", "TabSheet10_3"},
         {{Act::Paste, nullptr, "Color_ValueScrollBox13", "def.colorRating"},
          {Act::Paste, nullptr, "Color_ValueScrollBox14", "${\"def.colorHP\"}"},
          {Act::Paste, nullptr, "Color_ValueScrollBox41", "colors.system.ally_alive"},
          {Act::Paste, nullptr, "Color_ValueScrollBox40", "#123456"},
          {Act::Clear, nullptr, "Color_EditScrollBox80", ""},
          {Act::Clear, nullptr, "Color_EditScrollBox81", ""}},
         {},
         {{"\"ally_alive\": ${\"def.al\"},", "\"ally_alive\": \"0x123456\","}},
         "These values were not saved:\n\n<file>:\n"
         "def.en \u2014 \"def.colorRating\" is a group of colours in the file, not one colour.\n"
         "def.pl \u2014 \"def.colorHP\" is a group of colours in the file, not one colour.\n"
         "system.ally_dead \u2014 \"colors.system.ally_alive\" is not one of the names this page "
         "offers; its drop-down lists hold those it does.\n"
         "hp #1, hp #2 \u2014 their thresholds were left empty.\n\n"
         "The other changes were saved. The page now shows what the file holds.",
         "Эти значения не сохранены:\n\n<file>:\n"
         "def.en \u2014 «def.colorRating» — в файле это группа цветов, а не один цвет.\n"
         "def.pl \u2014 «def.colorHP» — в файле это группа цветов, а не один цвет.\n"
         "system.ally_dead \u2014 «colors.system.ally_alive» — не из тех имён, что предлагает "
         "эта страница; они есть в её выпадающих списках.\n"
         "hp #1, hp #2 \u2014 пороги оставлены пустыми.\n\n"
         "Остальные изменения сохранены. Страница показывает то, что сейчас в файле."},
        {"TransparencyGroupAndEmptyValues", &kTransparency, "alpha_def.xc", {"TabSheet12"},
         {{Act::Type, nullptr, "Alpha_ValueScrollBox260", "def.alphaHP"},
          {Act::Clear, nullptr, "Alpha_ValueScrollBox261", ""},
          {Act::Clear, nullptr, "Alpha_ValueScrollBox262", ""},
          {Act::Type, nullptr, "Alpha_ValueScrollBox280", "55"}},
         {},
         {{"{ \"value\": 16, \"alpha\": ${\"def.alphaRating.bad\"} }",
           "{ \"value\": 16, \"alpha\": 55 }"}},
         "These values were not saved:\n\n<file>:\n"
         "hp #1 \u2014 \"def.alphaHP\" is a group of transparencies in the file, not one "
         "transparency.\n"
         "hp #2, hp #3 \u2014 their values \"alpha\" were left empty.\n\n"
         "The other changes were saved. The page now shows what the file holds.",
         "Эти значения не сохранены:\n\n<file>:\n"
         "hp #1 \u2014 «def.alphaHP» — в файле это группа значений прозрачности, а не одно "
         "значение.\n"
         "hp #2, hp #3 \u2014 значения «alpha» оставлены пустыми.\n\n"
         "Остальные изменения сохранены. Страница показывает то, что сейчас в файле."},
        {"LineStylesAsColours", &kLines, "lines_player.xc", {"TabSheet9", "TabSheet9_3"},
         {{Act::Paste, "sScrollBox10", "Clr_EdtMapLine0", "def.camera"},
          {Act::Paste, "sScrollBox10", "Clr_EdtMapLine1", "${\"def.camera\"}"},
          {Act::Paste, "sScrollBox10", "Clr_EdtMapLine2", "#00FF00"}},
         {},
         {{"\"dot\":           { \"enabled\": true, \"inmeters\": true, \"color\": \"0xFF0000\" }",
           "\"dot\":           { \"enabled\": true, \"inmeters\": true, \"color\": \"0x00FF00\" }"}},
         "These values were not saved:\n\n<file>: def.vehicle, def.camera \u2014 a colour here is "
         "written as #RRGGBB, and \"def.camera\" is a name: the names this page offers are line "
         "styles, not colours.\n\n"
         "The other changes were saved. The page now shows what the file holds.",
         "Эти значения не сохранены:\n\n<file>: def.vehicle, def.camera \u2014 цвет здесь "
         "записывается как #RRGGBB, а «def.camera» — имя: эта страница предлагает имена стилей "
         "линий, а не цветов.\n\n"
         "Остальные изменения сохранены. Страница показывает то, что сейчас в файле."},
        {"CircleDistancesAndAColourName", &kCircles, "circles_real.xc", {"TabSheet9", "TabSheet9_2"},
         {{Act::Paste, "ScrollBox25", "Dst_EdtMapCircle0", "${\"def.blind\"}"},
          {Act::Clear, "ScrollBox25", "Dst_EdtMapCircle2", ""},
          {Act::Paste, "ScrollBox25", "Clr_EdtMapCircle3", "${\"def.al\"}"},
          {Act::Type, "ScrollBox25", "Alp_SpnEdtMapCircle1", "50"}},
         {},
         {{"\"thickness\": 1.1, \"alpha\": 45,", "\"thickness\": 1.1, \"alpha\": 50,"}},
         "These values were not saved:\n\n<file>:\n"
         "view 1 \u2014 a distance is written here as a number or a name such as its drop-down "
         "list offers, not as a reference: \"${\"def.blind\"}\".\n"
         "view 3 \u2014 its value \"distance\" was left empty.\n"
         "view 4 \u2014 a colour here is written as #RRGGBB, and \"def.al\" is a name: the names "
         "this page offers are distances, not colours.\n\n"
         "The other changes were saved. The page now shows what the file holds.",
         "Эти значения не сохранены:\n\n<file>:\n"
         "view 1 \u2014 дальность здесь записывается числом или именем, как в её выпадающем "
         "списке, а не ссылкой: «${\"def.blind\"}».\n"
         "view 3 \u2014 значение «distance» оставлено пустым.\n"
         "view 4 \u2014 цвет здесь записывается как #RRGGBB, а «def.al» — имя: эта страница "
         "предлагает имена дальностей, а не цветов.\n\n"
         "Остальные изменения сохранены. Страница показывает то, что сейчас в файле."},
    };
    // clang-format on
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *language : { "En", "Ru" })
            expectRefusals(c, language);
    }
}
