#include "platform/cloud/cloud_http_module.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/log.hpp"
#include "popfall_http_module.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

// Beside the program first; a program inside the build tree (a test in a folder of its own)
// also takes the build's copy. Both paths come from the program's own location, so a module
// planted in the working directory is never run.
std::vector<fs::path> Places() {
  std::vector<fs::path> out;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return out;
  out.push_back(self.parent_path() / POPFALL_HTTP_MODULE_NAME);
  const fs::path built = POPFALL_HTTP_MODULE_BUILT;
  const fs::path tree = built.parent_path();
  const auto [end, _] = std::mismatch(tree.begin(), tree.end(), self.begin(), self.end());
  if (end == tree.end() && built != out.front()) out.push_back(built);
  return out;
}

const PfHttpApi* Find() {
  std::string why = "cannot find where this program runs from";
  for (const fs::path& place : Places()) {
    std::error_code ec;
    if (!fs::exists(place, ec)) {
      why = place.string() + " is missing";
      continue;
    }
    if (const PfHttpApi* api = LoadHttpModule(place, why)) return api;
  }
  Log::WarnOnce("cloud-http", "cloud: no HTTP client, every request fails: " + why);
  return nullptr;
}

}  // namespace

const PfHttpApi* LoadHttpModule(const fs::path& path, std::string& why) {
  // Never closed: the client library registers exit handlers of its own.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* error = ::dlerror();
    why = error ? error : path.string() + " cannot be loaded";
    return nullptr;
  }
  auto entry = reinterpret_cast<PfHttpEntry>(::dlsym(handle, PF_HTTP_ENTRY));
  const PfHttpApi* api = entry ? entry() : nullptr;
  if (!api || api->version != PF_HTTP_VERSION) {
    why = path.string() + " is not this game's HTTP client";
    ::dlclose(handle);
    return nullptr;
  }
  return api;
}

const PfHttpApi* HttpModule() {
  static const PfHttpApi* const api = Find();
  return api;
}

}  // namespace pf
