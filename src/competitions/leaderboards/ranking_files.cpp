/*
 * Stores a board's list and the player's own row as small binary files. Reading goes through Load
 * and then decodes field by field; writing sizes a buffer up front, fills it and ends in Store.
 * Each reader takes the fields in the order its writer puts them, so a layout change has to be
 * made on both sides. A file that fails to read or write is deleted instead of being kept half
 * usable.
 */
#include "competitions/leaderboards/ranking_files.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "board/files/byte_buffer.hpp"
#include "engine/data_dir.hpp"
#include "engine/file_read.hpp"
#include "engine/file_write.hpp"
#include "engine/json_text.hpp"
#include "engine/log.hpp"

namespace pf::ranking_files {

namespace {

constexpr std::size_t kStringHead = 2, kIntBytes = 4;

ReadResult Damaged(const std::string& path, const char* why) {
  Log::Warning("ranking file " + path + " is damaged (" + why + "); deleted, the board starts empty");
  Delete(path);
  return ReadResult::Damaged;
}

// A write cut off by the end of the process leaves its temporary file ("<name>.part<pid>")
// beside the whole one; the next read clears it away.
void DeleteLeftovers(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const std::string prefix = target.filename().string() + ".part";
  std::error_code ec;
  // Matching the full file name plus ".part" spares the files of other boards. A directory that
  // cannot be listed just ends the sweep.
  for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind(prefix, 0) == 0) fs::remove(it->path(), ec);
}

// Reads the whole file; nothing when it is missing or unreadable.
std::optional<std::string> Load(const std::string& path, bool& exists) {
  DeleteLeftovers(path);
  std::error_code ec;
  // The flag lets callers tell a missing file, which is normal before the first save, from one
  // that is there but unreadable and gets deleted.
  exists = std::filesystem::exists(path, ec);
  if (!exists) return std::nullopt;
  std::string bytes, why;
  if (!ReadFileAtMost(path, kMaxFileBytes, bytes, &why)) return std::nullopt;
  return bytes;
}

bool ReadText(ByteBuffer& buffer, std::string& out) {
  if (!buffer.ReadString(out)) return false;
  // Bad UTF-8 empties only this text; the buffer has already moved past it, so the fields that
  // follow still line up.
  if (!IsValidUtf8(out)) out.clear();
  return true;
}

// On failure the older file is deleted as well, so that outdated rows do not come back at the next
// start.
bool Store(const std::string& path, ByteBuffer& buffer) {
  if (buffer.Overflowed()) {
    Delete(path);
    return false;
  }
  auto bytes = buffer.ToArray();
  std::string why;
  if (!WriteFileReplacing(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &why)) {
    Log::Warning("ranking file " + path + " not written: " + why);
    Delete(path);
    return false;
  }
  return true;
}

}  // namespace

// The size of a row whose strings are all empty: 4 * 2 + 2 * 4 = 16 bytes for Full, 2 * 2 + 4 = 8
// for Cups.
std::size_t MinRowBytes(RowLayout layout) {
  return layout == RowLayout::Full ? 4 * kStringHead + 2 * kIntBytes : 2 * kStringHead + kIntBytes;
}

std::string PathOf(const std::string& fileName) { return SaveDir() + "/" + fileName; }

ReadResult ReadList(const std::string& path, RowLayout layout, std::vector<RankingEntry>& rows) {
  bool exists = false;
  auto bytes = Load(path, exists);
  if (!exists) return ReadResult::Missing;
  // Cleared only once the file is known to exist; a missing one leaves the caller's rows as they
  // were.
  rows.clear();
  if (!bytes) return Damaged(path, "unreadable");
  ByteBuffer buffer;
  buffer.InitRead(std::string_view(*bytes));
  int32_t count = 0;
  if (!buffer.ReadInt(count)) return Damaged(path, "no row count");
  if (count <= 0) return ReadResult::Read;
  // With 80 bytes left a Cups list holds at most 80 / 8 = 10 rows, so a count of 11 is refused
  // before reserve can ask for memory on the word of a damaged count.
  if (static_cast<std::size_t>(count) > buffer.Remaining() / MinRowBytes(layout))
    return Damaged(path, "row count larger than the file");
  rows.reserve(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    RankingEntry row;
    bool ok = ReadText(buffer, row.Id) && ReadText(buffer, row.Name) && buffer.ReadInt(row.Score);
    if (ok && layout == RowLayout::Full)
      ok = ReadText(buffer, row.Avatar) && ReadText(buffer, row.DisplayName) && buffer.ReadInt(row.ShownScore);
    if (!ok) {
      rows.clear();
      return Damaged(path, "cut short");
    }
    row.Rank = i;
    rows.push_back(std::move(row));
  }
  return ReadResult::Read;
}

ReadResult ReadOwnRow(const std::string& path, std::optional<RankingEntry>& own) {
  bool exists = false;
  auto bytes = Load(path, exists);
  if (!exists) return ReadResult::Missing;
  if (!bytes) return Damaged(path, "unreadable");
  ByteBuffer buffer;
  buffer.InitRead(std::string_view(*bytes));
  // Decoding into a local row leaves `own` untouched when the file is damaged. On success only
  // four fields are replaced, so an existing record keeps its avatar and the rest.
  RankingEntry row;
  if (!ReadText(buffer, row.Id) || !ReadText(buffer, row.Name) || !buffer.ReadInt(row.Score) ||
      !buffer.ReadInt(row.Rank))
    return Damaged(path, "cut short");
  // An own row without an id would match nothing or, worse, any row without one.
  if (row.Id.empty()) return Damaged(path, "no id");
  if (!own) own.emplace();
  own->Id = std::move(row.Id);
  own->Name = std::move(row.Name);
  own->Score = row.Score;
  own->Rank = row.Rank;
  return ReadResult::Read;
}

bool WriteList(const std::string& path, RowLayout layout, const std::vector<RankingEntry>& rows) {
  const std::size_t count = std::min(rows.size(), kMaxRows);
  std::size_t size = kIntBytes;
  for (std::size_t i = 0; i < count; ++i) {
    const RankingEntry& r = rows[i];
    // In a Cups list the id "ab" and the name "Ann" take 8 + 2 + 3 = 13 bytes, on top of the 4 for
    // the row count.
    size += MinRowBytes(layout) + r.Id.size() + r.Name.size();
    if (layout == RowLayout::Full) size += r.Avatar.size() + r.DisplayName.size();
  }
  ByteBuffer buffer;
  buffer.InitWrite(size);
  buffer.WriteInt(static_cast<int32_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    const RankingEntry& r = rows[i];
    buffer.WriteString(r.Id);
    buffer.WriteString(r.Name);
    buffer.WriteInt(r.Score);
    if (layout == RowLayout::Full) {
      buffer.WriteString(r.Avatar);
      buffer.WriteString(r.DisplayName);
      buffer.WriteInt(r.ShownScore);
    }
  }
  return Store(path, buffer);
}

bool WriteOwnRow(const std::string& path, const std::string& id, const std::string& name, int score, int rank) {
  ByteBuffer buffer;
  buffer.InitWrite(2 * kStringHead + 2 * kIntBytes + id.size() + name.size());
  buffer.WriteString(id);
  buffer.WriteString(name);
  buffer.WriteInt(score);
  buffer.WriteInt(rank);
  return Store(path, buffer);
}

// The error code is dropped: a file already gone, or one that cannot be removed, does not stop the
// caller.
void Delete(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

}  // namespace pf::ranking_files
