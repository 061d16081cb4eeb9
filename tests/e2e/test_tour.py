"""A full-screen run left alone: the banner goes after five seconds and the
view tours by itself; and the install operation."""
import os
import pathlib
import time

import harness


class Tour(harness.E2ETest):
    def test_banner_goes_and_the_view_keeps_changing(self):
        start = time.monotonic()
        proc = self.session.start_scr("/S")
        self.assertIsNotNone(self.session.wait_for_window())
        banner = harness.load_picture("banner-medium.jpg")
        region = (slice(344, 424), slice(207, 817))
        time.sleep(1)
        self.assertLess(harness.mean_difference(self.session.screenshot("banner_on")[region], banner), 6)
        time.sleep(max(0.0, 6.5 - (time.monotonic() - start)))
        self.assertGreater(harness.mean_difference(self.session.screenshot("banner_off")[region], banner), 25,
                           "the banner is still there after five seconds")
        # The tour turns the view by itself, on and on.
        previous = self.session.screenshot("tour_0")
        for i in range(1, 6):
            time.sleep(10)
            shot = self.session.screenshot("tour_%d" % i)
            self.assertGreater(harness.mean_difference(previous, shot), 3, "the view stood still at %d" % i)
            previous = shot
        self.assertIsNone(proc.poll())
        self.session.stop(proc)

    def test_install_copies_the_program_into_the_system_directory(self):
        path = self.session._output_file()
        tool = self.session.start(os.path.join(harness.CROSS, "tests", "e2e", "installtool",
                                               "kestrova_install_test.exe"), output=path)
        self.assertEqual(self.assertEndsWithin(tool, 30), 0, pathlib.Path(path).read_text())
        system32 = os.path.join(self.session.prefix, "drive_c", "windows", "system32")
        installed = os.path.join(system32, "kestrova_install_test.scr")
        self.assertTrue(os.path.isfile(installed))
        with open(installed, "rb") as a, open(os.path.join(harness.CROSS, "tests", "e2e", "installtool",
                                                           "kestrova_install_test.exe"), "rb") as b:
            self.assertEqual(a.read(), b.read())


if __name__ == "__main__":
    harness.main()
