#pragma once
#include "frame/services/reward_grant_links.hpp"
#include "player/player_fixture.hpp"
#include "rewards/pass/pass_manager.hpp"
#include "rewards/pass/travel_pass_pop_manager.hpp"

namespace pf::test {

// The player state and the pass managers on one store and a hand-set clock.
class PassFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    LoadPass();
  }
  void TearDown() override {
    GrantLinks() = {};
    PassManager::ResetInstanceForTest();
    TravelPassPopManager::ResetInstanceForTest();
    PlayerFixture::TearDown();
  }
  // A new app start on the same saves.
  void LoadPass() {
    PassManager::ResetInstanceForTest();
    TravelPassPopManager::ResetInstanceForTest();
    TravelPassPopManager::Instance().LoadAndCountAppOpen();
    PassManager::Instance().Load();
  }
  void ReachLevel(int index) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  // A running pass at level 8 with `stars`.
  void RunningPass(int stars) {
    ReachLevel(8);
    Pass().Activate();
    Pass().SetStars(stars);
  }
  PassManager& Pass() { return PassManager::Instance(); }
};

}  // namespace pf::test
