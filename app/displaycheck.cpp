/*
 * Decides before Qt starts which display platform to give it. A user's QT_QPA_PLATFORM entries are
 * tried in their order; without them Wayland or X is asked, with Wayland first in a Wayland
 * session. ScopedPlatformChoice sets the chosen name only while the application object is built,
 * and ReportNoDisplay writes the note for when nothing answers.
 */
#include "app/displaycheck.h"

#include <QByteArray>

#include <cstdlib>
#include <ostream>
#include <string_view>

#include "platform/displayprobe.h"

namespace app {
namespace {

// An unset variable and an empty one both come back as an empty string, so callers treat them
// alike.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

bool XAnswers()
{
    return platform::XServerAnswers(Environment("DISPLAY"));
}

bool WaylandAnswers()
{
    // Both must hold: the compositor named by the two variables answers, and a wayland platform
    // plugin is present.
    return platform::WaylandCompositorAnswers(Environment("WAYLAND_DISPLAY"), Environment("XDG_RUNTIME_DIR"))
        && platform::HasPlatformPlugin("wayland");
}

// QT_QPA_PLATFORM may list several platforms ("wayland;xcb"), each with
// arguments after a colon; Qt takes the first that starts.
bool ChosenPlatformAnswers(std::string_view chosen)
{
    while (!chosen.empty()) {
        const std::size_t end = chosen.find(';');
        const std::string_view entry = chosen.substr(0, end);
        // The name is the entry up to its first colon, so "wayland-egl:arg" gives "wayland-egl",
        // which the starts_with test sends to the Wayland probe.
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (name == "xcb") {
            if (XAnswers())
                return true;
        } else if (name.starts_with("wayland")) {
            if (WaylandAnswers())
                return true;
        } else if (!name.empty()) {
            // offscreen, vnc, a frame buffer: no display server to ask.
            return true;
        }
        // Empty entries, as in "xcb;;", ask nothing and are skipped.
        if (end == std::string_view::npos)
            break;
        // With "wayland;xcb" and no compositor, the wayland entry fails, "wayland;" is dropped
        // here and the next round asks X.
        chosen.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace

std::optional<std::string> ChooseDisplayPlatform()
{
    const std::string chosen = Environment("QT_QPA_PLATFORM");
    // A user's choice is never replaced: the empty string tells the caller to leave the variable
    // as it is.
    if (!chosen.empty()) {
        if (ChosenPlatformAnswers(chosen))
            return std::string();
        return std::nullopt;
    }
    // Qt itself prefers Wayland in a Wayland session and X otherwise.
    const bool waylandSession = Environment("XDG_SESSION_TYPE") == "wayland";
    if (waylandSession && WaylandAnswers())
        return std::string("wayland");
    // Outside a Wayland session X comes first; inside one whose compositor did not answer, X still
    // gets its turn.
    if (XAnswers())
        return std::string("xcb");
    if (WaylandAnswers())
        return std::string("wayland");
    return std::nullopt;
}

ScopedPlatformChoice::ScopedPlatformChoice(const std::string& platform)
{
    // An empty name sets nothing, and m_set lets the destructor remove only a value this object
    // put there.
    if (platform.empty())
        return;
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    m_set = true;
}

ScopedPlatformChoice::~ScopedPlatformChoice()
{
    if (m_set)
        qunsetenv("QT_QPA_PLATFORM");
}

void ReportNoDisplay(std::ostream& err)
{
    err << "Quorbel: Kein Bildschirm gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt,\n"
           "oder der Anzeigeserver, den sie nennen, antwortet nicht),\n"
           "das Rechnerfenster kann nicht geöffnet werden.\n"
           "Ohne Bildschirm rechnet  Quorbel --calc BETRAG LAUFZEIT ZINSSATZ  auf der Kommandozeile,\n"
           "und  Quorbel --screenshot DATEI.png  speichert ein Bild des Fensters.\n";
}

}  // namespace app
