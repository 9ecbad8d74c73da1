/*
 * Holds the current language and hands out its texts, reading the text tables only when needed.
 * Load picks the language from the saved index or the system locale; each lookup first goes
 * through EnsureTable, which reads the tables again if the loaded one lacks the current language.
 * SetLanguage therefore only changes current_, and the first lookup after it does the reading.
 */
#include "frame/localization/localization_manager.hpp"

#include <cstdlib>

#include "frame/app_bridge.hpp"
#include "engine/log.hpp"
#include "engine/preferences.hpp"

namespace pf {
namespace {

constexpr float kNonEnglishLabelOffsetY = 2.64f;

// Unset, empty, "C" and "POSIX" values name no language, so the next variable is tried; an empty
// result ends as English.
std::string SystemLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v && std::string_view(v) != "C" && std::string_view(v) != "POSIX")
      return v;
  return {};
}

}  // namespace

void LocalizationManager::EnsureTable() {
  // With a French locale and nothing saved, a lookup before Load keeps slots 0 and 3; Load then
  // switches to 3 and returns here.
  if (table_loaded_ && table_.Keeps(current_)) return;
  TextTable::Languages kept;
  kept.set(static_cast<std::size_t>(current_));
  // Texts asked for before Load are in English; the language Load picks is read with them, so
  // the tables are read once.
  if (!language_loaded_) kept.set(static_cast<std::size_t>(ChosenLanguage(false)));
  // Only the start's table is cached: a switch to another language would replace it with a
  // set of languages the next start does not ask for.
  table_ = TextTable::LoadFolder("texts", kept, table_loaded_ ? std::string() : cache_file_);
  table_loaded_ = true;
}

void LocalizationManager::SetTable(TextTable table) {
  table_ = std::move(table);
  table_loaded_ = true;
}

// EnsureTable passes false, so a bad saved index is logged by Load alone and not a second time by
// an early lookup.
LanguageType LocalizationManager::ChosenLanguage(bool warn) {
  auto& prefs = Prefs();
  if (!prefs.HasKey(kKeyLanguage)) return LanguageFromLocale(SystemLocale());
  int index = prefs.GetInt(kKeyLanguage, -1);
  if (index < 0 || index >= kLanguageCount) {
    if (warn) Log::Warning("saved language " + std::to_string(index) + " is not a language; English is used");
    index = 0;
  }
  return LanguageFromIndex(index);
}

void LocalizationManager::Load() {
  current_ = ChosenLanguage(true);
  // Set before EnsureTable, so a table first read here keeps the chosen language only.
  language_loaded_ = true;
  EnsureTable();
}

std::optional<LocalizedText> LocalizationManager::GetText(std::string_view key) {
  if (key.empty()) return std::nullopt;
  EnsureTable();
  const std::string_view text = table_.Find(key, current_);
  if (text.empty()) return std::nullopt;
  return LocalizedText{std::string(text), GetFont()};
}

std::optional<LocalizedText> LocalizationManager::GetTextWith(std::string_view key, const std::string& value) {
  auto entry = GetText(key);
  if (!entry) return entry;
  // Tried in this order, not by position in the text; one occurrence is replaced, and the inserted
  // value is not searched for further placeholders.
  for (const char* placeholder : {"{0}", "%d", "%s"}) {
    if (auto at = entry->text.find(placeholder); at != std::string::npos) {
      entry->text.replace(at, std::char_traits<char>::length(placeholder), value);
      break;
    }
  }
  return entry;
}

std::string LocalizationManager::GetFont() const { return std::string(Language(current_).code); }

Vec2 LocalizationManager::GetTextOffset() const {
  return current_ == LanguageType::English ? Vec2{0, 0} : Vec2{0, kNonEnglishLabelOffsetY};
}

void LocalizationManager::SetLanguage(LanguageType language) {
  language = LanguageFromIndex(static_cast<int>(language));
  if (language == current_) return;
  current_ = language;
  // current_ is already switched, so callbacks that call GetText receive the new language.
  LanguageChanged.Emit();
  Prefs().SetInt(kKeyLanguage, static_cast<int>(language));
  Prefs().Save();
  Bridge().UserSet("language", std::string(Language(language).name));
}

void LocalizationManager::CheckKeys(const std::vector<std::string>& keys) {
#ifndef POPFALL_RELEASE
  // A table has every key whichever languages it keeps, so the check does not depend on the
  // current one.
  EnsureTable();
  for (const auto& key : keys)
    if (!table_.Has(key)) Log::Warning("text key missing from the tables: " + key);
#else
  (void)keys;
#endif
}

}  // namespace pf
