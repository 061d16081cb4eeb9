"""What the viewer should show: the panorama seen from the camera, computed
straight from the embedded picture, for comparison with a screenshot."""
import math

import numpy as np


def expected_view(panorama, width, height, fov=100.0, scale=0.6, eye_z=18.0, step=4, mirror=False, flip=False):
    """The colours at pixels (step/2 + k*step) of a width x height frame with
    no turn: the camera at (0, 0, eye_z) looking along -Z, +Y up."""
    xs = (np.arange(step // 2, width, step) + 0.5) / width * 2 - 1
    ys = 1 - (np.arange(step // 2, height, step) + 0.5) / height * 2
    t = math.tan(math.radians(fov) / 2)
    dx, dy = np.meshgrid(xs * t * width / height, ys * t)
    dz = -np.ones_like(dx)
    norm = np.sqrt(dx * dx + dy * dy + dz * dz)
    dx, dy, dz = dx / norm, dy / norm, dz / norm
    radius = 8000.0 * scale
    # Where the ray from the eye meets the sphere about the origin.
    b = eye_z * dz
    s = -b + np.sqrt(b * b - (eye_z * eye_z - radius * radius))
    px, py, pz = s * dx, s * dy, eye_z + s * dz
    u = (np.arctan2(pz, px) / (2 * math.pi)) % 1.0
    v = np.arcsin(np.clip(py / radius, -1, 1)) / math.pi + 0.5
    if mirror:
        u = (1.5 - u) % 1.0
    if flip:
        v = 1 - v
    size_y, size_x = panorama.shape[:2]
    rows = np.clip(((1 - v) * size_y).astype(int), 0, size_y - 1)
    cols = np.clip((u * size_x).astype(int), 0, size_x - 1)
    return panorama[rows, cols]


def sampled(shot, step=4):
    return shot[step // 2::step, step // 2::step]
