"""The preview inside a host window ("/p <hwnd>"), and the password routines
reading the prefix's own registry."""
import os
import subprocess
import time

import numpy as np

import harness

REGTOOL = os.path.join(harness.CROSS, "tests", "e2e", "regtool", "regtool.exe")
# One 400 ms tick after the event, plus Wine's latency.
END_SECONDS = 1.5


class Preview(harness.E2ETest):
    def start_preview(self, *host_args):
        """A host window with the preview embedded; returns both processes, the host's info and the panel's."""
        host, line = self.session.start_wintool("host", "--at", "100", "100", *host_args)
        self.assertIn("hwnd", line, "the host window did not come up")
        proc = self.session.start_scr("/p", line["hwnd"])
        panel = harness.wait_until(lambda: self.panel_in(line["hwnd"]), 15, step=0.1)
        self.assertIsNotNone(panel, "no panel appeared in the host window")
        code, info = self.session.wintool("info", line["hwnd"])
        self.assertEqual(code, 0)
        return host, proc, info[0], panel

    def panel_in(self, host_hwnd):
        code, children = self.session.wintool("children", host_hwnd)
        return children[0] if code == 0 and children else None

    def end_host(self, host, info):
        self.session.wintool("close", info["hwnd"])
        self.assertEndsWithin(host, 10)

    def test_panel_covers_the_hosts_client_area_and_shows_its_labels(self):
        for size in ((), ("240", "180")):
            with self.subTest(size=size or "default"):
                host, proc, info, panel = self.start_preview(*size)
                self.assertEqual(panel["class"], "KestrovaPicture")
                self.assertEqual(panel["parent"], info["hwnd"])
                self.assertEqual(panel["visible"], "1")
                self.assertEqual((panel["cx"], panel["cy"]), ("0", "0"))
                self.assertEqual((panel["w"], panel["h"]), (info["cw"], info["ch"]))
                if size:
                    self.assertEqual((info["cw"], info["ch"]), size)

                x, y, w, h = (int(info[k]) for k in ("clx", "cly", "cw", "ch"))

                def painted():
                    seen = self.session.screenshot("preview_%dx%d" % (w, h))[y:y + h, x:x + w]
                    white = np.all(seen > 200, axis=2)
                    red = (seen[:, :, 0] > 200) & (seen[:, :, 1] < 80) & (seen[:, :, 2] < 80)
                    black = np.all(seen < 40, axis=2)
                    return (seen, white, red, black) if white.sum() > 40 and red.sum() > 40 else None
                result = harness.wait_until(painted, 10, step=0.25)
                self.assertIsNotNone(result, "no white and red label text in the host's client area")
                seen, white, red, black = result
                self.assertGreater(black.mean(), 0.7, "the panel is not mostly black")
                # The title lines stand above the red web address.
                self.assertLess(np.nonzero(white)[0].mean(), np.nonzero(red)[0].mean())
                self.end_host(host, info)
                self.assertEqual(self.assertEndsWithin(proc, 10), 0)

    def test_full_screen_start_does_nothing_while_a_preview_is_loaded(self):
        host, proc, info, panel = self.start_preview()
        full_screen = self.session.start_scr("/S")
        self.assertEqual(self.assertEndsWithin(full_screen, 10), 0)
        # The only window of that title is the preview's hidden form.
        found = self.session.find()
        self.assertIsNotNone(found)
        self.assertEqual(found["visible"], "0")
        self.assertIsNone(proc.poll(), "the preview ended")
        self.assertEqual(self.panel_in(info["hwnd"])["hwnd"], panel["hwnd"])
        self.end_host(host, info)

    def test_destroying_the_host_ends_the_program_within_a_second(self):
        host, proc, info, panel = self.start_preview()
        code, _ = self.session.wintool("close", info["hwnd"])
        self.assertEqual(code, 0)
        self.assertEqual(self.assertEndsWithin(proc, END_SECONDS), 0)
        self.assertEndsWithin(host, 10)

    def test_close_to_the_panel_takes_it_back_and_ends_the_program_within_a_second(self):
        # Whether the panel can be seen in the hidden form between the close
        # and the next tick depends on timing, so a few tries are allowed; a
        # panel destroyed by the close would never be seen there.
        seen_in_form = False
        for _ in range(6):
            host, proc, info, panel = self.start_preview()
            form = self.session.find()
            self.assertIsNotNone(form)
            code, _ = self.session.wintool("close", panel["hwnd"])
            self.assertEqual(code, 0)
            posted = time.monotonic()

            def where():
                code, lines = self.session.wintool("info", panel["hwnd"])
                if code != 0:
                    return "gone"
                return "form" if lines[0]["parent"] == form["hwnd"] else None
            place = harness.wait_until(where, END_SECONDS, step=0)
            left = max(0.0, END_SECONDS - (time.monotonic() - posted))
            self.assertEqual(self.assertEndsWithin(proc, left), 0)
            self.assertIsNone(host.poll(), "the close reached the host")
            self.end_host(host, info)
            if place == "form":
                seen_in_form = True
                break
        self.assertTrue(seen_in_form, "the panel's window was never seen back in the hidden form after WM_CLOSE")

    def test_without_a_handle_the_preview_ends_within_a_second(self):
        for args in (("/P",), ("/p", "0")):
            with self.subTest(args=args):
                proc = self.session.start_scr(*args)
                # Wine's start-up comes on top of the first tick.
                self.assertEqual(self.assertEndsWithin(proc, END_SECONDS), 0)

    # --- the password routines against the prefix's registry
    def reg(self, *args):
        subprocess.run([self.session.env["WINELOADER"], "reg", *args], env=self.session.env, check=True,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=120)

    def regtool(self):
        path = os.path.join(self.session.workdir, "regtool.out")
        proc = self.session.start(REGTOOL, output=path)
        try:
            self.assertEqual(proc.wait(60), 0)
        finally:
            self.session.stop(proc)
            self.session.procs.remove(proc)
        with open(path) as f:
            return dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)

    def test_registry_value_as_text_and_as_dword(self):
        key = r"HKCU\Control Panel\Desktop"
        cases = [
            ("REG_SZ", "1", "1", "1"),
            ("REG_SZ", "0", "0", "0"),
            ("REG_DWORD", "1", "001", "1"),
            ("REG_DWORD", "1234", "123", "1"),
            ("REG_DWORD", "0", "000", "0"),
        ]
        for kind, data, text, on in cases:
            with self.subTest(kind=kind, data=data):
                self.reg("add", key, "/v", "ScreenSaveUsePassword", "/t", kind, "/d", data, "/f")
                self.assertEqual(self.regtool(), {"value": text, "on": on})
        self.reg("delete", key, "/v", "ScreenSaveUsePassword", "/f")
        self.assertEqual(self.regtool(), {"value": "", "on": "0"})


if __name__ == "__main__":
    harness.main()
