// launch_to_frame PROGRAM [ARGS...]: starts PROGRAM on $DISPLAY (with no window
// manager), waits until its top-level window maps and then until the window
// shows its first frame a person can read (the first button's caption drawn
// in its pixels), ends it, and prints the milliseconds from launch to map,
// from launch to that frame, and the peak resident memory in KiB.
// Until that frame a toolkit may still defer work (fonts, text layout), so
// the frame is where two programs can be compared fairly.
#include "xwindow.h"

#include <X11/extensions/Xdamage.h>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: launch_to_frame PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "launch_to_frame: no display with the DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // Every drawing on the screen is reported, so the frame is not missed.
    XDamageCreate(display, root, XDamageReportNonEmpty);
    XSync(display, False);

    const auto start = xwindow::Clock::now();
    const pid_t child = xwindow::launch(argv + 1);
    Window window = None;
    double mapped = 0;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect && window == None) {
            window = event.xmap.window;
            mapped = xwindow::millisecondsSince(start);
        } else if (event.type == damageEvent + XDamageNotify) {
            XDamageSubtract(display, reinterpret_cast<XDamageNotifyEvent *>(&event)->damage, None,
                            None);
            if (window != None && xwindow::captionDrawn(display, window))
                break;
        }
    }
    const double framed = xwindow::millisecondsSince(start);

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%.2f %.2f %ld\n", mapped, framed, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
