// Which parts of a full path the file service looks at for links.
#pragma once

#include <string>
#include <vector>

namespace kestrova {

// Each folder on a full path below its root, then the path itself: for
// "C:\a\b", "C:\a" and "C:\a\b". The root is a drive's ("C:\") or a share's
// ("\\server\share\"); a path without one is looked at from its first part.
// Why not the root: a volume's root is never a link anybody can plant, yet
// Wine reports a drive on a file system of its own as a reparse point.
inline std::vector<std::wstring> parts_below_root(const std::wstring& path) {
  const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
  std::size_t root = 0;
  if (path.size() >= 3 && path[1] == L':' && separator(path[2])) {
    root = 3;
  } else if (path.size() >= 2 && separator(path[0]) && separator(path[1])) {
    // \\server\share\: the root ends behind the share's name.
    root = path.size();
    for (std::size_t at = 2, names = 0; at < path.size(); ++at) {
      if (separator(path[at]) && ++names == 2) {
        root = at + 1;
        break;
      }
    }
  }
  std::vector<std::wstring> parts;
  for (std::size_t at = root; at <= path.size(); ++at) {
    const bool part_ends = at == path.size() || separator(path[at]);
    if (part_ends && at > root && !separator(path[at - 1])) parts.push_back(path.substr(0, at));
  }
  return parts;
}

}  // namespace kestrova
