#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/analytics_log.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "pets/pet_happy_manager.hpp"
#include "pets/pet_manager.hpp"
#include "player/player_fixture.hpp"

namespace pf::test {

// The player state, a headless phone whose cloud uploads are recorded, and the pet managers
// loaded in start-up order.
class PetFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    PlatformHost host;
    host.uploadUserField = [this](const nlohmann::json& j) { uploads.push_back(j); };
    bridge = std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{}), host);
    SetPlatform(bridge);
    LoadPets();
  }
  void TearDown() override {
    PetManager::ResetForTest();
    PetHappyManager::ResetForTest();
    SetPlatform(nullptr);
    bridge.reset();
    PlayerFixture::TearDown();
  }
  // A new app start on the same saves.
  void LoadPets() {
    PetManager::ResetForTest();
    PetHappyManager::ResetForTest();
    PetHappyManager::Instance().LoadSaved();
    PetManager::Instance().LoadSaved();
  }
  void ReachLevel(int index) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  // The text of every upload of one cloud field, in order.
  std::vector<std::string> Uploaded(const std::string& field) const {
    std::vector<std::string> out;
    for (const auto& u : uploads)
      if (u.contains(field)) out.push_back(u[field].get<std::string>());
    return out;
  }
  std::vector<std::string> Milestones() const {
    std::vector<std::string> out;
    for (const auto& e : bridge->Log().Events())
      if (e.value("channel", std::string()) == "design" && e.value("name", std::string()).rfind("t_", 0) == 0)
        out.push_back(e.value("name", std::string()).substr(2));
    return out;
  }
  PetManager& Pets() { return PetManager::Instance(); }
  PetHappyManager& Happy() { return PetHappyManager::Instance(); }
  PetInfo& Pet(PetType type) { return *Pets().FindPetByType(type); }

  std::shared_ptr<PlatformBridge> bridge;
  std::vector<nlohmann::json> uploads;
};

}  // namespace pf::test
