/*
 * Answers queries for text, JSON and image facts by path from process-wide maps that fill on first
 * use. Json, Bytes and SpriteSize read files through Text and so share its cached contents. Images
 * put in memory sit in a map of their own, and SpriteSize prefers them to a file of the same path.
 */
#include "engine/resources/resources.hpp"
#include "engine/json_text.hpp"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <unordered_map>

#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {
// Failures are remembered as well: an empty optional, a null pointer or false is a cached answer
// and stops another attempt until the entry is dropped.
struct Cache {
  std::unordered_map<std::string, std::optional<std::string>> text;
  std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> json;
  std::unordered_map<std::string, bool> sprites;
};
Cache& C() {
  static Cache c;
  return c;
}
// Kept apart from Cache because Clear replaces that whole struct, and these images must survive
// it.
std::unordered_map<std::string, std::shared_ptr<const std::string>>& MemoryImages() {
  static std::unordered_map<std::string, std::shared_ptr<const std::string>> images;
  return images;
}
std::optional<Vec2> PngSize(const std::string& b) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // The 24 bytes are the signature (8), the chunk length (4), the chunk type (4), then width and
  // height (4 each), so both reads below stay in bounds.
  if (b.size() < 24 || b.compare(0, 8, kSignature, 8) != 0 || b.compare(12, 4, "IHDR") != 0) return std::nullopt;
  auto be = [&b](std::size_t at) {
    std::uint32_t v = 0;
    // Big-endian: the bytes 00 00 02 D0 give 720. The cast keeps bytes from 0x80 up from being
    // sign-extended into the higher bits.
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return static_cast<float>(v);
  };
  return Vec2{be(16), be(20)};
}

// The value of attribute `name` inside the tag text, or empty.
std::string Attribute(const std::string& tag, const std::string& name) {
  for (std::size_t at = tag.find(name + "="); at != std::string::npos; at = tag.find(name + "=", at + 1)) {
    if (at > 0 && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;  // "stroke-width="
    const std::size_t open = at + name.size() + 1;
    if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) return {};
    // The value ends at the same kind of quote that opened it, so the other kind may appear
    // inside.
    const std::size_t close = tag.find(tag[open], open + 1);
    return close == std::string::npos ? std::string() : tag.substr(open + 1, close - open - 1);
  }
  return {};
}

std::optional<Vec2> SvgSize(const std::string& text) {
  const std::size_t start = text.find("<svg");
  if (start == std::string::npos) return std::nullopt;
  const std::size_t end = text.find('>', start);
  const std::string tag = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // Plain numbers or pixels; a percentage or another unit leaves the viewBox to decide.
  auto length = [](const std::string& v) -> std::optional<float> {
    if (v.empty()) return std::nullopt;
    char* rest = nullptr;
    const float f = std::strtof(v.c_str(), &rest);
    const std::string unit(rest);
    // Written as !(f > 0) so that NaN is refused along with zero and negatives. "120px" gives 120,
    // while "100%" gives nothing.
    if (rest == v.c_str() || !(f > 0) || (!unit.empty() && unit != "px")) return std::nullopt;
    return f;
  };
  const auto w = length(Attribute(tag, "width")), h = length(Attribute(tag, "height"));
  if (w && h) return Vec2{*w, *h};
  std::istringstream box(Attribute(tag, "viewBox"));
  float x = 0, y = 0, bw = 0, bh = 0;
  // Reached when either length is unusable, so a lone width is ignored. "0 0 64 32" gives 64 x 32.
  if (box >> x >> y >> bw >> bh && bw > 0 && bh > 0) return Vec2{bw, bh};
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Resources::Text(const std::string& path) {
  auto& t = C().text;
  if (auto it = t.find(path); it != t.end()) return it->second;
  return t[path] = ReadDataFile(path);  // ReadDataFile logs a missing file once
}

std::optional<std::vector<std::uint8_t>> Resources::Bytes(const std::string& path) {
  auto text = Text(path);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::shared_ptr<const nlohmann::json> Resources::Json(const std::string& path) {
  auto& j = C().json;
  if (auto it = j.find(path); it != j.end()) return it->second;
  std::shared_ptr<const nlohmann::json> parsed;
  if (auto text = Text(path)) {
    auto value = ParseJson(*text);
    if (value.is_discarded())
      Log::WarnOnce("json:" + path, "unreadable JSON resource: " + path);
    else
      parsed = std::make_shared<const nlohmann::json>(std::move(value));
  }
  return j[path] = parsed;
}

bool Resources::SpriteExists(const std::string& path) {
  auto& s = C().sprites;
  if (auto it = s.find(path); it != s.end()) return it->second;
  // Answered without a cache entry, so the sprites map holds only what the disk check found.
  if (MemoryImage(path)) return true;
  bool ok = !path.empty() && DataFileExists(path);
  if (!ok) Log::WarnOnce("sprite:" + path, "missing sprite: " + path);
  return s[path] = ok;
}

std::optional<Vec2> Resources::SpriteSize(const std::string& path) {
  std::shared_ptr<const std::string> bytes = MemoryImage(path);
  if (!bytes) {
    // Checked before Text so that asking for the size of a missing image neither logs it nor
    // caches a failed read.
    if (path.empty() || !DataFileExists(path)) return std::nullopt;
    auto text = Text(path);
    if (!text) return std::nullopt;
    bytes = std::make_shared<const std::string>(std::move(*text));
  }
  if (auto png = PngSize(*bytes)) return png;
  return SvgSize(*bytes);
}

// JSON documents and image bytes already handed out stay valid, since their holders share
// ownership.
void Resources::Clear() { C() = Cache{}; }

void Resources::PutImage(const std::string& path, std::string bytes) {
  MemoryImages()[path] = std::make_shared<const std::string>(std::move(bytes));
  // SpriteExists looks at its cache before the memory images, so a remembered "missing" would
  // otherwise hide the new image.
  C().sprites.erase(path);
}

void Resources::RemoveImage(const std::string& path) {
  MemoryImages().erase(path);
  // Makes the next SpriteExists ask the disk, where a file of the same path may still exist.
  C().sprites.erase(path);
}

std::shared_ptr<const std::string> Resources::MemoryImage(const std::string& path) {
  auto& m = MemoryImages();
  auto it = m.find(path);
  return it == m.end() ? nullptr : it->second;
}

}  // namespace pf
