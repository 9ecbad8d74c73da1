#pragma once
#include <array>
#include <bitset>
#include <map>
#include <string>
#include <string_view>

#include "frame/localization/language_type.hpp"

namespace pf {

// Every text the game shows, keyed, in the 12 languages. Loaded once from the tables in
// data/texts/ (one JSON file per feature: {"Key": {"en": "...", "zh-Hans": "...", ...}}).
class TextTable {
 public:
  using Languages = std::bitset<kLanguageCount>;
  static Languages AllLanguages() { return Languages().set(); }

  TextTable() = default;
  // A table that keeps the texts of some languages only (every key all the same, and every file
  // checked whole): the game shows one at a time, and the start need not copy the others.
  explicit TextTable(Languages kept) : kept_(kept) {}

  // Reads every *.json under the data folder. A missing folder or a bad file logs one line
  // and leaves those keys out.
  static TextTable LoadFolder(const std::string& relative_folder = "texts", Languages kept = AllLanguages());
  // Adds the keys of one table. False (and one log line) when the text is not a JSON object
  // of objects; single bad entries are skipped with a log line.
  bool AddJson(std::string_view json, const std::string& source);
  // The text of a key in a language; null when the key is absent or has no text there (or the
  // table keeps another language).
  const std::string* Find(std::string_view key, LanguageType language) const;
  bool Has(std::string_view key) const { return texts_.find(key) != texts_.end(); }
  std::size_t Size() const { return texts_.size(); }
  bool Keeps(LanguageType language) const { return kept_.test(static_cast<std::size_t>(language)); }

 private:
  Languages kept_ = AllLanguages();
  std::map<std::string, std::array<std::string, kLanguageCount>, std::less<>> texts_;
};

}  // namespace pf
