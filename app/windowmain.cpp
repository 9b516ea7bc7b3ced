/*
 * Starts the windowed program: without a usable display it reports that and returns
 * kExitNoDisplay, otherwise it builds the QApplication under the chosen platform and returns the
 * exit code of CPalvonApp.
 */
#include "app/windowmain.h"

#include <QApplication>

#include <iostream>
#include <optional>
#include <string>

#include "app/displaycheck.h"
#include "app/palvonapp.h"
#include "app/programmetadata.h"
#include "platform/guiscreenmetrics.h"

namespace app {

int RunWindow(int argc, char* argv[])
{
    const std::optional<std::string> platform = ChooseDisplayPlatform();
    if (!platform) {
        ReportNoDisplay(std::cerr);
        return kExitNoDisplay;
    }
    std::optional<ScopedPlatformChoice> platformChoice(std::in_place, *platform);
    QApplication application(argc, argv);
    // The platform choice is needed only while QApplication starts, so it is released before
    // anything else runs.
    platformChoice.reset();
    ApplyProgramMetadata();
    platform::InstallGuiScreenMetrics();
    CPalvonApp theApp;
    theApp.InitInstance();
    return theApp.ExitCode();
}

}  // namespace app
