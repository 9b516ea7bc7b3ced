// Qt's own German texts (qtbase_de, shipped with Qt): the context menus of the
// edit fields and the buttons of the standard dialogs speak German like the
// rest of the program, whatever language the desktop is set to.
#pragma once

namespace app {

// Loads qtbase_de from Qt's translations into the running application, once.
// False when Qt's German translation is not installed (the texts stay English).
bool InstallQtTranslation();

}  // namespace app
