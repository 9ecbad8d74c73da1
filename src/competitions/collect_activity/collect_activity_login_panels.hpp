#pragma once
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class StarBoardList;
class Text;

// At the foot of a competition board, for a player not logged in with the social network: the
// player's own count and a button to connect (the pinned own row stands there once logged in).
class CompetitionLoginPanel : public Component {
 public:
  static constexpr float kHeight = 180;
  static bool LoggedIn();
  // The panel "name" at the bottom of the board list `list`, `listHeight` tall; its count is
  // the label `countName` beside `countIcon`. Hidden; the caller adds the component.
  static Node* Build(Node* list, const char* name, float listHeight, const char* countIcon, const char* countName);
  // Shows the panel while logged out and keeps the board's bottom free for it.
  void ShowUnder(StarBoardList* board);

  Text* mText_1 = nullptr;
  Text* mText_2 = nullptr;
  Text* mTextMe = nullptr;
  Button* mButtonLogIn = nullptr;

 protected:
  CompetitionLoginPanel(const char* descKey, const char* countName) : desc_key_(descKey), count_name_(countName) {}
  virtual int Count() const = 0;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  Text* mTextNum = nullptr;

 private:
  void RefreshTexts();
  void LogIn_Click();
  const char* desc_key_;
  const char* count_name_;
};

// The bell board's panel: the player's bells.
class CollectActivityUnLogInWidget : public CompetitionLoginPanel {
 public:
  static constexpr const char* kCountName = "TextBellNum";
  CollectActivityUnLogInWidget() : CompetitionLoginPanel("CollectFlowersDesc", kCountName) {}
  Text* mTextBellNum() const { return mTextNum; }

 protected:
  int Count() const override;
};

// The star tournament board's panel: the player's stars of the run.
class CollectActivityLoginPanel : public CompetitionLoginPanel {
 public:
  static constexpr const char* kCountName = "TextStarNum";
  CollectActivityLoginPanel() : CompetitionLoginPanel("CollectActivityUnLogIn_Text_Star_1", kCountName) {}
  Text* mTextStarNum() const { return mTextNum; }

 protected:
  int Count() const override;
};

}  // namespace pf
