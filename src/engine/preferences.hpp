#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace pf {

// The key-value store every manager saves into. Values are typed; reading a key
// of another type, or a missing key, gives the default.
class PreferencesStore {
 public:
  virtual ~PreferencesStore() = default;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0.f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Every set is already durable; Save exists for callers that flush by habit.
  virtual void Save() {}
  // True while some change could not be written (read-only file, full disk, a lock held by
  // another process): the values stay in this run and are written with the next change.
  virtual bool HasUnsavedChanges() const { return false; }
  // Why the last write failed; empty once everything is written.
  virtual std::string LastWriteError() const { return {}; }
};

// The process-wide store. Until the app opens the SQLite store this is an in-memory one.
PreferencesStore& Prefs();
void SetPrefs(std::shared_ptr<PreferencesStore> store);
std::shared_ptr<PreferencesStore> MakeMemoryPreferences();
// Puts an in-memory store in the saves' place; true when the store taken out was closed with it
// (nothing else held it), so everything it was given is written.
bool ClosePrefs();

}  // namespace pf
