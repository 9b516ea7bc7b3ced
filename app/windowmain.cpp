#include "app/windowmain.h"

#include <QApplication>

#include <iostream>

#include "app/displaycheck.h"
#include "app/palvonapp.h"
#include "app/programmetadata.h"
#include "platform/guiscreenmetrics.h"

namespace app {

int RunWindow(int argc, char* argv[])
{
    if (!HasDisplay()) {
        ReportNoDisplay(std::cerr);
        return kExitNoDisplay;
    }
    QApplication application(argc, argv);
    ApplyProgramMetadata();
    platform::InstallGuiScreenMetrics();
    CPalvonApp theApp;
    theApp.InitInstance();
    return 0;
}

}  // namespace app
