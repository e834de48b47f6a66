/*
 * Installs a SideTabBar before placing the tabs on the west side.
 */
#include "sidetabwidget.h"

#include "sidetabbar.h"

SideTabWidget::SideTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new SideTabBar(this));
    setTabPosition(QTabWidget::West);
    setDocumentMode(false);
}
