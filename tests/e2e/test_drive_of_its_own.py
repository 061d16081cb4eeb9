"""Drive C on a file system of its own, as when it is kept on a disk, a tmpfs
or a container volume of its own: the drive's root is then a mount point,
which Wine reports as a reparse point. The run still shows the photograph
and leaves nothing behind on the drive."""
import os
import subprocess
import sys
import time

import mounts

try:
    mounts.enter_own_namespace()  # before the harness's imports can start threads
    UNAVAILABLE = None
except mounts.Unavailable as refusal:
    UNAVAILABLE = str(refusal)

import numpy as np  # noqa: E402

import harness  # noqa: E402
from expected_view import expected_view, sampled  # noqa: E402

BANNER = (slice(344 // 4, (344 + 80) // 4 + 1), slice(207 // 4, (207 + 610) // 4 + 1))


class DriveOfItsOwn(harness.E2ETest):
    @classmethod
    def prepare_prefix(cls, session):
        drive_c = os.path.join(session.prefix, "drive_c")
        mounts.mount_tmpfs(drive_c)
        session.cleanups.append(lambda: mounts.unmount(drive_c))
        subprocess.run(["cp", "-a", os.path.join(harness.TEMPLATE, "drive_c") + "/.", drive_c], check=True,
                       timeout=300)

    def drive_c(self, *parts):
        return os.path.join(self.session.prefix, "drive_c", *parts)

    def test_the_photograph_shows_and_nothing_is_left_behind(self):
        self.assertNotEqual(os.stat(self.drive_c()).st_dev, os.stat(self.session.prefix).st_dev,
                            "drive C is not a mount of its own")
        proc = self.session.start_scr("/S")
        self.assertIsNotNone(self.session.wait_for_window(), "no full-screen window")
        time.sleep(1.0)
        shot = self.session.screenshot("drive-of-its-own")
        self.session.key("F10")
        self.assertEqual(self.assertEndsWithin(proc, 5), 0)

        seen = sampled(shot)
        outside_banner = np.ones(seen.shape[:2], bool)
        outside_banner[BANNER] = False
        expected = expected_view(harness.load_picture("panorama-2048.jpg"), 1024, 768)
        difference = harness.mean_difference(seen[outside_banner], expected[outside_banner])
        print("mean difference from the expected view: %.1f" % difference)
        self.assertLess(difference, 8, "the screen is not the expected view of the photograph")
        self.assertFalse(os.path.lexists(self.drive_c("tarnelo")))


if __name__ == "__main__":
    if UNAVAILABLE:
        print("skipped: this machine allows no mount of the test's own (%s)" % UNAVAILABLE)
        sys.exit(harness.SKIPPED)
    harness.main()
