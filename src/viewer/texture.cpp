// The panorama texture: the chosen picture goes through a temporary bitmap
// file and is uploaded as the run's one texture.
#include <limits>
#include <vector>

#include "core/numbers.h"
#include "core/steps.h"
#include "viewer/form1.h"

namespace kestrova {

namespace {

constexpr const char* kTempDirectory = "C:\\tarnelo";
constexpr const char* kTempFile = "C:\\tarnelo\\velmarin.com";
// Why: a hostile header must not make the loader allocate gigabytes. This is
// far above what any picture of the program needs (12.6 MB for 2048x2048).
constexpr std::int64_t kMaxPixelBytes = 64 * 1024 * 1024;
// A colour table never holds more than 256 entries.
constexpr std::int32_t kMaxColorTable = 256;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

std::int32_t i32(const unsigned char* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}
std::int16_t i16(const unsigned char* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

// The fields of the 40-byte info header that the loader reads.
struct InfoHeader {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int16_t bit_count = 0;
  std::int32_t colors_used = 0;
};

InfoHeader parse_info_header(const unsigned char (&info)[kInfoHeaderSize]) {
  return {i32(info + 4), i32(info + 8), i16(info + 14), i32(info + 32)};
}

}  // namespace

void Form1::LoadGLTextures() {
  GlPort& gl = ports_.gl;
  FilesPort& files = ports_.files;
  std::int32_t max_texture_size = 0;
  std::int16_t file = 0;
  unsigned char file_header[kFileHeaderSize] = {};
  unsigned char info_header[kInfoHeaderSize] = {};
  std::int16_t bytes_per_pixel = 0;
  std::int32_t pixel_count = 0;
  std::vector<unsigned char> pixels;

  gl.GetIntegerv(gl::kMaxTextureSize, &max_texture_size);
  run_step([&] { file = files.FreeFile(); });
  run_step([&] { files.Kill(kTempFile); });
  run_step([&] { files.RmDir(kTempDirectory); });
  run_step([&] { files.MkDir(kTempDirectory); });
  if (max_texture_size == 1024) {
    run_step([&] { Foto_Kucuk.SavePicture(kTempFile); });
    Foto_Dusuk_Mesaj.SetVisible(true);
  } else {
    run_step([&] { Foto_Buyuk.SavePicture(kTempFile); });
    Foto_Orta_Mesaj.SetVisible(true);
  }
  run_step([&] { files.OpenForRead(file, kTempFile); });
  run_step([&] { files.Get(file, file_header, sizeof file_header); });
  run_step([&] { files.Get(file, info_header, sizeof info_header); });
  const auto [width, height, bit_count, colors_used] = parse_info_header(info_header);
  if (bit_count < 24) {
    run_step([&] {
      // The table is read past and not used.
      if (colors_used < 0 || colors_used > kMaxColorTable) throw PlatformFailure("colour table size");
      std::vector<unsigned char> table((static_cast<std::size_t>(colors_used) + 1) * 4);
      files.Get(file, table.data(), table.size());
    });
  }
  bytes_per_pixel = to_int16(bit_count / 8.0);
  run_step([&] {
    const std::int64_t count = std::int64_t{width} * height * bytes_per_pixel;
    if (count < std::numeric_limits<std::int32_t>::min() || count > std::numeric_limits<std::int32_t>::max())
      throw PlatformFailure("pixel count overflows");
    pixel_count = static_cast<std::int32_t>(count);
  });
  run_step([&] {
    if (pixel_count < 0 || pixel_count > kMaxPixelBytes) throw PlatformFailure("pixel array size");
    // One byte more than the count; the last finds no data and stays 0.
    // Why zeroed whole: a short file uploads a black tail, and reading into
    // memory already touched is faster under Wine than zeroing only the tail.
    pixels.assign(static_cast<std::size_t>(pixel_count) + 1, 0);
    files.Get(file, pixels.data(), pixels.size());
  });
  run_step([&] { files.Close(file); });

  // Why: two slots, of which only the first is ever used: the run has one texture.
  TextureIds.assign(2, 0);
  std::uint32_t name = 0;
  gl.GenTextures(1, &name);
  TextureIds[0] = static_cast<std::int32_t>(name);
  gl.BindTexture(gl::kTexture2D, static_cast<std::uint32_t>(TextureIds[0]));
  gl.TexParameteri(gl::kTexture2D, gl::kTextureMagFilter, gl::kLinear);
  gl.TexParameteri(gl::kTexture2D, gl::kTextureMinFilter, gl::kLinear);
  // Why: OpenGL reads width x height x 3 bytes whatever the array holds, so
  // only a picture the array covers, and that the texture can hold, goes up.
  const bool fits = width > 0 && height > 0 && width <= max_texture_size && height <= max_texture_size &&
                    static_cast<std::int64_t>(pixels.size()) >= std::int64_t{width} * height * 3;
  if (fits) {
    gl.TexImage2D(gl::kTexture2D, 0, 3, width, height, 0, gl::kBgrExt, gl::kUnsignedByte, pixels.data());
  }
  run_step([&] { files.Kill(kTempFile); });
  run_step([&] { files.RmDir(kTempDirectory); });
  pixels.clear();
  pixels.shrink_to_fit();
}

}  // namespace kestrova
