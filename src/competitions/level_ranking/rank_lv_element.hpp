#pragma once
#include <string>

#include "engine/scene/component.hpp"
#include "platform/social/rankings/level_ranking_entry.hpp"
#include "platform/social/rankings/rankings_art.hpp"

namespace pf {

class Image;
class Node;
class Text;

// One row of the friends' level ranking: medal or place, picture, name and level. The player's
// own row has its own background and label colours (the "_2" labels; others use the "_1" ones).
class RankLvElement : public Component {
 public:
  static constexpr float kWidth = 600, kHeight = 125;
  static constexpr int kMedals = rankings_art::kMedals;

  // A row object with its parts and this component, under `parent`.
  static Node* BuildRow(Node* parent, const std::string& name);

  // Draws `entry`; `own` (may be null) is the player's own entry.
  void SetEntries(const LevelRankingEntry& entry, const LevelRankingEntry* own);
  const std::string& ShownId() const { return shown_id_; }
  // The picture the icon shows now (empty: the plain silhouette).
  std::string IconSprite() const;

  Image* mBG_Ain = nullptr;
  Image* mBG_Others = nullptr;
  Image* mRanking_1 = nullptr;
  Image* mRanking_2 = nullptr;
  Image* mRanking_3 = nullptr;
  Text* mTextRanking_1 = nullptr;
  Text* mTextRanking_2 = nullptr;
  Image* mIcon = nullptr;
  Text* mTextName_1 = nullptr;
  Text* mTextName_2 = nullptr;
  Text* mTextLevel_1 = nullptr;
  Text* mTextLevel_2 = nullptr;
  Text* mTextLevelNum_1 = nullptr;
  Text* mTextLevelNum_2 = nullptr;

 protected:
  void Awake() override;

 private:
  void ShowIcon();
  void FindParts();

  std::string shown_id_;
  bool found_ = false;
};

}  // namespace pf
