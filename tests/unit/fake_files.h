// Files and folders in memory, and the bitmap the picture save writes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "call_log.h"
#include "platform/files_port.h"

namespace kestrova::testing {

// Files and folders in memory, with the failures of a real disk.
class FakeFiles : public FilesPort {
 public:
  explicit FakeFiles(CallLog& log) : log_(log) {}

  std::map<std::string, std::vector<unsigned char>> files;
  std::set<std::string> folders;
  std::set<std::string> links;  // paths that are links: nothing goes through them
  bool writable = true;
  // The largest size asked for in one Get, even when fewer bytes were left to give.
  std::size_t largest_read = 0;

  // "C:\a\b.bmp" gives "C:\a"; a path without a backslash comes back whole.
  static std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('\\')); }
  // The path, or a folder on the way to it, is a link.
  bool ThroughLink(const std::string& path) const {
    // Tests each folder on the way down: for "C:\a\b.bmp" first "C:", then "C:\a". The full path
    // is tested after the loop.
    for (std::size_t at = path.find('\\'); at != std::string::npos; at = path.find('\\', at + 1))
      if (links.count(path.substr(0, at))) return true;
    return links.count(path) != 0;
  }

  // What the picture save does: a new file in an existing folder.
  void CreateNew(const std::string& path, std::vector<unsigned char> bytes) {
    // An existing file is never overwritten: it counts as a failure, like a missing folder or a
    // link.
    if (!writable || !folders.count(FolderOf(path)) || files.count(path) || ThroughLink(path))
      throw PlatformFailure("cannot create");
    files[path] = std::move(bytes);
  }

  std::int16_t FreeFile() override {
    log_.Add("FreeFile");
    // The same number each time; OpenForRead is what ties it to a file.
    return 1;
  }
  void OpenForRead(std::int16_t number, const std::string& path) override {
    log_.Add("Open", {double(number)}, path);
    if (number == 0 || ThroughLink(path) || !files.count(path)) throw PlatformFailure("cannot open");
    // Reading starts at position 0, also when the number was already in use.
    open_[number] = {path, 0};
  }
  std::size_t Get(std::int16_t number, void* buffer, std::size_t size) override {
    log_.Add("Get", {double(number), double(size)});
    auto it = open_.find(number);
    if (it == open_.end()) throw PlatformFailure("not open");
    largest_read = std::max(largest_read, size);
    const auto& bytes = files[it->second.first];
    // A reference into the open entry, so the advance below carries over to the next Get.
    std::size_t& at = it->second.second;
    // A short read at the end is no error: with 10 bytes in the file and position 8, asking for 4
    // gives 2, and the next call gives 0.
    const std::size_t n = at >= bytes.size() ? 0 : std::min(size, bytes.size() - at);
    if (n) std::memcpy(buffer, bytes.data() + at, n);
    at += n;
    return n;
  }
  void Close(std::int16_t number) override {
    log_.Add("Close", {double(number)});
    // Closing a number that is not open fails, so a second Close of the same file shows up in a
    // test.
    if (!open_.erase(number)) throw PlatformFailure("not open");
  }
  void Kill(const std::string& path) override {
    log_.Add("Kill", {}, path);
    // The link test comes first, so a path through a link deletes nothing.
    if (ThroughLink(path) || !files.erase(path)) throw PlatformFailure("cannot delete");
  }
  void MkDir(const std::string& path) override {
    log_.Add("MkDir", {}, path);
    if (!writable || folders.count(path) || ThroughLink(path)) throw PlatformFailure("cannot make");
    folders.insert(path);
  }
  void FileCopy(const std::string& source, const std::string& target) override {
    log_.Add("FileCopy", {}, source + ">" + target);
    if (!files.count(source) || !folders.count(FolderOf(target))) throw PlatformFailure("cannot copy");
    // An existing target is replaced, unlike in CreateNew.
    files[target] = files[source];
  }
  void RmDir(const std::string& path) override {
    log_.Add("RmDir", {}, path);
    if (ThroughLink(path) || !folders.count(path)) throw PlatformFailure("cannot remove");
    for (const auto& [name, bytes] : files)
      if (FolderOf(name) == path) throw PlatformFailure("not empty");
    folders.erase(path);
  }

 private:
  CallLog& log_;
  std::map<std::int16_t, std::pair<std::string, std::size_t>> open_;
};

// The bitmap the picture save writes: 24 bits, bottom-up, rows at 54.
inline std::vector<unsigned char> MakeBitmap(int width, int height) {
  // Rows are width * 3 bytes without padding, which fits the bitmap format when the width is a
  // multiple of 4.
  const std::size_t image = static_cast<std::size_t>(width) * height * 3;
  std::vector<unsigned char> bytes(54 + image, 0);
  // Writes the low byte first, as bitmap headers need: 54 becomes 54, 0, 0, 0.
  auto put32 = [&bytes](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<std::uint32_t>(bytes.size()));
  // Where the pixel rows start: the 14-byte file header plus the 40-byte info header.
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = 24;
  // Values run from 1 to 251 and start again, so no pixel byte is 0 and a shifted or zero-filled
  // copy differs from the original.
  for (std::size_t i = 0; i < image; ++i) bytes[54 + i] = static_cast<unsigned char>(1 + i % 251);
  return bytes;
}

}  // namespace kestrova::testing
