// The receiver's login half: the login result, the player's user record on the server and the
// rankings it sends back.
#include <cmath>
#include <cstdlib>

#include "engine/json_text.hpp"
#include "engine/log.hpp"
#include "frame/scenes/load_scene.hpp"
#include "frame/services/pet_links.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/cash_amount.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

constexpr const char* kLogInFailWindow = "LogInFailWindow";
constexpr const char* kRefreshUserDataWindow = "RefreshUserDataWindow";
// UserLogInSuccess goes through these names twice over: it refreshes the ones on screen at once
// and queues a ranking request for each. A ranking window missing here gets neither after a login.
constexpr const char* kRankingWindows[] = {"RankingWindow", "CollectActivityWindow", "StarCollectActivityWindow",
                                           "ChrismasZooWindow", "NewYear2023ZooWindow"};
// Fields 0 to 11 are whole numbers, 12 is coupons and cash, 13 the level data, 14 pet power, 15
// and 16 the fashion lists. The indices in ParseRestoreRecord depend on this layout.
constexpr std::size_t kRecordFields = 17;

// The most a record may claim; anything above is a damaged record, not a rich player.
constexpr int kMaxGold = 100'000'000;
constexpr int kMaxBoosters = 100'000;
constexpr int kMaxCollectStars = 10'000'000;
constexpr int kMaxCoupons = 100'000;
constexpr double kMaxCash = 1'000'000;
// Applied separately to the level data and to both fashion lists, not to their sum.
constexpr std::size_t kMaxListBytes = 256 * 1024;

// Record fields are told apart by position, so an empty one must keep its place: "a||b" gives "a",
// "" and "b". There is one piece more than there are separators, and empty text gives a single
// empty piece.
std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    // After a trailing separator, start equals the text's size. That is still a legal position for
    // find and substr, and it produces the final empty piece.
    start = at + 1;
  }
}

// Both ends of the range are allowed: with a max of 1, "0" and "1" pass and "2" gives nothing.
// Callers treat nothing as a damaged field, not as zero.
std::optional<int> Count(const std::string& text, int max) {
  auto v = ParseWholeNumber(text);
  if (!v || *v < 0 || *v > max) return std::nullopt;
  return v;
}

// Plain decimal "19.99": digits with at most one point, nothing else; empty is none paid.
std::optional<double> Amount(const std::string& text) {
  if (text.empty()) return 0.0;
  auto v = ParseCashText(text);
  if (!v || *v > kMaxCash) return std::nullopt;
  return v;
}

// The fashion lists are plain lists of names and numbers.
bool PlainList(const std::string& text) {
  if (text.size() > kMaxListBytes) return false;
  // The bytes are read as unsigned because isalnum is undefined for negative values, which a plain
  // char can hold for non-ASCII text. An empty list passes.
  for (unsigned char c : text)
    if (!std::isalnum(c) && c != ',' && c != '.' && c != '_' && c != '-' && c != ';') return false;
  return true;
}

// Taken before and after a restore to decide whether the player is told that something changed. A
// value left out of the comparison can change without opening the refresh window.
struct StateSnapshot {
  PlayerInventory inventory;
  int level = 0, stars = 0;
  long long scores = 0;
  bool operator==(const StateSnapshot& o) const {
    const auto& a = inventory;
    const auto& b = o.inventory;
    return a.gold == b.gold && a.randomPosRocket == b.randomPosRocket && a.randomPosBomb == b.randomPosBomb &&
           a.randomPosBall == b.randomPosBall && a.hammer == b.hammer && a.crossRocket == b.crossRocket &&
           a.ferrisWheel == b.ferrisWheel && a.petPower == b.petPower && a.freeCoupon == b.freeCoupon &&
           a.UserTotalCash == b.UserTotalCash && a.hasRated == b.hasRated && a.removeAds == b.removeAds &&
           a.collectStars == b.collectStars && level == o.level && stars == o.stars && scores == o.scores;
  }
};

// The inventory is copied into the snapshot, so the later merge cannot alter the state taken
// before it. Best scores are summed over the levels in a long long, which an int sum could
// overflow.
StateSnapshot Snapshot() {
  StateSnapshot s;
  s.inventory = PlayerDataManager::Instance().Inventory();
  auto& progress = ProgressManager::Instance();
  s.level = progress.CurrentLevel();
  s.stars = progress.GetTotalStars();
  for (const auto& l : progress.Levels()) s.scores += l.bestScore;
  return s;
}

}  // namespace

// All or nothing: the record is returned after the last field has passed, so a caller cannot apply
// half of a damaged one. level_count sets the upper limits for progress and for the star total.
std::optional<RestoreRecord> ParseRestoreRecord(const std::string& record, int level_count) {
  // The size is checked before splitting, so an oversized record is not cut into pieces first.
  if (record.size() > GameInterfaceManager::kMaxCallbackBytes) return std::nullopt;
  auto f = SplitKeepingEmpty(record, '|');
  if (f.size() != kRecordFields) return std::nullopt;
  RestoreRecord r;
  struct Slot {
    int* value;
    int max;
  };
  // Entry i describes field i, so the order here is the record's own order. The twelve entries
  // cover fields 0 to 11; adding or removing one shifts the fixed indices 12 to 16 used below. A
  // max of 1 turns a count into a flag.
  const Slot counts[] = {{&r.gold, kMaxGold},          {&r.randomPosRocket, kMaxBoosters}, {&r.randomPosBomb, kMaxBoosters},
                         {&r.randomPosBall, kMaxBoosters}, {&r.hammer, kMaxBoosters},        {&r.crossRocket, kMaxBoosters},
                         {&r.ferrisWheel, kMaxBoosters},  {&r.hasRated, 1},                  {&r.removeAds, 1},
                         {&r.progress, level_count},      {&r.collectStars, kMaxCollectStars},
                         {&r.starTotal, level_count * ProgressManager::kMaxStars}};
  for (std::size_t i = 0; i < std::size(counts); ++i) {
    auto v = Count(f[i], counts[i].max);
    if (!v) return std::nullopt;
    *counts[i].value = *v;
  }
  // "coupons,cash," — either part may be empty; no comma at all means none of either.
  if (f[12].find(',') != std::string::npos) {
    // "3,19.99," splits into "3", "19.99" and "": three coupons and 19.99 in cash. The third piece
    // may exist only as the empty rest after the closing comma.
    auto parts = SplitKeepingEmpty(f[12], ',');
    if (parts.size() > 3 || (parts.size() == 3 && !parts[2].empty())) return std::nullopt;
    // A missing coupon count leaves the record's default in place, while a present but invalid one
    // rejects the whole record.
    if (!parts[0].empty()) {
      auto c = Count(parts[0], kMaxCoupons);
      if (!c) return std::nullopt;
      r.freeCoupons = *c;
    }
    auto cash = Amount(parts.size() > 1 ? parts[1] : std::string());
    if (!cash) return std::nullopt;
    r.totalCash = *cash;
  } else if (!f[12].empty()) {
    // Text without a comma, such as "3", could be either coupons or cash, so it is refused rather
    // than guessed.
    return std::nullopt;
  }
  // Just the size of the level data is checked here; reading its content is left to
  // ProgressManager::FromString.
  if (f[13].size() > kMaxListBytes) return std::nullopt;
  r.levels = f[13];
  auto pet = Count(f[14], kMaxBoosters);
  if (!pet) return std::nullopt;
  r.petPower = *pet;
  if (!PlainList(f[15]) || !PlainList(f[16])) return std::nullopt;
  r.ownedFashions = f[15];
  r.wornFashions = f[16];
  return r;
}

// ---- login ----

void GameInterfaceManager::UserLogInSuccess(const std::string& text) {
  // Exactly "false" means failure; any other text takes the success path below.
  if (text == "false") {
    // A failed login reads nothing and merges nothing: the cached account may be the one the
    // player just left.
    ClearFacebookCache();
    bridge_.Host().openWindow(kLogInFailWindow, {{"loginType", static_cast<int>(LogInType::facebook)}});
    return;
  }
  // The cache is emptied before the new account is read, so values of the previous account do not
  // linger beside the new ones.
  ClearFacebookCache();
  ParseFacebookInfo();
  bridge_.Host().readUserRecord();
  LoggedIn.Emit();
  // One due time is shared by all the windows, so a single Tick can release them together.
  const UnixSeconds due = Wall().NowUtc() + kRankingRequestDelaySeconds;
  for (const char* window : kRankingWindows) {
    if (bridge_.Host().isWindowShown(window)) bridge_.Host().refreshWindow(window);
    delayed_requests_.push_back({window, due});
  }
}

// Releases the ranking requests that UserLogInSuccess queued. A window closed by the time its
// request is due loses that request without a signal.
void GameInterfaceManager::Tick() {
  if (delayed_requests_.empty()) return;
  const UnixSeconds now = Wall().NowUtc();
  // Due names are moved out first and signalled after the erase has finished. A handler may then
  // log in or out, which changes delayed_requests_, without disturbing a running loop over it.
  std::vector<std::string> due;
  std::erase_if(delayed_requests_, [&](const DelayedRequest& r) {
    // A request due exactly now is released; one due a second later stays queued.
    if (r.due > now) return false;
    due.push_back(r.window);
    return true;
  });
  for (const auto& window : due)
    if (bridge_.Host().isWindowShown(window)) RankingRequestDue.Emit(window);
}

// NativeBridge::FacebookLogOut calls this after the native logout. Requests still waiting belong
// to the account being left, so they go together with its cache.
void GameInterfaceManager::OnLoggedOut() {
  ClearFacebookCache();
  delayed_requests_.clear();
}

void GameInterfaceManager::UpdateRankScore(const std::string&) {
  bridge_.Native().SetRankValue(bridge_.Host().currentLevelIndex(), 0);
}

void GameInterfaceManager::DontEnterFirstLv(const std::string&) { LoadScene::mEnterFirstLvWhileZero = false; }

// ---- restores the native side asks for ----

void GameInterfaceManager::UpdateCoins(const std::string& text) {
  // Empty text is ignored silently, while text that is not a valid count is logged.
  if (text.empty()) return;
  auto coins = Count(text, kMaxGold);
  if (!coins) {
    Log::Warning("UpdateCoins: \"" + text.substr(0, 32) + "\" is not a coin count; nothing changed");
    return;
  }
  auto& data = PlayerDataManager::Instance();
  // A restore can raise the gold but not lower it: with 500 held, "300" changes nothing and "800"
  // sets 800.
  if (*coins <= data.Inventory().gold) return;
  PlayerInventory inv = data.Inventory();
  inv.SetGold(*coins);
  data.SetInventory(inv);
}

// Expects six counts, with or without braces, such as "{3,0,5,1,0,2}": random rocket, bomb and
// ball, then hammer, cross rocket and ferris wheel.
void GameInterfaceManager::UpdatePropsCount(const std::string& text) {
  if (text.empty()) return;
  std::string plain;
  for (char c : text)
    if (c != '{' && c != '}') plain += c;
  auto pieces = SplitKeepingEmpty(plain, ',');
  if (pieces.size() != 6) return;
  // All six values are checked before the inventory is touched, so a bad last one leaves the first
  // five unapplied too.
  int v[6];
  for (std::size_t i = 0; i < 6; ++i) {
    auto n = Count(pieces[i], kMaxBoosters);
    if (!n) {
      Log::Warning("UpdatePropsCount: \"" + text.substr(0, 64) + "\" is not six counts; nothing changed");
      return;
    }
    v[i] = *n;
  }
  auto& data = PlayerDataManager::Instance();
  PlayerInventory inv = data.Inventory();
  // Each booster is compared on its own: holding 4 rockets and 1 bomb, a restore of 3 and 2 leaves
  // 4 rockets and 2 bombs.
  if (v[0] > inv.randomPosRocket) inv.SetRandomPosRocket(v[0]);
  if (v[1] > inv.randomPosBomb) inv.SetRandomPosBomb(v[1]);
  if (v[2] > inv.randomPosBall) inv.SetRandomPosBall(v[2]);
  if (v[3] > inv.hammer) inv.SetHammer(v[3]);
  if (v[4] > inv.crossRocket) inv.SetCrossRocket(v[4]);
  if (v[5] > inv.ferrisWheel) inv.SetFerrisWheel(v[5]);
  data.SetInventory(inv);
}

// ---- the user record ----

std::string GameInterfaceManager::BuildUserRecord() {
  auto& data = PlayerDataManager::Instance();
  const PlayerInventory& inv = data.Inventory();
  auto& progress = ProgressManager::Instance();
  // With exceptions switched off, unreadable text gives a discarded value. That is not an object,
  // so the next line replaces it with an empty one and the record can still be built.
  nlohmann::ordered_json levels = nlohmann::ordered_json::parse(progress.ToJson(), nullptr, false);
  if (!levels.is_object()) levels = nlohmann::ordered_json::object();
  nlohmann::ordered_json doc;
  doc["OsType"] = "android";
  doc["FbName"] = GetFacebookName();
  doc["GoldCount"] = inv.gold;
  doc["RandomProp1"] = inv.randomPosRocket;
  doc["RandomProp2"] = inv.randomPosBomb;
  doc["RandomProp3"] = inv.randomPosBall;
  doc["GameProp1"] = inv.hammer;
  doc["GameProp2"] = inv.crossRocket;
  doc["GameProp3"] = inv.ferrisWheel;
  doc["HasRate"] = inv.hasRated;
  doc["HasRemoveAds"] = inv.GetRemoveAds();
  doc["UserProgress"] = progress.CurrentLevel();
  // StarNumber holds the collected stars and StarCount the total earned on levels.
  // NativeBridge::UploadProgress writes the same two fields, so the meanings must stay matched.
  doc["StarNumber"] = inv.collectStars;
  doc["StarCount"] = progress.GetTotalStars();
  doc["LifeTime"] = data.GetPayInfo();
  doc["Level_StarCount"] = std::move(levels);
  doc["PetPower"] = inv.petPower;
  doc["PetFashion_HasGet"] = pet_links::OwnedFashionList();
  doc["PetFashion_IsUsing"] = pet_links::WornFashionList();
  // Orders redeemed before the first login are mirrored too.
  doc["Redeemed_Orders"] = bridge_.Host().redeemedOrders();
  // Invalid UTF-8, which a player's name may contain, is replaced instead of making dump throw.
  // Valid non-ASCII characters are written as they are.
  return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void GameInterfaceManager::AddUser(const std::string&) { bridge_.Host().firstAddUser(BuildUserRecord()); }

bool GameInterfaceManager::RefreshProgress(const std::string& record) {
  auto& progress = ProgressManager::Instance();
  auto r = ParseRestoreRecord(record, progress.LevelCount());
  if (!r) {
    // A damaged record changes nothing here; the server keeps what it has.
    Log::Warning("cloud restore: the user record is not 17 valid fields; nothing restored");
    return false;
  }
  // Must be taken before the first change below, or the comparison at the end would miss that
  // change.
  const StateSnapshot before = Snapshot();
  // The level before the restored one gets a star, so the progress reaches it (progress 0: a
  // player who has passed no level yet, whose coins and boosters still count).
  if (r->progress > 0) progress.SetStars(r->progress - 1, 1);
  progress.FromString(r->levels);
  PlayerDataManager::CloudInventory cloud{r->gold,        r->randomPosRocket, r->randomPosBomb, r->randomPosBall,
                                          r->hammer,      r->crossRocket,     r->ferrisWheel,   r->totalCash,
                                          r->petPower,    r->freeCoupons,     r->hasRated,      r->removeAds,
                                          r->collectStars, r->progress};
  // Takes each larger value, uploads larger local ones, saves and redraws the wallet.
  PlayerDataManager::Instance().MergeInventory(cloud);
  // The fashions are not part of CloudInventory, so they need this step of their own.
  pet_links::RestoreFashions(r->ownedFashions, r->wornFashions);
  bridge_.Host().showLevelOnMap(progress.CurrentLevel());
  if (!(Snapshot() == before)) bridge_.Host().openWindow(kRefreshUserDataWindow, nlohmann::json::object());
  // True means the record was accepted, even if it changed nothing.
  return true;
}

// ---- rankings ----

void GameInterfaceManager::UpdateFBRankScore(const RankList& rankList) {
  // An empty list leaves the ranks as they were and sends no signal.
  if (rankList.list.empty()) return;
  for (const auto& row : rankList.list) friend_ranks_.push_back({row.fbid, row.fbname, row.score});
  // The player's own row is built locally, with the current level index where friends' rows carry
  // their score. Only the place comes from the server.
  self_rank_ = {GetFacebookId(), GetFacebookName(), bridge_.Host().currentLevelIndex()};
  self_rank_place_ = rankList.rank;
  FriendRanksUpdated.Emit();
}

// The previous ranking is replaced whole, before the signal goes out. Unlike the friend ranks, an
// empty list is stored and signalled too.
void GameInterfaceManager::ForwardStarRanking(const std::vector<RankField>& list, int rank) {
  star_ranking_ = {list, rank, true};
  StarRankingReceived.Emit(star_ranking_);
}

// Kept apart from the star ranking in its own slot and signal, so neither reply overwrites the
// other.
void GameInterfaceManager::ForwardBellRanking(const std::vector<RankField>& list, int rank) {
  bell_ranking_ = {list, rank, true};
  BellRankingReceived.Emit(bell_ranking_);
}

}  // namespace pf
