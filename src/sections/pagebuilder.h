#pragma once

#include "sectiontable.h"

#include <QHash>
#include <QPointer>

class QGridLayout;
class QGroupBox;
class QVBoxLayout;
class QWidget;
struct RowWidgets;

// Which rows of a table a tab sheet shows, and where their outermost
// controls go: into the tab sheet itself, or into a host container (a group
// box or a scroll box of that name, created when the page does not have it
// yet). `afterBuild` adds what a table cannot say (a control no key is bound
// to, a handler between two controls).
struct PagePart
{
    enum class Host { TabSheet, GroupBox, ScrollBox };

    const char *tabSheet = nullptr;
    const SectionTable *table = nullptr;
    int firstSlot = 0; // rows whose slot lies in firstSlot..endSlot - 1
    int endSlot = 1000;
    Host host = Host::TabSheet;
    const char *hostName = nullptr;
    void (*afterBuild)(QWidget *tabSheet) = nullptr;
};

// Builds the controls of a tab sheet from the rows of its sections' tables,
// with layouts: each object becomes a group box, a spin edit and bar whose
// help target is a group get a group of their own, and every edit, spin edit
// and combo box gets a bound label (its caption comes from the language file)
// and its help image. Within a group the keys come first, one per line, then
// its inner groups (and the frames its rows name) in two columns. A group
// that holds a text edit (a format, a name) takes a line of its own across
// the whole width, and so does a group left without a neighbour: text needs
// the room, and half a line left empty reads as something missing.
class PageBuilder final
{
public:
    explicit PageBuilder(QWidget *tabSheet);

    void build(const PagePart &part);
    // Closes the page's layout; call once after the last part.
    void finish();

private:
    // The two grids of a container widget, owned by its box layout.
    struct Container
    {
        QGridLayout *fields = nullptr;
        QGridLayout *groups = nullptr;
        int columns = 1;
        int groupLine = 0; // the next free line of `groups`
        QPointer<QGroupBox> alone; // a group still without a neighbour, across both columns
        int lines = 0;
    };

    QWidget *hostFor(const PagePart &part);
    bool buildsGroup(const SectionTable &table, const KeyRow &object, const QWidget *host) const;
    QWidget *containerOf(const SectionTable &table, int rowIndex, QWidget *host) const;
    QWidget *frameIn(QWidget *parent, const KeyRow &row, const PagePart &part);
    Container &container(QWidget *widget);
    void addGroup(QWidget *parent, QGroupBox *group, bool wide = false);
    void addRow(QWidget *parent, const KeyRow &row, const RowWidgets &widgets);

    QPointer<QWidget> m_tabSheet; // owned by the main window
    QPointer<QVBoxLayout> m_pageLayout; // owned by m_tabSheet
    QHash<QWidget *, Container> m_containers;
    bool m_scrolls = false;
};
