/*
 * Hands out resource files as shared read-only byte buffers from one map without eviction; a path
 * that could not be read yields a null pointer, which callers must check for.
 */
#include "rewards/pass/resource_object_cache.hpp"

#include "engine/resources/resources.hpp"

namespace pf {

ResourceObjectCache& ResourceObjectCache::Instance() {
  static ResourceObjectCache cache;
  return cache;
}

ResourceObjectCache::Object ResourceObjectCache::Get(const std::string& path) {
  if (auto it = objects_.find(path); it != objects_.end()) return it->second;
  Object loaded;
  if (auto bytes = Resources::Bytes(path)) loaded = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
  objects_.emplace(path, loaded);
  return loaded;
}

}  // namespace pf
