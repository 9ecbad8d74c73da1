#include "frame/localization/text_table.hpp"

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data_dir.hpp"
#include "engine/json_scan.hpp"
#include "engine/log.hpp"

namespace pf {

TextTable::TextTable(Languages kept) : kept_(kept) {
  signed char next = 0;
  for (std::size_t i = 0; i < slot_.size(); ++i) slot_[i] = kept.test(i) ? next++ : -1;
}

int TextTable::Slot(std::string_view code) const {
  for (const auto& l : kLanguages)
    if (code == l.code) return slot_[static_cast<std::size_t>(l.type)];
  return -1;
}

TextTable TextTable::LoadFolder(const std::string& relative_folder, Languages kept) {
  TextTable table(kept);
  auto files = ListDataFolder(relative_folder);
  if (files.empty()) Log::Warning("no text tables in " + DataDir() + "/" + relative_folder);
  for (const auto& file : files) {
    if (file.size() < 5 || file.compare(file.size() - 5, 5, ".json") != 0) continue;
    std::string path = relative_folder + "/" + file;
    if (auto text = ReadDataFile(path)) table.AddJson(*text, path);
  }
  return table;
}

namespace {

using Json = nlohmann::json;

// Reads a table's {key: {language: text}} straight from the parser's events: the start-up
// reads every table, and building the whole document first cost about twice as much.
class TableReader final : public nlohmann::json_sax<Json> {
 public:
  using Texts = TextTable::Row;
  TableReader(const std::string& source, const TextTable& table) : source_(source), table_(table) {}

  std::vector<std::pair<std::string, Texts>> entries;
  bool root_is_object = false;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool string(string_t& text) override {
    if (depth_ == 2 && language_ >= 0) entries.back().second[static_cast<std::size_t>(language_)] = std::move(text);
    return Value();
  }
  bool start_object(std::size_t) override {
    if (depth_ == 0) root_is_object = true;
    if (depth_ == 1) {
      entries.emplace_back(key_, Texts(table_.KeptCount()));
      entry_open_ = true;
    }
    ++depth_;
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    NotAnEntry();
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool key(string_t& key) override {
    if (depth_ == 1) {
      key_ = key;
      entry_open_ = false;
    } else if (depth_ == 2) {
      language_ = table_.Slot(key);
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  bool Value() {
    NotAnEntry();
    if (depth_ == 2) language_ = -1;
    return true;
  }
  void NotAnEntry() {
    if (depth_ == 1 && !entry_open_) Log::Warning("text table " + source_ + ": key " + key_ + " is not an object");
  }

  const std::string& source_;
  const TextTable& table_;
  std::string key_;
  int depth_ = 0;
  int language_ = -1;
  bool entry_open_ = false;
};

// Reads a table of the shape the game ships, an object of objects of strings and nothing else,
// in one pass: the general parser spent most of the start's text loading in its lexer. Anything
// else, or any doubt (an escape it does not decode, bytes that are not UTF-8), gives false and
// the general reader takes the table, with its messages.
using Entries = std::vector<std::pair<std::string, TableReader::Texts>>;
bool ReadShippedTable(std::string_view json, const TextTable& table, Entries& entries) {
  JsonScanner in(json);
  std::string key, language;
  return in.Members(key,
                    [&] {
                      auto& texts = entries.emplace_back(key, TableReader::Texts(table.KeptCount())).second;
                      return in.Members(language, [&] {
                        const int index = table.Slot(language);
                        return index >= 0 ? in.String(texts[static_cast<std::size_t>(index)]) : in.SkipString();
                      });
                    }) &&
         in.AtEnd();
}

}  // namespace

bool TextTable::AddJson(std::string_view json, const std::string& source) {
  Entries entries;
  if (!ReadShippedTable(json, *this, entries)) {
    TableReader reader(source, *this);
    const bool parsed = Json::sax_parse(json.begin(), json.end(), &reader, nlohmann::json::input_format_t::json, false);
    if (!parsed || !reader.root_is_object) {
      Log::Error("text table " + source + " is not a JSON object; its texts are left out");
      return false;
    }
    entries = std::move(reader.entries);
  }
  // Within one table a key given twice keeps its last texts, as a parsed document would.
  std::vector<bool> kept(entries.size(), false);
  {
    std::map<std::string_view, std::size_t> last;
    for (std::size_t i = 0; i < entries.size(); ++i) last[entries[i].first] = i;
    for (const auto& [key, i] : last) kept[i] = true;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!kept[i]) continue;
    auto& [key, texts] = entries[i];
    if (texts_.count(key)) {
      Log::Warning("text table " + source + ": key " + key + " already defined, first one kept");
      continue;
    }
    texts_.emplace(std::move(key), std::move(texts));
  }
  return true;
}

const std::string* TextTable::Find(std::string_view key, LanguageType language) const {
  auto it = texts_.find(key);
  if (it == texts_.end()) return nullptr;
  const int slot = slot_[static_cast<std::size_t>(LanguageFromIndex(static_cast<int>(language)))];
  if (slot < 0) return nullptr;
  const std::string& text = it->second[static_cast<std::size_t>(slot)];
  return text.empty() ? nullptr : &text;
}

}  // namespace pf
