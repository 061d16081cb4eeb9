// The file port on Win32, and the safe creation of a new file.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/files_port.h"

namespace kestrova {

// A file handle, closed when its owner goes.
class FileHandle {
 public:
  explicit FileHandle(void* handle) noexcept : handle_(handle) {}
  FileHandle(FileHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  FileHandle& operator=(FileHandle&&) = delete;
  ~FileHandle();
  void* get() const noexcept { return handle_; }

 private:
  void* handle_;
};

class Win32Files : public FilesPort {
 public:
  std::int16_t FreeFile() override;
  void OpenForRead(std::int16_t number, const std::string& path) override;
  std::size_t Get(std::int16_t number, void* buffer, std::size_t size) override;
  void Close(std::int16_t number) override;
  void Kill(const std::string& path) override;
  void MkDir(const std::string& path) override;
  void RmDir(const std::string& path) override;
  void FileCopy(const std::string& source, const std::string& target) override;

 private:
  std::map<std::int16_t, FileHandle> open_;
};

// A file that did not exist, made for writing and closed when this goes.
// Neither a folder on its path nor the path itself may be a link. Throws
// PlatformFailure.
class NewFile {
 public:
  explicit NewFile(const std::string& path);
  void Write(const void* bytes, std::size_t size);

 private:
  FileHandle file_;
};

}  // namespace kestrova
