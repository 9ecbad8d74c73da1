#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pf {

// Resource files by path, each read once: a miss reads it and keeps what came back, nothing
// included, so a missing file is not looked for again.
class ResourceObjectCache {
 public:
  using Object = std::shared_ptr<const std::vector<std::uint8_t>>;
  static ResourceObjectCache& Instance();
  Object Get(const std::string& path);

 private:
  std::map<std::string, Object> objects_;
};

}  // namespace pf
