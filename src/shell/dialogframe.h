#pragma once

#include <Qt>

namespace DialogFrame {

// The frame of a dialog that keeps one size: a title bar with its close box
// and nothing else. The hints are spelled out (CustomizeWindowHint), so that
// no window manager adds a minimise or maximise button of its own, which a
// dialog without an owner window would otherwise get from some of them.
constexpr Qt::WindowFlags kFixedSize = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace DialogFrame
