#pragma once

#include "config/refusedvalue.h"

#include <QString>
#include <QStringList>

class QWidget;
struct ConfigSection;

// The circles list of the minimap: one group "MapCircle<n>" per circle of
// the circles file's "view" list on the scroll box ScrollBox25, built by the
// first load that reaches index n and only refreshed afterwards.
//
// A group holds: the switch En_MapCircle<n>; the distance edit
// Dst_EdtMapCircle<n> with the combo Dst_CBMapCircle<n> of the distance
// names and the help image Dst_ImgMapCircle<n>; the pairs of thickness
// (Thck_), scale (Scl_) and alpha (Alp_), each a spin edit _SpnEdt and a bar
// _TrckBr; the colour edit Clr_EdtMapCircle<n>, its swatch Clr_Prv and its
// picker button Clr_Btn. Texts come from the language file's [Circles].
namespace MapCircles {

// Builds or refreshes the groups from the section's lines as its last load
// left them. A file without the list builds and refreshes nothing, and the
// next save writes no circle.
void LoadMapCircles(QWidget *scrollBox, const ConfigSection &section);

// The section's lines with what the player changed in the circles of the
// last load written into each circle's own line; nothing else changes. The
// values that could not be written are added to `refused` with the reason
// (saveMapCircles()).
QStringList SaveMapCircles(
    const QWidget *scrollBox, const QStringList &lines, RefusedValues *refused = nullptr);

// The number of circles the last load found.
int loadedCount(const QWidget *scrollBox);

} // namespace MapCircles
