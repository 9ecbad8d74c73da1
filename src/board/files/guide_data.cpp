/*
 * Converts a guide between its file bytes and GuideData: text x and y, a cell count, the cells,
 * then one text per language. Read fills a local guide and hands it over only once every field has
 * been read, so a refused file yields an error and no partial guide. Write must emit the same
 * order.
 */
#include "board/files/guide_data.hpp"

#include "board/files/byte_buffer.hpp"
#include "board/files/level_file.hpp"

namespace pf {

GuideReadResult GuideData::Read(std::string_view bytes) {
  GuideReadResult result;
  if (bytes.size() > LevelFile::kMaxFileBytes) {
    result.error = "file of " + std::to_string(bytes.size()) + " bytes, too large for a guide";
    return result;
  }
  ByteBuffer buf;
  buf.InitRead(bytes);
  GuideData g;
  auto fail = [&](std::string_view field, size_t at) {
    result.error = std::string(field) + " at offset " + std::to_string(at);
    return result;
  };
  // Taken before each read, so the error gives the offset where the field starts.
  size_t at = buf.Position();
  if (!buf.ReadInt(g.textX)) return fail("text x", at);
  at = buf.Position();
  if (!buf.ReadInt(g.textY)) return fail("text y", at);
  at = buf.Position();
  int32_t n = 0;
  if (!buf.ReadInt(n)) return fail("cell count", at);
  // A cell takes 8 bytes, so 40 bytes left allow at most 5 cells. Checking before the resize keeps
  // a bad count from causing a huge allocation.
  if (n < 0 || size_t(n) > buf.Remaining() / 8) return fail("cell count " + std::to_string(n), at);
  g.cells.resize(size_t(n));
  for (auto& c : g.cells) {
    at = buf.Position();
    if (!buf.ReadInt(c.x) || !buf.ReadInt(c.y)) return fail("cell", at);
  }
  for (int i = 0; i < kLanguages; ++i) {
    at = buf.Position();
    if (!buf.ReadString(g.texts[size_t(i)])) return fail("text " + std::to_string(i + 1), at);
  }
  result.guide = std::move(g);
  return result;
}

std::vector<uint8_t> GuideData::Write() const {
  // The 12 covers the three leading integers, and each text adds a 2-byte count. Two cells and
  // twelve empty texts need 12 + 16 + 24 = 52 bytes.
  size_t size = 12 + cells.size() * 8;
  for (const auto& t : texts) size += 2 + t.size();
  ByteBuffer buf;
  buf.InitWrite(size);
  buf.WriteInt(textX);
  buf.WriteInt(textY);
  buf.WriteInt(int32_t(cells.size()));
  for (const auto& c : cells) {
    buf.WriteInt(c.x);
    buf.WriteInt(c.y);
  }
  for (const auto& t : texts) buf.WriteString(t);
  return buf.ToArray();
}

}  // namespace pf
