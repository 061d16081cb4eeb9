// The numbered-file and directory services the texture loader uses. Every
// call that cannot act throws PlatformFailure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/types.h"

namespace kestrova {

class FilesPort {
 public:
  virtual ~FilesPort() = default;

  // The next free file number.
  virtual std::int16_t FreeFile() = 0;
  // Opens an existing file for byte-wise reading from its first byte.
  virtual void OpenForRead(std::int16_t number, const std::string& path) = 0;
  // Reads the next bytes; returns how many there were. What lies beyond the
  // end of the file is left as it was.
  virtual std::size_t Get(std::int16_t number, void* buffer, std::size_t size) = 0;
  virtual void Close(std::int16_t number) = 0;

  // These refuse a path with a link (symbolic link or junction) on it below
  // the drive's root, also one put there while they act: the program neither
  // deletes through one nor removes it.
  virtual void Kill(const std::string& path) = 0;
  virtual void MkDir(const std::string& path) = 0;
  virtual void RmDir(const std::string& path) = 0;
  // Copies a file; an existing target is replaced.
  virtual void FileCopy(const std::string& source, const std::string& target) = 0;
};

}  // namespace kestrova
