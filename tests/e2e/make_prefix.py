"""Makes the template Wine prefix that every end-to-end session copies."""
import os
import shutil
import sys

import harness

target = sys.argv[1] if len(sys.argv) > 1 else harness.TEMPLATE
shutil.rmtree(target, ignore_errors=True)
xvfb = harness.Xvfb()
try:
    harness.make_prefix(target, xvfb.display)
finally:
    xvfb.stop()
ok = os.path.isfile(os.path.join(target, "system.reg"))
print("prefix", target, "ready" if ok else "missing")
sys.exit(0 if ok else 1)
