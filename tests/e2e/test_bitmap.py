"""The program's bitmap writer, run under Wine on the 2048x2048 panorama and
read back: the headers, the rows bottom-up, and new files only."""
import os
import struct

import numpy as np

import harness

SAVETOOL = os.path.join(harness.CROSS, "tests", "e2e", "savetool", "kestrova_save_test.exe")
SIDE = 2048
IMAGE = SIDE * SIDE * 3  # rows of 6144 bytes need no padding


class Bitmap(harness.E2ETest):
    def save(self, name):
        """Runs the save to C:\\name; returns its exit code, its output and the file's Linux path."""
        out = self.session._output_file()
        proc = self.session.start(SAVETOOL, "C:\\" + name, output=out)
        code = self.assertEndsWithin(proc, 60)
        with open(out) as f:
            text = f.read()
        return code, text, os.path.join(self.session.prefix, "drive_c", name)

    def test_saves_a_24_bit_bottom_up_bitmap_of_the_panorama(self):
        code, text, path = self.save("panorama.bmp")
        self.assertEqual((code, text.strip()), (0, "saved=1"))
        with open(path, "rb") as f:
            data = f.read()
        (kind, file_size, reserved1, reserved2, offset, info_size, width, height, planes, bits,
         compression, image_size) = struct.unpack("<2sIHHIIiiHHII", data[:38])
        self.assertEqual(
            dict(kind=kind, file_size=file_size, reserved=(reserved1, reserved2), offset=offset,
                 info_size=info_size, width=width, height=height, planes=planes, bits=bits,
                 compression=compression, image_size=image_size),
            dict(kind=b"BM", file_size=54 + IMAGE, reserved=(0, 0), offset=54, info_size=40, width=SIDE,
                 height=SIDE, planes=1, bits=24, compression=0, image_size=IMAGE))
        self.assertEqual(len(data), file_size)
        # Blue, green, red, the bottom row first: turned back, it is the photograph.
        rows = np.frombuffer(data, np.uint8, IMAGE, 54).reshape(SIDE, SIDE, 3).astype(np.int16)
        panorama = harness.load_picture("panorama-2048.jpg")
        self.assertLess(harness.mean_difference(rows[::-1, :, ::-1], panorama), 3)
        self.assertGreater(harness.mean_difference(rows[:, :, ::-1], panorama), 20, "the rows are top-down")

    def test_leaves_an_existing_file_alone(self):
        path = os.path.join(self.session.prefix, "drive_c", "taken.bmp")
        with open(path, "wb") as f:
            f.write(b"someone else's file")
        code, text, _ = self.save("taken.bmp")
        self.assertEqual(code, 1, text)
        self.assertTrue(text.startswith("failed="), text)
        with open(path, "rb") as f:
            self.assertEqual(f.read(), b"someone else's file")


if __name__ == "__main__":
    harness.main()
