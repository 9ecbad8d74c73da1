/*
 * Opens each dated announcement period at most once and keeps its state in the preferences. Load
 * restores the fields and ends a period whose time has passed; Activate opens the period that
 * holds the current time. Changes to the fields are written to the preferences as well, so the two
 * must be kept in step. Load has to run before Activate, because the record of ids already opened
 * is read there.
 */
#include "rewards/jigsaw/puzzle_activity_notice_manager.hpp"

#include <iterator>
#include <memory>

#include "engine/preferences.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"
#include "rewards/common/dated_window.hpp"
#include "rewards/common/reward_dates.hpp"
#include "rewards/common/reward_lists.hpp"

namespace pf {
namespace {

std::unique_ptr<PuzzleActivityNoticeManager>& Slot() {
  static std::unique_ptr<PuzzleActivityNoticeManager> instance;
  return instance;
}

const DatedRange kPeriods[] = {
    {{2020, 6, 10, 0, 0, 0}, {2020, 6, 11, 23, 59, 59}, "zvk_PuzzleNotice_ID_2020_6_10_to_6_11"},
    {{2020, 6, 29, 0, 0, 0}, {2020, 6, 30, 23, 59, 59}, "zvk_PuzzleNotice_ID_2020_6_29_to_6_30"},
};

}  // namespace

PuzzleActivityNoticeManager& PuzzleActivityNoticeManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new PuzzleActivityNoticeManager());
  return *slot;
}

void PuzzleActivityNoticeManager::ResetInstanceForTest() { Slot().reset(); }

void PuzzleActivityNoticeManager::Load() {
  activityId_ = Prefs().GetString(kActivityIdKey);
  valid_ = Prefs().GetInt(kValidKey) == 1 ? 1 : 0;
  endTime_ = reward_dates::Read(kEndTimeKey);
  openRecord_ = Prefs().GetString(kOpenRecordKey);
  popCount_ = ReadSavedCount(kPopCountKey);
  CheckExpire();
}

// The end second itself already counts as ended. The open record is left alone, so Activate can't
// reopen the same period.
void PuzzleActivityNoticeManager::CheckExpire() {
  if (!valid_ || Wall().NowUtc() < endTime_) return;
  valid_ = 0;
  Prefs().SetInt(kValidKey, 0);
  activityId_.clear();
  Prefs().SetString(kActivityIdKey, "");
  Prefs().Save();
}

bool PuzzleActivityNoticeManager::FindOpenWindow(UnixSeconds& end, std::string& id) const {
  const UnixSeconds now = Wall().NowUtc();
  for (const DatedRange& r : kPeriods)
    if (dated_window::Contains(r, now)) {
      end = dated_window::EndOf(r);
      id = r.id;
      return true;
    }
  end = now;
  id.clear();
  return false;
}

void PuzzleActivityNoticeManager::Activate() {
  if (ProgressManager::Instance().CurrentLevel() < kOpenLevel) return;
  UnixSeconds end = 0;
  std::string id;
  // A period still marked valid blocks the next one until CheckExpire has cleared it.
  if (!FindOpenWindow(end, id) || reward_lists::HasId(openRecord_, id) || valid_) return;
  valid_ = 1;
  Prefs().SetInt(kValidKey, 1);
  endTime_ = end;
  reward_dates::Write(kEndTimeKey, end);
  popCount_ = 0;
  Prefs().SetInt(kPopCountKey, 0);
  // The id is recorded at opening, so it is already listed by the time CheckExpire clears valid_.
  reward_lists::AppendId(openRecord_, id);
  Prefs().SetString(kOpenRecordKey, openRecord_);
  activityId_ = id;
  Prefs().SetString(kActivityIdKey, id);
  Prefs().Save();
}

// True until the first AddPopCount; Activate sets the count back to 0 for a new period.
bool PuzzleActivityNoticeManager::ShouldPopUp() const {
  return ProgressManager::Instance().CurrentLevel() >= kOpenLevel && valid_ && popCount_ < 1;
}

void PuzzleActivityNoticeManager::AddPopCount() {
  ++popCount_;
  Prefs().SetInt(kPopCountKey, popCount_);
  Prefs().Save();
}

}  // namespace pf
