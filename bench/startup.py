"""Start-up benchmark under Wine on a private Xvfb.

Whole runs of Kestrova.scr /S: the time from the process start to the first
textured frame on screen, and the process's memory (peak, and at the first
frame, after the upload). Then the in-process split from kestrova_bench.exe.
Prints one "name value unit" line a figure.
"""
import os
import pathlib
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness  # noqa: E402

RUNS = int(os.environ.get("KESTROVA_BENCH_RUNS", "5"))
BENCH = os.path.join(harness.CROSS, "bench", "kestrova_bench.exe")


def memory_of(pid):
    fields = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, value = line.partition(":")
            if key in ("VmHWM", "VmRSS"):
                fields[key] = int(value.split()[0]) / 1024.0
    return fields


def first_textured_frame(session):
    """Seconds from the process start until the centre of the screen shows
    the photograph (the panorama's sky is bright and varied, never black)."""
    start = time.monotonic()
    proc = session.start_scr("/S")
    def textured():
        shot = session.screenshot()
        region = shot[100:300, 600:1000]
        return region.mean() > 60 and region.std() > 10
    shown = harness.wait_until(textured, 30, step=0.02)
    elapsed = time.monotonic() - start
    memory = memory_of(proc.pid) if shown else {}
    session.stop(proc)
    return (elapsed if shown else None), memory


def main():
    template = harness.TEMPLATE
    if not os.path.isfile(os.path.join(template, "system.reg")):
        xvfb = harness.Xvfb()
        try:
            harness.make_prefix(template, xvfb.display)
        finally:
            xvfb.stop()
    session = harness.Session()
    try:
        times, peaks, after = [], [], []
        for _ in range(RUNS):
            elapsed, memory = first_textured_frame(session)
            if elapsed is None:
                print("no textured frame within 30 s", file=sys.stderr)
                return 1
            times.append(elapsed * 1000)
            peaks.append(memory.get("VmHWM", 0))
            after.append(memory.get("VmRSS", 0))
        print("run_start_to_first_frame_min %.0f ms" % min(times))
        print("run_start_to_first_frame_median %.0f ms" % statistics.median(times))
        print("run_peak_memory_median %.1f MiB" % statistics.median(peaks))
        print("run_memory_at_first_frame_median %.1f MiB" % statistics.median(after))
        parts = {}
        for run in range(2 * RUNS):
            path = session._output_file()
            proc = session.start(BENCH, *(["cold"] if run % 2 else []), output=path)
            proc.wait(120)
            for line in pathlib.Path(path).read_text().splitlines():
                name, value, unit = line.split()
                parts.setdefault((name, unit), []).append(float(value))
        for (name, unit), values in parts.items():
            print("%s_min %.1f %s" % (name, min(values), unit))
            print("%s_median %.1f %s" % (name, statistics.median(values), unit))
    finally:
        session.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
