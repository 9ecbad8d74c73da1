/*
 * Holds the process-wide preferences store in one shared pointer, which starts as an in-memory map
 * and can be swapped. Prefs() hands out a plain reference that takes no share in ownership, so it
 * must not be kept across a swap.
 */
#include "engine/preferences.hpp"

#include <map>
#include <variant>

namespace pf {
namespace {

class MemoryPreferences final : public PreferencesStore {
 public:
  using Value = std::variant<int, float, std::string>;
  int GetInt(std::string_view key, int fallback) const override { return Get<int>(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const override { return Get<float>(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return Get<std::string>(key, std::string(fallback));
  }
  void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
  void SetFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
  void SetString(std::string_view key, std::string_view value) override { values_[std::string(key)] = std::string(value); }
  bool HasKey(std::string_view key) const override { return values_.count(std::string(key)) > 0; }
  void DeleteKey(std::string_view key) override { values_.erase(std::string(key)); }
  void DeleteAll() override { values_.clear(); }

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const {
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return fallback;
    // Types are not converted: after SetInt("a", 3), GetFloat("a", 1) gives 1.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
  }
  std::map<std::string, Value, std::less<>> values_;
};

std::shared_ptr<PreferencesStore>& Slot() {
  static std::shared_ptr<PreferencesStore> store = MakeMemoryPreferences();
  return store;
}

}  // namespace

std::shared_ptr<PreferencesStore> MakeMemoryPreferences() { return std::make_shared<MemoryPreferences>(); }
PreferencesStore& Prefs() { return *Slot(); }
// Null is replaced by a fresh in-memory store, so Prefs() always has something to dereference.
void SetPrefs(std::shared_ptr<PreferencesStore> store) { Slot() = store ? std::move(store) : MakeMemoryPreferences(); }

bool ClosePrefs() {
  // A weak pointer takes no share itself, so once SetPrefs lets go of the slot's share, expired()
  // tells whether the old store was destroyed.
  std::weak_ptr<PreferencesStore> old = Slot();
  SetPrefs(nullptr);
  return old.expired();
}

}  // namespace pf
