#pragma once
#include <string>
#include <vector>

#include "competitions/leaderboards/ranking_entry.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class ActivityBoard;
class Image;
class RectTransform;
class ScrollView;
class Text;

// One portrait of a board strip: medal or place, picture, name and the counting score.
class BoardStripElement : public Component {
 public:
  static constexpr float kWidth = 180, kHeight = 220;
  // The portrait's nodes; `scoreIcon` sits beside the score. The caller adds the component.
  static Node* BuildRow(Node* parent, const std::string& name, const char* scoreIcon);
  void SetData(const RankingEntry& entry, const RankingEntry* own, bool animate);

  Image* mRanking_1 = nullptr;
  Image* mRanking_2 = nullptr;
  Image* mRanking_3 = nullptr;
  Text* mTextRanking_1 = nullptr;
  Image* mIcon = nullptr;
  Text* mTextName_1 = nullptr;
  Text* mTextStarNum_1 = nullptr;
  Image* mImageBG = nullptr;

 protected:
  virtual void FindParts();
  // The player's own portrait may carry more.
  virtual void Decorate(bool /*mine*/) {}

 private:
  bool found_ = false;
  float shown_ = 0;
};

// A board as a horizontal strip of portraits, the player's third from the left where the board
// allows; after a win the player's portrait climbs to its new place. The rows are made once, the
// first time the strip fills while its competition runs.
class BoardStripWidget : public Component {
 public:
  static constexpr int kRows = 51;
  // The strip's nodes, `width` wide; the first portrait comes from `firstRow` under the content.
  // The caller adds the component.
  static Node* BuildStrip(Node* parent, const char* name, float width, Node* (*firstRow)(Node* content));
  void Fill(bool animate);
  // Climbs the player's portrait to its new place once the new score is counted.
  void Animate();
  void AllowScrolling(bool on);
  int ShownPlace() const { return place_; }
  // `on`: the strip fills itself each time it shows (the victory screen's), else its window does.
  void FillOnShow(bool on) { fill_on_show_ = on; }

  Node* mDeckGroup = nullptr;
  ScrollView* mScrollRect = nullptr;
  RectTransform* mContent = nullptr;
  std::vector<BoardStripElement*> rows;

 protected:
  virtual ActivityBoard& Board() const = 0;
  // The board may outlive the competition: its rows show only while this is true.
  virtual bool Running() const = 0;
  virtual BoardStripElement* MakeRow(Node* content, const std::string& name) = 0;
  void Awake() override;
  void OnEnable() override;

 private:
  void Bind();
  float ScrollFor(int place) const;
  Task Climb();
  int place_ = 50;
  float view_width_ = 0;
  bool fill_on_show_ = false;
};

}  // namespace pf
