#pragma once

#include "config/configstate.h"

#include <QString>

class QWidget;

// The run-time built lists some sections carry beside their table (the
// circles list of the circles section, and the lists of the lines, colours
// and transparencies pages). Their widget layer lives in the lists library,
// which builds on this one, so it hands its routines in when the program
// starts (installListEditors() of lists/listeditors.h) and a section routine
// here runs them where its table says. A section whose list editor is not
// installed loads and saves its table alone.
//
// How the next editor uses it: its section routine calls
//     if (const ListEditorRoutines editor = listEditor(SectionId::Lines); editor.load)
//         editor.load(window, state);
// after its table's load, and editor.save after its table's save; the lists
// library registers the routines in installListEditors().
struct ListEditorRoutines
{
    // Builds or refreshes the list from the section's lines as the last load left them.
    void (*load)(QWidget *window, ConfigState &state) = nullptr;
    // Writes what the player changed in the list into the section's file;
    // false with a message naming the file when it could not be written.
    bool (*save)(QWidget *window, ConfigState &state, QString *error) = nullptr;
};

void setListEditor(SectionId id, ListEditorRoutines routines);
ListEditorRoutines listEditor(SectionId id);

// Set while a list editor loads or saves. A list loader may let pending
// window events run between its entries; the page buttons and the folder
// change do nothing meanwhile, so that a half-refreshed list is never saved
// and a list's records are never released under it.
class ListEditorRun final
{
public:
    ListEditorRun();
    ~ListEditorRun();
    ListEditorRun(const ListEditorRun &) = delete;
    ListEditorRun &operator=(const ListEditorRun &) = delete;
};
bool listEditorRunning();
