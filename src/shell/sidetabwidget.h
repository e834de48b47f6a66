#pragma once

#include <QTabWidget>

// The main window's page control: tabs on the west side, drawn by a
// SideTabBar so that their captions stay horizontal.
class SideTabWidget final : public QTabWidget
{
    Q_OBJECT

public:
    explicit SideTabWidget(QWidget *parent = nullptr);
};
