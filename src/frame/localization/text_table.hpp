#pragma once
#include <array>
#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
  explicit TextTable(Languages kept);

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

  // A key's texts in the kept languages only, in language order: a start keeps one or two of
  // the twelve, and a slot for each would be most of the table's memory.
  using Row = std::vector<std::string>;
  // A language's place in a row, -1 when the table does not keep it.
  int Slot(std::string_view code) const;
  std::size_t KeptCount() const { return kept_.count(); }

 private:
  Languages kept_ = AllLanguages();
  std::array<signed char, kLanguageCount> slot_ = [] {
    std::array<signed char, kLanguageCount> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<signed char>(i);
    return all;
  }();
  std::map<std::string, Row, std::less<>> texts_;
};

}  // namespace pf
