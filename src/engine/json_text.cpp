#include "engine/json_text.hpp"

#include <charconv>
#include <cstdint>

#include "engine/json_scan.hpp"

namespace pf {
namespace {

// Deepest nesting of arrays and objects, counted without parsing (so without recursion);
// brackets inside strings do not count.
int NestingDepth(std::string_view text, int stop_above) {
  int depth = 0, deepest = 0;
  bool in_string = false, escaped = false;
  for (char c : text) {
    if (in_string) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest && (deepest = depth) > stop_above) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

// Length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) return 1;
  std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (n == 0 || i + n > text.size()) return 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range excludes overlongs and surrogates
  if (c == 0xE0) lo = 0xA0;
  if (c == 0xED) hi = 0x9F;
  if (c == 0xF0) lo = 0x90;
  if (c == 0xF4) hi = 0x8F;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return n;
}

// The document built in one pass with the scanner, as the parser would build it (a repeated
// member keeps its last value; whole numbers that fit stay 64-bit integers); false for text the
// scanner does not take, which the parser then reads. The start reads its tables this way.
bool Build(JsonScanner& in, nlohmann::json& out) {
  switch (in.Peek()) {
    case '{': {
      out = nlohmann::json::value_t::object;
      auto& members = *out.get_ptr<nlohmann::json::object_t*>();
      std::string name;
      // The name moves into the member. Tables mostly list their members in order, so the end
      // is the hint most often right; a repeated name keeps its member, which takes the new value.
      return in.Members(name, [&] { return Build(in, members.try_emplace(members.end(), std::move(name))->second); });
    }
    case '[': {
      out = nlohmann::json::value_t::array;
      auto& items = *out.get_ptr<nlohmann::json::array_t*>();
      return in.Elements([&] { return Build(in, items.emplace_back()); });
    }
    case '"':
      out = nlohmann::json::value_t::string;
      return in.String(*out.get_ptr<std::string*>());
    case 't': return in.Literal("true") && (out = true, true);
    case 'f': return in.Literal("false") && (out = false, true);
    case 'n': return in.Literal("null") && (out = nullptr, true);
    default: break;
  }
  std::string_view token;
  bool whole = false;
  if (!in.Number(token, whole)) return false;
  const char* last = token.data() + token.size();
  if (whole && token.front() == '-') {
    std::int64_t v = 0;
    if (auto r = std::from_chars(token.data(), last, v); r.ec == std::errc() && r.ptr == last) return out = v, true;
  } else if (whole) {
    std::uint64_t v = 0;
    if (auto r = std::from_chars(token.data(), last, v); r.ec == std::errc() && r.ptr == last) return out = v, true;
  }
  double v = 0;
  auto r = std::from_chars(token.data(), last, v);
  if (r.ec != std::errc() || r.ptr != last) return false;
  out = v;
  return true;
}

}  // namespace

nlohmann::json ParseJson(std::string_view text, std::string* why, int max_depth) {
  {
    // The scanner stops at the depth itself, so only text it does not take is measured.
    nlohmann::json built;
    JsonScanner in(text, max_depth);
    if (Build(in, built) && in.AtEnd()) return built;
  }
  if (int depth = NestingDepth(text, max_depth); depth > max_depth) {
    if (why) *why = "nested deeper than " + std::to_string(max_depth) + " levels";
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  auto value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded() && why) *why = "not valid JSON";
  return value;
}

std::string DumpJson(const nlohmann::json& value, int indent) {
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = SequenceLength(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace pf
