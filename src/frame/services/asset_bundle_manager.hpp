#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "frame/singleton.hpp"

namespace pf {

// Asset groups loaded on demand and counted: a group is the data file
// data/bundles/<name>, loaded on its first request and kept while anyone holds a reference.
class AssetBundleManager : public Singleton<AssetBundleManager> {
 public:
  static constexpr const char* kFolder = "bundles";

  // The group's content; none for an empty or unsafe name or a file that cannot be read.
  // Every successful call adds one reference.
  std::optional<std::string> LoadAsset(std::string_view name);
  // Takes one reference off; the group is dropped at zero. Unknown names are ignored.
  void ReleaseBundle(std::string_view name);
  int References(std::string_view name) const;
  // One line per loaded group, "name refs=N bytes=M", for the developer panel.
  std::string StatusText() const;

 private:
  friend class Singleton<AssetBundleManager>;
  AssetBundleManager() = default;
  struct Bundle {
    std::string content;
    int references = 0;
  };
  std::map<std::string, Bundle, std::less<>> bundles_;
};

}  // namespace pf
