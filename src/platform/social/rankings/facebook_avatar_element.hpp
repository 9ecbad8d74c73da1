#pragma once
#include <string>

#include "engine/scene/component.hpp"
#include "platform/social/rankings/level_ranking_entry.hpp"
#include "platform/social/rankings/rankings_art.hpp"

namespace pf {

class Image;
class Node;
class Text;

// One row of the level rankings: place, avatar, name and level of an entry; the player's own
// row stands out. The avatar is the player's picture once it is there, else the default
// avatar (or, without one, the row's own picture).
class FacebookAvatarElement : public Component {
 public:
  static constexpr float kWidth = 600, kHeight = 140;
  static constexpr int kMedals = rankings_art::kMedals;

  // A row object with its parts and this component, under `parent`.
  static Node* BuildRow(Node* parent, const std::string& name);

  // Set once by the panel that owns the row.
  std::string mDefaultAvatar;
  bool mHasSetUp = false;

  // Draws `entry`; `self` (may be null) is the player's own entry.
  void SetEntries(const LevelRankingEntry& entry, const LevelRankingEntry* self);
  const std::string& ShownId() const { return shown_id_; }
  // The picture the avatar shows now.
  std::string AvatarSprite() const;

 protected:
  void Awake() override;

 private:
  void ShowAvatar();

  Image* bg_ = nullptr;
  Image* medal_ = nullptr;
  Image* avatar_ = nullptr;
  Text* rank_ = nullptr;
  Text* name_ = nullptr;
  Text* level_ = nullptr;
  std::string shown_id_;
};

}  // namespace pf
