#pragma once
// A window built the first time something reaches for it, by what start-up
// hands to setBuilder(); until then nobody sees it, and the main window
// shows sooner and lighter without it.
#include <functional>
#include <utility>

template <typename Window>
class WhenWanted {
public:
    Window *get() const
    {
        if (!current && builder())
            builder()();
        return current;
    }
    Window *operator->() const { return get(); }
    operator Window *() const { return get(); }

    // What builds the window when it is first wanted (empty: nothing does).
    static void setBuilder(std::function<void()> build) { builder() = std::move(build); }
    // Told by the window itself as it is built and as it goes.
    static void built(Window *window) { current = window; }
    static void gone(Window *window)
    {
        if (current == window)
            current = nullptr;
    }

private:
    static std::function<void()> &builder()
    {
        static std::function<void()> build;
        return build;
    }
    static inline Window *current = nullptr;
};
