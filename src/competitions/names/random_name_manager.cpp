/*
 * Keeps a table of names read from a binary resource and hands them out at random or by index.
 * Init loads the resource through LoadNames, which copes with a count that is too large and with a
 * list that is cut short; both getters return an empty string while the table is empty.
 * BuildRandomNameBin writes the same format from a text list.
 */
#include "competitions/names/random_name_manager.hpp"

#include "board/files/byte_buffer.hpp"
#include "competitions/leaderboards/leaderboard_sources.hpp"
#include "engine/data_dir.hpp"
#include "engine/json_text.hpp"
#include "engine/log.hpp"

namespace pf {

namespace {
constexpr std::size_t kMinNameBytes = 2;  // an empty name: its length alone
}

void RandomNameManager::Init() {
  names_.clear();
  auto bytes = ReadDataFile(kResource);
  if (!bytes) {
    Log::Warning("random names: no resource; rows without a name keep theirs");
    return;
  }
  LoadNames(*bytes);
}

std::size_t RandomNameManager::LoadNames(std::string_view bytes) {
  names_.clear();
  ByteBuffer buffer;
  buffer.InitRead(bytes);
  int32_t count = 0;
  if (!buffer.ReadInt(count) || count <= 0) return 0;
  // A count the bytes cannot hold is damage, not a reason to loop two billion times.
  if (static_cast<std::size_t>(count) > buffer.Remaining() / kMinNameBytes) {
    Log::Warning("random names: the count is larger than the resource; read what is there");
    // Each name takes at least its 2 length bytes, so 12 bytes left cap the count at 6.
    count = static_cast<int32_t>(buffer.Remaining() / kMinNameBytes);
  }
  for (int32_t i = 0; i < count; ++i) {
    std::string name;
    if (!buffer.ReadString(name)) break;
    // Only this name is dropped and reading goes on, so the table can be shorter than the count.
    if (!IsValidUtf8(name)) continue;
    names_.push_back(std::move(name));
  }
  return names_.size();
}

std::string RandomNameManager::GetRandomName() const {
  if (names_.empty()) return {};
  return names_[static_cast<std::size_t>(Leaderboards().RandomBelow(static_cast<int>(names_.size())))];
}

std::string RandomNameManager::GetNameByIndex(int index) const {
  if (names_.empty()) return {};
  const long long n = static_cast<long long>(names_.size());
  // Wraps an index outside the table, negative ones too: with 5 names, 7 gives 2 and -1 gives 4.
  const long long i = ((static_cast<long long>(index) % n) + n) % n;
  return names_[static_cast<std::size_t>(i)];
}

std::vector<uint8_t> BuildRandomNameBin(std::string_view text, std::size_t* count) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view name = text.substr(start, end - start);
    if (!name.empty()) names.emplace_back(name);
    // After the last line `end` is text.size(), so `start` passes the size and the loop ends.
    start = end + 2;
  }
  std::size_t size = 4;
  // Two length bytes plus the text for each name, on top of the 4 bytes of the count.
  for (const auto& n : names) size += 2 + n.size();
  ByteBuffer buffer;
  buffer.InitWrite(size);
  buffer.WriteInt(static_cast<int32_t>(names.size()));
  for (const auto& n : names) buffer.WriteString(n);
  if (count) *count = names.size();
  if (buffer.Overflowed()) return {};
  return buffer.ToArray();
}

}  // namespace pf
