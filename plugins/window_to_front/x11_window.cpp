/*
 * Sets window properties that Qt doesn't offer by speaking to the X server over Qt's own xcb
 * connection. Both public functions fetch the connection, return quietly without one, write a text
 * property on the native window and flush. Taking a startup id also announces the end of that
 * launch through the root window.
 */
#include "plugins/window_to_front/x11_window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace tandelo::x11 {

namespace {

// Null on any platform but xcb. The connection belongs to Qt, so callers must not close it.
xcb_connection_t* connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Waits for the server's reply, creating the atom if it doesn't exist yet, and gives XCB_ATOM_NONE
// on failure. The caller of xcb_intern_atom_reply must free the reply.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

void setText(xcb_connection_t* c, xcb_window_t window, const char* property, const QByteArray& value)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, property), atom(c, "UTF8_STRING"), 8,
                        uint32_t(value.size()), value.constData());
}

// The startup-notification protocol's "remove" message, in 20-byte pieces to the root window.
void endLaunch(xcb_connection_t* c, xcb_window_t from, const QByteArray& id)
{
    // Quotes and backslashes would break the quoted ID, so each gets a backslash before it: a"b
    // becomes a\"b.
    QByteArray escaped;
    for (const char ch : id) {
        if (ch == '"' || ch == '\\')
            escaped += '\\';
        escaped += ch;
    }
    // The closing zero byte is sent too and marks the end of the message. With a 20-character id
    // that needs no escapes, the message is 34 bytes long and goes out as pieces of 20 and 14.
    const QByteArray message = "remove: ID=\"" + escaped + "\"" + QByteArray(1, '\0');
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    for (qsizetype at = 0; at < message.size(); at += 20) {
        // Zeroed so that a short last piece is padded with zeros.
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = from;
        // The first piece has a type of its own, which lets listeners tell a new message from a
        // continuation.
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + at, size_t(std::min<qsizetype>(20, message.size() - at)));
        xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
    }
}

} // namespace

void setThemeVariant(QWidget* window, const QByteArray& variant)
{
    xcb_connection_t* c = connection();
    if (!c || !window)
        return;
    setText(c, xcb_window_t(window->winId()), "_GTK_THEME_VARIANT", variant);
    xcb_flush(c);
}

void takeStartupId(QWidget* window, const QByteArray& id)
{
    xcb_connection_t* c = connection();
    if (!c || !window || id.isEmpty())
        return;
    const auto native = xcb_window_t(window->winId());
    setText(c, native, "_NET_STARTUP_ID", id);
    endLaunch(c, native, id);
    // xcb buffers requests, so without a flush they could sit unsent.
    xcb_flush(c);
}

} // namespace tandelo::x11
