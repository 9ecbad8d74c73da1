#include "engine/json_scan.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace pf {
namespace {

// What a byte in a string is: plain (printable ASCII but the quote and the backslash), the
// quote, the backslash, the lead byte of a UTF-8 sequence (its length, and the lead bytes whose
// second byte has a narrower range: no overlong forms, surrogates or code points past U+10FFFF,
// as the parser checks by RFC 3629), or a byte that cannot stand there.
enum ByteKind : unsigned char { kPlain, kQuote, kBackslash, kBad, kLead2, kLead3, kLeadE0, kLeadED, kLead4, kLeadF0, kLeadF4 };
constexpr std::array<ByteKind, 256> kByteKind = [] {
  std::array<ByteKind, 256> kind{};
  for (int c = 0; c < 256; ++c) {
    ByteKind k = kBad;
    if (c >= 0x20 && c < 0x80) k = c == '"' ? kQuote : c == '\\' ? kBackslash : kPlain;
    else if (c >= 0xC2 && c <= 0xDF) k = kLead2;
    else if (c >= 0xE1 && c <= 0xEF) k = c == 0xED ? kLeadED : kLead3;
    else if (c >= 0xF1 && c <= 0xF3) k = kLead4;
    else if (c == 0xE0) k = kLeadE0;
    else if (c == 0xF0) k = kLeadF0;
    else if (c == 0xF4) k = kLeadF4;
    kind[static_cast<std::size_t>(c)] = k;
  }
  return kind;
}();

ByteKind KindOf(char c) { return kByteKind[static_cast<unsigned char>(c)]; }
bool Tail(unsigned b, unsigned lo = 0x80, unsigned hi = 0xBF) { return b >= lo && b <= hi; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// The bytes among the eight at `p` that are not plain, each as its top bit: at or past 0x80,
// below 0x20, a quote or a backslash (the usual tests for a zero byte, on the word and on it
// xor the byte looked for). A borrow can mark bytes after the first one marked, never before.
std::uint64_t NotPlainBytes(const char* p) {
  constexpr std::uint64_t kOnes = 0x0101010101010101, kHigh = 0x8080808080808080;
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  auto zero_byte = [&](std::uint64_t x) { return (x - kOnes) & ~x & kHigh; };
  const std::uint64_t low = (w - 0x20 * kOnes) & ~w & kHigh;
  return (w & kHigh) | low | zero_byte(w ^ ('"' * kOnes)) | zero_byte(w ^ ('\\' * kOnes));
}
static_assert(std::endian::native == std::endian::little, "the first byte is the word's lowest");

// The length of the UTF-8 sequence whose lead byte at `p` is of kind `lead`, 0 when the bytes
// after it do not make one.
int Utf8Length(ByteKind lead, const char* p, const char* end) {
  auto tail = [&](int at, unsigned lo = 0x80, unsigned hi = 0xBF) {
    return end - p > at && Tail(static_cast<unsigned char>(p[at]), lo, hi);
  };
  switch (lead) {
    case kLead2: return tail(1) ? 2 : 0;
    case kLead3: return tail(1) && tail(2) ? 3 : 0;
    case kLeadE0: return tail(1, 0xA0) && tail(2) ? 3 : 0;
    case kLeadED: return tail(1, 0x80, 0x9F) && tail(2) ? 3 : 0;
    case kLead4: return tail(1) && tail(2) && tail(3) ? 4 : 0;
    case kLeadF0: return tail(1, 0x90) && tail(2) && tail(3) ? 4 : 0;
    case kLeadF4: return tail(1, 0x80, 0x8F) && tail(2) && tail(3) ? 4 : 0;
    default: return 0;
  }
}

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

char JsonScanner::Peek() {
  Space();
  return p_ != end_ ? *p_ : '\0';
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

// Decodes the escape at p_ onto `out`, or only checks it when `out` is null.
bool JsonScanner::Escape(std::string* out) {
  ++p_;  // the backslash
  if (p_ == end_) return false;
  const char c = *p_++;
  char plain = 0;
  switch (c) {
    case '"': case '\\': case '/': plain = c; break;
    case 'b': plain = '\b'; break;
    case 'f': plain = '\f'; break;
    case 'n': plain = '\n'; break;
    case 'r': plain = '\r'; break;
    case 't': plain = '\t'; break;
    case 'u': break;
    default: return false;
  }
  if (plain) {
    if (out) *out += plain;
    return true;
  }
  unsigned code = 0;
  if (!Hex4(code) || (code >= 0xDC00 && code <= 0xDFFF)) return false;
  if (code >= 0xD800 && code <= 0xDBFF) {
    unsigned low = 0;
    if (p_ == end_ || *p_ != '\\' || ++p_ == end_ || *p_++ != 'u' || !Hex4(low) || low < 0xDC00 || low > 0xDFFF)
      return false;
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  if (out) AppendUtf8(*out, code);
  return true;
}

bool JsonScanner::String(std::string& out) {
  out.clear();
  return ReadString(&out);
}

bool JsonScanner::SkipString() { return ReadString(nullptr); }

bool JsonScanner::ReadString(std::string* out) {
  if (!Take('"')) return false;
  const char* p = p_;
  const char* run = p;
  while (p != end_) {
    const ByteKind kind = KindOf(*p);
    if (kind == kPlain) {
      // Most of a string is plain; its runs go eight bytes a step, to the first byte that is not.
      ++p;
      while (end_ - p >= 8) {
        if (const std::uint64_t marked = NotPlainBytes(p)) {
          p += std::countr_zero(marked) / 8;
          break;
        }
        p += 8;
      }
    } else if (kind == kLead3 && end_ - p >= 3 && Tail(static_cast<unsigned char>(p[1])) &&
               Tail(static_cast<unsigned char>(p[2]))) {
      p += 3;  // the common three-byte letter, without the general check
    } else if (kind == kQuote) {
      if (out) out->append(run, p);
      p_ = p + 1;
      return true;
    } else if (kind == kBackslash) {
      if (out) out->append(run, p);
      p_ = p;
      if (!Escape(out)) return false;
      p = run = p_;
    } else if (int n = Utf8Length(kind, p, end_)) {
      p += n;
    } else {
      break;  // a control byte, or bytes that are not UTF-8
    }
  }
  p_ = p;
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
  float number = 0;
  bool ok = true;
  switch (*p_) {
    case '"': return SkipString();
    case '{':
      if (OpenObject(ok)) do {
          if (!SkipString() || !Take(':') || !Skip()) return false;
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
