/*
 * Creates a fixed row of goal entries once and, on every enable, fills as many of them as the
 * board has goals. Build lays out the nodes, Awake collects the texts and entries, and Fill reads
 * the board and the current language. Nothing refreshes the panel between two enables, so the
 * score is the one held when it was shown.
 */
#include "level_ui/goal_score_panel.hpp"

#include <algorithm>

#include "board/core/game_play.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "level_ui/goal_count_entry.hpp"

namespace pf {

GoalScorePanel* GoalScorePanel::Build(Node& parent, const std::string& name, int entries, float entrySize) {
  // Three entries of size 100 give a width of 320 and a height of 200.
  const float width = entrySize * float(entries) + 20;
  Node* root = ui::MakeNode(&parent, name, {0.5f, 0.5f}, {width, entrySize * 1.4f + 60});
  constexpr Color kInk{0.23f, 0.13f, 0.34f, 1};
  Node* score = ui::MakeNode(root, "Score", {0.5f, 0}, {width, 44});
  score->Rect()->SetPivot({0.5f, 0});
  Node* label = ui::MakeNode(score, "ScoreLabel", {0.3f, 0.5f}, {width * 0.55f, 44});
  ui::MakeText(label, "TextScore", "Score:", 30, kInk)->SetRaycastTarget(false);
  Node* num = ui::MakeNode(score, "ScoreNum", {0.78f, 0.5f}, {width * 0.4f, 44});
  ui::MakeText(num, "TextScoreNum", "0", 30, kInk)->SetRaycastTarget(false);
  Node* goals = ui::MakeNode(root, "Goals", {0.5f, 1}, {width, entrySize * 1.4f});
  goals->Rect()->SetPivot({0.5f, 1});
  for (int i = 0; i < entries; ++i) {
    GoalCountEntry* e = GoalCountEntry::Build(*goals, "GoalEntry" + std::to_string(i), entrySize);
    // Offsets run from the middle of the row: three entries of 100 stand at -100, 0 and 100.
    e->GetNode().Rect()->SetAnchoredPosition({(float(i) - float(entries - 1) / 2) * entrySize, 0});
  }
  return root->AddComponent<GoalScorePanel>();
}

void GoalScorePanel::Awake() {
  Node& n = GetNode();
  if (Node* t = n.FindDeep("TextScore")) mTextScore = t->GetComponent<Text>();
  if (Node* t = n.FindDeep("TextScoreNum")) mTextScoreNum = t->GetComponent<Text>();
  // Entries are collected in child order, and Fill gives goal i to entry i.
  if (Node* goals = n.FindChild("Goals"))
    for (std::size_t i = 0; i < goals->ChildCount(); ++i)
      if (auto* e = goals->Child(i)->GetComponent<GoalCountEntry>()) mTargetElementList.push_back(e);
}

void GoalScorePanel::OnEnable() { Fill(); }

void GoalScorePanel::Fill() {
  const GamePlay* board = GamePlay::Instance();
  // Without a board there are no goals, so every entry is switched off and the score reads 0.
  const std::size_t count = board ? board->Goals().mTargetList().size() : 0;
  // The entries are enabled before they are set: an entry learns its look in Awake.
  const std::size_t shown = std::min(count, mTargetElementList.size());
  for (std::size_t i = 0; i < mTargetElementList.size(); ++i) {
    GoalCountEntry* e = mTargetElementList[i];
    e->GetNode().SetActive(i < shown);
    // Past this point the board is not null, because `shown` is 0 without one. It also keeps the
    // unsigned `shown - 1` below from wrapping round at 0.
    if (i >= shown) continue;
    e->SetTarget(board->Goals().mTargetList()[i]);
    // The level's goals stand centred in a row, however many there are.
    if (RectTransform* r = e->GetNode().Rect())
      r->SetAnchoredPosition({(float(i) - float(shown - 1) / 2) * r->SizeDelta().x, r->AnchoredPosition().y});
  }
  auto& loc = LocalizationManager::Instance();
  // If the language data has no "Score" text, the label keeps what it already shows, at first the
  // "Score:" from Build.
  if (mTextScore)
    if (auto t = loc.GetText("Score")) {
      mTextScore->SetText(t->text + ":");
      mTextScore->SetLanguage(t->font);
      mTextScore->SetBold(loc.IsNotEnglish() == 1);
    }
  if (mTextScoreNum) {
    mTextScoreNum->SetText(std::to_string(board ? board->Status().score : 0));
    mTextScoreNum->SetLanguage(loc.GetFont());
    mTextScoreNum->SetBold(loc.IsNotEnglish() == 1);
  }
}

// Switches all entries off, so that the next Fill brings back just those that have a goal.
void GoalScorePanel::OnDisable() {
  for (GoalCountEntry* e : mTargetElementList) e->GetNode().SetActive(false);
}

}  // namespace pf
