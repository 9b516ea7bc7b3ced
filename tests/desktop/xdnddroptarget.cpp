// A drop target for the desktop tests: another X client with one window that
// speaks XDND (version 5), as browsers and file managers do. It accepts every
// drag that enters, and on the drop asks for each format named on its command
// line in turn, then reports the drop finished.
//
//   xdnd_drop_target X Y WIDTH HEIGHT FORMAT...
//
// Output, one line each, for the test to read:
//   ready                       the window is on screen
//   offered NAME...             the formats the source announced, in its order
//   position ACTION             the first position message, with the action asked for
//   data FORMAT HEX             the bytes delivered for FORMAT, as hexadecimal
//   refused FORMAT              the source delivered nothing for FORMAT
//   finished                    the drop is done; the program ends with 0
// It ends with 2 when no X event comes for 60 seconds, so a test never hangs on it.
#include <poll.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kXdndVersion = 5;
constexpr int kIdleTimeoutMs = 60000;

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> Owned(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

class DropTarget {
public:
    DropTarget(xcb_connection_t* connection, xcb_screen_t* screen) : m_c(connection), m_screen(screen) {}

    bool Open(int x, int y, int width, int height);
    // Runs until the drop is finished (0) or nothing happens for too long (2).
    int Run(const std::vector<std::string>& formats);

private:
    xcb_atom_t Atom(const char* name);
    std::string NameOf(xcb_atom_t atom);
    void OnEnter(const xcb_client_message_event_t& message);
    void OnPosition(const xcb_client_message_event_t& message);
    void OnDrop(const xcb_client_message_event_t& message, const std::vector<std::string>& formats);
    void RequestFormat(xcb_atom_t format, xcb_timestamp_t time);
    void OnSelectionNotify(const xcb_selection_notify_event_t& notify);
    void Send(xcb_window_t to, xcb_atom_t type, const std::uint32_t (&data)[5]);
    xcb_generic_event_t* WaitForEvent();

    xcb_connection_t* m_c;
    xcb_screen_t* m_screen;
    xcb_window_t m_window = 0;
    xcb_window_t m_source = 0;
    bool m_positionSeen = false;
    bool m_dropped = false;
    std::vector<xcb_atom_t> m_pending;  // formats still to ask for after the drop
    xcb_timestamp_t m_dropTime = 0;
};

xcb_atom_t DropTarget::Atom(const char* name)
{
    auto reply = Owned(xcb_intern_atom_reply(
        m_c, xcb_intern_atom(m_c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string DropTarget::NameOf(xcb_atom_t atom)
{
    auto reply = Owned(xcb_get_atom_name_reply(m_c, xcb_get_atom_name(m_c, atom), nullptr));
    if (!reply)
        return "?";
    return std::string(xcb_get_atom_name_name(reply.get()),
                       static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
}

bool DropTarget::Open(int x, int y, int width, int height)
{
    m_window = xcb_generate_id(m_c);
    // Placed by itself: no window manager is asked, and none moves it.
    const std::uint32_t values[] = {m_screen->white_pixel, 1,
                                    XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, m_screen->root, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    const std::uint32_t version = kXdndVersion;
    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_window, Atom("XdndAware"), XCB_ATOM_ATOM, 32, 1, &version);
    xcb_map_window(m_c, m_window);
    xcb_flush(m_c);
    while (xcb_generic_event_t* event = WaitForEvent()) {
        const auto type = event->response_type & 0x7F;
        std::free(event);
        if (type == XCB_MAP_NOTIFY || type == XCB_EXPOSE) {
            std::printf("ready\n");
            std::fflush(stdout);
            return true;
        }
    }
    return false;
}

xcb_generic_event_t* DropTarget::WaitForEvent()
{
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(m_c))
            return event;
        if (xcb_connection_has_error(m_c))
            return nullptr;
        pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
        if (poll(&fd, 1, kIdleTimeoutMs) <= 0)
            return nullptr;
    }
}

void DropTarget::Send(xcb_window_t to, xcb_atom_t type, const std::uint32_t (&data)[5])
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = to;
    message.type = type;
    std::memcpy(message.data.data32, data, sizeof data);
    xcb_send_event(m_c, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(m_c);
}

void DropTarget::OnEnter(const xcb_client_message_event_t& message)
{
    m_source = message.data.data32[0];
    std::vector<xcb_atom_t> types;
    if ((message.data.data32[1] & 1) != 0) {
        // More than three formats: the list is a property of the source window.
        auto reply = Owned(xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, m_source, Atom("XdndTypeList"), XCB_ATOM_ATOM, 0, 1024), nullptr));
        if (reply && reply->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
            types.assign(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
        }
    } else {
        for (int i = 2; i < 5; ++i) {
            if (message.data.data32[i] != XCB_ATOM_NONE)
                types.push_back(message.data.data32[i]);
        }
    }
    std::printf("offered");
    for (xcb_atom_t type : types)
        std::printf(" %s", NameOf(type).c_str());
    std::printf("\n");
    std::fflush(stdout);
}

void DropTarget::OnPosition(const xcb_client_message_event_t& message)
{
    const xcb_atom_t action = message.data.data32[4];
    if (!m_positionSeen) {
        m_positionSeen = true;
        std::printf("position %s\n", NameOf(action).c_str());
        std::fflush(stdout);
    }
    // Accepted everywhere in the window, with the action the source asks for.
    const std::uint32_t status[5] = {m_window, 1, 0, 0, action};
    Send(message.data.data32[0], Atom("XdndStatus"), status);
}

void DropTarget::OnDrop(const xcb_client_message_event_t& message, const std::vector<std::string>& formats)
{
    m_source = message.data.data32[0];
    m_dropTime = message.data.data32[2];
    m_dropped = true;
    for (auto it = formats.rbegin(); it != formats.rend(); ++it)
        m_pending.push_back(Atom(it->c_str()));
    if (!m_pending.empty())
        RequestFormat(m_pending.back(), m_dropTime);
}

void DropTarget::RequestFormat(xcb_atom_t format, xcb_timestamp_t time)
{
    xcb_convert_selection(m_c, m_window, Atom("XdndSelection"), format, Atom("QUORBEL_DROP"), time);
    xcb_flush(m_c);
}

void DropTarget::OnSelectionNotify(const xcb_selection_notify_event_t& notify)
{
    const std::string name = NameOf(notify.target);
    if (notify.property == XCB_ATOM_NONE) {
        std::printf("refused %s\n", name.c_str());
    } else {
        auto reply = Owned(xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 1, m_window, notify.property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
            nullptr));
        std::printf("data %s ", name.c_str());
        if (reply) {
            const auto* bytes = static_cast<const unsigned char*>(xcb_get_property_value(reply.get()));
            const int length = xcb_get_property_value_length(reply.get());
            for (int i = 0; i < length; ++i)
                std::printf("%02x", bytes[i]);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    if (!m_pending.empty())
        m_pending.pop_back();
}

int DropTarget::Run(const std::vector<std::string>& formats)
{
    const xcb_atom_t enter = Atom("XdndEnter");
    const xcb_atom_t position = Atom("XdndPosition");
    const xcb_atom_t drop = Atom("XdndDrop");
    const xcb_atom_t leave = Atom("XdndLeave");
    while (xcb_generic_event_t* event = WaitForEvent()) {
        const auto type = event->response_type & 0x7F;
        if (type == XCB_CLIENT_MESSAGE) {
            const auto& message = *reinterpret_cast<xcb_client_message_event_t*>(event);
            if (message.type == enter)
                OnEnter(message);
            else if (message.type == position)
                OnPosition(message);
            else if (message.type == drop)
                OnDrop(message, formats);
            else if (message.type == leave)
                std::printf("leave\n");
            std::fflush(stdout);
        } else if (type == XCB_SELECTION_NOTIFY && m_dropped) {
            OnSelectionNotify(*reinterpret_cast<xcb_selection_notify_event_t*>(event));
            if (!m_pending.empty()) {
                RequestFormat(m_pending.back(), m_dropTime);
            } else {
                const std::uint32_t finished[5] = {m_window, 1, Atom("XdndActionLink"), 0, 0};
                Send(m_source, Atom("XdndFinished"), finished);
                std::printf("finished\n");
                std::fflush(stdout);
                std::free(event);
                return 0;
            }
        }
        std::free(event);
    }
    std::fprintf(stderr, "xdnd_drop_target: no drop came\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: xdnd_drop_target X Y WIDTH HEIGHT FORMAT...\n");
        return 64;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "xdnd_drop_target: no X display\n");
        xcb_disconnect(connection);
        return 69;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    DropTarget target(connection, screens.data);
    int status = 2;
    if (target.Open(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])))
        status = target.Run(std::vector<std::string>(argv + 5, argv + argc));
    xcb_disconnect(connection);
    return status;
}
