#include "toolkit/fensterverwaltung.h"

#if defined(_WIN32) || defined(__EMSCRIPTEN__)

// Windows and the browser have no X11 to ask (fensterverwaltung.h).
bool fensterverwaltung_laeuft()
{
    return false;
}

#else

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <typename T>
using Antwort = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* verbindung, const char* name)
{
    Antwort<xcb_intern_atom_reply_t> antwort(
        xcb_intern_atom_reply(verbindung, xcb_intern_atom(verbindung, 1, std::strlen(name), name), nullptr),
        &std::free);
    return antwort ? antwort->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window that a window's _NET_SUPPORTING_WM_CHECK names, or none.
xcb_window_t pruefenster(xcb_connection_t* verbindung, xcb_window_t fenster, xcb_atom_t eigenschaft)
{
    Antwort<xcb_get_property_reply_t> antwort(
        xcb_get_property_reply(verbindung, xcb_get_property(verbindung, 0, fenster, eigenschaft, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    if (!antwort || antwort->type != XCB_ATOM_WINDOW || antwort->format != 32 ||
        xcb_get_property_value_length(antwort.get()) != sizeof(xcb_window_t))
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(antwort.get()));
}

} // namespace

bool fensterverwaltung_laeuft()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* verbindung = x11 ? x11->connection() : nullptr;
    if (!verbindung) return false;
    const xcb_atom_t eigenschaft = atom(verbindung, "_NET_SUPPORTING_WM_CHECK");
    if (eigenschaft == XCB_ATOM_NONE) return false;
    // The check window names itself, so a property left behind by a window
    // manager that has quit does not count.
    for (auto schirme = xcb_setup_roots_iterator(xcb_get_setup(verbindung)); schirme.rem; xcb_screen_next(&schirme)) {
        const xcb_window_t pruef = pruefenster(verbindung, schirme.data->root, eigenschaft);
        if (pruef != XCB_WINDOW_NONE && pruefenster(verbindung, pruef, eigenschaft) == pruef) return true;
    }
    return false;
}

#endif
