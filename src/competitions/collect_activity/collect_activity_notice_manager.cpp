/*
 * Announces a coming activity inside one fixed window of local time and pops its notice once. The
 * public fields mirror saved preferences: LoadSaved restores them, and each later change is
 * written straight back. CheckExpire has to run before TryOpen, which refuses to open while
 * IsValid is still 1.
 */
#include "competitions/collect_activity/collect_activity_notice_manager.hpp"

#include <algorithm>

#include "competitions/leaderboards/leaderboard_sources.hpp"
#include "engine/preferences.hpp"
#include "platform/saved_date.hpp"

namespace pf {

namespace {
constexpr const char* kWindowId = "zvk_CollectActivityNotice_2021_12_20_to_12_21";

int Level() { return LeaderboardSources::Ask(Leaderboards().currentLevel); }
}  // namespace

CollectActivityNoticeManager::CollectActivityNoticeManager() : EndTime(SavedDate::kEarliest) {}

void CollectActivityNoticeManager::LoadSaved() {
  const PreferencesStore& p = Prefs();
  IsValid = p.GetInt(kKeyIsValid, 0) == 1 ? 1 : 0;
  EndTime = SavedDate::Read(kKeyEndTime);
  OpenRecord = p.GetString(kKeyOpenRecord, "");
  PopCount = std::max(0, p.GetInt(kKeyPopCount, 0));
  CheckExpire();
}

bool CollectActivityNoticeManager::FindOpenWindow(UnixSeconds& end, std::string& id) {
  const UnixSeconds now = Wall().NowUtc();
  CivilTime start;
  start.year = 2021;
  start.month = 12;
  start.day = 20;
  CivilTime last = start;
  last.day = 21;
  last.hour = 23;
  last.minute = last.second = 59;
  const UnixSeconds from = SavedDate::FromLocalCivil(start), to = SavedDate::FromLocalCivil(last);
  // Both bounds are strict, so the exact first and last seconds count as outside.
  if (from < now && now < to) {
    end = to;
    id = kWindowId;
    return true;
  }
  // A false result still writes both outputs, so callers must go by the return value.
  end = now;
  id.clear();
  return false;
}

void CollectActivityNoticeManager::TryOpen() {
  if (Level() < kFromLevel) return;
  UnixSeconds end = 0;
  std::string id;
  if (!FindOpenWindow(end, id)) return;
  // An id stays in OpenRecord after expiry, so the same window can't open twice.
  if (OpenRecord.find(id) != std::string::npos || IsValid == 1) return;
  IsValid = 1;
  EndTime = end;
  PopCount = 0;
  OpenRecord += id + ",";
  PreferencesStore& p = Prefs();
  p.SetInt(kKeyIsValid, 1);
  SavedDate::Write(kKeyEndTime, EndTime);
  p.SetInt(kKeyPopCount, 0);
  p.SetString(kKeyOpenRecord, OpenRecord);
  p.Save();
}

void CollectActivityNoticeManager::CheckExpire() {
  // The end second itself already counts as expired.
  if (IsValid != 1 || Wall().NowUtc() < EndTime) return;
  IsValid = 0;
  Prefs().SetInt(kKeyIsValid, 0);
  Prefs().Save();
}

bool CollectActivityNoticeManager::ShouldPop() const { return Level() > 49 && IsValid == 1 && PopCount < 1; }

void CollectActivityNoticeManager::IncPopCount() {
  Prefs().SetInt(kKeyPopCount, ++PopCount);
  Prefs().Save();
}

}  // namespace pf
