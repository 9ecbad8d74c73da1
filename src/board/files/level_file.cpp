/*
 * Reads, measures and writes level files in one fixed order: header, cells, two texts, six
 * integers and an optional curtain section. Read passes every field through FieldReader, which
 * records the first failure in result.error, and moves the finished level into the result only at
 * the end. Write allocates exactly ByteSize() bytes and emits the same order. A layout change
 * therefore has to be made in the reading, sizing and writing code together.
 */
#include "board/files/level_file.hpp"

#include "board/files/byte_buffer.hpp"
#include "engine/file_read.hpp"

namespace pf {
namespace {

// Field names are built only when a read fails, so a good file costs no string work.
class FieldReader {
 public:
  // Both references are kept, so the buffer and the error string must outlive the reader.
  FieldReader(ByteBuffer& buf, std::string& error) : buf_(buf), error_(error) {}
  // Sets the record named in later errors, such as "cell 3 kind at offset ...". Only the pointer
  // is stored, so `what` must stay valid while in use, as a literal does; null means no prefix.
  void SetPrefix(const char* what, int index) {
    what_ = what;
    index_ = index;
  }

  bool Int(int32_t& out, const char* field) {
    size_t at = buf_.Position();
    return buf_.ReadInt(out) || Fail(field, at);
  }
  bool Byte(uint8_t& out, const char* field) {
    size_t at = buf_.Position();
    return buf_.ReadByte(out) || Fail(field, at);
  }
  bool Text(std::string& out, const char* field) {
    // Taken before the read, because a failed ReadString may already have moved past its count.
    size_t at = buf_.Position();
    return buf_.ReadString(out, LevelFile::kMaxTextBytes) || Fail(field, at);
  }

 private:
  // Always returns false, so each reader method can end in `|| Fail(...)` and the callers' chains
  // stop at the first bad field.
  bool Fail(const char* field, size_t at) {
    error_.clear();
    if (what_) error_ = std::string(what_) + " " + std::to_string(index_) + " ";
    error_ += std::string(field) + " at offset " + std::to_string(at);
    return false;
  }
  ByteBuffer& buf_;
  std::string& error_;
  const char* what_ = nullptr;
  int index_ = 0;
};

// The && chain runs left to right, so its order is the file's order. The fields add up to 44
// bytes, the last 12 being three reserved integers that are read only to reach the next record.
bool ReadCell(FieldReader& r, LevelCellData& c) {
  int32_t reserved = 0;
  return r.Int(c.x, "x") && r.Int(c.y, "y") && r.Byte(c.exists, "exists") && r.Byte(c.bubble, "bubble") &&
         r.Byte(c.cage, "cage") && r.Int(c.kind, "kind") && r.Byte(c.colour, "colour") &&
         r.Byte(c.layers, "layers") && r.Byte(c.size, "size") && r.Byte(c.dir, "dir") &&
         r.Byte(c.openStatus, "openStatus") && r.Byte(c.counter, "counter") &&
         r.Byte(c.rocketType, "rocketType") && r.Byte(c.teleport, "teleport") && r.Byte(c.chain, "chain") &&
         r.Int(c.grass, "grass") && r.Int(c.chainNet, "chainNet") && r.Int(reserved, "reserved") &&
         r.Int(reserved, "reserved") && r.Int(reserved, "reserved");
}

}  // namespace

bool ReadLevelFileBytes(const std::string& path, std::string& out, std::string* why) {
  return ReadFileAtMost(path, LevelFile::kMaxFileBytes, out, why);
}

LevelReadResult LevelFile::Read(std::string_view bytes) {
  LevelReadResult result;
  if (bytes.size() > kMaxFileBytes) {
    result.error = "file of " + std::to_string(bytes.size()) + " bytes, too large for a level";
    return result;
  }
  ByteBuffer buf;
  buf.InitRead(bytes);
  FieldReader r(buf, result.error);
  LevelFile f;
  if (!r.Text(f.header, "header")) return result;

  int32_t count = 0;
  size_t countAt = buf.Position();
  if (!r.Int(count, "cell count")) return result;
  // Refuse a count the rest of the file cannot hold before reserving anything for it.
  if (count < 0 || size_t(count) > buf.Remaining() / LevelCellData::kRecordBytes) {
    result.error = "cell count " + std::to_string(count) + " at offset " + std::to_string(countAt);
    return result;
  }
  // The check above bounds this allocation: with 100 bytes left, a count of 3 is refused because
  // only two 44-byte records fit.
  f.cells.resize(size_t(count));
  for (int32_t i = 0; i < count; ++i) {
    r.SetPrefix("cell", i);
    if (!ReadCell(r, f.cells[size_t(i)])) return result;
  }
  // Without this reset, errors in the fields below would carry the last cell's number.
  r.SetPrefix(nullptr, 0);

  if (!r.Text(f.targetText, "target text") || !r.Text(f.dropText, "drop text") ||
      !r.Int(f.moves, "moves") || !r.Int(f.scores[0], "score 1") || !r.Int(f.scores[1], "score 2") ||
      !r.Int(f.scores[2], "score 3") || !r.Int(f.dropNumber, "drop number") ||
      !r.Int(f.direction, "direction"))
    return result;

  // Only a file ending exactly here counts as having no curtain section; even one leftover byte is
  // read as the start of the curtain count. Clearing the flag makes Write leave the section out
  // again.
  if (buf.Remaining() == 0) {
    f.hasCurtainSection = false;
    result.file = std::move(f);
    return result;
  }
  int32_t curtains = 0;
  countAt = buf.Position();
  if (!r.Int(curtains, "curtain count")) return result;
  // The smallest possible curtain: two integers, width, height and an entry count of 0. Entries
  // take more room, so a count that passes this check can still fail during the reads below.
  constexpr size_t kCurtainHeadBytes = 4 + 4 + 1 + 1 + 1;
  if (curtains < 0 || size_t(curtains) > buf.Remaining() / kCurtainHeadBytes) {
    result.error = "curtain count " + std::to_string(curtains) + " at offset " + std::to_string(countAt);
    return result;
  }
  f.curtains.resize(size_t(curtains));
  for (int32_t i = 0; i < curtains; ++i) {
    LevelCurtain& c = f.curtains[size_t(i)];
    r.SetPrefix("curtain", i);
    uint8_t n = 0;
    if (!r.Int(c.x, "x") || !r.Int(c.y, "y") || !r.Byte(c.width, "width") || !r.Byte(c.height, "height") ||
        !r.Byte(n, "entry count"))
      return result;
    // Every stored entry is consumed, so records after a region with many entries stay aligned.
    c.entries.resize(n);
    // n comes from a single byte, so a curtain holds at most 255 entries.
    for (int e = 0; e < n; ++e) {
      if (!r.Int(c.entries[size_t(e)].kind, "entry kind") || !r.Byte(c.entries[size_t(e)].colour, "entry colour") ||
          !r.Int(c.entries[size_t(e)].count, "entry count"))
        return result;
    }
  }
  result.file = std::move(f);
  return result;
}

// The terms follow WriteBody: cell count, cells, two texts with their 2-byte counts, six integers.
size_t LevelFile::BodyByteSize() const {
  return 4 + cells.size() * LevelCellData::kRecordBytes + 2 + targetText.size() + 2 + dropText.size() + 6 * 4;
}

// A level with the default header, no cells, empty texts and an empty curtain section takes 2 + 7
// + 32 + 4 = 45 bytes.
size_t LevelFile::ByteSize() const {
  size_t n = 2 + header.size() + BodyByteSize();
  if (hasCurtainSection) {
    n += 4;
    // 11 bytes of curtain head, then 9 per entry: kind 4, colour 1, count 4.
    for (const auto& c : curtains) n += 11 + c.entries.size() * 9;
  }
  return n;
}

void LevelFile::WriteCell(ByteBuffer& buf, const LevelCellData& c, bool shortRecord) {
  buf.WriteInt(c.x);
  buf.WriteInt(c.y);
  for (uint8_t b : {c.exists, c.bubble, c.cage}) buf.WriteByte(b);
  buf.WriteInt(c.kind);
  for (uint8_t b : {c.colour, c.layers, c.size, c.dir, c.openStatus, c.counter, c.rocketType, c.teleport})
    buf.WriteByte(b);
  // 23 bytes are out at this point: 8 for the position, 3 flags, 4 for the kind and 8 single
  // bytes.
  if (shortRecord) return;
  buf.WriteByte(c.chain);
  buf.WriteInt(c.grass);
  buf.WriteInt(c.chainNet);
  // Zeros for the three reserved integers bring the record to the 44 bytes ReadCell consumes.
  for (int i = 0; i < 3; ++i) buf.WriteInt(0);
}

void LevelFile::WriteSixInts(ByteBuffer& buf) const {
  buf.WriteInt(moves);
  for (int32_t s : scores) buf.WriteInt(s);
  buf.WriteInt(dropNumber);
  buf.WriteInt(direction);
}

void LevelFile::WriteBody(ByteBuffer& buf) const {
  buf.WriteInt(int32_t(cells.size()));
  for (const auto& c : cells) WriteCell(buf, c);
  buf.WriteString(targetText);
  buf.WriteString(dropText);
  WriteSixInts(buf);
}

std::vector<uint8_t> LevelFile::Write() const {
  ByteBuffer buf;
  // Every field emitted below must be counted in ByteSize(), since ByteBuffer refuses whatever
  // goes past this capacity.
  buf.InitWrite(ByteSize());
  buf.WriteString(header);
  WriteBody(buf);
  if (hasCurtainSection) {
    buf.WriteInt(int32_t(curtains.size()));
    for (const auto& c : curtains) {
      buf.WriteInt(c.x);
      buf.WriteInt(c.y);
      buf.WriteByte(c.width);
      buf.WriteByte(c.height);
      buf.WriteByte(uint8_t(c.entries.size()));
      for (const auto& e : c.entries) {
        buf.WriteInt(e.kind);
        buf.WriteByte(e.colour);
        buf.WriteInt(e.count);
      }
    }
  }
  return buf.ToArray();
}

}  // namespace pf
