#include "app/displaycheck.h"

#include <cstdlib>
#include <ostream>

namespace app {
namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool HasDisplay()
{
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

void ReportNoDisplay(std::ostream& err)
{
    err << "Quorbel: Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt),\n"
           "das Rechnerfenster kann nicht geöffnet werden.\n"
           "Ohne Bildschirm rechnet  Quorbel --calc BETRAG LAUFZEIT ZINSSATZ  auf der Kommandozeile,\n"
           "und  Quorbel --screenshot DATEI.png  speichert ein Bild des Fensters.\n";
}

}  // namespace app
