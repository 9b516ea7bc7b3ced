/*
 * Builds the about box from its resource template with the dialog font, then connects the built OK
 * control, when it is a push button, to accept.
 */
#include "app/aboutdlg.h"

#include <QPushButton>

#include "platform/dialogbuilder.h"
#include "res/dialogfont.h"
#include "res/dialogtemplates.h"
#include "res/programicon.h"
#include "res/resourceids.h"

namespace app {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    platform::DialogBuildOptions options;
    options.font = res::DialogFont();
    // Every icon the template asks for, whatever its id, is the program icon.
    options.loadIcon = [](int) { return res::ProgramIcon(); };
    const platform::DialogControls controls = platform::BuildDialog(*this, res::AboutDialogTemplate(), options);
    if (auto* ok = qobject_cast<QPushButton*>(controls.Find(res::kIdOk)))
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace app
