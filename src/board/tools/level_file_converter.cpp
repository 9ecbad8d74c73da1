/*
 * Rewrites level files from one variant's layout into another's. Four fixed converters differ only
 * in their data: the mark of their source files, the two layouts and the renaming rule.
 * FileConvert lists the sources, makes the output folder and passes the bytes of each file to
 * ConvertFile, which reads them into a LevelFile and leaves the output to WriteFile. Because
 * everything passes through that one in-memory form, a layout differs only in how WriteFile orders
 * and sizes its fields. Failures travel back as reason texts and end up in the run's lists, from
 * which TipText builds its message.
 */
#include "board/tools/level_file_converter.hpp"

#include <algorithm>
#include <filesystem>

#include "board/files/byte_buffer.hpp"
#include "board/files/level_texts.hpp"
#include "board/item_types.hpp"
#include "engine/file_write.hpp"

namespace pf {
namespace {

using K = EItemType;

// `from` must not be empty, as it would match at every position and the loop would not end. The
// search goes on behind the inserted text, so a replacement that contains `from` is not replaced
// again.
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// The lists of the vkt and wrn layouts after the six integers.
void WriteCoverLists(ByteBuffer& buf, const std::vector<LevelCellData>& cells) {
  // Each list carries its own count, although the three are equal. With the byte and two integers
  // per cell this makes 12 + 9 * n bytes, the last terms of shortFile in WriteFile.
  const int32_t n = int32_t(cells.size());
  buf.WriteInt(n);
  for (const auto& c : cells) buf.WriteByte(c.chain);
  buf.WriteInt(n);
  for (const auto& c : cells) buf.WriteInt(c.grass);
  buf.WriteInt(n);
  for (const auto& c : cells) buf.WriteInt(c.chainNet);
}

// The converters are function-local statics, so calling the functions here constructs them before
// their addresses are stored.
const LevelFileConverter* const kAll[] = {&LevelFileConverter::Qox(), &LevelFileConverter::Zvkland(),
                                          &LevelFileConverter::Vkt(), &LevelFileConverter::Wrn()};

}  // namespace

const LevelFileConverter& LevelFileConverter::Qox() {
  static const LevelFileConverter c("LevelFileConverterQox", "qox", "zvkland_level_", LevelLayout::zvkland,
                                    LevelLayout::qox, "zvkland", "qox");
  return c;
}
const LevelFileConverter& LevelFileConverter::Zvkland() {
  static const LevelFileConverter c("LevelFileConverterZvkland", "zvkland", "qox_level_", LevelLayout::qox,
                                    LevelLayout::zvkland, "qox", "zvkland");
  return c;
}
const LevelFileConverter& LevelFileConverter::Vkt() {
  static const LevelFileConverter c("LevelFileConverterVkt", "vkt", "qox_level_", LevelLayout::qox, LevelLayout::vkt,
                                    "qox", "vkt");
  return c;
}
// The rename drops the variant's name here instead of exchanging it: "qox_level_12" becomes
// "level_12", where the vkt converter gives "vkt_level_12".
const LevelFileConverter& LevelFileConverter::Wrn() {
  static const LevelFileConverter c("LevelFileConverterWrn", "wrn", "qox_level_", LevelLayout::qox, LevelLayout::wrn,
                                    "qox_", "");
  return c;
}

std::span<const LevelFileConverter* const> LevelFileConverter::All() { return kAll; }

const LevelFileConverter* LevelFileConverter::Find(std::string_view layoutName) {
  for (const LevelFileConverter* c : All())
    if (layoutName == c->LayoutName()) return c;
  return nullptr;
}

std::string LevelFileConverter::NewName(const std::string& sourceName) const {
  return ReplaceAll(sourceName, renameFrom_, renameTo_);
}

std::string LevelFileConverter::GetOutputFolder(const std::string& besideFolder) const {
  return besideFolder + "/to_" + layoutName_ + "/";
}

std::string LevelFileConverter::RebuildTargetText(const std::string& targetText, const std::vector<LevelCellData>& cells) {
  std::vector<TargetData> targets;
  // A line without kind, colour and count has nothing to rewrite and is left out.
  for (const auto& line : LevelTexts::ParseTargetLines(targetText))
    if (line.ok) targets.push_back(line.target);
  // A bear cell of size 2 counts as a big one. With two of them a bear goal of 5 becomes 3 and a
  // bigDog goal of 2 is added; the reduced goal stops at 0.
  const int bigBears =
      int(std::count_if(cells.begin(), cells.end(), [](const LevelCellData& c) { return K(c.kind) == K::bear && c.size == 2; }));
  if (bigBears > 0) {
    for (auto& t : targets)
      if (t.kind == K::bear) t.required = std::max(0, t.required - bigBears);
    TargetData bigDog;
    bigDog.kind = K::bigDog;
    bigDog.colour = EColorType::none;
    bigDog.required = bigBears;
    targets.push_back(bigDog);
  }
  // At most one goal is dropped, the first without a kind or with nothing left to collect. Four
  // goals including 2 bears, with two big bears on the board, become five; the bear goal, now 0,
  // is then removed. When no goal is spent, all of them stay.
  if (targets.size() > 4) {
    auto spent = std::find_if(targets.begin(), targets.end(),
                              [](const TargetData& t) { return t.kind == K::none || t.required <= 0; });
    if (spent != targets.end()) targets.erase(spent);
  }
  return LevelTexts::FormatTargets(targets);
}

std::optional<LevelFileConverter::Converted> LevelFileConverter::ConvertFile(std::string_view bytes, std::string* why) const {
  // A qox file is the game's own layout without its header and curtains: with the header put
  // back, the one level reader reads both.
  std::string withHeader;
  if (source_ == LevelLayout::qox) {
    // The header is a two-byte length, 7, and the name. The explicit size 9 is needed because the
    // text contains a zero byte, at which the string would otherwise end. withHeader is declared
    // outside this block because `bytes` views it until the read is over.
    withHeader = std::string("\x07\x00zvkland", 9);
    withHeader.append(bytes);
    bytes = withHeader;
  }
  auto read = LevelFile::Read(bytes);
  if (!read.file) {
    if (why) *why = "unreadable: " + read.error;
    return std::nullopt;
  }
  return WriteFile(std::move(*read.file));
}

// The file is taken by value, so the changes to cells, targets and header stay out of the caller's
// copy.
LevelFileConverter::Converted LevelFileConverter::WriteFile(LevelFile file) const {
  for (auto& c : file.cells)
    if (K(c.kind) == K::smallChicken) {
      c.kind = int(K::cakeBox);
      c.layers = 4;
    }
  // The other layouts keep the target text as it was read.
  if (target_ == LevelLayout::zvkland) file.targetText = RebuildTargetText(file.targetText, file.cells);
  Converted out;
  ByteBuffer buf;
  const size_t n = file.cells.size();
  // One sum serves both vkt and wrn, since they hold the same fields and differ only in order: wrn
  // puts the target text behind the cells. A field added to either has to be added here too.
  const size_t shortFile = 2 + file.targetText.size() + 4 + n * LevelFile::kShortRecordBytes + 2 +
                           file.dropText.size() + 6 * 4 + 3 * 4 + n * (1 + 4 + 4);
  switch (target_) {
    case LevelLayout::zvkland:
      // The game's own layout has a place for curtains: they are carried when there are any.
      file.header = "zvkland";
      // The flag follows the curtains actually present, whatever the source file said. This branch
      // returns early, so lostCurtains stays false for the one layout that carries them.
      file.hasCurtainSection = !file.curtains.empty();
      out.bytes = file.Write();
      return out;
    case LevelLayout::qox:
      buf.InitWrite(file.BodyByteSize());
      file.WriteBody(buf);
      break;
    case LevelLayout::vkt:
      buf.InitWrite(shortFile);
      buf.WriteString(file.targetText);
      buf.WriteInt(int32_t(n));
      for (const auto& c : file.cells) LevelFile::WriteCell(buf, c, true);
      buf.WriteString(file.dropText);
      file.WriteSixInts(buf);
      WriteCoverLists(buf, file.cells);
      break;
    case LevelLayout::wrn:
      buf.InitWrite(shortFile);
      buf.WriteInt(int32_t(n));
      for (const auto& c : file.cells) LevelFile::WriteCell(buf, c, true);
      buf.WriteString(file.targetText);
      buf.WriteString(file.dropText);
      file.WriteSixInts(buf);
      WriteCoverLists(buf, file.cells);
      break;
  }
  out.lostCurtains = !file.curtains.empty();
  out.bytes = buf.ToArray();
  return out;
}

LevelFileConverter::Result LevelFileConverter::FileConvert(const std::string& levelFolder,
                                                           const std::string& besideFolder) const {
  namespace fs = std::filesystem;
  Result result;
  LevelToolRun& run = result.run;
  result.outputFolder = GetOutputFolder(besideFolder);
  // Listing comes before making the folder, so that if the folder fails each source can still be
  // reported as skipped. A folder that already exists is no error.
  const auto paths = run.Take(levelFolder, {sourceMark_});
  std::error_code ec;
  fs::create_directories(result.outputFolder, ec);
  if (ec) {
    run.problems.push_back(result.outputFolder + ": cannot be made: " + ec.message());
    for (const auto& p : paths) run.skipped.push_back(p + ": no output folder");
    return result;
  }
  // A returned text is the reason for a failure, an empty one means success. The output and any
  // lost curtains are recorded only after the write has succeeded, so both lists name files that
  // exist.
  run.ReadEach(paths, [&](const std::string& path, std::string_view bytes) {
    std::string why;
    auto converted = ConvertFile(bytes, &why);
    if (!converted) return why;
    const std::string name = level_tool_files::NameOf(path);
    const std::string out = result.outputFolder + "/" + NewName(name) + ".bytes";
    const auto& b = converted->bytes;
    if (!WriteFileReplacing(out, std::string_view(reinterpret_cast<const char*>(b.data()), b.size()), &why)) return why;
    run.written.push_back(out);
    if (converted->lostCurtains) result.lostCurtains.push_back(name);
    return std::string();
  });
  return result;
}

// Lines are added only for what happened: 12 files done and one skipped give "quantity:12"
// followed by "Not converted: 1".
std::string LevelFileConverter::Result::TipText() const {
  std::string tip = "New level files have been generated, quantity:" + std::to_string(run.done);
  if (!run.skipped.empty()) tip += "\nNot converted: " + std::to_string(run.skipped.size());
  for (const auto& p : run.problems) tip += "\n" + p;
  if (!lostCurtains.empty()) {
    tip += "\nCurtains not carried (the layout has no place for them):";
    for (const auto& n : lostCurtains) tip += " " + n;
  }
  return tip;
}

}  // namespace pf
