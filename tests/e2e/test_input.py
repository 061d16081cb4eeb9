"""Looking around in a full-screen run: keys, the help panel, lighting,
the wheel and the mouse, seen on the screen."""
import time

import numpy as np

import harness
from expected_view import expected_view, sampled

BAND = slice(80, 300)  # rows above the banner


class Input(harness.E2ETest):
    def setUp(self):
        self.proc = self.session.start_scr("/S")
        self.assertIsNotNone(self.session.wait_for_window(), "no full-screen window")
        time.sleep(1)

    def restart(self):
        self.session.stop(self.proc)
        self.assertTrue(harness.wait_until(lambda: self.session.find() is None, 10, step=0.2), "the run's window stays")
        self.setUp()

    def tearDown(self):
        self.session.stop(self.proc)
        super().tearDown()

    def shot(self, name):
        time.sleep(0.4)  # the redraw is on the screen
        return self.session.screenshot(name)

    def view_difference(self, shot, fov, scale=0.6):
        panorama = harness.load_picture("panorama-2048.jpg")
        seen = sampled(shot)[BAND.start // 4:BAND.stop // 4]
        expected = expected_view(panorama, 1024, 768, fov=fov, scale=scale)
        return harness.mean_difference(seen, expected[BAND.start // 4:BAND.stop // 4])

    def test_right_pans_the_picture_left(self):
        before = self.shot("before_right")
        self.session.xdotool("key", "--repeat", "20", "--delay", "30", "Right")
        after = self.shot("after_right")
        shift = harness.horizontal_shift(before, after, BAND)
        # Twenty degrees are about 110 pixels near the middle of the view.
        self.assertLess(shift, -60, "the picture did not move left (shift %d)" % shift)

    def test_page_down_widens_and_the_wheel_zooms(self):
        # The wheel does not restart the tour, whose own zoom begins 249 ticks
        # after the last key: Shift, a key without a command, restarts it
        # before each turn of the wheel, and the comparisons come last.
        start = self.shot("fov100")
        self.session.xdotool("key", "--repeat", "5", "--delay", "30", "Next")  # PgDn: 100 + 15
        widened = self.shot("fov115")
        self.session.key("shift")
        self.session.xdotool("click", "--repeat", "5", "--delay", "30", "4")  # wheel forward: 115 - 20
        narrowed = self.shot("fov95")
        self.session.key("shift")
        self.session.xdotool("click", "--repeat", "3", "--delay", "30", "5")  # wheel back: 95 + 12
        last = self.shot("fov107")
        self.assertLess(self.view_difference(start, 100), 8)
        self.assertLess(self.view_difference(widened, 115), self.view_difference(widened, 100) - 3)
        self.assertLess(self.view_difference(narrowed, 95), self.view_difference(narrowed, 115) - 3)
        self.assertLess(self.view_difference(last, 107), 8)

    def test_f2_and_alt_f2_give_the_widest_view(self):
        # Field of view 120 and the smallest sphere, 0.00321: the eye at 18
        # stands far off the centre of a sphere of radius 25.7.
        shots = {}
        for chord in ("F2", "alt+F2"):
            with self.subTest(chord=chord):
                if shots:
                    self.restart()
                self.session.key(chord)
                shots[chord] = shot = self.shot("widest_" + chord.replace("+", "_"))
                widest = self.view_difference(shot, 120, scale=0.00321)
                self.assertLess(widest, 6)
                self.assertGreater(self.view_difference(shot, 100), widest + 20, "still the first view")
        self.assertLess(harness.mean_difference(shots["F2"][BAND], shots["alt+F2"][BAND]), 3)

    def test_alt_f4_ends_the_run(self):
        self.session.key("alt+F4")
        self.assertEqual(self.assertEndsWithin(self.proc, 5), 0)

    def test_help_panel_shows_at_the_centre_and_f9_hides_it(self):
        help_picture = harness.load_picture("help.jpg")
        region = (slice(239, 239 + 286), slice(187, 187 + 650))
        self.session.key("F1")
        self.assertLess(harness.mean_difference(self.shot("help")[region], help_picture), 8)
        self.session.key("F9")
        self.assertGreater(harness.mean_difference(self.shot("no_help")[region], help_picture), 30)

    def test_esc_shows_the_help_and_a_second_esc_ends(self):
        self.session.key("Escape")
        help_picture = harness.load_picture("help.jpg")
        self.assertLess(harness.mean_difference(self.shot("esc")[239:525, 187:837], help_picture), 8)
        self.assertIsNone(self.proc.poll())
        self.session.key("Escape")
        self.assertEqual(self.assertEndsWithin(self.proc, 3), 0)

    def test_f5_tints_red_and_f3_restores_the_colours(self):
        self.session.key("F5")
        red = self.shot("red")[BAND].reshape(-1, 3).mean(axis=0)
        self.assertGreater(red[0], 2 * red[1], "not red: %s" % red)
        self.assertGreater(red[0], 2 * red[2], "not red: %s" % red)
        self.session.key("F3")
        self.assertLess(self.view_difference(self.shot("restored"), 100), 8)

    def test_mouse_motion_turns_the_view_and_keeps_the_cursor_off_the_edges(self):
        before = self.shot("before_mouse")
        for x in range(520, 800, 20):
            self.session.xdotool("mousemove", str(x), "384")
            time.sleep(0.03)
        after = self.shot("after_mouse")
        self.assertGreater(harness.mean_difference(before[BAND], after[BAND]), 5, "the view did not turn")
        self.session.xdotool("mousemove", "1022", "384")
        time.sleep(0.3)
        self.session.xdotool("mousemove", "1023", "380")  # one more event sees the edge band
        def away_from_the_edges():
            out = subprocess_output(self.session, "getmouselocation")
            x, y = int(out["x"]), int(out["y"])
            return 5 <= x <= 1019 and 5 <= y <= 763
        self.assertTrue(harness.wait_until(away_from_the_edges, 3), "the cursor was left at the edge")


def subprocess_output(session, *args):
    import subprocess
    out = subprocess.run(["xdotool", *args], env=session.env, capture_output=True, text=True, timeout=30).stdout
    return dict(part.split(":", 1) for part in out.split() if ":" in part)


if __name__ == "__main__":
    harness.main()
