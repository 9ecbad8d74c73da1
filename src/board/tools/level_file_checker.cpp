/*
 * Reads level and guide files in bulk and turns them into plain-text reports. For levels, Run
 * hands the files one at a time to CheckFile, which appends its findings to the checker's members;
 * Reports then formats those members, so it has to come after the reading. Goal mismatches come
 * from LevelValidator, while the statistics are taken directly from the cells and the target text.
 * Nothing resets the members between runs, so a second run on one object would add to the figures
 * of the first. The guide checker follows the same path with a single growing text.
 */
#include "board/tools/level_file_checker.hpp"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <unordered_set>

#include "board/core/board_rules.hpp"
#include "board/files/guide_data.hpp"
#include "board/files/level_texts.hpp"
#include "board/files/level_validator.hpp"

namespace pf {
namespace {

using K = EItemType;

// A kind without a name is shown by its number, so an unknown value in a file still appears in the
// reports.
std::string KindName(int kind) {
  std::string_view name = ItemTypeName(K(kind));
  return name.empty() ? std::to_string(kind) : std::string(name);
}

std::string TargetName(const LevelReport::Target& t) { return KindName(int(t.kind)); }

// Writes each report of a run beside the others, noting which were written.
void WriteReports(const std::vector<std::pair<std::string, std::string>>& reports, const std::string& folder,
                  LevelToolRun& run) {
  // A report that fails to write is noted with its reason and the loop goes on to the next one.
  for (const auto& [title, text] : reports) {
    std::string why;
    if (level_tool_files::WriteReport(folder, title, text, &why))
      run.written.push_back((std::filesystem::path(folder) / (title + ".txt")).string());
    else
      run.problems.push_back(title + ".txt: " + why);
  }
}

}  // namespace

std::string& OrderedTexts::operator[](const std::string& key) {
  // index_ holds positions rather than pointers, because entries_ may move its storage as it
  // grows. For the same reason the returned reference holds only until a new key is added; the
  // callers here append to it at once.
  auto [it, added] = index_.try_emplace(key, entries_.size());
  if (added) entries_.emplace_back(key, std::string());
  return entries_[it->second].second;
}

CheckLevelFile* CheckLevelFile::sInstance = nullptr;

CheckLevelFile::CheckLevelFile() { sInstance = this; }

CheckLevelFile::~CheckLevelFile() {
  // A newer checker takes over sInstance, so an older one that dies later must leave it alone. The
  // older one is not put back when the newer dies: Instance() is then null.
  if (sInstance == this) sInstance = nullptr;
}

std::string CheckLevelFile::ShortName(const std::string& fullName) {
  std::string s = fullName;
  const std::string prefix = kLevelNamePrefix;
  // The search resumes at the same position, since the erase has moved the rest of the text there.
  // "zvkland_level_12" becomes "12".
  for (size_t at = s.find(prefix); at != std::string::npos; at = s.find(prefix, at)) s.erase(at, prefix.size());
  return s;
}

void CheckLevelFile::MarkWrongItem(EItemType kind) {
  if (std::find(wrongItems_.begin(), wrongItems_.end(), kind) == wrongItems_.end()) wrongItems_.push_back(kind);
}

std::string CheckLevelFile::GetWrongItemsText() const {
  if (wrongItems_.empty()) return {};
  std::string s = "错误的物品：";
  for (EItemType k : wrongItems_) s += KindName(int(k)) + ",";
  return s + "请检查物品分布";
}

void CheckLevelFile::CheckFile(const std::string& fullName, const LevelFile& file) {
  const std::string shortName = ShortName(fullName);
  // The board's bounds over the cells on it; none on it leaves the smallest y above every cell.
  int32_t minY = INT32_MAX;
  bool teleport = false;
  std::vector<std::string> kindNames;
  std::unordered_set<std::string> seen;
  // The cell is a copy, so counting smallChicken as cakeBox changes the item distribution but not
  // the file that LevelValidator reads below.
  for (LevelCellData c : file.cells) {
    const K kind = K(c.kind);
    if (kind == K::bowling || kind == K::birdHouse || kind == K::mouse) MarkWrongItem(kind);
    if (kind == K::smallChicken) c.kind = int(K::cakeBox);
    if (c.exists == 1) minY = std::min(minY, c.y);
    teleport = teleport || c.teleport != 0;
    // nanGua is told apart by its layers: cells with two and three give the separate entries
    // "nanGua 2" and "nanGua 3".
    std::string name = K(c.kind) == K::nanGua ? "nanGua " + std::to_string(c.layers) : KindName(c.kind);
    // A name is kept once per file, however many cells carry it, so a level is listed once under
    // each kind.
    if (seen.insert(name).second) kindNames.push_back(std::move(name));
  }

  // The goals and what the cells provide, by the level checker's own rules.
  const LevelReport report = LevelValidator::Check(file, fullName);
  auto checkTarget = [&](const LevelReport::Target& t) {
    if (t.provided == t.required) return;
    targetCheck_ += "游戏目标数量不等：" + fullName + " " + TargetName(t) + "  实际数量：" + std::to_string(t.provided) +
                    "  目标数量：" + std::to_string(t.required) + "\r\n\r\n";
  };
  // Mismatches with a region number go ahead of the format errors, the others after them. They
  // share one text, so the order of these loops is the order in the report.
  for (const auto& t : report.targets)
    if (t.region >= 0) checkTarget(t);

  // A goal line the board cannot read is left out of every figure and named here.
  const auto lines = LevelTexts::ParseTargetLines(file.targetText);
  for (const auto& l : lines)
    if (!l.ok) targetCheck_ += "游戏目标格式错误：" + fullName + " " + l.problem + "\r\n\r\n";
  const auto targets = LevelTexts::FilterTargets(lines);
  const int count = int(targets.size());
  // Files are grouped by their number of usable goals, in the order the numbers are first met.
  // insert is used below because the iterator it returns stays valid after the vector has grown.
  auto entry = std::find_if(targetCounts_.begin(), targetCounts_.end(), [&](const auto& e) { return e.first == count; });
  if (entry == targetCounts_.end()) entry = targetCounts_.insert(targetCounts_.end(), {count, std::string()});
  entry->second += fullName + " ";

  for (const auto& t : report.targets)
    if (t.region < 0) checkTarget(t);
  for (const auto& t : targets)
    targetStatistics_[KindName(int(t.kind)) + " " + std::string(ColorTypeName(t.colour)) + ":\r\n"] += shortName + ",";
  for (const auto& name : kindNames) itemDistribution_[name + ":\r\n"] += shortName + ",";

  // A move count equal to its limit still passes, while a start cube count equal to its own limit
  // is already reported.
  if (file.moves > BoardRules::kMaxMovesBeforeWarning)
    tooManyMoves_ += fullName + ":" + std::to_string(file.moves) + ",";
  if (report.startCubes <= BoardRules::kFewCubesWarning)
    fewCubes_ += fullName + ":" + std::to_string(report.startCubes) + "\r\n";
  if (teleport) teleports_.push_back(shortName);
  // This needs a second pass, since minY is final only after the last cell. If the topmost cell on
  // the board has y 3, a cell off it at y 1 marks the level as scrolling and one at y 5 does not.
  if (std::any_of(file.cells.begin(), file.cells.end(), [&](const LevelCellData& c) { return c.exists == 0 && c.y < minY; }))
    scrolls_.push_back(shortName);
}

std::vector<std::pair<std::string, std::string>> CheckLevelFile::Reports() const {
  std::vector<std::pair<std::string, std::string>> reports;
  std::string tooMany;
  for (const auto& [n, names] : targetCounts_)
    if (n > BoardRules::kMaxTargets) tooMany += "游戏目标数量：" + std::to_string(n) + " / " + names + "\r\n";
  reports.emplace_back(kTooManyTargets, tooMany);
  reports.emplace_back(kFewCubes, fewCubes_);

  // Five keys a group; more keys than fifteen groups hold open further groups rather than
  // dropping any.
  const auto& stats = targetStatistics_.Entries();
  // Fifteen groups hold 75 keys; with 76 the division gives (76 + 4) / 5 = 16 groups. With few
  // keys the later groups consist of their heading alone.
  const size_t groups = std::max<size_t>(kStatisticsGroups, (stats.size() + kStatisticsGroupSize - 1) / kStatisticsGroupSize);
  std::vector<std::string> group(groups);
  for (size_t g = 0; g < groups; ++g) group[g] = "第" + std::to_string(g + 1) + "组：\r\n";
  for (size_t i = 0; i < stats.size(); ++i)
    group[i / kStatisticsGroupSize] += stats[i].first + stats[i].second + "\r\n\r\n";
  std::string statistics;
  for (const auto& g : group) statistics += g;
  reports.emplace_back(kTargetStatistics, statistics);

  std::string distribution;
  for (const auto& [key, names] : itemDistribution_.Entries()) distribution += key + names + "\r\n\r\n";
  reports.emplace_back(kItemDistribution, distribution);
  reports.emplace_back(kTooManyMoves, tooManyMoves_);
  std::string teleport = "传送：";
  for (const auto& n : teleports_) teleport += n + ",";
  reports.emplace_back(kTeleport, teleport);
  std::string scroll = "滚动：";
  for (const auto& n : scrolls_) scroll += n + ",";
  reports.emplace_back(kScroll, scroll);
  reports.emplace_back(kTargetCheck, targetCheck_);
  return reports;
}

LevelToolRun CheckLevelFile::Run(const std::string& levelFolder, const std::string& reportFolder) {
  LevelToolRun run;
  // The callback returns the reason a file could not be read, or an empty text once it has been
  // checked. An unreadable file therefore adds nothing to the statistics.
  run.ReadEach(run.Take(levelFolder, {kLevelNamePrefix, kThiefPrefix}), [this](const std::string& path, std::string_view bytes) {
    auto read = LevelFile::Read(bytes);
    if (!read.file) return "unreadable: " + read.error;
    CheckFile(level_tool_files::NameOf(path), *read.file);
    return std::string();
  });
  WriteReports(Reports(), reportFolder, run);
  return run;
}

LevelToolRun CheckGuideFile::Run(const std::string& levelFolder, const std::string& reportFolder) {
  LevelToolRun run;
  run.ReadEach(run.Take(levelFolder, {kGuidePrefix}), [this](const std::string& path, std::string_view bytes) {
    auto read = GuideData::Read(bytes);
    if (!read.guide) return "unreadable: " + read.error;
    const GuideData& g = *read.guide;
    report_ += level_tool_files::NameOf(path) + " " + std::to_string(g.textX) + " " + std::to_string(g.textY) + " " +
               g.texts[1] + "\r\n\r\n";
    return std::string();
  });
  // Every listed guide counts, read or not.
  report_ += "数量：" + std::to_string(run.listed) + "\r\n\r\n";
  WriteReports({{kReport, report_}}, reportFolder, run);
  return run;
}

}  // namespace pf
