/*
 * Loads and plays the player state on damaged saves for 300 seeded rounds. A recording wrapper
 * around the fixture's store first collects the keys read during a start-up and a few actions. The
 * rounds then write junk to those keys in the store beneath it, restart, play, and check that the
 * results stay in range and print as JSON. Damage builds up from round to round, so a late seed
 * depends on the earlier ones.
 */
#include <set>
#include <string>

#include "engine/json_text.hpp"
#include "fuzz_mutator.hpp"
#include "player_fixture.hpp"

namespace pf {
namespace {

// Remembers every key the player state reads, so the fuzz damages exactly those.
class KeyRecordingStore final : public PreferencesStore {
 public:
  explicit KeyRecordingStore(std::shared_ptr<PreferencesStore> inner) : inner_(std::move(inner)) {}
  // The comma operator notes the key, then returns the inner store's answer; writes are passed on
  // without being noted.
  int GetInt(std::string_view k, int f) const override { return Note(k), inner_->GetInt(k, f); }
  float GetFloat(std::string_view k, float f) const override { return Note(k), inner_->GetFloat(k, f); }
  std::string GetString(std::string_view k, std::string_view f) const override { return Note(k), inner_->GetString(k, f); }
  void SetInt(std::string_view k, int v) override { inner_->SetInt(k, v); }
  void SetFloat(std::string_view k, float v) override { inner_->SetFloat(k, v); }
  void SetString(std::string_view k, std::string_view v) override { inner_->SetString(k, v); }
  bool HasKey(std::string_view k) const override { return Note(k), inner_->HasKey(k); }
  void DeleteKey(std::string_view k) override { inner_->DeleteKey(k); }
  void DeleteAll() override { inner_->DeleteAll(); }
  std::set<std::string> keys;

 private:
  // The getters that call this are const, so the set is changed through a cast.
  void Note(std::string_view k) const { const_cast<std::set<std::string>&>(keys).emplace(k); }
  std::shared_ptr<PreferencesStore> inner_;
};

using SavedValuesFuzz = PlayerFixture;

// Damaged saved values (wrong type, junk text, bad UTF-8, dates that do not read, huge and
// negative numbers) never crash or throw while the player state loads, plays and is printed.
TEST_F(SavedValuesFuzz, DamagedSavedValuesLoadCleanAndPrintAsJson) {
  auto recording = std::make_shared<KeyRecordingStore>(store);
  // Installed before Restart, so the reads made while loading are collected too.
  SetPrefs(recording);
  Restart();
  Data().UseLife();
  Progress().SetStars(2, 3);
  Data().AddInfiniteLife(1);
  const std::set<std::string> keys = recording->keys;
  // Stops a run that collected few keys and would damage next to nothing.
  ASSERT_GE(keys.size(), 30u);
  const std::string texts[] = {"3,2,1,0", "2026-12-30T05:33:40Z", "12/30/2026 05:33", "True", "{\"a\":[1,2]}", "-1", "1e9"};
  for (std::uint32_t seed = 0; seed < 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::Mutator m(seed);
    // A std::set iterates in sorted order, so the draws of a seed meet the keys in the same order
    // on each run.
    for (const auto& key : keys) {
      if (m.Next(3) == 0) continue;  // some keys keep what the last round left
      switch (m.Next(4)) {
        case 0: store->SetInt(key, static_cast<int>(m.Next(0xffffffffu))); break;
        case 1: store->SetFloat(key, m.Next(2) ? -1e30f : 1e30f); break;
        case 2: store->SetString(key, m.Mutate(texts[m.Next(std::size(texts))])); break;
        default: store->DeleteKey(key);
      }
    }
    try {
      Restart();
      Data().UseLife();
      Data().RefreshLives();
      Progress().SetStars(static_cast<int>(m.Next(ProgressManager::kLevelCount)), 1);
      EXPECT_GE(Data().InfiniteLifeSecondsLeft(), 0);
      EXPECT_LE(Data().InfiniteLifeSecondsLeft(), static_cast<long long>(PlayerDataManager::kMaxInfiniteLifeHours) * 3600 + 3600);
      EXPECT_LE(Progress().GetTotalStars(), 3 * ProgressManager::kLevelCount);
      EXPECT_FALSE(DumpJson(PlayerStateJson()).empty());
    } catch (const std::exception& e) {
      ADD_FAILURE() << "threw: " << e.what();
    }
    // Moves the clock by -50000 to 149999 seconds, so saved times can also end up in the future.
    clock->Advance(static_cast<double>(m.Next(200000)) - 50000);
  }
}

}  // namespace
}  // namespace pf
