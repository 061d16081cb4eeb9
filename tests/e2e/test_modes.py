"""The settings window ("/C") and the modes that end at once."""
import time

import harness


class Modes(harness.E2ETest):
    def test_settings_window_shows_the_help_picture_and_ends_when_closed(self):
        proc = self.session.start_scr("/c")
        info = self.session.wait_for_window()
        self.assertIsNotNone(info)
        self.assertEqual((info["cw"], info["ch"]), ("650", "241"))
        x, y = int(info["clx"]), int(info["cly"])
        time.sleep(1)
        shot = self.session.screenshot("settings")
        help_picture = harness.load_picture("help.jpg")
        seen = shot[y:y + 241, x:x + 649]
        self.assertLess(harness.mean_difference(seen, help_picture[:241, :649]), 6,
                        "the help picture is not in the settings window")
        code, _ = self.session.wintool("close", info["hwnd"])
        self.assertEqual(code, 0)
        self.assertEqual(self.assertEndsWithin(proc, 5), 0)

    def test_unknown_mode_ends_at_once(self):
        proc = self.session.start_scr("/X")
        self.assertEqual(self.assertEndsWithin(proc, 10), 0)
        self.assertIsNone(self.session.find())

    def test_password_change_ends_without_a_fault(self):
        # Wine, like Windows NT, has no screen-saver password service to open.
        proc = self.session.start_scr("/A", "1234")
        self.assertEqual(self.assertEndsWithin(proc, 10), 0)


if __name__ == "__main__":
    harness.main()
