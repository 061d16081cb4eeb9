"""The panorama on screen: the photograph seen from inside the sphere, the
banner, and the temporary bitmap that leaves nothing behind."""
import os
import shutil
import time

import numpy as np

import harness
from expected_view import expected_view, sampled


class Panorama(harness.E2ETest):
    def run_and_shoot(self, name, keep_running=False):
        proc = self.session.start_scr("/S")
        self.assertIsNotNone(self.session.wait_for_window(), "no full-screen window")
        time.sleep(1.0)  # the first frames are up, the tour has not started (250 ticks)
        shot = self.session.screenshot(name)
        if not keep_running:
            self.session.key("F10")
            self.assertEqual(self.assertEndsWithin(proc, 5), 0)
        return shot, proc

    def drive_c(self, *parts):
        return os.path.join(self.session.prefix, "drive_c", *parts)

    def test_shows_the_photograph_upright_and_not_mirrored(self):
        shot, _ = self.run_and_shoot("panorama")
        panorama = harness.load_picture("panorama-2048.jpg")
        seen = sampled(shot)
        outside_banner = np.ones(seen.shape[:2], bool)
        outside_banner[344 // 4:(344 + 80) // 4 + 1, 207 // 4:(207 + 610) // 4 + 1] = False
        def difference(**flags):
            return harness.mean_difference(seen[outside_banner], expected_view(panorama, 1024, 768, **flags)[outside_banner])
        right = difference()
        print("mean difference: as expected %.1f, mirrored %.1f, upside down %.1f"
              % (right, difference(mirror=True), difference(flip=True)))
        self.assertLess(right, 8, "the screen is not the expected view of the photograph")
        self.assertLess(right * 2, difference(mirror=True), "mirrored would match as well")
        self.assertLess(right * 2, difference(flip=True), "upside down would match as well")

    def test_medium_quality_banner_in_the_middle(self):
        shot, _ = self.run_and_shoot("banner")
        banner = harness.load_picture("banner-medium.jpg")
        self.assertLess(harness.mean_difference(shot[344:424, 207:817], banner), 6)

    def test_temporary_bitmap_leaves_nothing_behind(self):
        self.run_and_shoot("clean")
        self.assertFalse(os.path.exists(self.drive_c("tarnelo", "velmarin.com")))
        self.assertFalse(os.path.exists(self.drive_c("tarnelo")))

    def test_a_foreign_file_in_the_temporary_folder_stays(self):
        os.makedirs(self.drive_c("tarnelo"), exist_ok=True)
        with open(self.drive_c("tarnelo", "keep.txt"), "w") as f:
            f.write("not the screen saver's")
        self.addCleanup(shutil.rmtree, self.drive_c("tarnelo"), True)
        shot, _ = self.run_and_shoot("foreign")
        with open(self.drive_c("tarnelo", "keep.txt")) as f:
            self.assertEqual(f.read(), "not the screen saver's")
        self.assertFalse(os.path.exists(self.drive_c("tarnelo", "velmarin.com")))
        # The picture was still written, read and shown.
        self.assertGreater(float(shot[100:300, 600:1000].std()), 10)


if __name__ == "__main__":
    harness.main()
