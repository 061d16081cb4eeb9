"""A mount namespace of the test's own, and tmpfs mounts in it: a test can
give its Wine prefix a drive on a file system of its own without touching the
machine's mounts, which never see it, and which the namespace's end takes
down with it. Root gets a mount namespace; any other user a user namespace
that maps the user to itself, with a mount namespace in it.

Enter the namespace before anything starts a thread: the kernel refuses a
new user namespace to a process with more than one."""
import ctypes
import ctypes.util
import os
import tempfile

CLONE_NEWNS = 0x00020000
CLONE_NEWUSER = 0x10000000
MS_REC = 0x4000
MS_PRIVATE = 1 << 18
MNT_DETACH = 2

_libc = ctypes.CDLL(ctypes.util.find_library("c") or "libc.so.6", use_errno=True)


class Unavailable(Exception):
    """The machine allows no mount of the test's own."""


def _check(result, what):
    if result != 0:
        raise Unavailable("%s: %s" % (what, os.strerror(ctypes.get_errno())))


def enter_own_namespace():
    """Moves this process into a mount namespace of its own, where mounting a
    tmpfs is allowed; raises Unavailable when the machine refuses."""
    if os.geteuid() == 0:
        _check(_libc.unshare(CLONE_NEWNS), "unshare a mount namespace")
    else:
        uid, gid = os.getuid(), os.getgid()
        _check(_libc.unshare(CLONE_NEWUSER | CLONE_NEWNS), "unshare a user and mount namespace")
        for name, text in (("setgroups", "deny"), ("uid_map", "%d %d 1" % (uid, uid)),
                           ("gid_map", "%d %d 1" % (gid, gid))):
            with open("/proc/self/" + name, "w") as f:
                f.write(text)
    # Why: with shared propagation a mount made here would show on the machine too.
    _check(_libc.mount(b"none", b"/", None, MS_REC | MS_PRIVATE, None), "make the mounts private")
    # The namespace is only of use if a tmpfs can be mounted in it.
    probe = tempfile.mkdtemp(prefix="kestrova-mount-")
    try:
        mount_tmpfs(probe)
        unmount(probe)
    finally:
        os.rmdir(probe)


def mount_tmpfs(path):
    _check(_libc.mount(b"tmpfs", os.fsencode(path), b"tmpfs", 0, b"mode=0755"), "mount a tmpfs at " + path)


def unmount(path):
    _check(_libc.umount2(os.fsencode(path), MNT_DETACH), "unmount " + path)
