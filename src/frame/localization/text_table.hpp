#pragma once
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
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
  // and leaves those keys out. With a `cache_file`, a table checked before from the very same
  // files (their names and bytes, by hash) for the same languages is read from it instead of
  // checked again; a check that logged nothing writes it.
  static TextTable LoadFolder(const std::string& relative_folder = "texts", Languages kept = AllLanguages(),
                              const std::string& cache_file = {});
  // Adds the keys of one table. False (and one log line) when the text is not a JSON object
  // of objects; single bad entries are skipped with a log line.
  bool AddJson(std::string_view json, const std::string& source);
  // The text of a key in a language; empty when the key is absent or has no text there (or
  // the table keeps another language).
  std::string_view Find(std::string_view key, LanguageType language) const;
  bool Has(std::string_view key) const { return Index(key) >= 0; }
  std::size_t Size() const { return keys_.size(); }
  bool Keeps(LanguageType language) const { return kept_.test(static_cast<std::size_t>(language)); }

  // A key's texts in the kept languages only, in language order, as the readers hand them
  // over: a start keeps one or two of the twelve, and a slot for each would be most of the
  // table's memory.
  using Row = std::vector<std::string>;
  // A language's place in a row, -1 when the table does not keep it.
  int Slot(std::string_view code) const;
  std::size_t KeptCount() const { return slots_; }

 private:
  // A string in bytes_.
  struct Span {
    std::uint32_t at = 0, size = 0;
  };
  std::string_view View(Span s) const { return std::string_view(bytes_).substr(s.at, s.size); }
  // The first of keys_ from `from` on that is not before `key`.
  std::vector<Span>::const_iterator FirstNotBefore(std::vector<Span>::const_iterator from, std::string_view key) const;
  // The key's place in keys_, -1 when absent.
  std::ptrdiff_t Index(std::string_view key) const;
  // Adds the rows at `added` (their keys new to the table and in order) to the sorted keys.
  void Merge(const std::vector<std::pair<std::string, Row>>& entries, const std::vector<std::size_t>& added);
  // The checked table as the cache file holds it, and back from the file's bytes past `at`:
  // false when they are not one.
  std::string Encode() const;
  bool Decode(std::string bytes, std::size_t at);

  Languages kept_ = AllLanguages();
  std::array<signed char, kLanguageCount> slot_ = [] {
    std::array<signed char, kLanguageCount> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<signed char>(i);
    return all;
  }();
  std::size_t slots_ = kLanguageCount;
  // Every key and text in one block, the keys in order with their rows of KeptCount() texts
  // alongside: a node and a string or two for each of the start's keys cost more than reading
  // them.
  std::string bytes_;
  std::vector<Span> keys_;
  std::vector<Span> texts_;
  // Whether every table added so far was read without a log line, so a cache of it shows
  // the same as a check.
  bool quiet_ = true;
};

}  // namespace pf
