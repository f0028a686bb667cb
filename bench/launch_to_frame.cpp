// launch_to_frame PROGRAM [ARGS...]: starts PROGRAM on $DISPLAY (with no window
// manager), waits until its top-level window maps and then until the window
// shows its first drawn frame, ends it, and prints the milliseconds from launch
// to map, from launch to that frame, and the peak resident memory in KiB.
// Until the first frame a toolkit may still defer work (fonts, text layout), so
// the frame is where two programs can be compared fairly.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Whether the window shows more than its background colour.
bool drawn(Display *display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    XImage *image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long background = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < image->height && !varied; ++y)
        for (int x = 0; x < image->width && !varied; ++x)
            varied = XGetPixel(image, x, y) != background;
    XDestroyImage(image);
    return varied;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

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
    // Every drawing on the screen is reported, so the first frame is not missed.
    XDamageCreate(display, root, XDamageReportNonEmpty);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    Window window = None;
    double mapped = 0;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect && window == None) {
            window = event.xmap.window;
            mapped = millisecondsSince(start);
        } else if (event.type == damageEvent + XDamageNotify) {
            XDamageSubtract(display, reinterpret_cast<XDamageNotifyEvent *>(&event)->damage, None,
                            None);
            if (window != None && drawn(display, window))
                break;
        }
    }
    const double framed = millisecondsSince(start);

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%.2f %.2f %ld\n", mapped, framed, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
