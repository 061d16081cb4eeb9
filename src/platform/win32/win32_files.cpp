#include "platform/win32/win32_files.h"

#include <windows.h>

#include "platform/path_parts.h"
#include "platform/win32/text.h"

namespace kestrova {

namespace {

constexpr std::int16_t kLastFileNumber = 255;

[[noreturn]] void fail(const char* what) { throw PlatformFailure(what); }

// ReadFile and WriteFile take a 32-bit count: large transfers go in pieces.
DWORD chunk_of(std::size_t left) { return static_cast<DWORD>(left > (1u << 24) ? (1u << 24) : left); }

DWORD attributes_of(const std::wstring& path) { return GetFileAttributesW(path.c_str()); }
bool is_link(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// The path from its drive root, as the system resolves it ("." and ".." gone),
// so that what is checked is what is acted on.
std::wstring full_path(const std::string& path) {
  const std::wstring wide = widen(path);
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n == 0) fail("bad path");
    if (n < full.size()) {
      full.resize(n);
      return full;
    }
    full.resize(n);
  }
}

// The attributes of the path (INVALID_FILE_ATTRIBUTES when it is missing).
// Why: a link planted at any part of the program's fixed paths below the
// drive's root must not make it delete, remove, read or write anything else;
// links count as "not ours".
DWORD attributes_off_links(const std::wstring& path) {
  const std::vector<std::wstring> parts = parts_below_root(path);
  DWORD attributes = INVALID_FILE_ATTRIBUTES;
  for (const std::wstring& part : parts) {
    attributes = attributes_of(part);
    if (is_link(attributes)) fail("a link on the path");
  }
  return parts.empty() ? attributes_of(path) : attributes;
}

// The folder a path lies in; a drive root keeps its separator.
std::wstring folder_of(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return std::wstring();
  return path.substr(0, slash > 0 && path[slash - 1] == L':' ? slash + 1 : slash);
}

// The handle names the path it was asked for, not somewhere a link led to.
bool names_path(HANDLE file, const std::wstring& path) {
  wchar_t final_path[MAX_PATH * 2];
  const DWORD n = GetFinalPathNameByHandleW(file, final_path, MAX_PATH * 2, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (n == 0 || n >= MAX_PATH * 2) return false;
  std::wstring got(final_path, n);
  // Why: the name comes back with the "\\?\" prefix of long paths.
  if (got.rfind(L"\\\\?\\", 0) == 0) got = got.substr(4);
  return CompareStringOrdinal(got.c_str(), -1, path.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// Why: mingw-w64 hides FileDispositionInfoEx behind a version that
// _WIN32_WINNT never reaches; in the system's list it follows this one.
constexpr auto kFileDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(FileIdExtdDirectoryRestartInfo + 1);

// Deletes what the handle has open. Why POSIX semantics first: the name goes
// at once, even while another program (a virus scanner) still holds the file,
// as DeleteFileW and RemoveDirectoryW do on Windows 10, so that the folder can
// go right after its file. Where the system or the volume has no such delete,
// the file goes when its last handle closes.
bool dispose(HANDLE file) {
  FILE_DISPOSITION_INFO_EX at_once{FILE_DISPOSITION_FLAG_DELETE | FILE_DISPOSITION_FLAG_POSIX_SEMANTICS};
  if (SetFileInformationByHandle(file, kFileDispositionInfoEx, &at_once, sizeof at_once)) return true;
  FILE_DISPOSITION_INFO on_close{TRUE};
  return SetFileInformationByHandle(file, FileDispositionInfo, &on_close, sizeof on_close) != FALSE;
}

// Fails unless the handle has open what the path names: not a link, not
// somewhere a link led to, and a folder or a plain file as asked. Why: a
// folder on the path swapped for a link after the walk leads an open by name
// elsewhere; the handle shows where it really is.
void check_opened(HANDLE file, const std::wstring& path, bool folder) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file, &info)) fail("cannot read what was opened");
  if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) fail("a link on the path");
  if (((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) != folder)
    fail(folder ? "not a plain directory" : "not a plain file");
  if (!names_path(file, path)) fail("a link on the path led elsewhere");
}

// What stands at the path, a folder or a plain file as asked, opened to be
// deleted through the handle rather than by name.
FileHandle open_to_delete(const std::wstring& path, bool folder) {
  if (attributes_off_links(path) == INVALID_FILE_ATTRIBUTES) fail(folder ? "no such directory" : "no such file");
  // The thing at the path itself, not what a link there leads to; a folder
  // opens only with backup semantics.
  HANDLE opened = CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (opened == INVALID_HANDLE_VALUE) fail(folder ? "cannot remove the directory" : "cannot delete");
  FileHandle handle(opened);
  check_opened(opened, path, folder);
  return handle;
}

}  // namespace

FileHandle::~FileHandle() {
  if (handle_ != nullptr) CloseHandle(handle_);
}

std::int16_t Win32Files::FreeFile() {
  for (std::int16_t n = 1; n <= kLastFileNumber; ++n)
    if (open_.find(n) == open_.end()) return n;
  fail("no free file number");
}

void Win32Files::OpenForRead(std::int16_t number, const std::string& path) {
  if (number < 1 || number > kLastFileNumber || open_.count(number)) fail("bad file number");
  const std::wstring full = full_path(path);
  attributes_off_links(full);
  HANDLE file = CreateFileW(full.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) fail("cannot open the file");
  FileHandle owned(file);
  check_opened(file, full, false);
  open_.emplace(number, std::move(owned));
}

std::size_t Win32Files::Get(std::int16_t number, void* buffer, std::size_t size) {
  auto it = open_.find(number);
  if (it == open_.end()) fail("file not open");
  auto* out = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    DWORD got = 0;
    if (!ReadFile(it->second.get(), out + done, chunk_of(size - done), &got, nullptr)) fail("read failed");
    if (got == 0) break;  // the end of the file: the rest stays as it was
    done += got;
  }
  return done;
}

void Win32Files::Close(std::int16_t number) {
  auto it = open_.find(number);
  if (it == open_.end()) fail("file not open");
  open_.erase(it);
}

void Win32Files::Kill(const std::string& path) {
  const FileHandle file = open_to_delete(full_path(path), false);
  if (!dispose(file.get())) fail("cannot delete");
}

void Win32Files::MkDir(const std::string& path) {
  const std::wstring full = full_path(path);
  attributes_off_links(full);
  if (!CreateDirectoryW(full.c_str(), nullptr)) fail("cannot make the directory");
}

void Win32Files::RmDir(const std::string& path) {
  const FileHandle folder = open_to_delete(full_path(path), true);
  // A folder that holds anything is not marked.
  if (!dispose(folder.get())) fail("cannot remove the directory");
}

void Win32Files::FileCopy(const std::string& source, const std::string& target) {
  if (!CopyFileW(widen(source).c_str(), widen(target).c_str(), FALSE)) fail("cannot copy the file");
}

namespace {
FileHandle create_new(const std::wstring& path) {
  const DWORD folder_attributes = attributes_off_links(folder_of(path));
  if (folder_attributes == INVALID_FILE_ATTRIBUTES || !(folder_attributes & FILE_ATTRIBUTE_DIRECTORY))
    fail("the folder is missing");
  // CREATE_NEW: whatever already stands at the path, a link included, is left alone.
  HANDLE made = CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (made == INVALID_HANDLE_VALUE) fail("cannot create the file");
  FileHandle file(made);
  if (!names_path(made, path)) {
    // The folder was swapped for a link meanwhile: take back the new file.
    dispose(made);
    fail("the file did not land where it was asked for");
  }
  return file;
}
}  // namespace

NewFile::NewFile(const std::string& path) : file_(create_new(full_path(path))) {}

void NewFile::Write(const void* bytes, std::size_t size) {
  const auto* in = static_cast<const unsigned char*>(bytes);
  while (size > 0) {
    DWORD written = 0;
    if (!WriteFile(file_.get(), in, chunk_of(size), &written, nullptr) || written == 0) fail("write failed");
    in += written;
    size -= written;
  }
}

}  // namespace kestrova
