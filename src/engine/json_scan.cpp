#include "engine/json_scan.hpp"

#include <array>
#include <charconv>
#include <cstdint>

namespace pf {
namespace {

// Bytes that stand for themselves in a string: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

bool Tail(unsigned b, unsigned lo = 0x80, unsigned hi = 0xBF) { return b >= lo && b <= hi; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

void AppendUtf8(std::string& out, unsigned code) {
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
}

}  // namespace

void JsonScanner::Space() {
  while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
}

bool JsonScanner::Take(char c) {
  Space();
  if (p_ == end_ || *p_ != c) return false;
  ++p_;
  return true;
}

bool JsonScanner::Next(char c) {
  Space();
  return p_ != end_ && *p_ == c;
}

bool JsonScanner::NextIsNumber() {
  Space();
  return p_ != end_ && (*p_ == '-' || Digit(*p_));
}

bool JsonScanner::AtEnd() {
  Space();
  return p_ == end_;
}

bool JsonScanner::Name(std::string& out) { return String(out) && Take(':'); }

bool JsonScanner::Open(char open, char close, bool& ok) {
  if (!Take(open) || ++depth_ > max_depth_) {
    ok = false;
    return false;
  }
  if (Take(close)) {
    --depth_;
    return false;
  }
  return true;
}

bool JsonScanner::OpenObject(bool& ok) { return Open('{', '}', ok); }
bool JsonScanner::OpenArray(bool& ok) { return Open('[', ']', ok); }

bool JsonScanner::More(char close, bool& ok) {
  if (Take(',')) return true;
  if (Take(close)) {
    --depth_;
  } else {
    ok = false;
  }
  return false;
}

unsigned JsonScanner::Byte(std::ptrdiff_t at) const {
  return p_ + at < end_ ? static_cast<unsigned char>(p_[at]) : 0u;
}

// The length of the UTF-8 sequence at p_, 0 when it is not one (RFC 3629, as the parser checks).
int JsonScanner::Utf8Length() const {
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

bool JsonScanner::Hex4(unsigned& out) {
  out = 0;
  for (int i = 0; i < 4; ++i, ++p_) {
    if (p_ == end_) return false;
    const char c = *p_;
    const int digit = Digit(c) ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return false;
    out = out * 16 + static_cast<unsigned>(digit);
  }
  return true;
}

bool JsonScanner::Escape(std::string& out) {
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
  if (!Hex4(code) || (code >= 0xDC00 && code <= 0xDFFF)) return false;
  if (code >= 0xD800 && code <= 0xDBFF) {
    unsigned low = 0;
    if (p_ == end_ || *p_ != '\\' || ++p_ == end_ || *p_++ != 'u' || !Hex4(low) || low < 0xDC00 || low > 0xDFFF)
      return false;
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  AppendUtf8(out, code);
  return true;
}

bool JsonScanner::String(std::string& out) {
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
    } else if (int n = c >= 0x80 ? Utf8Length() : 0) {
      p_ += n;
    } else {
      return false;  // a control byte, or bytes that are not UTF-8
    }
  }
  return false;
}

bool JsonScanner::Number(std::string_view& token, bool& whole) {
  Space();
  const char* q = p_;
  if (q != end_ && *q == '-') ++q;
  if (q == end_ || !Digit(*q)) return false;
  if (*q == '0') {
    ++q;
  } else {
    while (q != end_ && Digit(*q)) ++q;
  }
  whole = true;
  if (q != end_ && *q == '.') {
    whole = false;
    if (++q == end_ || !Digit(*q)) return false;
    while (q != end_ && Digit(*q)) ++q;
  }
  if (q != end_ && (*q == 'e' || *q == 'E')) {
    whole = false;
    if (++q != end_ && (*q == '+' || *q == '-')) ++q;
    if (q == end_ || !Digit(*q)) return false;
    while (q != end_ && Digit(*q)) ++q;
  }
  token = std::string_view(p_, static_cast<std::size_t>(q - p_));
  p_ = q;
  return true;
}

bool JsonScanner::Float(float& out) {
  std::string_view token;
  bool whole = false;
  if (!Number(token, whole)) return false;
  const char* first = token.data();
  const char* last = first + token.size();
  // The parser keeps a whole number as a 64-bit integer when it fits, else as a double.
  if (whole && token.front() == '-') {
    std::int64_t v = 0;
    if (auto r = std::from_chars(first, last, v); r.ec == std::errc() && r.ptr == last) {
      out = static_cast<float>(v);
      return true;
    }
  } else if (whole) {
    std::uint64_t v = 0;
    if (auto r = std::from_chars(first, last, v); r.ec == std::errc() && r.ptr == last) {
      out = static_cast<float>(v);
      return true;
    }
  }
  double v = 0;
  auto r = std::from_chars(first, last, v);
  if (r.ec != std::errc() || r.ptr != last) return false;
  out = static_cast<float>(v);
  return true;
}

bool JsonScanner::Literal(std::string_view word) {
  Space();
  if (std::string_view(p_, static_cast<std::size_t>(end_ - p_)).substr(0, word.size()) != word) return false;
  p_ += word.size();
  return true;
}

bool JsonScanner::Skip() {
  Space();
  if (p_ == end_) return false;
  std::string text;
  float number = 0;
  bool ok = true;
  switch (*p_) {
    case '"': return String(text);
    case '{':
      if (OpenObject(ok)) do {
          if (!Name(text) || !Skip()) return false;
        } while (NextMember(ok));
      return ok;
    case '[':
      if (OpenArray(ok)) do {
          if (!Skip()) return false;
        } while (NextElement(ok));
      return ok;
    case 't': return Literal("true");
    case 'f': return Literal("false");
    case 'n': return Literal("null");
    default: return Float(number);
  }
}

}  // namespace pf
