#include "frame/localization/text_table.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data_dir.hpp"
#include "engine/file_read.hpp"
#include "engine/file_write.hpp"
#include "engine/json_scan.hpp"
#include "engine/log.hpp"

namespace pf {

TextTable::TextTable(Languages kept) : kept_(kept), slots_(kept.count()) {
  signed char next = 0;
  for (std::size_t i = 0; i < slot_.size(); ++i) slot_[i] = kept.test(i) ? next++ : -1;
}

int TextTable::Slot(std::string_view code) const {
  for (const auto& l : kLanguages)
    if (code == l.code) return slot_[static_cast<std::size_t>(l.type)];
  return -1;
}

namespace {

// A 64-bit hash of byte strings, each taken with its length so that no two lists of strings
// give the same input; sixteen bytes a step, through a 64 by 64 bit multiply. Cheap next to
// checking the bytes, and short of a collision a changed text table never matches its cache.
class ContentHash {
 public:
  explicit ContentHash(std::uint64_t seed) : h_(seed) {}
  void Add(std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t n = bytes.size();
    Mix(n, kOdd[2]);
    for (; n >= 16; p += 16, n -= 16) Mix(Load(p), Load(p + 8));
    if (n) {
      char tail[16] = {};
      std::memcpy(tail, p, n);
      Mix(Load(tail), Load(tail + 8));
    }
  }
  std::uint64_t Value() const { return Fold(h_ ^ kOdd[0], kOdd[3]); }

 private:
  static constexpr std::uint64_t kOdd[4] = {0xa0761d6478bd642f, 0xe7037ed1a0b428db, 0x8ebc6af09c88c6e3,
                                            0x589965cc75374cc3};
  static std::uint64_t Load(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
  }
  static std::uint64_t Fold(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 m = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(m) ^ static_cast<std::uint64_t>(m >> 64);
  }
  // The old state and both words also go in past the multiply, which a zero factor would
  // otherwise wipe.
  void Mix(std::uint64_t a, std::uint64_t b) {
    h_ = Fold(a ^ kOdd[0], b ^ h_ ^ kOdd[1]) ^ std::rotl(h_, 23) ^ (a + std::rotl(b, 32));
  }
  std::uint64_t h_;
};

// The cache file: a header of five words (the format, the hash of the tables it came from and
// of the languages kept, those languages, the size and the hash of what follows), then the
// key count, the slots a row has, and each key and its row, every string after its length.
constexpr std::uint64_t kCacheFormat = 0x3130'5458'5446'5000;  // "\0PFTXT01"
constexpr std::size_t kHeaderWords = 5;

std::uint64_t PayloadHash(std::string_view payload) {
  ContentHash hash(~kCacheFormat);
  hash.Add(payload);
  return hash.Value();
}

// A cache far larger than any table set is no file this wrote.
constexpr std::size_t kMostCacheBytes = std::size_t{64} << 20;

void PutString(std::string& out, std::string_view s) {
  const auto n = static_cast<std::uint32_t>(s.size());
  out.append(reinterpret_cast<const char*>(&n), sizeof n);
  out.append(s);
}

// Reads the cache's words and strings in order; any read past the end fails it, and every
// later read with it.
class CacheReader {
 public:
  explicit CacheReader(std::string_view bytes) : rest_(bytes) {}
  bool ok() const { return ok_; }
  bool AtEnd() const { return ok_ && rest_.empty(); }
  std::string_view Take(std::size_t n) {
    if (!ok_ || rest_.size() < n) {
      ok_ = false;
      return {};
    }
    auto taken = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return taken;
  }
  template <class T>
  T Number() {
    T v{};
    if (auto b = Take(sizeof v); ok_) std::memcpy(&v, b.data(), sizeof v);
    return v;
  }
  std::string_view String() { return Take(Number<std::uint32_t>()); }

 private:
  std::string_view rest_;
  bool ok_ = true;
};

}  // namespace

std::string TextTable::Encode() const {
  std::string payload;
  const std::uint32_t counts[] = {static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(slots_)};
  payload.append(reinterpret_cast<const char*>(counts), sizeof counts);
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    PutString(payload, View(keys_[i]));
    for (std::size_t s = 0; s < slots_; ++s) PutString(payload, View(texts_[i * slots_ + s]));
  }
  return payload;
}

bool TextTable::Decode(std::string bytes, std::size_t at) {
  CacheReader in(std::string_view(bytes).substr(at));
  const auto count = in.Number<std::uint32_t>();
  if (!in.ok() || in.Number<std::uint32_t>() != slots_ || count > bytes.size()) return false;
  std::vector<Span> keys, texts;
  keys.reserve(count);
  texts.reserve(std::size_t{count} * slots_);
  auto span = [&](std::string_view s) {
    return Span{static_cast<std::uint32_t>(s.data() - bytes.data()), static_cast<std::uint32_t>(s.size())};
  };
  std::string_view last;
  for (std::uint32_t i = 0; i < count && in.ok(); ++i) {
    const std::string_view key = in.String();
    // The keys went out in order; anything else is not a file this wrote.
    if (i > 0 && !(last < key)) return false;
    last = key;
    keys.push_back(span(key));
    for (std::size_t s = 0; s < slots_; ++s) texts.push_back(span(in.String()));
  }
  if (!in.AtEnd() || bytes.size() > UINT32_MAX) return false;
  bytes_ = std::move(bytes);
  keys_ = std::move(keys);
  texts_ = std::move(texts);
  return true;
}

TextTable TextTable::LoadFolder(const std::string& relative_folder, Languages kept, const std::string& cache_file) {
  TextTable table(kept);
  auto files = ListDataFolder(relative_folder);
  if (files.empty()) {
    Log::Warning("no text tables in " + DataDir() + "/" + relative_folder);
    table.quiet_ = false;
  }
  std::vector<std::string> paths;
  for (const auto& file : files)
    if (file.size() >= 5 && file.compare(file.size() - 5, 5, ".json") == 0) paths.push_back(relative_folder + "/" + file);
  const bool cached = !cache_file.empty();
  // Each table read goes into the hash of the set, with its name; the languages kept end it.
  auto read_all = [&](auto&& use) {
    ContentHash hash(kCacheFormat);
    bool all = true;
    for (const auto& path : paths) {
      auto text = ReadDataFile(path);
      if (!text) {
        all = false;
        continue;
      }
      if (cached) {
        hash.Add(path);
        hash.Add(*text);
      }
      use(*text, path);
    }
    hash.Add(kept.to_string());
    return all ? hash.Value() : std::uint64_t{0};
  };
  if (cached) {
    // A missing or unreadable cache is no news for the log: the check below writes it.
    std::string bytes;
    if (!ReadFileAtMost(cache_file, kMostCacheBytes, bytes)) bytes.clear();
    CacheReader in(bytes);
    std::uint64_t header[kHeaderWords];
    for (auto& w : header) w = in.Number<std::uint64_t>();
    constexpr std::size_t kHeaderSize = sizeof header;
    // Only the bytes hashed here stand for the tables: they are read again for a check, which
    // hashes what it checks.
    if (in.ok() && header[0] == kCacheFormat && header[2] == kept.to_ullong() &&
        header[3] == bytes.size() - kHeaderSize &&
        PayloadHash(std::string_view(bytes).substr(kHeaderSize)) == header[4] &&
        read_all([](const std::string&, const std::string&) {}) == header[1] && header[1] != 0 &&
        table.Decode(std::move(bytes), kHeaderSize))
      return table;
  }
  const std::uint64_t tables_hash = read_all([&](const std::string& text, const std::string& path) { table.AddJson(text, path); });
  if (tables_hash == 0) table.quiet_ = false;
  if (cached && table.quiet_) {
    const std::string payload = table.Encode();
    const std::uint64_t header[kHeaderWords] = {kCacheFormat, tables_hash, kept.to_ullong(), payload.size(),
                                                 PayloadHash(payload)};
    std::string file(reinterpret_cast<const char*>(header), sizeof header);
    file += payload;
    // A cache that cannot be written (a full disk, a folder only read) costs the next start its
    // check, nothing more.
    WriteFileReplacing(cache_file, file);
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
      quiet_ = false;
      return false;
    }
    entries = std::move(reader.entries);
    quiet_ = false;  // the general reader may have logged single entries
  }
  // Within one table a key given twice keeps its last texts, as a parsed document would.
  std::map<std::string_view, std::size_t> last;
  for (std::size_t i = 0; i < entries.size(); ++i) last[entries[i].first] = i;
  std::vector<bool> kept(entries.size(), false);
  for (const auto& [key, i] : last) kept[i] = !Has(key);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (last[entries[i].first] != i || kept[i]) continue;
    Log::Warning("text table " + source + ": key " + entries[i].first + " already defined, first one kept");
    quiet_ = false;
  }
  std::vector<std::size_t> added;
  for (const auto& [key, i] : last)
    if (kept[i]) added.push_back(i);
  Merge(entries, added);
  return true;
}

void TextTable::Merge(const std::vector<std::pair<std::string, Row>>& entries, const std::vector<std::size_t>& added) {
  if (added.empty()) return;
  auto append = [&](const std::string& s) {
    Span span{static_cast<std::uint32_t>(bytes_.size()), static_cast<std::uint32_t>(s.size())};
    bytes_ += s;
    return span;
  };
  std::vector<Span> keys, texts;
  keys.reserve(keys_.size() + added.size());
  texts.reserve(keys.capacity() * slots_);
  // The old keys before each new one go over as a block: a table adds a few dozen keys to
  // hundreds.
  std::size_t old = 0;
  auto copy_old = [&](std::size_t to) {
    keys.insert(keys.end(), keys_.begin() + static_cast<std::ptrdiff_t>(old), keys_.begin() + static_cast<std::ptrdiff_t>(to));
    texts.insert(texts.end(), texts_.begin() + static_cast<std::ptrdiff_t>(old * slots_),
                 texts_.begin() + static_cast<std::ptrdiff_t>(to * slots_));
    old = to;
  };
  for (std::size_t i : added) {
    const std::string& key = entries[i].first;
    copy_old(static_cast<std::size_t>(FirstNotBefore(keys_.begin() + static_cast<std::ptrdiff_t>(old), key) - keys_.begin()));
    keys.push_back(append(key));
    for (const auto& text : entries[i].second) texts.push_back(append(text));
  }
  copy_old(keys_.size());
  keys_ = std::move(keys);
  texts_ = std::move(texts);
}

std::vector<TextTable::Span>::const_iterator TextTable::FirstNotBefore(std::vector<Span>::const_iterator from,
                                                                      std::string_view key) const {
  return std::lower_bound(from, keys_.cend(), key, [&](Span s, std::string_view k) { return View(s) < k; });
}

std::ptrdiff_t TextTable::Index(std::string_view key) const {
  auto it = FirstNotBefore(keys_.begin(), key);
  return it != keys_.end() && View(*it) == key ? it - keys_.begin() : -1;
}

std::string_view TextTable::Find(std::string_view key, LanguageType language) const {
  const int slot = slot_[static_cast<std::size_t>(LanguageFromIndex(static_cast<int>(language)))];
  if (slot < 0) return {};
  const std::ptrdiff_t i = Index(key);
  return i < 0 ? std::string_view() : View(texts_[static_cast<std::size_t>(i) * slots_ + static_cast<std::size_t>(slot)]);
}

}  // namespace pf
