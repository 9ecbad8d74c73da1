#pragma once
#include <string>

#include "competitions/leaderboards/ranking_entry.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;
class Text;

// One row of a star competition's board: medal or place, picture, name, the stars (or cups)
// and, on the star boards, the prize of the place with its cups. Every label exists twice, one
// for the normal and one for the own-row background, and both always show the same value.
class StarBoardElement : public Component {
 public:
  static constexpr float kWidth = 600, kHeight = 125;
  enum class Columns { Prize, PrizeAndCups, None };

  // A row object with its parts, under `parent`; the caller adds the row's component.
  static Node* BuildRow(Node* parent, const std::string& name, Columns columns);

  // Draws the row; `own` (may be null) is the player's own entry; `number` is what the number
  // column shows.
  void Draw(const RankingEntry& row, const RankingEntry* own, int number);
  // The prize column: the icon by its name ("qox_nullPic" when empty), "×count" when at least 1,
  // and the cups when at least 1 (hidden otherwise).
  void DrawPrize(const std::string& icon, int count, int cups);
  const std::string& ShownId() const { return shown_id_; }

  Image* mBG_Normal = nullptr;
  Image* mBG_Ain = nullptr;
  Image* mRanking_1 = nullptr;
  Image* mRanking_2 = nullptr;
  Image* mRanking_3 = nullptr;
  Text* mTextRanking_1 = nullptr;
  Text* mTextRanking_2 = nullptr;
  Image* mIcon = nullptr;
  Text* mTextName_1 = nullptr;
  Text* mTextName_2 = nullptr;
  Text* mTextNum_1 = nullptr;
  Text* mTextNum_2 = nullptr;
  Image* mPrizeIcon_1 = nullptr;
  Image* mPrizeIcon_2 = nullptr;
  Text* mTextPrizeNum_1 = nullptr;
  Text* mTextPrizeNum_2 = nullptr;
  Node* mCup_1 = nullptr;
  Node* mCup_2 = nullptr;
  Text* mTextCup_1 = nullptr;
  Text* mTextCup_2 = nullptr;

 protected:
  void Awake() override;

 private:
  void FindParts();
  void ShowIcon();
  std::string shown_id_, avatar_;
  bool found_ = false;
};

// A row of the novice competition's board: stars and the place prize.
class NoviceStarRankingElement : public StarBoardElement {
 public:
  void SetData(const RankingEntry& row, const RankingEntry* own, const std::string& icon, int count);
};

// A row of the tournament's star board: stars, the place prize and its cups.
class StarCollectRankingElement : public StarBoardElement {
 public:
  void SetData(const RankingEntry& row, const RankingEntry* own, const std::string& icon, int count, int cups);
};

// A row of the cup board: the cups won over every tournament.
class StarRankingCupElement : public StarBoardElement {
 public:
  void SetData(const RankingEntry& row, const RankingEntry* own);
};

}  // namespace pf
