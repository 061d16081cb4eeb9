/* Harness self-test: OpenGL drawn into a child window must reach the screen.
 * A full-screen popup holds a child covering its client area; the child is
 * cleared to magenta with a green square in the middle, redrawn on a timer.
 * Ends on WM_CLOSE or after the seconds given as the first argument. */
#include <windows.h>
#include <GL/gl.h>
#include <stdlib.h>

static HDC child_dc;

static void draw(void)
{
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0.0f, 1.0f, 0.0f);
    glBegin(GL_QUADS);
    glVertex2f(-0.5f, -0.5f);
    glVertex2f(0.5f, -0.5f);
    glVertex2f(0.5f, 0.5f);
    glVertex2f(-0.5f, 0.5f);
    glEnd();
    SwapBuffers(child_dc);
}

static LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_TIMER:
        draw();
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

int main(int argc, char **argv)
{
    int seconds = argc > 1 ? atoi(argv[1]) : 30;
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    WNDCLASSA wc = {0};
    HWND top, child;
    PIXELFORMATDESCRIPTOR pfd = {0};
    MSG msg;

    wc.style = CS_OWNDC;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "GlChildTest";
    RegisterClassA(&wc);
    top = CreateWindowExA(0, "GlChildTest", "GL child self-test", WS_POPUP | WS_CLIPCHILDREN | WS_VISIBLE,
                          0, 0, w, h, NULL, NULL, wc.hInstance, NULL);
    child = CreateWindowExA(0, "GlChildTest", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                            0, 0, w, h, top, NULL, wc.hInstance, NULL);
    child_dc = GetDC(child);
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.cColorBits = 24;
    SetPixelFormat(child_dc, ChoosePixelFormat(child_dc, &pfd), &pfd);
    wglMakeCurrent(child_dc, wglCreateContext(child_dc));
    SetTimer(top, 1, 50, NULL);
    SetTimer(top, 2, (UINT)seconds * 1000u, NULL);
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.wParam == 2)
            break;
        DispatchMessageA(&msg);
    }
    return 0;
}
