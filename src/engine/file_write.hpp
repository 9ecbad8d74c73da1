#pragma once
#include <string>
#include <string_view>

namespace pf {

// Creates or replaces a whole file, making its folder when missing. Written under a temporary
// name first and renamed over the old one, so a failed write never leaves a cut file; false with
// the reason in `why`.
bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string* why = nullptr);

// Whether `folder` takes a new file (`created`) and that file its first byte (`written`; false
// on a full disk). Tried with an unnamed file where the file system has them, so the folder
// itself is left unchanged and a later sync of it has nothing to write.
struct FolderProbe {
  bool created = false;
  bool written = false;
};
FolderProbe ProbeFolder(const std::string& folder);

}  // namespace pf
