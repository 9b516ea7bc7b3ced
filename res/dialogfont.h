// The font of both dialogs. The templates name "MS Sans Serif" 8 pt, which
// this platform does not have; we use Liberation Sans 8 pt, whose letters have
// the widths of the common Windows sans-serif face, with Nimbus Sans, Arial and
// DejaVu Sans as fall-backs in that order. Dialog units follow from whichever
// is found, so the layout keeps its proportions with any of them.
#pragma once

#include <QFont>

namespace res {

QFont DialogFont();

}  // namespace res
