// What the launch and click timers share: starting a program on $DISPLAY and
// watching, from outside, when its windows map and what their pixels show.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <unistd.h>

namespace xwindow {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Starts argv[0] with its arguments; the child's pid.
inline pid_t launch(char *argv[])
{
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv);
        _exit(127);
    }
    return child;
}

// The first button's place in the window: 8, 24, 105 x 25 logical pixels.
// Its inner part, inside any border or focus frame, holds only the caption.
constexpr int captionLeft = 8 + 8, captionTop = 24 + 6, captionWidth = 105 - 16,
              captionHeight = 25 - 12;

// Whether a person would see the first button's caption: enough dark pixels
// where it goes. A window painted with its background or bare button faces
// only is not a frame anyone can read.
inline bool captionDrawn(Display *display, Window window)
{
    XImage *image = XGetImage(display, window, captionLeft, captionTop, captionWidth, captionHeight,
                              AllPlanes, ZPixmap);
    if (!image)
        return false;
    int dark = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const unsigned long red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff,
                                blue = pixel & 0xff;
            dark += (red * 3 + green * 6 + blue) / 10 < 110;
        }
    }
    XDestroyImage(image);
    return dark >= 12;
}

// Waits for the next top-level window to map (root's substructure must be
// selected); gives it.
inline Window nextMappedWindow(Display *display)
{
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            return event.xmap.window;
    }
}

} // namespace xwindow
