#include "sections/sectionroutines.h"

// "texts" has no control of its own: the type names' group is enabled only
// when both "texts" and "vtype" are found, so without "texts" the load goes on
// at "vtype", whose search then fails, and so does that of "marksOnGun". The
// marks have a group of their own, loaded whether "vtype" is there or not.
// clang-format off
static const KeyRow kRows[] = {
    {  0, "texts",      From::line0(), Kind::Object, {},               {},                       NotFound::goOnAt(1) },
    {  1, "vtype",      From::row(0),  Kind::Object, { "GroupBox52" }, {},                       NotFound::goOnAt(7) },
    {  2, "LT",         From::row(1),  Kind::Edit,   { "Edit20" },     Help::itself("Image44") },
    {  3, "MT",         From::row(1),  Kind::Edit,   { "Edit21" },     Help::itself("Image45") },
    {  4, "HT",         From::row(1),  Kind::Edit,   { "Edit22" },     Help::itself("Image46") },
    {  5, "SPG",        From::row(1),  Kind::Edit,   { "Edit23" },     Help::itself("Image47") },
    {  6, "TD",         From::row(1),  Kind::Edit,   { "Edit24" },     Help::itself("Image48") },
    {  7, "marksOnGun", From::row(0),  Kind::Object, { "sGroupBox2" }, {},                       NotFound::stop() },
    {  8, "_0",         From::row(7),  Kind::Edit,   { "sEdit2" },     Help::itself("Image15") },
    {  9, "_1",         From::row(7),  Kind::Edit,   { "sEdit3" },     Help::itself("Image16") },
    { 10, "_2",         From::row(7),  Kind::Edit,   { "sEdit4" },     Help::itself("Image24") },
    { 11, "_3",         From::row(7),  Kind::Edit,   { "sEdit5" },     Help::itself("Image49") },
};
// clang-format on

const SectionTable kTextsTable { SectionId::Texts, "TabSheet4_3", kRows, rowCountOf(kRows), 12, 9 };

void LoadSectionTexts(QWidget *window, ConfigState &state)
{
    loadTable(kTextsTable, window, state);
}

bool SaveSectionTexts(QWidget *window, ConfigState &state, QString *error)
{
    return saveTable(kTextsTable, window, state, error);
}
