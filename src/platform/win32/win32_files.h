// The file port on Win32, and the safe creation of a new file.
#pragma once

#include <map>
#include <string>

#include "platform/files_port.h"

namespace kestrova {

class Win32Files : public FilesPort {
 public:
  ~Win32Files() override;
  std::int16_t FreeFile() override;
  void OpenForRead(std::int16_t number, const std::string& path) override;
  std::size_t Get(std::int16_t number, void* buffer, std::size_t size) override;
  void Close(std::int16_t number) override;
  void Kill(const std::string& path) override;
  void MkDir(const std::string& path) override;
  void RmDir(const std::string& path) override;
  void FileCopy(const std::string& source, const std::string& target) override;

 private:
  std::map<std::int16_t, void*> open_;
};

// A file that did not exist, made for writing. Neither the folder it lies in
// nor the path itself may be a link. Throws PlatformFailure. Close with
// CloseNewFile.
void* CreateNewFile(const std::string& path);
void WriteNewFile(void* file, const void* bytes, std::size_t size);
void CloseNewFile(void* file);

}  // namespace kestrova
