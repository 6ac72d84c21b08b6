// A Weston module that gives the compositor one seat with a keyboard and a
// pointer. Weston's headless backend has no input devices and so no seat;
// without one there is no keyboard focus and no clipboard (wl_data_device
// hangs off a seat), which the tests need. No device ever sends input: the
// tests drive the program from inside, as everywhere else.
#include <libweston/libweston.h>

#include <new>

// Exported by libweston for its backends; not in its public headers.
extern "C" {
int weston_seat_init(struct weston_seat *seat, struct weston_compositor *compositor, const char *name);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
int weston_seat_init_pointer(struct weston_seat *seat);

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *, char *[])
{
    // Lives as long as the compositor.
    auto *seat = new (std::nothrow) weston_seat{};
    if (!seat)
        return -1;
    weston_seat_init(seat, compositor, "default");
    if (weston_seat_init_keyboard(seat, nullptr) < 0 || weston_seat_init_pointer(seat) < 0)
        return -1;
    return 0;
}
}
