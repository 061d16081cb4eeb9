/*
 * Checks how the viewer gets its texture: LoadGLTextures picks an embedded picture by the maximum
 * texture size, saves it to a fixed path, reads it back as a bitmap, uploads it and deletes file
 * and folder. The tests run this against a fake file system and a fake OpenGL. They make single
 * steps fail, leave files or links in the way, and replace the saved file by one with unusual
 * header fields. Whatever happens, the loader is expected to run to its end, which the log, the
 * banners and the remaining files show.
 */
#include "viewer_fixture.h"

namespace kestrova::testing {
namespace {

constexpr const char* kFolder = "C:\\tarnelo";
constexpr const char* kFile = "C:\\tarnelo\\velmarin.com";

class Texture : public ViewerTest {
 protected:
  // Just the drive exists at the start, so the loader has to make the folder itself.
  void SetUp() override { files.folders.insert("C:"); }
  void Load() {
    log.Clear();
    form.LoadGLTextures();
  }
  // The upload, or an empty call when there was none.
  Call Upload() const {
    const auto uploads = log.Named("glTexImage2D");
    return uploads.empty() ? Call{} : uploads.at(0);
  }
  // Neither the saved file nor its folder remains. The drive does not count.
  bool NothingLeft() const { return !files.files.count(kFile) && !files.folders.count(kFolder); }
};

TEST_F(Texture, ChoiceByMaximumTextureSize) {
  // A limit of exactly 1024 selects the small picture, and the other values the large one. With
  // 512 or 0 the large picture is still saved but exceeds the limit, so nothing is uploaded.
  const struct {
    std::int32_t max;
    int saved;             // width of the picture saved
    bool low_banner;       // else the medium-quality banner
    int uploaded;          // width uploaded, 0: none
  } cases[] = {{1024, 1024, true, 1024}, {2048, 2048, false, 2048}, {4096, 2048, false, 2048},
               {512, 2048, false, 0}, {0, 2048, false, 0}};
  for (const auto& c : cases) {
    gl.max_texture_size = c.max;
    // The form is kept across the cases, so a banner shown by the previous one has to be hidden
    // again.
    form.Foto_Dusuk_Mesaj.SetVisible(false);
    form.Foto_Orta_Mesaj.SetVisible(false);
    Load();
    EXPECT_EQ(log.Named("SavePicture").at(0).args[0], c.saved) << c.max;
    EXPECT_EQ(log.Named("SavePicture").at(0).text, kFile);
    EXPECT_EQ(form.Foto_Dusuk_Mesaj.Visible(), c.low_banner) << c.max;
    EXPECT_EQ(form.Foto_Orta_Mesaj.Visible(), !c.low_banner) << c.max;
    EXPECT_EQ(Upload().args.empty() ? 0 : Upload().args[3], c.uploaded) << c.max;
    EXPECT_TRUE(NothingLeft()) << c.max;
  }
}

TEST_F(Texture, StepsAndUploadOfTheLargePicture) {
  Load();
  // The first Kill and RmDir clear away what an earlier run may have left before the folder is
  // made; the second pair removes this run's own file and folder.
  EXPECT_EQ(log.Names(), (std::vector<std::string>{
                             "glGetIntegerv", "FreeFile", "Kill", "RmDir", "MkDir", "SavePicture",
                             "Open", "Get", "Get", "Get", "Close", "glGenTextures", "glBindTexture",
                             "glTexParameteri", "glTexParameteri", "glTexImage2D", "Kill", "RmDir"}));
  EXPECT_EQ(log.Named("glGetIntegerv")[0].args[0], gl::kMaxTextureSize);
  // A bitmap starts with a 14-byte file header and a 40-byte info header, so the pixels begin at
  // byte 54. The third read asks for 2048 * 2048 * 3 + 1 = 12582913 bytes.
  EXPECT_EQ(log.Named("Get")[0].args[1], 14);
  EXPECT_EQ(log.Named("Get")[1].args[1], 40);
  EXPECT_EQ(log.Named("Get")[2].args[1], 12582913) << "the pixel count and one byte more";
  EXPECT_EQ(log.Named("glBindTexture")[0].args, (std::vector<double>{gl::kTexture2D, 1}));
  EXPECT_EQ(log.Named("glTexParameteri")[0].args, (std::vector<double>{gl::kTexture2D, 0x2800, 0x2601}));
  EXPECT_EQ(log.Named("glTexParameteri")[1].args, (std::vector<double>{gl::kTexture2D, 0x2801, 0x2601}));
  EXPECT_EQ(Upload().args, (std::vector<double>{gl::kTexture2D, 0, 3, 2048, 2048, 0, 0x80E0, 0x1401}));
  ASSERT_EQ(form.TextureIds.size(), 2u);
  EXPECT_EQ(form.TextureIds[0], 1);
  EXPECT_EQ(log.Named("Kill")[1].text, kFile);
  EXPECT_EQ(log.Named("RmDir")[1].text, kFolder);
  EXPECT_TRUE(NothingLeft());
}

TEST_F(Texture, EveryFileStepFailingInTurnIsPassedOver) {
  // A failing delete or remove does no harm on an empty drive, and a failing Close comes after the
  // pixels have been read, so these three still upload. The other steps are needed to get at the
  // pixels.
  const struct {
    const char* step;
    bool uploads;
  } cases[] = {{"FreeFile", false}, {"Kill", true},  {"RmDir", true}, {"MkDir", false},
               {"SavePicture", false}, {"Open", false}, {"Get", false}, {"Close", true}};
  for (const auto& c : cases) {
    // The cases for Kill and RmDir leave their file or folder behind, so the drive is reset each
    // time.
    files.files.clear();
    files.folders = {"C:"};
    log.failing = {c.step};
    form.Foto_Orta_Mesaj.SetVisible(false);
    Load();
    EXPECT_TRUE(form.Foto_Orta_Mesaj.Visible()) << c.step;
    // The texture is bound even when there is nothing to upload.
    EXPECT_EQ(log.Count("glBindTexture"), 1u) << c.step;
    EXPECT_EQ(!Upload().args.empty(), c.uploads) << c.step;
    // Only a failing delete or remove leaves something behind.
    if (std::string(c.step) != "Kill" && std::string(c.step) != "RmDir") {
      EXPECT_TRUE(NothingLeft()) << c.step;
    }
  }
}

TEST_F(Texture, LeftOverFileIsReplacedAndForeignFilesStay) {
  files.folders.insert(kFolder);
  // Three bytes are no bitmap, so an upload can only come from a newly written file.
  files.files[kFile] = {1, 2, 3};
  Load();
  EXPECT_FALSE(Upload().args.empty()) << "a fresh copy was written and read";
  EXPECT_TRUE(NothingLeft());

  files.folders.insert(kFolder);
  files.files["C:\\tarnelo\\notes.txt"] = {'h', 'i'};
  Load();
  EXPECT_FALSE(Upload().args.empty());
  EXPECT_FALSE(files.files.count(kFile));
  EXPECT_TRUE(files.folders.count(kFolder)) << "a folder holding something else stays";
  EXPECT_EQ(files.files["C:\\tarnelo\\notes.txt"], (std::vector<unsigned char>{'h', 'i'}));
}

TEST_F(Texture, NoWritableDriveLeavesNothingAndStillShowsTheBanner) {
  files.writable = false;
  Load();
  EXPECT_TRUE(Upload().args.empty());
  EXPECT_TRUE(form.Foto_Orta_Mesaj.Visible());
  EXPECT_TRUE(files.files.empty());
}

TEST_F(Texture, LinksAtTheFixedPathsAreLeftAlone) {
  // A link planted at the file's path: not deleted, not written through.
  files.folders.insert(kFolder);
  files.links.insert(kFile);
  Load();
  EXPECT_TRUE(files.links.count(kFile));
  // The loader does not read through the link either, so it has no pixels to upload.
  EXPECT_TRUE(Upload().args.empty());
}

TEST_F(Texture, ALinkAtTheFolderIsNotGoneThrough) {
  // C:\tarnelo is a link to another folder, which holds a file of the same name.
  files.links.insert(kFolder);
  // The path is entered both as a link and as a folder, so the fake lets it be found as a folder
  // with contents.
  files.folders.insert(kFolder);
  // A well-formed bitmap, so that a loader which went through the link would have something to
  // upload.
  files.files[kFile] = MakeBitmap(4, 4);
  Load();
  EXPECT_EQ(files.files.count(kFile), 1u) << "nothing deleted through the link";
  EXPECT_EQ(files.files[kFile], MakeBitmap(4, 4)) << "nothing written through it";
  EXPECT_TRUE(files.folders.count(kFolder));
  EXPECT_TRUE(Upload().args.empty()) << "nothing read through it";
  EXPECT_TRUE(form.Foto_Orta_Mesaj.Visible());
}

TEST_F(Texture, RunningOutOfMemoryIsAFailingStepLikeAnyOther) {
  for (const char* step : {"FreeFile", "Open", "Get", "Close", "SavePicture"}) {
    files.files.clear();
    files.folders = {"C:"};
    log.exhausting = {step};
    Load();
    EXPECT_EQ(log.Count("glBindTexture"), 1u) << step;
    EXPECT_EQ(log.Named("Kill").size(), 2u) << step << ": the loader went on to its end";
    EXPECT_TRUE(NothingLeft()) << step;
  }
  // The decoder of the picture save running out of memory.
  log.exhausting.clear();
  // The last round's entry is cleared above so that this exception, and not the listed step, is
  // what ends the save.
  backend.save_picture = [](const toolkit::EmbeddedPicture&, const std::string&) { throw std::bad_alloc(); };
  Load();
  EXPECT_TRUE(Upload().args.empty());
  EXPECT_EQ(log.Named("RmDir").size(), 2u);
}

// The saved file replaced by one with the given header fields.
class HostileFile : public Texture {
 protected:
  // Swaps the backend's picture save for one that writes a bitmap with these fields and
  // pixel_bytes bytes after the headers. The loader then reads it like its own file, whatever the
  // header claims.
  void WithHeader(std::int32_t width, std::int32_t height, std::int16_t bits, std::int32_t colors,
                  std::size_t pixel_bytes) {
    backend.save_picture = [=, this](const toolkit::EmbeddedPicture&, const std::string& path) {
      std::vector<unsigned char> bytes = MakeBitmap(1, 1);
      // resize keeps the headers and the pixel of the 1 x 1 bitmap and fills the added bytes with
      // 7, a value that can be counted after the upload.
      bytes.resize(54 + pixel_bytes, 7);
      auto put32 = [&bytes](int at, std::int32_t v) {
        // Bitmap fields store the low byte first. The cast to unsigned keeps the bit pattern of
        // negative values: -64 is written as C0 FF FF FF.
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(v) >> (8 * i));
      };
      // In a bitmap file the width is at byte 18, the height at 22, the bits per pixel at 28 and
      // the number of colours at 46.
      put32(18, width);
      put32(22, height);
      bytes[28] = static_cast<unsigned char>(bits & 0xFF);
      bytes[29] = static_cast<unsigned char>((bits >> 8) & 0xFF);
      put32(46, colors);
      files.CreateNew(path, bytes);
    };
  }
};

TEST_F(HostileFile, HeadersThatWouldReadOrAllocatePastReasonAreNotUploaded) {
  // 65536 * 65536 is 2 to the power of 32 and becomes 0 in 32 bits, so a check of the product
  // alone would miss it. At eight bits 64 x 64 pixels take 4096 bytes, while the upload reads
  // 12288.
  const struct {
    const char* what;
    std::int32_t width, height;
    std::int16_t bits;
    std::int32_t colors;
  } cases[] = {
      {"huge width", 1 << 30, 2, 24, 0},
      {"negative height", 64, -64, 24, 0},
      {"width times height overflows", 65536, 65536, 24, 0},
      {"above the maximum texture size", 4096, 4096, 24, 0},
      {"huge colour table", 64, 64, 8, 0x7FFFFFFF},
      {"negative colour table", 64, 64, 8, -5},
      {"eight bits: fewer bytes than the upload reads", 64, 64, 8, 0},
      {"absurd depth", 2048, 2048, 32767, 0},
  };
  for (const auto& c : cases) {
    WithHeader(c.width, c.height, c.bits, c.colors, 64);
    // The fake keeps the largest read seen, so it starts at 0 for each header.
    files.largest_read = 0;
    Load();
    EXPECT_TRUE(Upload().args.empty()) << c.what;
    // A refused header must not cause a huge read on the way: the limit is 64 MiB and one byte.
    EXPECT_LE(files.largest_read, 64u * 1024 * 1024 + 1) << c.what;
    EXPECT_TRUE(NothingLeft()) << c.what;
  }
}

TEST_F(HostileFile, ShortFileUploadsItsFullSizeWithTheRestBlack) {
  WithHeader(64, 64, 24, 0, 100);  // 100 bytes where 12,288 belong
  Load();
  ASSERT_FALSE(Upload().args.empty());
  EXPECT_EQ(Upload().args[3], 64);
  EXPECT_EQ(Upload().args[4], 64);
  ASSERT_EQ(gl.uploaded.size(), 64u * 64 * 3);
  // Counting starts at byte 3 because the first pixel comes from MakeBitmap; bytes 3 to 99 are 97
  // fillers.
  EXPECT_EQ(std::count(gl.uploaded.begin() + 3, gl.uploaded.begin() + 100, 7), 97) << "the file's bytes";
  EXPECT_EQ(std::count(gl.uploaded.begin() + 100, gl.uploaded.end(), 0), 64 * 64 * 3 - 100) << "the tail is black";
}

TEST_F(HostileFile, ThirtyTwoBitsAreUploadedFromTheLargerArray) {
  // Four bytes a pixel make 16384, more than the 12288 that three bytes a pixel need, so the
  // upload stays within the data.
  WithHeader(64, 64, 32, 0, 64 * 64 * 4);
  Load();
  EXPECT_FALSE(Upload().args.empty());
}

}  // namespace
}  // namespace kestrova::testing
