// What a screen reader learns about the controls that Qt cannot describe by
// itself: a link control is a link named by its caption, and the banner panel
// is a link named by the caption of the banner it shows. The edit fields are
// named by their labels (see CPalvonDlg::LabelFields).
#pragma once

namespace app {

// Installs the factory of these accessible interfaces once per program.
void InstallAccessibleInterfaces();

}  // namespace app
