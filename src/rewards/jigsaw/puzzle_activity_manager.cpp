/*
 * Keeps the jigsaw puzzles and the star counts, opening flag and pop-up count that go with them.
 * Loading builds the puzzles from a fixed table, attaches board snapshots found on disk, then
 * reads the saved values and derives the spent stars from the unlocked pieces. Activation and the
 * pop-up count write their changes to the preferences at once, while the star totals are held in
 * memory and refreshed on request.
 */
#include "rewards/jigsaw/puzzle_activity_manager.hpp"

#include <filesystem>

#include "engine/data_dir.hpp"
#include "engine/file_read.hpp"
#include "engine/preferences.hpp"
#include "frame/services/icon_container.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"
#include "rewards/jigsaw/puzzle_shapes.hpp"

namespace pf {
namespace {

std::unique_ptr<PuzzleActivityManager>& Slot() {
  static std::unique_ptr<PuzzleActivityManager> instance;
  return instance;
}

// The id forms both the picture name and the save key, so changing it detaches a puzzle from its
// saved progress. The shape table is chosen separately: ids 10 and 0 both use table 0.
struct PuzzleRow {
  int id;
  const char* nameKey;
  int cost;
  int shapeTable;
};

// In list order: the order of the list window.
constexpr PuzzleRow kPuzzles[PuzzleActivityManager::kPuzzleCount] = {
    {10, "Christmas", 3, 0},   {9, "PuzzleName_9", 3, 9}, {0, "PuzzleName_0", 1, 0}, {1, "PuzzleName_1", 1, 1},
    {2, "PuzzleName_2", 2, 2}, {3, "PuzzleName_3", 2, 3}, {4, "PuzzleName_4", 3, 4}, {5, "PuzzleName_5", 3, 5},
    {6, "PuzzleName_6", 3, 6}, {7, "PuzzleName_7", 3, 7}, {8, "PuzzleName_8", 3, 8},
};

constexpr std::size_t kMaxSnapshotBytes = 8u << 20;

// A PNG that is whole: its signature at the start and its end chunk at the end.
bool LooksLikeWholePng(const std::string& b) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // The last chunk ends with a 4-byte type and a 4-byte checksum, so IEND starts 8 bytes from the
  // end. The size test comes first so that the subtraction cannot wrap. Data between the two ends
  // is not checked.
  return b.size() > 32 && b.compare(0, 8, kSignature, 8) == 0 && b.compare(b.size() - 8, 4, "IEND") == 0;
}

}  // namespace

void jigsaw_milestones::Track(const std::string& key, std::size_t index) {
  const std::string& token = Platform().Analytics().UnlistedToken(key, index);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

PuzzleActivityManager& PuzzleActivityManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new PuzzleActivityManager());
  return *slot;
}

// References obtained from Instance() dangle after this; the next call creates a new object.
void PuzzleActivityManager::ResetInstanceForTest() { Slot().reset(); }

std::string PuzzleActivityManager::SnapshotPath(const std::string& pictureName) {
  return (std::filesystem::path(SaveDir()) / (pictureName + ".png")).string();
}

void PuzzleActivityManager::Load() {
  BuildPuzzles();
  valid_ = Prefs().GetInt(kValidKey) == 1 ? 1 : 0;
  popCount_ = ReadSavedCount(kPopCountKey);
  totalStars_ = ProgressManager::Instance().GetTotalStars();
  // Needs the puzzles built above, since the sum runs over their unlocked pieces.
  RecountSpentStars();
}

// Prizes scale with t: for 3, the boxes hold 45 infinite minutes, then 3 each of rocket, bomb and
// color ball, then 3 hammers.
std::array<PuzzleBoxPrizeList, PuzzleState::kBoxCount> PuzzleActivityManager::BoxPrizes(int t) {
  std::array<PuzzleBoxPrizeList, PuzzleState::kBoxCount> boxes{};
  boxes[0].infiniteMinutes = 15 * t;
  boxes[1].rocket = boxes[1].bomb = boxes[1].colorBall = t;
  boxes[2].hammer = t;
  return boxes;
}

void PuzzleActivityManager::SetBoxPrizes(PuzzleState& puzzle, int cost) {
  puzzle.SetCost(cost);
  puzzle.SetBoxes(BoxPrizes(cost));
}

void PuzzleActivityManager::BuildPuzzles() {
  puzzles_.clear();
  for (const PuzzleRow& row : kPuzzles) {
    const std::string id = std::to_string(row.id);
    auto p = std::make_unique<PuzzleState>(row.id, row.nameKey, "puzzle_pic_" + id, "PuzzleSaveKey_" + id);
    p->SetShapes(puzzle_shapes::Table(row.shapeTable));
    SetBoxPrizes(*p, row.cost);
    puzzles_.push_back(std::move(p));
  }
  LoadSnapshots();
}

void PuzzleActivityManager::LoadSnapshots() {
  for (const auto& p : puzzles_) {
    if (p->IsComplete()) continue;
    const std::string path = SnapshotPath(p->PictureName());
    std::error_code ec;
    // With the error code passed in, a missing or unreadable path gives false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    std::string bytes;
    // A damaged snapshot is left out: the list shows the picture instead.
    if (!ReadFileAtMost(path, kMaxSnapshotBytes, bytes) || !LooksLikeWholePng(bytes)) continue;
    IconContainer::Instance().SetRuntimeIcon(p->PictureName(), std::move(bytes));
  }
}

// The pointer stays owned by the list and dies when the puzzles are rebuilt; an unknown id gives
// null.
PuzzleState* PuzzleActivityManager::GetPuzzle(int id) const {
  for (const auto& p : puzzles_)
    if (p->Id() == id) return p.get();
  return nullptr;
}

void PuzzleActivityManager::RecountSpentStars() {
  int spent = 0;
  for (const auto& p : puzzles_) spent += int(p->Unlocked().size()) * p->CostPerPiece();
  spentStars_ = spent;
}

void PuzzleActivityManager::RefreshTotalStars() { totalStars_ = ProgressManager::Instance().GetTotalStars(); }

void PuzzleActivityManager::Activate() {
  // Once the flag is set, later calls stop here, so the pop-up count is not reset and the
  // milestone is not repeated.
  if (ProgressManager::Instance().CurrentLevel() < kOpenLevel || valid_) return;
  valid_ = 1;
  Prefs().SetInt(kValidKey, 1);
  popCount_ = 0;
  Prefs().SetInt(kPopCountKey, 0);
  Prefs().Save();
  jigsaw_milestones::Track("jigsaw_open");
}

bool PuzzleActivityManager::ShouldPopUp() const {
  return ProgressManager::Instance().CurrentLevel() >= kOpenLevel && valid_ && popCount_ < 1;
}

void PuzzleActivityManager::AddPopCount() {
  ++popCount_;
  Prefs().SetInt(kPopCountKey, popCount_);
  Prefs().Save();
}

void PuzzleActivityManager::TrackCompletedCount() const {
  int done = 0;
  for (const auto& p : puzzles_) done += p->IsComplete() ? 1 : 0;
  // The index is zero-based: one finished puzzle sends 0, four send 3, and none or five and more
  // send nothing.
  if (done >= 1 && done <= 4) jigsaw_milestones::Track("jigsaw_finished_count", std::size_t(done - 1));
}

}  // namespace pf
