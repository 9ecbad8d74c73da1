/*
 * Hands out owned objects by template name and takes them back for reuse: Take moves one out of
 * that name's list, or has the factory build one when the list is empty, and Give puts it back.
 * Ownership travels with the unique_ptr, so the pool holds only idle objects and keeps no record
 * of those handed out.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pf {

// Reusable effect objects, one free list per template name. A scene switch clears every list.
template <typename T>
class EffectPool {
 public:
  using Factory = std::function<std::unique_ptr<T>(const std::string& templateName)>;

  explicit EffectPool(Factory factory) : mFactory(std::move(factory)) {}

  std::unique_ptr<T> Take(const std::string& templateName) {
    auto& list = mFree[templateName];
    if (list.empty()) return mFactory(templateName);
    auto item = std::move(list.back());
    list.pop_back();
    return item;
  }
  void Give(const std::string& templateName, std::unique_ptr<T> item) {
    // Null is dropped here, so Give never makes a later Take return an empty pointer from the
    // list.
    if (item) mFree[templateName].push_back(std::move(item));
  }
  void WarmUp(const std::string& templateName, int count) {
    for (int i = 0; i < count; ++i) Give(templateName, mFactory(templateName));
  }
  size_t FreeCount(const std::string& templateName) const {
    auto it = mFree.find(templateName);
    return it == mFree.end() ? 0 : it->second.size();
  }
  void Clear() { mFree.clear(); }

 private:
  Factory mFactory;
  std::unordered_map<std::string, std::vector<std::unique_ptr<T>>> mFree;
};

}  // namespace pf
