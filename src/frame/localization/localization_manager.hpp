#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/localization/language_type.hpp"
#include "frame/localization/text_table.hpp"
#include "frame/singleton.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/signal.hpp"

namespace pf {

// A key's text in the current language and the font to show it with. The font is the
// language code the renderer picks its face by: English has its own font, every other
// language the common one (with the right CJK face).
struct LocalizedText {
  std::string text;
  std::string font;
};

class LocalizationManager : public Singleton<LocalizationManager> {
 public:
  static constexpr const char* kKeyLanguage = "zvk_KeyCurrentLanguageType";

  // Reads the saved language and its texts; on a first run the system locale picks it (else
  // English). Another language's texts are read when it is switched to.
  void Load();
  // Where the start keeps the checked texts of its languages (the save folder), so a start
  // after one with the same tables reads them without checking them again. None by default.
  void SetCacheFile(std::string path) { cache_file_ = std::move(path); }
  // Tests hand in their own table instead of data/texts (one of every language stays for good).
  void SetTable(TextTable table);

  LanguageType CurrentLanguage() const { return current_; }
  // None for an empty key, a key not in the table or a key without text in this language:
  // the caller then leaves its label as the template has it.
  std::optional<LocalizedText> GetText(std::string_view key);
  // The same, with the text's first placeholder ("{0}", "%d" or "%s") replaced by `value`.
  std::optional<LocalizedText> GetTextWith(std::string_view key, const std::string& value);
  std::string GetFont() const;
  // Used directly as the font style of localised labels (1 bold, 0 normal).
  int IsNotEnglish() const { return current_ == LanguageType::English ? 0 : 1; }
  // Local offset of button labels: non-Latin faces sit lower in their line.
  Vec2 GetTextOffset() const;
  // Nothing when equal to the current language; else switch, run the callbacks, save the
  // index, flush and report the user property "language".
  void SetLanguage(LanguageType language);
  // Logs the keys missing from the table; silent in release builds.
  void CheckKeys(const std::vector<std::string>& keys);

  // Run in connection order after the language changes. Windows connect with themselves as
  // owner (LanguageChanged.Connect(*this, fn)) so a destroyed window's callback goes with
  // it; the scene switcher clears the whole list.
  Signal<> LanguageChanged;
  // The same list under its other name.
  Signal<>& OnLanguageChanged = LanguageChanged;

 private:
  friend class Singleton<LocalizationManager>;
  LocalizationManager() = default;
  void EnsureTable();
  // The saved language, or on a first run the system locale's; `warn` logs a bad saved value.
  static LanguageType ChosenLanguage(bool warn);

  LanguageType current_ = LanguageType::English;
  TextTable table_;
  std::string cache_file_;
  bool table_loaded_ = false;
  bool language_loaded_ = false;
};

}  // namespace pf
