"""The temporary folder replaced by a link to another folder, before the run
or in the middle of a delete: the program neither deletes nor reads what
that folder holds, and still runs."""
import os
import shutil
import stat
import struct
import time

import numpy as np

import harness

SWAPTOOL = os.path.join(harness.CROSS, "tests", "e2e", "swaptool", "kestrova_swap_test.exe")


def bitmap(width, height, rgb):
    """A 24-bit bottom-up Windows bitmap of one colour."""
    row = bytes(reversed(rgb)) * width
    row += b"\0" * (-len(row) % 4)
    image = row * height
    return (struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54) +
            struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(image), 2835, 2835, 0, 0) + image)


RED = (255, 0, 0)
PLANTED = bitmap(64, 64, RED)


class TemporaryLink(harness.E2ETest):
    def drive_c(self, *parts):
        return os.path.join(self.session.prefix, "drive_c", *parts)

    def plant(self, read_only):
        """C:\\tarnelo as a link to C:\\elsewhere, which holds a red picture
        named as the temporary bitmap."""
        os.makedirs(self.drive_c("elsewhere"))
        os.symlink("elsewhere", self.drive_c("tarnelo"))
        with open(self.drive_c("elsewhere", "velmarin.com"), "wb") as f:
            f.write(PLANTED)
        if read_only:
            os.chmod(self.drive_c("elsewhere", "velmarin.com"), stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)

    def remove_planted(self):
        if os.path.lexists(self.drive_c("tarnelo")):
            os.unlink(self.drive_c("tarnelo"))
        shutil.rmtree(self.drive_c("elsewhere"), True)

    def test_the_folder_behind_the_link_is_neither_emptied_nor_read(self):
        # A read-only file is one the delete cannot take, so only the refusal
        # to read through the link keeps it off the screen.
        for read_only in (False, True):
            with self.subTest(read_only=read_only):
                self.plant(read_only)
                try:
                    proc = self.session.start_scr("/S")
                    self.assertIsNotNone(self.session.wait_for_window(), "no full-screen window")
                    time.sleep(1.0)
                    shot = self.session.screenshot("link-read-only" if read_only else "link")
                    self.session.key("F10")
                    self.assertEqual(self.assertEndsWithin(proc, 5), 0)

                    self.assertTrue(os.path.islink(self.drive_c("tarnelo")))
                    self.assertEqual(os.listdir(self.drive_c("elsewhere")), ["velmarin.com"])
                    with open(self.drive_c("elsewhere", "velmarin.com"), "rb") as f:
                        self.assertEqual(f.read(), PLANTED)
                    # Above the banner: whatever the sphere shows, not the planted picture.
                    away_from_red = harness.mean_difference(shot[100:300, 100:900], np.array(RED, np.int16))
                    print("mean difference from the planted red: %.1f" % away_from_red)
                    self.assertGreater(away_from_red, 60, "the planted picture is on the screen")
                finally:
                    self.remove_planted()

    def test_a_folder_swapped_for_a_link_after_the_look_leads_no_delete_elsewhere(self):
        # The file service's delete is stopped right after it looked at the
        # path, while C:\tarnelo was still a real folder; the test then swaps
        # that folder for a link to C:\elsewhere and lets the delete go on.
        ours = b"the screen saver's own"
        for step, path in (("kill", "C:\\tarnelo\\velmarin.com"), ("rmdir", "C:\\tarnelo")):
            with self.subTest(step=step):
                os.makedirs(self.drive_c("tarnelo"))
                os.makedirs(self.drive_c("elsewhere"))
                if step == "kill":
                    for folder, content in (("tarnelo", ours), ("elsewhere", PLANTED)):
                        with open(self.drive_c(folder, "velmarin.com"), "wb") as f:
                            f.write(content)
                try:
                    proc, first, output = self.session.start_tool(SWAPTOOL, step, path, timeout=30)
                    self.assertEqual(first, {"checked": "1"}, "the delete did not stop at its look at the path")
                    shutil.rmtree(self.drive_c("tarnelo"))
                    os.symlink("elsewhere", self.drive_c("tarnelo"))
                    open(self.drive_c("swapped"), "w").close()
                    self.assertEqual(self.assertEndsWithin(proc, 30), 1, output())
                    print(step, output().split())
                    self.assertIn("failed=", output())

                    self.assertTrue(os.path.islink(self.drive_c("tarnelo")), "the link was removed")
                    self.assertTrue(os.path.isdir(self.drive_c("elsewhere")), "the folder behind the link was removed")
                    if step == "kill":
                        with open(self.drive_c("elsewhere", "velmarin.com"), "rb") as f:
                            self.assertEqual(f.read(), PLANTED)
                finally:
                    self.remove_planted()
                    if os.path.exists(self.drive_c("swapped")):
                        os.unlink(self.drive_c("swapped"))


if __name__ == "__main__":
    harness.main()
