#pragma once

#include "savemessages.h"

#include <QDialog>

class IniFile;
struct ConfigState;

// The header editor: a small modal window with one field per header value
// of the active configuration's main file (the date in a masked field), a
// help image beside each, and BtSave/BtCancel. It starts from the values the
// last header load kept; saving writes the fields the player changed into
// the main file and reloads the header on the main window. Its object name is
// "Edit_XVM" and it is a child of the main window, where the header load
// finds its help images.
class TEdit_XVM final : public QDialog
{
    Q_OBJECT

public:
    TEdit_XVM(ConfigState &state, QWidget *mainWindow);

    // Caption from [Info] Editing, then the labels and buttons of the
    // language file. Not called when the start-up was aborted.
    void FormCreate(const IniFile &lang);

    // Each field := the header value the last load kept.
    void fillFromHeader();

    void BtSaveClick();
    void BtCancelClick();

private:
    void createFields();
    void connectSignals();
    void setDateText(const QString &date);

    ConfigState &m_state;
    // What a failed save says around the file's own error, and what one
    // that left values out says around them.
    SaveMessages m_messages;
};
