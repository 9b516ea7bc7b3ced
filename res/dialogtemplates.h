// The two dialog templates of the program as data: the main dialog (102) and
// the about box (100), every control with its id, rectangle in dialog units,
// text and styles, in tab order.
#pragma once

#include "platform/dialogtemplate.h"

namespace res {

// The font the templates name. It is not installed here; see DialogFont() in
// res/dialogfont.h for the font the dialogs really use.
inline constexpr std::string_view kTemplateFontFace = "MS Sans Serif";

const platform::DialogTemplate& MainDialogTemplate();
const platform::DialogTemplate& AboutDialogTemplate();

}  // namespace res
