#pragma once

#include <QObject>

class QLineEdit;

// A length limit on what the player types into an edit, and on nothing else:
// QLineEdit::setMaxLength() would also cut the text a load puts in, so a
// colour edit limited to "#RRGGBB" would show a reference such as
// ${"colors.xc":"def.al"} as its first seven characters. A typed character
// that would make the text longer than the limit is refused; deleting,
// replacing a selection and moving the caret still work on a longer text.
class TypingLimit final : public QObject
{
    Q_OBJECT

public:
    // Limits typing into `edit` to `limit` characters (0: no limit). Once per
    // edit; a later call changes the limit.
    static void attach(QLineEdit *edit, int limit);
    // The limit attached to the edit, 0 when none.
    static int of(const QLineEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TypingLimit(QLineEdit *edit, int limit);

    int m_limit = 0;
};
