/*
 * Keeps the state of the dated wheel event and of the notice period before it. Load restores that
 * state from the saved preferences and closes what has ended, and Activate opens a period whose
 * date range is current. The prize level drives two parallel tables, the prizes and their running
 * weights: DrawSlot picks an index from the weights and GrantPrize pays the prize with that id.
 * Methods that change a counter write it to the preferences in the same step, so memory and the
 * saved value stay alike. Load has to run before a draw, because both tables are empty until then.
 */
#include "rewards/wheels/luck_draw_manager.hpp"

#include <iterator>
#include <memory>

#include "engine/preferences.hpp"
#include "frame/app_random.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_gate.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"
#include "rewards/common/dated_window.hpp"
#include "rewards/common/reward_dates.hpp"
#include "rewards/common/reward_grant.hpp"
#include "rewards/common/reward_lists.hpp"

namespace pf {
namespace {

// The holder is created on first use and can be emptied by the test reset. Instance fills it
// without loading, so a new manager has no prizes until Load runs, and a reference taken before a
// reset dangles after it.
std::unique_ptr<LuckDrawManager>& ManagerSlot() {
  static std::unique_ptr<LuckDrawManager> instance;
  return instance;
}
std::unique_ptr<LuckDrawNoticeManager>& NoticeSlot() {
  static std::unique_ptr<LuckDrawNoticeManager> instance;
  return instance;
}

UnixSeconds Now() { return Wall().NowUtc(); }

// The level the draw asks for lies beyond the map; its gate stands in for it.
bool LevelGate() { return IsGateOpen(FeatureGate::LuckyDraw); }

constexpr DatedRange kEvent[] = {
    {{2021, 12, 25, 0, 0, 0}, {2022, 1, 2, 23, 59, 59}, "zvk_LuckDrawManager_2021_12_25_to_1_2"}};
constexpr DatedRange kNotice[] = {
    {{2021, 12, 20, 0, 0, 0}, {2021, 12, 24, 23, 59, 59}, "zvk_LuckDrawNotice_2021_12_20_to_12_24"}};

struct RecordRow {
  int year, month, day;
  const char* key;
};
constexpr RecordRow kRecords[] = {
    {2021, 12, 25, "LuckDrawTip_2021_12_25_1"}, {2021, 12, 25, "LuckDrawTip_2021_12_25_2"},
    {2021, 12, 26, "LuckDrawTip_2021_12_26_1"}, {2021, 12, 26, "LuckDrawTip_2021_12_26_2"},
    {2021, 12, 27, "LuckDrawTip_2021_12_27_1"}, {2021, 12, 27, "LuckDrawTip_2021_12_27_2"},
    {2021, 12, 28, "LuckDrawTip_2021_12_28_1"}, {2021, 12, 28, "LuckDrawTip_2021_12_28_2"},
    {2021, 12, 28, "LuckDrawTip_2021_12_28_3"}, {2021, 12, 29, "LuckDrawTip_2021_12_29_1"},
    {2021, 12, 29, "LuckDrawTip_2021_12_29_2"}, {2021, 12, 30, "LuckDrawTip_2021_12_30_1"},
    {2021, 12, 30, "LuckDrawTip_2021_12_30_2"}, {2021, 12, 31, "LuckDrawTip_2021_12_31_1"},
    {2021, 12, 31, "LuckDrawTip_2021_12_31_2"}, {2022, 1, 1, "LuckDrawTip_2022_1_1_1"},
    {2022, 1, 1, "LuckDrawTip_2022_1_1_2"},     {2022, 1, 1, "LuckDrawTip_2022_1_1_3"},
    {2022, 1, 2, "LuckDrawTip_2022_1_2_1"},     {2022, 1, 2, "LuckDrawTip_2022_1_2_2"},
};
// News lines come up after noon of their day by the local clock, as Load builds each record's
// showTime with this hour.
constexpr int kRecordHour = 12;

// The jackpot's chance falls as the prize level rises: A and B by level, 9 and above alike.
constexpr int kWeightA[] = {250, 240, 230, 220, 210, 208, 206, 204, 202, 201};
// At each level A is B plus 200, so slot 1 keeps a width of 200 and only the jackpot's share
// shrinks.
constexpr int kWeightB[] = {50, 40, 30, 20, 10, 8, 6, 4, 2, 1};

// The search resumes behind the inserted text, so a replacement that contains its own marker is
// not replaced again and the loop ends. The marker must not be empty, because an empty string is
// found at any position.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

}  // namespace

LuckDrawManager& LuckDrawManager::Instance() {
  auto& slot = ManagerSlot();
  if (!slot) slot.reset(new LuckDrawManager());
  return *slot;
}

void LuckDrawManager::ResetInstanceForTest() { ManagerSlot().reset(); }

// The ids run from 0 in table order and have to match the indexes of BuildWeightTable, since a
// drawn index is looked up as an id. The jackpot is 10000 at level 0, 50000 at level 4 and stays
// at 100000 from level 9 on.
std::vector<LuckDrawPrize> LuckDrawManager::BuildPrizeTable(int level) {
  const int jackpot = level >= 9 ? kJackpotCap : kJackpotStep * (level + 1);
  return {
      {0, ItemKind::gold, jackpot, "qox_shopItem_Coin"},
      {1, ItemKind::live_Infinite, 120, "qox_heart_Infinite"},
      {2, ItemKind::prop_hammer, 1, "qox_shopItem_Hammer"},
      {3, ItemKind::prop_RandomPosBall, 1, "qox_shopItem_ColorBall"},
      {4, ItemKind::prop_rocket_cross, 1, "qox_shopItem_CrossRocket"},
      {5, ItemKind::gold, 4000, "qox_shopItem_Coin"},
      {6, ItemKind::prop_ferrisWheel, 1, "qox_shopItem_FerrisWheel"},
      {7, ItemKind::prop_RandomPosBomb, 1, "qox_shopItem_Bomb"},
      {8, ItemKind::gold, 2000, "qox_shopItem_Coin"},
      {9, ItemKind::prop_RandomPosRocket, 1, "qox_shopItem_Rocket"},
  };
}

// The entries are running sums, so a slot wins the rolls above the previous entry up to its own.
// Level 0 gives 50, 250, 350, 550, 650, 700, 800, 1000, 1100, 1300, and slot 2 gets rolls 251 to
// 350. At level 9 the sums begin with 1, 201 and end with 1251, which leaves the jackpot the
// single roll 1. The sums must ascend for SlotForRoll to work.
std::vector<int> LuckDrawManager::BuildWeightTable(int level) {
  const int i = level < 0 ? 0 : (level > 9 ? 9 : level);
  const int a = kWeightA[i], b = kWeightB[i];
  return {b, a, a + 100, a + 300, a + 400, a + 450, a + 550, a + 750, a + 850, a + 1050};
}

// Has to follow a change of prizeLevel_, or the amounts and the chances would belong to different
// levels. It replaces the vector that GetPrize points into, so older prize pointers are invalid
// afterwards.
void LuckDrawManager::Rebuild() {
  prizes_ = BuildPrizeTable(prizeLevel_);
  weights_ = BuildWeightTable(prizeLevel_);
  totalWeight_ = weights_.back();
}

void LuckDrawManager::Load() {
  valid_ = Prefs().GetInt(kValidKey, 0) == 1 ? 1 : 0;
  prizeLevel_ = ReadSavedCount(kPrizeLevelKey);
  endTime_ = reward_dates::Read(kEndTimeKey);
  openStatus_ = Prefs().GetString(kOpenStatusKey);
  popCount_ = ReadSavedCount(kPopCountKey);
  progress_ = ReadSavedCount(kProgressKey);
  stageNum_ = ReadSavedCount(kStageNumKey);
  ticketNum_ = ReadSavedCount(kTicketNumKey);
  adsCount_ = ReadSavedCount(kAdsCountKey);
  adsResetTime_ = reward_dates::Read(kAdsResetTimeKey);
  lastAdTime_ = reward_dates::Read(kLastAdTimeKey);
  Rebuild();
  records_.clear();
  for (const RecordRow& r : kRecords)
    records_.push_back({SavedDate::FromLocalCivil({r.year, r.month, r.day, kRecordHour, 0, 0}), r.key});
  stages_ = {LuckDrawStage{5, 1}};
  // Comes last because it compares the flag and the end time loaded above; an event that ended
  // between two sessions is closed here.
  CheckExpire();
}

void LuckDrawManager::SetValid(int v) {
  valid_ = v;
  Prefs().SetInt(kValidKey, v);
}

void LuckDrawManager::SetProgress(int p) {
  progress_ = p;
  Prefs().SetInt(kProgressKey, p);
}

// The end second itself still counts as open. Progress and tickets go with the event, the prize
// level stays, and the stage number waits for the next Activate to clear it.
void LuckDrawManager::CheckExpire() {
  if (valid_ != 1 || Now() <= endTime_) return;
  SetValid(0);
  SetProgress(0);
  SetTicketNum(0);
}

// Does nothing while an event is already valid, so repeated calls do not wipe progress. The id of
// the opened range is added to openStatus_, which FindOpenable receives on the next call.
void LuckDrawManager::Activate() {
  if (!LevelGate()) return;
  const DatedRange* range = dated_window::FindOpenable(kEvent, Now(), openStatus_);
  if (!range || valid_ == 1) return;
  SetValid(1);
  endTime_ = dated_window::EndOf(*range);
  reward_dates::Write(kEndTimeKey, endTime_);
  reward_lists::AppendId(openStatus_, range->id);
  Prefs().SetString(kOpenStatusKey, openStatus_);
  popCount_ = 0;
  Prefs().SetInt(kPopCountKey, 0);
  SetProgress(0);
  SetStageNum(0);
  SetTicketNum(0);
}

// Clears the video count once the saved reset time lies on another local day, earlier or later.
// CanDrawByAd only reads the count, so after midnight yesterday's count still applies until this
// has run.
void LuckDrawManager::ResetDailyAdsCount() {
  if (!LevelGate() || valid_ != 1) return;
  const UnixSeconds now = Now();
  if (SavedDate::SameLocalDay(now, adsResetTime_)) return;
  adsResetTime_ = now;
  reward_dates::Write(kAdsResetTimeKey, now);
  adsCount_ = 0;
  Prefs().SetInt(kAdsCountKey, 0);
}

const LuckDrawPrize* LuckDrawManager::GetPrize(int id) const {
  for (const LuckDrawPrize& p : prizes_)
    if (p.id == id) return &p;
  return nullptr;
}

// An index outside the list gives the last stage, so a stage number that keeps rising repeats it.
// The static default keeps the returned reference valid when the list is empty.
const LuckDrawStage& LuckDrawManager::GetStage(int index) const {
  static const LuckDrawStage kDefault{};
  if (stages_.empty()) return kDefault;
  if (index < 0 || index >= int(stages_.size())) return stages_.back();
  return stages_[std::size_t(index)];
}

int LuckDrawManager::JackpotCoins() const {
  const LuckDrawPrize* p = GetPrize(0);
  return p ? p->count : 0;
}

void LuckDrawManager::SetPrizeLevel(int level) {
  prizeLevel_ = level;
  Prefs().SetInt(kPrizeLevelKey, level);
  Rebuild();
}

void LuckDrawManager::SetTicketNum(int count) {
  ticketNum_ = count;
  Prefs().SetInt(kTicketNumKey, count);
}

void LuckDrawManager::SetStageNum(int number) {
  stageNum_ = number;
  Prefs().SetInt(kStageNumKey, number);
}

void LuckDrawManager::ResetProgress() { SetProgress(0); }

// With a goal of 5, a progress of 4 becomes 5, earns the ticket and is saved as 0. Wins above the
// goal would carry over to the next stage, but one call pays at most one stage.
bool LuckDrawManager::AddWinProgress() {
  if (valid_ == 0) return false;
  int progress = progress_ + 1;
  const LuckDrawStage stage = GetStage(stageNum_);
  bool earned = false;
  if (progress >= stage.goal) {
    progress -= stage.goal;
    SetTicketNum(ticketNum_ + stage.tickets);
    Platform().Tracking().TrackEvent("jackpot_getticket");
    SetStageNum(stageNum_ + 1);
    earned = true;
  }
  SetProgress(progress);
  return earned;
}

bool LuckDrawManager::ShouldPopUp() const { return LevelGate() && valid_ == 1 && popCount_ < 1; }

void LuckDrawManager::AddPopCount() {
  ++popCount_;
  Prefs().SetInt(kPopCountKey, popCount_);
}

// Takes the first sum that reaches the roll: at level 0 a roll of 50 is slot 0 and 51 is slot 1. A
// roll above the last sum falls to the last slot.
int LuckDrawManager::SlotForRoll(int roll) const {
  for (int i = 0; i < int(weights_.size()); ++i)
    if (weights_[std::size_t(i)] >= roll) return i;
  return int(weights_.size()) - 1;
}

// 1 <= r < total: the total itself is never drawn, so the last slot has one value less.
int LuckDrawManager::DrawSlot() const { return SlotForRoll(1 + AppRandomBelow(totalWeight_ - 1)); }

// The prize is copied because SetPrizeLevel rebuilds the table behind the pointer. A ticket draw
// that hits the jackpot at level 2 pays 30000, raises the level to 3 and then drops it to 0; coin
// and video draws leave the level alone unless they hit the jackpot.
void LuckDrawManager::GrantPrize(int slotId, LuckDrawKind kind) {
  const LuckDrawPrize* found = GetPrize(slotId);
  if (!found) return;
  // Paid as shown before the draw moved the jackpot.
  const LuckDrawPrize prize = *found;
  if (kind == LuckDrawKind::ticket) SetPrizeLevel(prizeLevel_ + 1);
  if (slotId == 0) SetPrizeLevel(0);
  GrantRewards({{prize.kind, prize.count}}, CoinGainSource::wheel);
  TrackingProperties p = TrackingProperties::object();
  p["ticket_use"] = kind == LuckDrawKind::ticket ? 1 : 0;
  p["coin_use"] = kind == LuckDrawKind::gold ? 1 : 0;
  p["video_use"] = kind == LuckDrawKind::ads ? 1 : 0;
  p["get_bigrewards"] = prize.kind == ItemKind::gold ? prize.count : 0;
  // Read after the level change, so this is the jackpot of the next draw: 10000 after a jackpot
  // win.
  p["bigreward_num"] = JackpotCoins();
  Platform().Tracking().TrackEvent("jackpot_act", p);
}

// Exactly 30 minutes is still too early: after a video draw at 10:00:00 the next is possible from
// 10:30:01.
bool LuckDrawManager::CanDrawByAd() const {
  if (!LevelGate() || valid_ != 1 || adsCount_ >= kMaxAdsPerDay) return false;
  // A clock set back behind the last video keeps the gap closed.
  if (Now() - lastAdTime_ <= kAdGapSeconds) return false;
  return Platform().Native().IsRewardedVideoReady(kVideoKey);
}

void LuckDrawManager::RecordAdDraw() {
  ++adsCount_;
  Prefs().SetInt(kAdsCountKey, adsCount_);
  lastAdTime_ = Now();
  reward_dates::Write(kLastAdTimeKey, lastAdTime_);
}

std::vector<std::string> LuckDrawManager::GetRecordTexts() const {
  std::vector<std::string> lines;
  const UnixSeconds now = Now();
  for (const LuckDrawRecord& r : records_) {
    if (r.showTime >= now) continue;
    auto text = LocalizationManager::Instance().GetText(r.textKey);
    if (!text) continue;
    std::string line = text->text;
    // This marker has to be replaced first. The tags put in for the other opening marker contain a
    // # of their own, which a later pass would turn into a second tag.
    ReplaceAll(line, "#", "<color=#FFDF47FF>");
    ReplaceAll(line, "@", "<color=#0deb37ff>");
    ReplaceAll(line, "&", "</color>");
    lines.push_back(std::move(line));
  }
  return lines;
}

// ---- notice ----

LuckDrawNoticeManager& LuckDrawNoticeManager::Instance() {
  auto& slot = NoticeSlot();
  if (!slot) slot.reset(new LuckDrawNoticeManager());
  return *slot;
}

void LuckDrawNoticeManager::ResetInstanceForTest() { NoticeSlot().reset(); }

void LuckDrawNoticeManager::Load() {
  valid_ = Prefs().GetInt(kValidKey, 0) == 1 ? 1 : 0;
  endTime_ = reward_dates::Read(kEndTimeKey);
  openRecord_ = Prefs().GetString(kOpenRecordKey);
  popCount_ = ReadSavedCount(kPopCountKey);
  CheckExpire();
}

// Here the end second already counts as over, unlike in the draw's own check.
void LuckDrawNoticeManager::CheckExpire() {
  if (valid_ != 1 || Now() < endTime_) return;
  valid_ = 0;
  Prefs().SetInt(kValidKey, 0);
}

// Opens by the player's level instead of the draw's gate, so the notice can run while the draw
// itself stays shut.
void LuckDrawNoticeManager::Activate() {
  if (ProgressManager::Instance().CurrentLevel() < kUnlockLevel) return;
  const DatedRange* range = dated_window::FindOpenable(kNotice, Now(), openRecord_);
  if (!range || valid_ == 1) return;
  valid_ = 1;
  Prefs().SetInt(kValidKey, 1);
  endTime_ = dated_window::EndOf(*range);
  reward_dates::Write(kEndTimeKey, endTime_);
  popCount_ = 0;
  Prefs().SetInt(kPopCountKey, 0);
  reward_lists::AppendId(openRecord_, range->id);
  Prefs().SetString(kOpenRecordKey, openRecord_);
}

bool LuckDrawNoticeManager::ShouldPopUp() const {
  return ProgressManager::Instance().CurrentLevel() >= kUnlockLevel && valid_ == 1 && popCount_ < 1;
}

void LuckDrawNoticeManager::AddPopCount() {
  ++popCount_;
  Prefs().SetInt(kPopCountKey, popCount_);
}

}  // namespace pf
