#pragma once

#include "config/configstate.h"

#include <QVector>

class QWidget;

// Which sections the refresh and save buttons of a page act on. A page with
// an inner page control serves only the section of the inner page that is
// showing; the battle page serves its three sections together.
namespace PageButtons {

// The sections of the page buttons with number N (BtRefreshN, BtSaveN) as
// the window shows them now, in the order they are saved and loaded. Empty
// for an unknown number or when no listed inner page is showing.
QVector<SectionId> sectionsFor(int number, const QWidget *window);

// Every section the page buttons with number N act on, whichever inner page
// is showing, in table order.
QVector<SectionId> sectionsOnPage(int number);

} // namespace PageButtons
