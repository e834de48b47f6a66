#include "pagebuilder.h"

#include "controlkinds.h"
#include "helpimage.h"
#include "sectionengine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

// Grid columns of a container's key rows.
enum Column { LabelColumn, ControlColumn, ExtraColumn, HelpColumn };

static bool inPart(const KeyRow &row, const PagePart &part)
{
    return row.slot >= part.firstSlot && row.slot < part.endSlot;
}

// True when a text edit of the part lies inside the object row `objectIndex`,
// however deep.
static bool objectHoldsTextEdit(const SectionTable &table, const PagePart &part, int objectIndex)
{
    for (int i = objectIndex + 1; i < int(table.rowCount); ++i) {
        if (table.rows[i].kind != Kind::Edit || !inPart(table.rows[i], part))
            continue;
        for (int owner = SectionEngine::ownerRow(table, i); owner >= 0;
             owner = SectionEngine::ownerRow(table, owner)) {
            if (owner == objectIndex)
                return true;
        }
    }
    return false;
}

static bool frameHoldsTextEdit(const SectionTable &table, const PagePart &part, const char *frame)
{
    for (const KeyRow &row : table) {
        if (row.kind == Kind::Edit && inPart(row, part) && row.frame
            && qstrcmp(row.frame, frame) == 0)
            return true;
    }
    return false;
}

PageBuilder::PageBuilder(QWidget *tabSheet)
    : m_tabSheet(tabSheet)
{
    m_pageLayout = qobject_cast<QVBoxLayout *>(tabSheet->layout());
    if (!m_pageLayout) {
        m_pageLayout = new QVBoxLayout(tabSheet);
        m_pageLayout->setContentsMargins(8, 8, 8, 8);
    }
}

void PageBuilder::build(const PagePart &part)
{
    QWidget *host = hostFor(part);
    const SectionTable &table = *part.table;
    for (int i = 0; i < int(table.rowCount); ++i) {
        const KeyRow &row = table.rows[i];
        if (!inPart(row, part))
            continue;
        QWidget *parent = containerOf(table, i, host);
        if (row.kind == Kind::Object) {
            if (buildsGroup(table, row, host)) {
                auto *group = new QGroupBox(parent);
                group->setObjectName(controlName(row.controls.first));
                addGroup(parent, group, objectHoldsTextEdit(table, part, i));
            }
            continue;
        }
        if (row.frame)
            parent = frameIn(parent, row, part);
        const RowWidgets widgets = controlKind(row.kind).create(row, parent);
        addRow(parent, row, widgets);
    }
    if (part.afterBuild)
        part.afterBuild(m_tabSheet);
}

void PageBuilder::finish()
{
    if (!m_scrolls)
        m_pageLayout->addStretch(1);
}

// An object becomes a group box unless its control is already there (the
// part's host, or a group an earlier part built) or is a key's own control.
bool PageBuilder::buildsGroup(
    const SectionTable &table, const KeyRow &object, const QWidget *host) const
{
    const QString name = controlName(object.controls.first);
    if (!object.controls.first || m_tabSheet->findChild<QWidget *>(name)
        || (host && host->objectName() == name))
        return false;
    for (const KeyRow &row : table) {
        if (row.kind != Kind::Object && row.controls.first
            && qstrcmp(row.controls.first, object.controls.first) == 0)
            return false;
    }
    return true;
}

QWidget *PageBuilder::hostFor(const PagePart &part)
{
    if (part.host == PagePart::Host::TabSheet)
        return m_tabSheet;
    const QString name = controlName(part.hostName);
    if (auto *existing = m_tabSheet->findChild<QWidget *>(name)) {
        if (auto *area = qobject_cast<QScrollArea *>(existing))
            return area->widget();
        return existing;
    }
    if (part.host == PagePart::Host::GroupBox) {
        auto *group = new QGroupBox(m_tabSheet);
        group->setObjectName(name);
        addGroup(m_tabSheet, group);
        return group;
    }
    auto *area = new QScrollArea(m_tabSheet);
    area->setObjectName(name);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(area);
    content->setObjectName(name + QLatin1String("_Content"));
    area->setWidget(content);
    m_pageLayout->addWidget(area, 1);
    m_scrolls = true;
    return content;
}

// The group box of the innermost object around the row that this page holds,
// else the part's host.
QWidget *PageBuilder::containerOf(const SectionTable &table, int rowIndex, QWidget *host) const
{
    for (int owner = SectionEngine::ownerRow(table, rowIndex); owner >= 0;
         owner = SectionEngine::ownerRow(table, owner)) {
        if (!table.rows[owner].controls.first)
            continue; // an object without a control of its own has no group
        const QString name = controlName(table.rows[owner].controls.first);
        if (auto *group = m_tabSheet->findChild<QGroupBox *>(name))
            return group;
    }
    return host;
}

// A frame group box of a row, made in the row's container by its first row.
QWidget *PageBuilder::frameIn(QWidget *parent, const KeyRow &row, const PagePart &part)
{
    const QString name = controlName(row.frame);
    if (auto *group = m_tabSheet->findChild<QGroupBox *>(name))
        return group;
    auto *group = new QGroupBox(parent);
    group->setObjectName(name);
    addGroup(parent, group, frameHoldsTextEdit(*part.table, part, row.frame));
    return group;
}

PageBuilder::Container &PageBuilder::container(QWidget *widget)
{
    auto found = m_containers.find(widget);
    if (found != m_containers.end())
        return found.value();
    Container c;
    QBoxLayout *box = m_pageLayout.data();
    if (widget != m_tabSheet) {
        // Groups nest up to three deep; narrow margins leave their keys the room.
        box = new QVBoxLayout(widget);
        box->setContentsMargins(4, 4, 4, 4);
    }
    c.fields = new QGridLayout;
    c.fields->setColumnStretch(ExtraColumn, 1);
    c.fields->setHorizontalSpacing(6);
    c.groups = new QGridLayout;
    box->addLayout(c.fields);
    box->addLayout(c.groups);
    // Inner groups of a group sit side by side, in columns that share the
    // width alike, so a group with long captions does not squeeze its
    // neighbour's bars (addGroup); those of a page stack.
    c.columns = qobject_cast<QGroupBox *>(widget) ? 2 : 1;
    for (int column = 0; column < c.columns; ++column)
        c.groups->setColumnStretch(column, 1);
    return m_containers.insert(widget, c).value();
}

void PageBuilder::addGroup(QWidget *parent, QGroupBox *group, bool wide)
{
    Container &c = container(parent);
    if (c.columns == 1) {
        c.groups->addWidget(group, c.groupLine++, 0, Qt::AlignTop);
        return;
    }
    // A lone group gives up half of its line when a narrow one comes beside it.
    const int aloneIndex = c.alone ? c.groups->indexOf(c.alone.data()) : -1;
    if (!wide && aloneIndex >= 0) {
        int line = 0, column = 0, lineSpan = 0, columnSpan = 0;
        c.groups->getItemPosition(aloneIndex, &line, &column, &lineSpan, &columnSpan);
        c.groups->removeWidget(c.alone);
        c.groups->addWidget(c.alone, line, 0, Qt::AlignTop);
        c.groups->addWidget(group, line, 1, Qt::AlignTop);
        c.alone = nullptr;
        return;
    }
    c.groups->addWidget(group, c.groupLine++, 0, 1, 2, Qt::AlignTop);
    c.alone = wide ? nullptr : group;
}

// One key in one line of its container: bound label, control, what goes
// with it (bar, or swatch and colour button), help image. A pair with a help
// group of its own is laid out inside that group.
void PageBuilder::addRow(QWidget *parent, const KeyRow &row, const RowWidgets &w)
{
    QWidget *lineParent = w.group ? static_cast<QWidget *>(w.group) : parent;
    if (w.group)
        addGroup(parent, w.group);
    Container &c = container(lineParent);
    const int line = c.lines;
    c.lines += row.kind == Kind::RadioPair ? 2 : 1;

    if (row.kind == Kind::CheckBox) {
        c.fields->addWidget(w.first, line, LabelColumn, 1, HelpColumn);
        return;
    }
    if (row.kind == Kind::RadioPair) {
        c.fields->addWidget(w.first, line, LabelColumn, 1, 2);
        c.fields->addWidget(w.second, line + 1, LabelColumn, 1, 2);
        return;
    }
    if (w.label)
        c.fields->addWidget(w.label, line, LabelColumn);
    if (row.kind == Kind::Edit || row.kind == Kind::HeaderLabel) {
        c.fields->addWidget(w.first, line, ControlColumn, 1, 2);
        if (w.helpImage)
            c.fields->addWidget(w.helpImage, line, HelpColumn);
    } else {
        // The control and what goes with it (bar, or swatch and colour button)
        // side by side, the help image right after what it explains.
        auto *controls = new QHBoxLayout;
        // A colour edit takes room up to its maximum to show a reference whole.
        controls->addWidget(w.first, row.kind == Kind::ColorEdit ? 1 : 0);
        if (w.second)
            controls->addWidget(w.second, row.kind == Kind::SpinEditBar ? 1 : 0);
        if (w.button)
            controls->addWidget(w.button);
        if (w.helpImage)
            controls->addWidget(w.helpImage);
        if (row.kind != Kind::SpinEditBar)
            controls->addStretch(1);
        c.fields->addLayout(controls, line, ControlColumn, 1, 3);
    }
    if (auto *label = qobject_cast<QLabel *>(w.first))
        label->setWordWrap(true);
}
