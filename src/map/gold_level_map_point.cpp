#include "map/gold_level_map_point.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "map/level_point.hpp"
#include "map/long_map.hpp"
#include "player/progress_manager.hpp"

namespace pf {

namespace {
constexpr const char* kIdleName = "BG";

// The badge, built when the point is first shown or looked into: few of the map's points are
// ever near the view in a run.
void BuildBadge(Node& point) {
  Image* badge = ui::MakeImage(&point, kIdleName, GoldLevelMapPoint::kArt, {0.5f, 0.5f}, GoldLevelMapPoint::kSize);
  badge->GetNode().AddComponent<Button>();
}
}  // namespace

GoldLevelMapPoint* GoldLevelMapPoint::Build(Node* parent, const std::string& name) {
  Node* point = ui::MakeNode(parent, name, {0.5f, 0}, kSize);
  point->DeferChildren(BuildBadge);
  return point->AddComponent<GoldLevelMapPoint>();
}

std::string GoldLevelMapPoint::ButtonName(int levelIndex) { return "MapGold" + std::to_string(levelIndex + 1); }

void GoldLevelMapPoint::Awake() { Wire(); }

void GoldLevelMapPoint::Wire() {
  if (wired_) return;
  wired_ = true;
  mBG = GetNode().FindChild(kIdleName);
  if (!mBG) return;
  mBG_Image = mBG->GetComponent<Image>();
  if (auto* b = mBG->GetComponent<Button>()) b->OnClick([this] { BG_Click(); });
}

void GoldLevelMapPoint::Bind(int pointNumber) {
  levelInfo.reset();
  if (pointNumber >= LongMap::ID_Offset) levelInfo = GoldLevelAt(pointNumber - LongMap::ID_Offset);
  // A point hidden before it ever shows needs no badge yet.
  if (levelInfo) Wire();
  // Only a bonus level's point shows; its name is a level's only while bound to one, so scripts
  // never find a stale badge.
  GetNode().SetActive(levelInfo.has_value());
  if (mBG) mBG->SetName(levelInfo ? ButtonName(levelInfo->levelIndex) : kIdleName);
  Refresh();
}

void GoldLevelMapPoint::Refresh() {
  if (!levelInfo || !mBG) return;
  // A won bonus level has no entry left; one ahead of the player shows what is coming.
  const bool won = levelInfo->stars > 0;
  mBG->SetActive(!won);
  if (won) return;
  const bool reached = ProgressManager::Instance().CurrentLevel() >= levelInfo->levelIndex;
  if (mBG_Image) {
    mBG_Image->SetRaycastTarget(reached);
    mBG_Image->SetColor(reached ? kReachedTint : kAheadTint);
  }
}

void GoldLevelMapPoint::BG_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (!levelInfo || !Tappable()) return;
  LevelPoint::PlayGoldLevel(levelInfo->levelIndex);
}

bool GoldLevelMapPoint::PointShown() const { return GetNode().ActiveSelf(); }
bool GoldLevelMapPoint::ButtonShown() const { return PointShown() && mBG && mBG->ActiveSelf(); }
bool GoldLevelMapPoint::Tappable() const { return ButtonShown() && mBG_Image && mBG_Image->RaycastTarget(); }

}  // namespace pf
