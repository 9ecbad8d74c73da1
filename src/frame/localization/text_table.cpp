#include "frame/localization/text_table.hpp"

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {

TextTable TextTable::LoadFolder(const std::string& relative_folder) {
  TextTable table;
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
  using Texts = std::array<std::string, kLanguageCount>;
  explicit TableReader(const std::string& source) : source_(source) {}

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
      entries.emplace_back(key_, Texts{});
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
      language_ = -1;
      for (const auto& l : kLanguages)
        if (key == l.code) language_ = static_cast<int>(l.type);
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
  std::string key_;
  int depth_ = 0;
  int language_ = -1;
  bool entry_open_ = false;
};

// Reads a table of the shape the game ships, an object of objects of strings and nothing else,
// in one pass: the general parser spent most of the start's text loading in its lexer. Anything
// else, or any doubt (an escape it does not decode, bytes that are not UTF-8), gives false and
// the general reader takes the table, with its messages.
class ShippedTableReader {
 public:
  using Entries = std::vector<std::pair<std::string, TableReader::Texts>>;
  explicit ShippedTableReader(std::string_view json) : p_(json.data()), end_(json.data() + json.size()) {}

  bool Read(Entries& entries) {
    std::string key, language;
    Space();
    if (!Take('{')) return false;
    Space();
    if (!Take('}')) {
      do {
        if (!Name(key) || !Take('{')) return false;
        auto& texts = entries.emplace_back(key, TableReader::Texts{}).second;
        Space();
        if (!Take('}')) {
          do {
            if (!Name(language)) return false;
            int index = -1;
            for (const auto& l : kLanguages)
              if (language == l.code) index = static_cast<int>(l.type);
            std::string ignored;
            if (!String(index >= 0 ? texts[static_cast<std::size_t>(index)] : ignored)) return false;
            Space();
          } while (Take(','));
          if (!Take('}')) return false;
        }
        Space();
      } while (Take(','));
      if (!Take('}')) return false;
    }
    Space();
    return p_ == end_;
  }

 private:
  // A member's name and its colon, with the space around them.
  bool Name(std::string& out) {
    Space();
    if (!String(out)) return false;
    Space();
    if (!Take(':')) return false;
    Space();
    return true;
  }
  void Space() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool Take(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }
  unsigned Byte(std::ptrdiff_t at) const { return p_ + at < end_ ? static_cast<unsigned char>(p_[at]) : 0u; }
  static bool Tail(unsigned b, unsigned lo = 0x80, unsigned hi = 0xBF) { return b >= lo && b <= hi; }
  // The length of the UTF-8 sequence at p_, 0 when it is not one (RFC 3629, as the parser checks).
  int Utf8Length() const {
    const unsigned b = Byte(0);
    if (b >= 0xC2 && b <= 0xDF) return Tail(Byte(1)) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
      const bool second = b == 0xE0 ? Tail(Byte(1), 0xA0) : b == 0xED ? Tail(Byte(1), 0x80, 0x9F) : Tail(Byte(1));
      return second && Tail(Byte(2)) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
      const bool second = b == 0xF0 ? Tail(Byte(1), 0x90) : b == 0xF4 ? Tail(Byte(1), 0x80, 0x8F) : Tail(Byte(1));
      return second && Tail(Byte(2)) && Tail(Byte(3)) ? 4 : 0;
    }
    return 0;
  }
  bool Hex4(unsigned& out) {
    out = 0;
    for (int i = 0; i < 4; ++i, ++p_) {
      if (p_ == end_) return false;
      const char c = *p_;
      const unsigned digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 16;
      if (digit == 16) return false;
      out = out * 16 + digit;
    }
    return true;
  }
  bool Escape(std::string& out) {
    ++p_;  // the backslash
    if (p_ == end_) return false;
    const char c = *p_++;
    switch (c) {
      case '"': case '\\': case '/': out += c; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    unsigned code = 0;
    if (!Hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      unsigned low = 0;
      if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return true;
  }
  bool String(std::string& out) {
    if (!Take('"')) return false;
    out.clear();
    const char* run = p_;
    while (p_ != end_) {
      while (p_ != end_ && kPlain[static_cast<unsigned char>(*p_)]) ++p_;
      if (p_ == end_) break;
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        out.append(run, p_);
        ++p_;
        return true;
      }
      if (c == '\\') {
        out.append(run, p_);
        if (!Escape(out)) return false;
        run = p_;
      } else if (c < 0x20) {
        return false;
      } else if (c < 0x80) {
        ++p_;
      } else if (int n = Utf8Length()) {
        p_ += n;
      } else {
        return false;
      }
    }
    return false;
  }

  // Bytes that stand for themselves in a string: printable ASCII but the quote and the backslash.
  static constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
  }();

  const char* p_;
  const char* end_;
};

}  // namespace

bool TextTable::AddJson(std::string_view json, const std::string& source) {
  ShippedTableReader::Entries entries;
  if (!ShippedTableReader(json).Read(entries)) {
    TableReader reader(source);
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
  const std::string& text = it->second[static_cast<int>(LanguageFromIndex(static_cast<int>(language)))];
  return text.empty() ? nullptr : &text;
}

}  // namespace pf
