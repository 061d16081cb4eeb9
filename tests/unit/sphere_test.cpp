/*
 * Checks the vertices that Objekt sends to OpenGL for a sphere of radius 8000. The sphere is 32
 * quad strips from south (v = 0) to north (v = 1), each made of 65 pairs around the axis with the
 * northern vertex first. Emit rebuilds the strips from the call log; the tests then compare
 * counts, single points and the way the surface closes.
 */
#include <cmath>

#include "viewer_fixture.h"

namespace kestrova::testing {
namespace {

// One vertex with the texture coordinate in force when it was sent.
struct Vertex {
  double u, v, x, y, z;
};

class Sphere : public ViewerTest {
 protected:
  // The vertex stream of one call, strip by strip.
  std::vector<std::vector<Vertex>> Emit() {
    log.Clear();
    form.Objekt();
    std::vector<std::vector<Vertex>> strips;
    // As in OpenGL, a texture coordinate holds until the next one is set, so the last pair seen
    // goes with each vertex.
    double u = 0, v = 0;
    for (const Call& c : log.calls) {
      if (c.name == "glBegin") {
        EXPECT_EQ(c.args[0], gl::kQuadStrip);
        strips.emplace_back();
      } else if (c.name == "glTexCoord2f") {
        u = c.args[0];
        v = c.args[1];
      } else if (c.name == "glVertex3f") {
        strips.back().push_back({u, v, c.args[0], c.args[1], c.args[2]});
      }
    }
    return strips;
  }
};

TEST_F(Sphere, CountsOfTheStream) {
  const auto strips = Emit();
  ASSERT_EQ(strips.size(), 32u);
  // Pairs 0 to 64 make 65 pairs and so 130 vertices; 32 strips of them give the 4160 below.
  for (const auto& strip : strips) EXPECT_EQ(strip.size(), 130u);
  EXPECT_EQ(log.Count("glBegin"), 32u);
  EXPECT_EQ(log.Count("glColor3f"), 32u);
  EXPECT_EQ(log.Count("glTexCoord2f"), 4160u);
  EXPECT_EQ(log.Count("glVertex3f"), 4160u);
  EXPECT_EQ(log.Count("glEnd"), 32u);
  // Begin, colour and end make 96 calls, and 4160 vertices with their coordinates 8320, together
  // 8416.
  EXPECT_EQ(log.calls.size(), 32u * 3 + 4160u * 2) << "no other call";
  EXPECT_EQ(log.Named("glColor3f")[0].args, (std::vector<double>{1, 1, 1}));
  // Each strip starts with its colour, then the northern vertex of pair 0.
  EXPECT_EQ(log.calls[0].name, "glBegin");
  EXPECT_EQ(log.calls[1].name, "glColor3f");
}

TEST_F(Sphere, KnownVertices) {
  const auto s = Emit();
  // Even indices are northern vertices, odd ones southern. Strip 16, index 33 is the southern
  // vertex of pair 16, so u = 16 / 64 = 0.25 and v = 16 / 32 = 0.5.
  const struct {
    const char* what;
    Vertex got, want;
    double tolerance;
  } cases[] = {
      {"strip 0 pair 0 north", s[0][0], {0, 0.03125, 784.13715, -7961.4780, 0}, 0.001},
      {"strip 0 pair 0 south", s[0][1], {0, 0, 1.3e-11, -8000, 0}, 1e-9},
      {"strip 0 pair 1 north", s[0][2], {0.015625, 0.03125, 780.36127, -7961.4780, 76.858879}, 0.001},
      {"strip 0 pair 1 south", s[0][3], {0.015625, 0, 1.3e-11, -8000, 1.3e-12}, 1e-9},
      {"strip 31 pair 0 north", s[31][0], {0, 1, 1.3e-11, 8000, 0}, 1e-9},
      {"strip 31 pair 0 south", s[31][1], {0, 0.96875, 784.13715, 7961.4780, 0}, 0.001},
      {"equator u=0", s[16][1], {0, 0.5, 8000, 0, 0}, 0.0005},
      {"equator u=0.25", s[16][33], {0.25, 0.5, 1.3e-11, 0, 8000}, 0.0005},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got.u, c.want.u) << c.what;
    EXPECT_EQ(c.got.v, c.want.v) << c.what;
    EXPECT_NEAR(c.got.x, c.want.x, c.tolerance) << c.what;
    EXPECT_NEAR(c.got.y, c.want.y, c.tolerance) << c.what;
    EXPECT_NEAR(c.got.z, c.want.z, c.tolerance) << c.what;
  }
  EXPECT_EQ(s[0][0].z, 0.0) << "z is exactly 0 at longitude 0";
  EXPECT_EQ(s[16][1].y, 0.0) << "the equator lies at y = 0 exactly";
}

TEST_F(Sphere, PolesSeamAndRadius) {
  const auto s = Emit();
  for (int j = 0; j <= 64; ++j) {
    EXPECT_EQ(s[0][2 * j + 1].y, -8000.0);
    EXPECT_EQ(s[31][2 * j].y, 8000.0);
    EXPECT_LT(std::abs(s[0][2 * j + 1].x), 1e-10);
    // The northern edge of strip 15 is the southern edge of strip 16, the equator.
    EXPECT_EQ(s[15][2 * j].v, 0.5);
    EXPECT_EQ(s[15][2 * j].y, 0.0);
  }
  for (const auto& strip : s) {
    // The pair at j = 64 lies on the pair at j = 0, with u = 1 instead of 0.
    EXPECT_EQ(strip[128].u, 1.0);
    EXPECT_EQ(strip[0].u, 0.0);
    EXPECT_EQ(strip[128].x, strip[0].x);
    EXPECT_EQ(strip[128].y, strip[0].y);
    // After a full turn z keeps a small rounding remainder, while x and y match exactly.
    EXPECT_NEAR(strip[128].z, strip[0].z, 1e-9);
    for (const Vertex& p : strip) EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 8000, 0.0004);
  }
}

TEST_F(Sphere, TwoCallsEmitTheSameStream) {
  Emit();
  // A copy, because the next Emit clears the log.
  const auto first = log.calls;
  Emit();
  ASSERT_EQ(first.size(), log.calls.size());
  // ASSERT stops at the first difference instead of reporting thousands of them.
  for (std::size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(first[i].name, log.calls[i].name);
    ASSERT_EQ(first[i].args, log.calls[i].args);
  }
}

}  // namespace
}  // namespace kestrova::testing
