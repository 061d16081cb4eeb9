"""A full-screen run ("/S"): its window, and the ways it ends."""
import time

import harness


class FullScreen(harness.E2ETest):
    def start_run(self, *args):
        proc = self.session.start_scr(*args)
        info = self.session.wait_for_window()
        self.assertIsNotNone(info, "no window titled %r" % harness.WINDOW_TITLE)
        return proc, info

    def test_covers_the_screen_borderless_topmost_and_out_of_the_task_list(self):
        proc, info = self.start_run("/S")
        # The window shows before its start is over: Activate, which makes it
        # topmost, follows the first Resize and its drawing.
        def topmost():
            now = self.session.find()
            return now if now and now["topmost"] == "1" else None
        info = harness.wait_until(topmost, 5, step=0.1) or self.session.find()
        self.assertEqual((info["x"], info["y"], info["w"], info["h"]), ("0", "0", "1024", "768"))
        self.assertEqual((info["cw"], info["ch"]), ("1024", "768"))
        style, exstyle = int(info["style"], 16), int(info["exstyle"], 16)
        WS_POPUP, WS_CAPTION, WS_THICKFRAME = 0x80000000, 0x00C00000, 0x00040000
        WS_EX_TOOLWINDOW, WS_EX_APPWINDOW = 0x80, 0x40000
        self.assertTrue(style & WS_POPUP)
        self.assertFalse(style & (WS_CAPTION | WS_THICKFRAME), "no caption bar, no frame")
        self.assertEqual(info["topmost"], "1")
        self.assertTrue(exstyle & WS_EX_TOOLWINDOW and not exstyle & WS_EX_APPWINDOW, "left out of the task list")
        code, children = self.session.wintool("children", info["hwnd"])
        surfaces = [c for c in children if c["visible"] == "1"]
        self.assertEqual(len(surfaces), 1, children)
        surface = surfaces[0]
        self.assertEqual((surface["cx"], surface["cy"], surface["cw"], surface["ch"]), ("0", "0", "1024", "768"))
        self.assertTrue(int(surface["style"], 16) & 0x06000000, "the surface clips its children and siblings")
        self.session.stop(proc)

    def test_f10_ends_the_run_within_a_second(self):
        proc, _ = self.start_run("/S")
        time.sleep(1)
        start = time.monotonic()
        self.session.key("F10")
        self.assertEqual(self.assertEndsWithin(proc, 5), 0)
        self.assertLess(time.monotonic() - start, 1.0)

    def test_another_window_taking_over_ends_the_run(self):
        proc, _ = self.start_run("/S")
        time.sleep(1)
        other, first = self.session.start_wintool("window", "Another Program", "--seconds", "30")
        self.assertIn("hwnd", first)
        self.assertEqual(self.assertEndsWithin(proc, 5), 0)
        self.session.stop(other)

    def test_a_second_start_while_one_runs_starts_nothing(self):
        proc, info = self.start_run("/S")
        second = self.session.start_scr("/S")
        self.assertEqual(self.assertEndsWithin(second, 5), 0)
        self.assertEqual(self.session.find()["hwnd"], info["hwnd"])
        self.assertIsNone(proc.poll(), "the first run goes on")
        self.session.stop(proc)

    def test_a_window_with_the_title_in_other_letter_case_stops_a_start(self):
        other, first = self.session.start_wintool("window", harness.WINDOW_TITLE.upper(), "--seconds", "30")
        self.assertIn("hwnd", first)
        run = self.session.start_scr("/S")
        self.assertEqual(self.assertEndsWithin(run, 5), 0)
        self.session.stop(other)


if __name__ == "__main__":
    harness.main()
