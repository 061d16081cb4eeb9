/*
 * wintool: small Win32 helper for the end-to-end tests.
 *
 * The Python tests run it under Wine in the same prefix/wineserver as the
 * screen saver, to look at windows the saver creates and to provide host
 * windows for preview mode. Every stdout line is "key=value" pairs separated
 * by single spaces, with no spaces inside values, so the tests can split it.
 *
 * Exit codes: 0 success, 1 the requested window was not found, 2 bad usage.
 */

/* Use mingw's own printf so %lld behaves the same everywhere. */
#define __USE_MINGW_ANSI_STDIO 1

#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <errno.h>

#define EXIT_OK 0
#define EXIT_NOTFOUND 1
#define EXIT_USAGE 2

/* Timer id shared by SetTimer in run_window and the WM_TIMER case of test_wndproc; a WM_TIMER with
   another id goes on to DefWindowProcA. */
#define TIMER_LIFETIME 1
#define DEFAULT_SECONDS 120UL
/* One day. Converted to milliseconds this is 86,400,000, which still fits the 32-bit UINT that
   SetTimer takes, so the multiplication in run_window cannot wrap. */
#define MAX_SECONDS 86400UL

static const char *const g_prog = "wintool";

/* Only prints, to stderr; the exit code is chosen by main. */
static void usage(void)
{
    fprintf(stderr,
        "usage: %s <command> [args]\n"
        "  find <title>                      describe top-level window by title\n"
        "  info <hwnd>                       describe a window\n"
        "  children <hwnd>                   describe direct children (z-order)\n"
        "  active                            print the foreground window\n"
        "  window <title> [x y w h] [--seconds N]\n"
        "                                    show a blue test window until closed\n"
        "  host [w h] [--at x y] [--seconds N]\n"
        "                                    show a white preview host window\n"
        "  close <hwnd>                      post WM_CLOSE\n"
        "  activate <hwnd>                   SetForegroundWindow\n"
        "  wait-gone <hwnd> <millis>         wait until the window is destroyed\n"
        "Handles are decimal. Exit: 0 ok, 1 not found, 2 bad usage.\n",
        g_prog);
}

/* Adds the newline itself, so callers pass one bare line. The flush matters for window and host,
   which go on into a message loop after their line. */
static void emit(const char *line)
{
    fputs(line, stdout);
    fputc('\n', stdout);
    fflush(stdout);
}

/* Explain a "not found" on stderr; stdout stays machine-readable. */
static int not_found(const char *what, const char *arg)
{
    fprintf(stderr, "%s: %s not found: %s\n", g_prog, what, arg);
    return EXIT_NOTFOUND;
}

/* Goes through LONG_PTR so that the value is as wide as a pointer before it is widened. parse_hwnd
   reverses exactly this, so a printed handle can be passed back as an argument, even one that
   prints as a negative number. */
static long long hwnd_to_ll(HWND h)
{
    return (long long)(LONG_PTR)h;
}

/* Accepts a whole decimal number or nothing: returns 1 and sets *out, or returns 0 and leaves *out
   as it was. Callers rely on that to keep their defaults. */
static int parse_ll(const char *s, long long *out)
{
    char *end;
    long long v;

    if (s == NULL || *s == '\0')
        return 0;
    /* strtoll sets errno on overflow but does not reset it on success, so an old error would
       otherwise make a good number fail. */
    errno = 0;
    v = strtoll(s, &end, 10);
    /* Text left after the digits fails the parse: "12x" stops at the x. Overflow shows up only in
       errno. */
    if (errno != 0 || *end != '\0')
        return 0;
    *out = v;
    return 1;
}

static int parse_ul(const char *s, unsigned long *out)
{
    char *end;
    unsigned long v;

    /* A leading minus is refused here because strtoul would take "-1" and return it wrapped round
       to the largest unsigned long. */
    if (s == NULL || *s == '\0' || *s == '-')
        return 0;
    errno = 0;
    v = strtoul(s, &end, 10);
    if (errno != 0 || *end != '\0')
        return 0;
    *out = v;
    return 1;
}

/* The limit of one million either way keeps the cast to int exact and leaves room for the size
   corrections in run_window. Zero and negative numbers pass, since positions may be negative;
   callers check widths and heights themselves. */
static int parse_int(const char *s, int *out)
{
    long long v;

    if (!parse_ll(s, &v) || v < -1000000 || v > 1000000)
        return 0;
    *out = (int)v;
    return 1;
}

/* Checks only that the text is a number. Whether a window has that handle is asked by the commands
   with IsWindow. */
static int parse_hwnd(const char *s, HWND *out)
{
    long long v;

    if (!parse_ll(s, &v))
        return 0;
    *out = (HWND)(LONG_PTR)v;
    return 1;
}

/* Class names may in principle contain spaces; keep the output splittable. */
static void sanitize(char *s)
{
    for (; *s; s++) {
        unsigned char c = (unsigned char)*s;
        if (c <= ' ' || c == '=' || c >= 0x7f)
            *s = '_';
    }
}

/* Builds the description shared by find, info and children, without a newline so that cmd_children
   can append to it. The window belongs to another process as a rule and may vanish between two
   calls, so a failed query yields an empty value or zeros instead of uninitialised memory. */
static void format_info(HWND hwnd, char *buf, size_t size)
{
    char cls[256];
    RECT wr, cr;
    POINT origin = {0, 0};
    DWORD style, exstyle, pid = 0;
    HWND parent, owner;

    cls[0] = '\0';
    if (GetClassNameA(hwnd, cls, (int)sizeof(cls)) == 0)
        cls[0] = '\0';
    sanitize(cls);

    style = (DWORD)GetWindowLongA(hwnd, GWL_STYLE);
    exstyle = (DWORD)GetWindowLongA(hwnd, GWL_EXSTYLE);
    if (!GetWindowRect(hwnd, &wr))
        SetRectEmpty(&wr);
    if (!GetClientRect(hwnd, &cr))
        SetRectEmpty(&cr);
    /* Turns the client area's corner (0,0) into screen coordinates, printed as clx and cly. x and
       y are the outer corner, so the difference is the width of the frame and caption. */
    ClientToScreen(hwnd, &origin);
    /* For an owned popup GetParent returns the owner, so parent and owner can show the same
       handle; for a child window it is the real parent. */
    parent = GetParent(hwnd);
    owner = GetWindow(hwnd, GW_OWNER);
    GetWindowThreadProcessId(hwnd, &pid);

    snprintf(buf, size,
        "hwnd=%lld class=%s style=0x%08lx exstyle=0x%08lx visible=%d topmost=%d "
        "x=%ld y=%ld w=%ld h=%ld cw=%ld ch=%ld clx=%ld cly=%ld parent=%lld owner=%lld pid=%lu",
        hwnd_to_ll(hwnd), cls,
        (unsigned long)style, (unsigned long)exstyle,
        IsWindowVisible(hwnd) ? 1 : 0,
        (exstyle & WS_EX_TOPMOST) ? 1 : 0,
        (long)wr.left, (long)wr.top,
        (long)(wr.right - wr.left), (long)(wr.bottom - wr.top),
        (long)(cr.right - cr.left), (long)(cr.bottom - cr.top),
        (long)origin.x, (long)origin.y,
        hwnd_to_ll(parent), hwnd_to_ll(owner),
        (unsigned long)pid);
}

static void print_info(HWND hwnd)
{
    char line[1024];

    format_info(hwnd, line, sizeof(line));
    emit(line);
}

/* FindWindowA compares the whole title, ignoring case, and looks at top-level windows only. A
   child window has to be reached through children. */
static int cmd_find(int argc, char **argv)
{
    HWND h;

    if (argc != 1)
        return EXIT_USAGE;
    h = FindWindowA(NULL, argv[0]);
    if (h == NULL)
        return not_found("window titled", argv[0]);
    print_info(h);
    return EXIT_OK;
}

static int cmd_info(int argc, char **argv)
{
    HWND h;

    if (argc != 1 || !parse_hwnd(argv[0], &h))
        return EXIT_USAGE;
    if (!IsWindow(h))
        return not_found("window", argv[0]);
    print_info(h);
    return EXIT_OK;
}

/* Prints one line for each direct child, with its position inside the parent added at the end. A
   parent without children prints nothing and still exits with 0. */
static int cmd_children(int argc, char **argv)
{
    HWND parent, child;
    char line[1024];
    size_t len;
    int guard = 0;

    if (argc != 1 || !parse_hwnd(argv[0], &parent))
        return EXIT_USAGE;
    if (!IsWindow(parent))
        return not_found("window", argv[0]);

    /* GW_CHILD/GW_HWNDNEXT walks direct children top of z-order first. */
    for (child = GetWindow(parent, GW_CHILD);
         child != NULL && guard < 10000;
         child = GetWindow(child, GW_HWNDNEXT), guard++) {
        RECT wr;
        POINT pt;

        /* Windows can be moved or destroyed during the walk, which may lead it to another parent's
           children; those are skipped. The guard in the loop head counts skipped windows as well,
           so a walk that goes round in circles ends after 10000 steps. */
        if (GetAncestor(child, GA_PARENT) != parent)
            continue;
        if (!GetWindowRect(child, &wr))
            continue;
        pt.x = wr.left;
        pt.y = wr.top;
        /* From screen to the parent's client coordinates: a child at screen 110,130 in a parent
           whose client area starts at 100,100 gives cx=10 cy=30. */
        MapWindowPoints(NULL, parent, &pt, 1);

        format_info(child, line, sizeof(line));
        /* snprintf cut the description to fit and terminated it, so len is below sizeof(line) and
           the remaining size passed next is at least 1. */
        len = strlen(line);
        snprintf(line + len, sizeof(line) - len, " cx=%ld cy=%ld",
                 (long)pt.x, (long)pt.y);
        emit(line);
    }
    return EXIT_OK;
}

/* With no foreground window this prints hwnd=0 and still exits with 0, so the caller has to look
   at the value. */
static int cmd_active(int argc, char **argv)
{
    char line[64];

    (void)argv;
    if (argc != 0)
        return EXIT_USAGE;
    /* GetActiveWindow only knows this thread's windows. */
    snprintf(line, sizeof(line), "hwnd=%lld", hwnd_to_ll(GetForegroundWindow()));
    emit(line);
    return EXIT_OK;
}

/* Posting does not wait for the window to act: posted=1 means that WM_CLOSE is in its queue, not
   that the window is gone. wait-gone tells when it is. */
static int cmd_close(int argc, char **argv)
{
    HWND h;

    if (argc != 1 || !parse_hwnd(argv[0], &h))
        return EXIT_USAGE;
    if (!IsWindow(h))
        return not_found("window", argv[0]);
    if (!PostMessageA(h, WM_CLOSE, 0, 0)) {
        emit("posted=0");
        return EXIT_NOTFOUND;
    }
    emit("posted=1");
    return EXIT_OK;
}

/* A refusal by the system is reported as ok=0 with exit code 0; exit code 1 is kept for a handle
   that is no window. */
static int cmd_activate(int argc, char **argv)
{
    HWND h;
    char line[32];

    if (argc != 1 || !parse_hwnd(argv[0], &h))
        return EXIT_USAGE;
    if (!IsWindow(h))
        return not_found("window", argv[0]);
    snprintf(line, sizeof(line), "ok=%d", SetForegroundWindow(h) ? 1 : 0);
    emit(line);
    return EXIT_OK;
}

/* Polls until the handle is no longer a window. Unlike the other commands it treats a handle that
   is already invalid as success, since gone is the state waited for. */
static int cmd_wait_gone(int argc, char **argv)
{
    HWND h;
    unsigned long limit;
    DWORD start, elapsed;
    char line[64];

    if (argc != 2 || !parse_hwnd(argv[0], &h) || !parse_ul(argv[1], &limit))
        return EXIT_USAGE;

    start = GetTickCount();
    for (;;) {
        /* The unsigned subtraction stays right when GetTickCount wraps to 0 after about 49.7 days.
           Time is taken before the window is tested, so a limit of 0 still makes one test. */
        elapsed = GetTickCount() - start;
        if (!IsWindow(h)) {
            snprintf(line, sizeof(line), "gone=1 ms=%lu", (unsigned long)elapsed);
            emit(line);
            return EXIT_OK;
        }
        if (elapsed >= limit)
            break;
        /* The limit is checked only between sleeps, so the command can overrun it by one sleep:
           with a limit of 50 it gives up at about 60 ms. */
        Sleep(20);
    }
    emit("gone=0");
    return EXIT_NOTFOUND;
}

/* ---- windows owned by this process (window / host) ---- */

static HBRUSH g_paint_brush;

/* Window procedure for both window and host. The lifetime timer and WM_CLOSE take the same way
   out: DestroyWindow sends WM_DESTROY, which posts the quit message that ends the loop in
   run_window. */
static LRESULT CALLBACK test_wndproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_TIMER:
        if (wp == TIMER_LIFETIME) {
            KillTimer(hwnd, TIMER_LIFETIME);
            DestroyWindow(hwnd);
            return 0;
        }
        break;
    /* For this message wParam carries the device context to fill. Returning 1 tells the system
       that the background is done. */
    case WM_ERASEBKGND: {
        RECT rc;
        GetClientRect(hwnd, &rc);
        FillRect((HDC)wp, &rc, g_paint_brush);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        /* Repaint fully so a screenshot sees one solid color. */
        if (dc != NULL)
            FillRect(dc, &ps.rcPaint, g_paint_brush);
        /* Must run even when BeginPaint gave no context: the pair marks the area as painted, and
           without it WM_PAINT would keep coming. */
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

/* Creates the window, prints its handle and stays in the message loop until the window is closed
   or its time is up; both ends return EXIT_OK. With fix_client set, w and h mean the client area,
   otherwise the outer window including its frame. */
static int run_window(const char *cls_name, const char *title, DWORD style,
                      int x, int y, int w, int h, int fix_client,
                      COLORREF color, unsigned long seconds)
{
    WNDCLASSA wc;
    HINSTANCE inst = GetModuleHandleA(NULL);
    HWND hwnd;
    MSG msg;
    char line[96];
    /* The client size asked for is kept here, since w and h are turned into the outer size below. */
    int cw = w, ch = h;

    g_paint_brush = CreateSolidBrush(color);

    memset(&wc, 0, sizeof(wc));
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = test_wndproc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = g_paint_brush;
    wc.lpszClassName = cls_name;
    if (!RegisterClassA(&wc)) {
        fprintf(stderr, "%s: RegisterClass failed (%lu)\n", g_prog,
                (unsigned long)GetLastError());
        return EXIT_NOTFOUND;
    }

    /* Grows the size by the frame that this style gets. FALSE and 0 stand for no menu and no
       extended style, and have to agree with the CreateWindowExA call that follows. */
    if (fix_client) {
        RECT rc;
        SetRect(&rc, 0, 0, cw, ch);
        AdjustWindowRectEx(&rc, style, FALSE, 0);
        w = rc.right - rc.left;
        h = rc.bottom - rc.top;
    }

    hwnd = CreateWindowExA(0, cls_name, title, style, x, y, w, h,
                           NULL, NULL, inst, NULL);
    if (hwnd == NULL) {
        fprintf(stderr, "%s: CreateWindowEx failed (%lu)\n", g_prog,
                (unsigned long)GetLastError());
        return EXIT_NOTFOUND;
    }

    if (fix_client) {
        /* The window manager may disagree with AdjustWindowRect; the preview
         * size matters, so correct the outer size by the observed error. */
        RECT rc;
        if (GetClientRect(hwnd, &rc) &&
            (rc.right - rc.left != cw || rc.bottom - rc.top != ch)) {
            /* Adds the shortfall to the outer size: if 152 was asked for and the client came out
               148 wide, w grows by 4. A client that is too large gives a negative number and
               shrinks it. */
            w += cw - (rc.right - rc.left);
            h += ch - (rc.bottom - rc.top);
            SetWindowPos(hwnd, NULL, 0, 0, w, h,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    SetForegroundWindow(hwnd);

    if (fix_client) {
        /* Showing the window may be what lets a managed frame settle. */
        RECT rc;
        if (GetClientRect(hwnd, &rc) &&
            (rc.right - rc.left != cw || rc.bottom - rc.top != ch)) {
            /* w already includes the first correction, so only the error that is left is added. */
            w += cw - (rc.right - rc.left);
            h += ch - (rc.bottom - rc.top);
            SetWindowPos(hwnd, NULL, 0, 0, w, h,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    /* The lifetime counts from here, after the window is shown and sized. */
    SetTimer(hwnd, TIMER_LIFETIME, (UINT)(seconds * 1000UL), NULL);

    /* Printed only after the size corrections, so a test that waits for this line can measure the
       window right away. */
    snprintf(line, sizeof(line), "hwnd=%lld pid=%lu", hwnd_to_ll(hwnd),
             (unsigned long)GetCurrentProcessId());
    emit(line);

    /* GetMessageA returns 0 for the quit message and -1 on an error; testing for more than 0 ends
       the loop on both. */
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    DeleteObject(g_paint_brush);
    return EXIT_OK;
}

/* Pulls "--seconds N" (and "--at X Y" when allowed) out of argv, compacting
 * the remaining positional arguments to the front. Returns the new argc or
 * -1 on bad usage. */
static int take_options(int argc, char **argv, unsigned long *seconds,
                        int allow_at, int *ax, int *ay, int *have_at)
{
    int i, n = 0;

    /* Options may stand anywhere among the arguments, and if one is repeated the last counts.
       Without allow_at, "--at" stays an ordinary argument, so "window T --at 1 2" leaves four and
       fails the caller's count. */
    for (i = 0; i < argc; i++) {
        if (strcmp(argv[i], "--seconds") == 0) {
            if (i + 1 >= argc || !parse_ul(argv[i + 1], seconds) ||
                *seconds == 0 || *seconds > MAX_SECONDS)
                return -1;
            i++;
        } else if (allow_at && strcmp(argv[i], "--at") == 0) {
            if (i + 2 >= argc || !parse_int(argv[i + 1], ax) ||
                !parse_int(argv[i + 2], ay))
                return -1;
            *have_at = 1;
            i += 2;
        } else {
            /* n never runs ahead of i, so this overwrites only entries that have already been
               read. */
            argv[n++] = argv[i];
        }
    }
    return n;
}

static int cmd_window(int argc, char **argv)
{
    unsigned long seconds = DEFAULT_SECONDS;
    int x = 100, y = 100, w = 400, h = 300;
    /* Only there to fill the parameters; with allow_at 0 take_options does not touch them. */
    int dummy_x, dummy_y, dummy_at = 0;

    argc = take_options(argc, argv, &seconds, 0, &dummy_x, &dummy_y, &dummy_at);
    /* Also catches the -1 that take_options returns on bad usage. Position and size come together
       or not at all: the title alone, or the title and four numbers. */
    if (argc != 1 && argc != 5)
        return EXIT_USAGE;
    if (argc == 5) {
        if (!parse_int(argv[1], &x) || !parse_int(argv[2], &y) ||
            !parse_int(argv[3], &w) || !parse_int(argv[4], &h) ||
            w <= 0 || h <= 0)
            return EXIT_USAGE;
    }
    return run_window("KestrovaWintoolWindow", argv[0], WS_OVERLAPPEDWINDOW,
                      x, y, w, h, 0, RGB(0, 0, 255), seconds);
}

static int cmd_host(int argc, char **argv)
{
    unsigned long seconds = DEFAULT_SECONDS;
    /* The default size is that of the client area, because run_window is called with fix_client
       set; in cmd_window the size is the outer one. */
    int x = 100, y = 100, w = 152, h = 112, have_at = 0;

    argc = take_options(argc, argv, &seconds, 1, &x, &y, &have_at);
    if (argc != 0 && argc != 2)
        return EXIT_USAGE;
    if (argc == 2) {
        if (!parse_int(argv[0], &w) || !parse_int(argv[1], &h) ||
            w <= 0 || h <= 0)
            return EXIT_USAGE;
    }
    /* WS_CLIPCHILDREN so our white fill never paints over the embedded
     * preview child. */
    return run_window("KestrovaWintoolHost", "Kestrova Test Host",
                      WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                      x, y, w, h, 1, RGB(255, 255, 255), seconds);
}

/* A handler gets only the arguments after the command name and returns the exit code of the
   program. */
struct command {
    const char *name;
    int (*fn)(int argc, char **argv);
};

/* A new command needs a row here and a line in the text of usage, which is not built from this
   table. */
static const struct command g_commands[] = {
    { "find", cmd_find },
    { "info", cmd_info },
    { "children", cmd_children },
    { "active", cmd_active },
    { "window", cmd_window },
    { "host", cmd_host },
    { "close", cmd_close },
    { "activate", cmd_activate },
    { "wait-gone", cmd_wait_gone },
};

int main(int argc, char **argv)
{
    size_t i;

    /* Some commands keep running; the tests read lines as they appear. */
    setvbuf(stdout, NULL, _IONBF, 0);

    if (argc < 2) {
        usage();
        return EXIT_USAGE;
    }
    for (i = 0; i < sizeof(g_commands) / sizeof(g_commands[0]); i++) {
        if (strcmp(argv[1], g_commands[i].name) == 0) {
            int rc = g_commands[i].fn(argc - 2, argv + 2);
            /* Handlers return EXIT_USAGE without printing anything, so the help text appears once,
               from here. */
            if (rc == EXIT_USAGE)
                usage();
            return rc;
        }
    }
    usage();
    return EXIT_USAGE;
}
