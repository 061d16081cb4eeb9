// The sphere on whose inside the panorama is seen: 32 quad strips of 65
// vertex pairs, radius 8000, the texture laid once around it.
#include <cmath>

#include "core/numbers.h"
#include "viewer/form1.h"

namespace kestrova {

void Form1::Objekt() {
  // Why: this 15-digit PI (a little below pi) is what the sphere is built
  // from; its tiny offsets at the poles and the seam are part of the shape.
  const double PI = 3.14159265358979;
  const int n = 64;
  const double two_pi = 2 * PI;
  const double half_pi = PI / 2;
  const int r = 80;
  const double cx = 0, cy = 0, cz = 0;
  const double factor = 100;
  // Compared unrounded: 31.9 lets bands 0..31 through, not a 33rd.
  const double band_limit = (n / 2.0) - (two_pi / n);
  GlPort& gl = ports_.gl;

  for (int i = 0; i <= band_limit; ++i) {
    const double theta1 = ((i * two_pi) / n) - half_pi;
    const double theta2 = (((i + 1) * two_pi) / n) - half_pi;
    gl.Begin(gl::kQuadStrip);
    gl.Color3f(1, 1, 1);
    for (int j = 0; j <= n; ++j) {
      const double phi = (j * two_pi) / n;
      for (const auto& [theta, edge] : {std::pair{theta2, i + 1}, std::pair{theta1, i}}) {
        const double ex = std::cos(theta) * std::cos(phi);
        const double ey = std::sin(theta);
        const double ez = std::cos(theta) * std::sin(phi);
        const double px = cx + r * ex, py = cy + r * ey, pz = cz + r * ez;
        gl.TexCoord2f(to_single(static_cast<double>(j) / n), to_single((2.0 * edge) / n));
        gl.Vertex3f(to_single(px * factor), to_single(py * factor), to_single(pz * factor));
      }
    }
    gl.End();
  }
}

}  // namespace kestrova
