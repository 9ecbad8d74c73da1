/*
 * Collects what the running events report for the level in progress and shows it as a row of
 * badges. Build makes the badges hidden and under fixed names; Fill finds them by those names,
 * sets them from a fresh Gather and spreads the visible ones over the page's width. Build
 * therefore has to run on a page before Fill, which passes over badges it does not find.
 */
#include "level_ui/stake_badges.hpp"

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/anniversary_links.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/services/push_level_links.hpp"
#include "frame/services/snowman_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "level_ui/fail_window.hpp"

namespace pf::stake_badges {
namespace {

constexpr Vec2 kBadgeSize{200, 160};
// Index 1 is the New Year run here, in seriesWins and in the `i == 1` tests of Gather and Build,
// so the order must stay the same in all of them.
constexpr const char* kSeries[] = {"SeriesPushLv", "SeriesPushLv_NewYear"};
// Same order as the hooks listed in Gather: the index ties a badge to its cubes, cubeColour and
// cubeCount.
constexpr const char* kCubes[] = {"AnniversaryCollect", "SnowmanCollect"};

// What the running events gathered in this level, as their links report it.
struct AtStake {
  int taskKind = -1, taskCount = 0;
  bool task = false;
  int bellCount = 0;
  bool newYearBells = false, bells = false;
  int seriesWins[2] = {0, 0};
  int cubeColour[2] = {0, 0}, cubeCount[2] = {0, 0};
  bool cubes[2] = {false, false};

  // The series runs have no flag of their own and count from 1 win on; the others go by the hook's
  // answer, whatever the count.
  bool Any() const { return task || bells || seriesWins[0] > 0 || seriesWins[1] > 0 || cubes[0] || cubes[1]; }
};

AtStake Gather() {
  AtStake s;
  // The hooks write their values through references and return whether something is at stake. An
  // unset hook leaves the defaults, which count as nothing.
  if (const auto& f = DailyEvents().levelCountAtStake) s.task = f(s.taskKind, s.taskCount);
  if (const auto& f = CompetitionEntries().collectCountAtStake) s.bells = f(s.bellCount, s.newYearBells);
  for (int i = 0; i < 2; ++i) s.seriesWins[i] = push_level_links::SeriesWinsAtStake(i == 1);
  const std::function<bool(int&, int&)>* cubes[] = {&AnniversaryEntry().levelCubesAtStake, &SnowmanEntry().levelCubesAtStake};
  for (int i = 0; i < 2; ++i)
    if (*cubes[i]) s.cubes[i] = (*cubes[i])(s.cubeColour[i], s.cubeCount[i]);
  return s;
}

// The anchor puts the badge in the middle of the page's width at first; Fill later moves it
// sideways only.
Node* Badge(Node* page, const std::string& name, float rowY, float offsetY) {
  Node* n = ui::MakeNode(page, name, {0.5f, rowY}, kBadgeSize);
  n->Rect()->SetAnchoredPosition({0, offsetY});
  return n;
}

void Picture(Node* parent, const std::string& name, const std::string& art, Vec2 size) {
  ui::MakeImage(parent, name, art, {0.5f, 0.4f}, size)->SetRaycastTarget(false);
}

void Number(Node* badge, const char* name) { FailLabel(badge, name, "", 40, {0.5f, 1.0f}, {200, 56}, true); }

void SetNumber(Node* badge, const char* name, const std::string& text) {
  if (Text* t = badge ? FindText(*badge, name) : nullptr) t->SetText(text);
}

}  // namespace

const char* WarningKey(bool streak, bool eventProgress) {
  if (!streak && !eventProgress) return "YouWillLoseOneLife";
  if (streak) return eventProgress ? "loseCrownAchievement" : "loseCrown";
  return "loseAchievement";
}

bool AnyEventAtStake() { return Gather().Any(); }

void Build(Node* page, float rowY, float offsetY) {
  Node* task = Badge(page, "EveryDayTask", rowY, offsetY);
  // An icon for each task kind is made in advance and hidden, and Fill turns on the one whose
  // index is the current kind.
  for (int k = 0; k < kTaskKinds; ++k) {
    Image* icon = ui::MakeImage(task, "Achievement" + std::to_string(k), EveryDayKindIcon(k), {0.5f, 0.4f}, {120, 120});
    icon->SetRaycastTarget(false);
    icon->GetNode().SetActive(false);
  }
  Number(task, "Text_Achievement_Num");
  task->SetActive(false);
  Node* bells = Badge(page, "BellCollect", rowY, offsetY);
  Picture(bells, "Bell", "art/app/events/bell.svg", {120, 120});
  Picture(bells, "FireWorks", "art/app/competitions/fireworks.svg", {120, 120});
  Number(bells, "Text_Bell_Num");
  bells->SetActive(false);
  // The series runs' wins in a row, which giving up throws back to 0.
  for (int i = 0; i < 2; ++i) {
    Node* series = Badge(page, kSeries[i], rowY, offsetY);
    Picture(series, "Icon", i == 1 ? "art/app/events/push_level/bear_5.svg" : "art/app/events/push_level/series_tree.svg",
            {110, 120});
    Number(series, "Text_Series_Num");
    series->SetActive(false);
  }
  // The seasonal cubes: the icon takes the stage's cube colour when it shows.
  for (const char* name : kCubes) {
    Node* cubes = Badge(page, name, rowY, offsetY);
    Picture(cubes, "Cube", "", {110, 110});
    Number(cubes, "Text_Num");
    cubes->SetActive(false);
  }
}

bool Fill(Node& page, Node* lead) {
  const AtStake s = Gather();
  std::vector<Node*> row;
  // The lead is only given a place; whether it shows is the caller's choice, and a hidden one
  // takes up no room in the row.
  if (lead && lead->ActiveSelf()) row.push_back(lead);
  if (Node* task = page.FindDeep("EveryDayTask")) {
    task->SetActive(s.task);
    // A kind outside 0 to 11 matches no icon, so the badge would then show its number alone.
    for (int k = 0; k < kTaskKinds; ++k)
      if (Node* icon = task->FindChild("Achievement" + std::to_string(k))) icon->SetActive(s.task && k == s.taskKind);
    SetNumber(task, "Text_Achievement_Num", s.task ? "+" + std::to_string(s.taskCount) : "");
    if (s.task) row.push_back(task);
  }
  if (Node* bells = page.FindDeep("BellCollect")) {
    bells->SetActive(s.bells);
    if (Node* n = bells->FindChild("Bell")) n->SetActive(!s.newYearBells);
    if (Node* n = bells->FindChild("FireWorks")) n->SetActive(s.newYearBells);
    SetNumber(bells, "Text_Bell_Num", s.bells ? "+" + std::to_string(s.bellCount) : "");
    if (s.bells) row.push_back(bells);
  }
  for (int i = 0; i < 2; ++i) {
    Node* series = page.FindDeep(kSeries[i]);
    if (!series) continue;
    const int wins = s.seriesWins[i];
    series->SetActive(wins > 0);
    SetNumber(series, "Text_Series_Num", wins > 0 ? std::to_string(wins) : "");
    if (wins > 0) row.push_back(series);
  }
  for (int i = 0; i < 2; ++i) {
    Node* cubes = page.FindDeep(kCubes[i]);
    if (!cubes) continue;
    cubes->SetActive(s.cubes[i]);
    // A hidden cube badge keeps its last icon and number, which are set again when it next shows.
    if (!s.cubes[i]) continue;
    if (Image* cube = FindImage(*cubes, "Cube"))
      cube->SetSprite(IconContainer::Instance().GetIcon(
          UIHelper::GetTargetSpriteName(EItemType::cube, EColorType(s.cubeColour[i]))));
    SetNumber(cubes, "Text_Num", "+" + std::to_string(s.cubeCount[i]));
    row.push_back(cubes);
  }
  // What is at stake stands side by side in one row.
  for (std::size_t i = 0; i < row.size(); ++i) {
    RectTransform* r = row[i]->Rect();
    // The middle of the i-th of n equal parts: one badge stands at 1/2 of the width, three at 1/6,
    // 1/2 and 5/6. The y anchor is kept, so the height given to Build still holds.
    r->SetAnchor({(float(i) + 0.5f) / float(row.size()), r->AnchorMin().y});
  }
  // The lead does not count: with the crowns alone the result is false.
  return s.Any();
}

}  // namespace pf::stake_badges
