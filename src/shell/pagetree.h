#pragma once

#include "config/configstate.h"

#include <QString>
#include <QVector>

class QTabWidget;
class QWidget;

// The page tree of the main window: the page control PageControl0 with every
// tab sheet, the inner page controls, the content containers (group boxes and
// scroll boxes that the section pages fill) and the refresh and save buttons.
// Object names are the ones the language file looks texts up by.
namespace PageTree {

// Builds PageControl0 inside `panel` with its main pages, empty, and returns
// it. A main page's contents are built by buildContents(), when the player
// first opens it: a window starts as fast as an empty one, whatever the
// number of pages.
QTabWidget *build(QWidget *panel);

// Builds everything on the main page `page` of PageControl0: the inner page
// controls with their tab sheets, the controls of the sections, the content
// containers and the refresh and save buttons. Each tab sheet is offered to
// the section catalog as soon as it exists, so the sections place their
// controls before the containers and buttons. Does nothing the second time;
// false when nothing was built.
bool buildContents(QWidget *page);
bool contentsBuilt(const QWidget *page);

// The sections whose controls the main page `page` holds: those its page
// buttons act on, and the header on the first page (saved from its editor).
QVector<SectionId> sectionsOn(const QWidget *page);

// The numbers N of the page buttons BtRefreshN and BtSaveN, in tab order.
QVector<int> pageButtonNumbers();

// The page controls whose page change hides the help balloon.
QVector<QString> balloonHidingPageControls();

} // namespace PageTree
