// click_to_question PROGRAM [ARGS...]: starts Valtrena, or its Tk peer, on
// $DISPLAY (with no window manager) and, once its first frame shows and a
// person's reaction time has passed, clicks "1: Primo" through XTest, from
// this process, and times each click until the question's window maps; it
// then answers 7 and Return, and clicks again. Prints the first question's milliseconds, then
// the later ones', on one line.
#include "xwindow.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>

namespace {

constexpr int laterQuestions = 5;
constexpr auto reactionTime = std::chrono::milliseconds(300);

void waitForUnmap(Display *display, Window window)
{
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == UnmapNotify && event.xunmap.window == window)
            return;
    }
}

void typeKey(Display *display, KeySym symbol)
{
    const KeyCode code = XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
}

// Clicks the middle of "1: Primo" and gives the milliseconds until a window maps.
double clickToQuestion(Display *display, Window window, Window *question)
{
    XWarpPointer(display, None, window, 0, 0, 0, 0, xwindow::captionLeft + 40,
                 xwindow::captionTop + 6);
    XSync(display, False);
    const auto start = xwindow::Clock::now();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    *question = xwindow::nextMappedWindow(display);
    return xwindow::millisecondsSince(start);
}

void answerSeven(Display *display, Window question)
{
    XSetInputFocus(display, question, RevertToParent, CurrentTime);
    typeKey(display, XK_7);
    typeKey(display, XK_Return);
    XFlush(display);
    waitForUnmap(display, question);
}

} // namespace

int main(int argc, char *argv[])
{
    int event = 0, error = 0, major = 0, minor = 0;
    Display *display = XOpenDisplay(nullptr);
    if (argc < 2 || !display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr,
                     "usage: click_to_question PROGRAM [ARGS...], on a display with XTest\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const pid_t child = xwindow::launch(argv + 1);
    const Window window = xwindow::nextMappedWindow(display);
    while (!xwindow::captionDrawn(display, window))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(reactionTime);

    Window question = None;
    for (int i = 0; i <= laterQuestions; ++i) {
        std::printf(i ? " %.2f" : "%.2f", clickToQuestion(display, window, &question));
        answerSeven(display, question);
        std::this_thread::sleep_for(reactionTime);
    }
    std::printf("\n");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
