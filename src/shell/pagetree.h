#pragma once

#include <QString>
#include <QVector>

class QTabWidget;
class QWidget;

// The page tree of the main window: the page control PageControl0 with every
// tab sheet, the inner page controls, the content containers (group boxes and
// scroll boxes that the section pages fill) and the refresh and save buttons.
// Object names are the ones the language file looks texts up by.
namespace PageTree {

// Builds PageControl0 with everything below it inside `panel` and returns it.
// Each tab sheet is offered to the section catalog as soon as it exists, so
// the sections place their controls before the containers and buttons here.
QTabWidget *build(QWidget *panel);

// The numbers N of the page buttons BtRefreshN and BtSaveN, in tab order.
QVector<int> pageButtonNumbers();

// The page controls whose page change hides the help balloon.
QVector<QString> balloonHidingPageControls();

} // namespace PageTree
