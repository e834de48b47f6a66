#pragma once

#include <QIcon>

// The picker's small tool-button pictures, drawn rather than shipped as
// files so that they follow the button's palette.
enum class SpeedIcon { Lighter, Darker, Invert, Pipette, Copy };

QIcon speedButtonIcon(SpeedIcon kind, const QColor &ink);
