/*
 * Builds the level map's node tree and keeps it in step with scrolling and the player's progress.
 * Build creates hidden block placeholders and hidden visuals; Start then has BuildBlocks stack the
 * blocks and set the scale that position methods depend on. Scrolling goes through OnScroll, which
 * switches blocks by their distance from the view, while BindBlock brings a shared visual to a
 * block and numbers its points. GetLevelPosition turns a level index into map space for centring,
 * the avatar pin, the tree and the banner. A pending walk lives in the shared game status as
 * mapFromLevel and mapToLevel. LongMapDrag watches the same scroll view for the home screen's
 * buttons.
 */
#include "map/long_map.hpp"

#include <algorithm>
#include <cmath>

#include "board/core/game_play.hpp"
#include "board/files/map_level_info.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/thief_links.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/gold_level_map_point.hpp"
#include "map/level_point.hpp"
#include "map/map_treasure_box.hpp"
#include "map/level_preview_window.hpp"
#include "map/level_start.hpp"
#include "map/main_window.hpp"
#include "map/map_block.hpp"
#include "map/map_decoration.hpp"
#include "map/settings/avatar_icon.hpp"
#include "map/side_buttons_widget.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {

LongMap* LongMap::Instance = nullptr;
int LongMap::TreasureToOpen = -1;
std::function<bool()> LongMap::FirstEntryPending;
std::function<bool()> LongMap::ChristmasTreeShown;

namespace {

constexpr const char* kArt = "art/app/map/";
constexpr Vec2 kAvatarSize{110, 130};
// The face circle of the avatar pin, where the player's picture shows.
constexpr Vec2 kAvatarFace{48, 48};
constexpr Vec2 kAvatarFaceAt{0.5f, 50.f / 130};
// Only the pin's round head takes taps: the rest of its box is mostly see-through, and a point
// seen through it (the next level's, which the pin reaches over) takes its own tap.
constexpr Vec2 kAvatarHit{80, 80};
constexpr float kBlockOverlap = 2;
// The streak crown sits on the pin's head.
constexpr Vec2 kCrownSize{62, 56};
constexpr float kCrownY = -30;
constexpr const char* kCrownArt[] = {"art/app/preview/crown_1.svg", "art/app/preview/crown_2.svg",
                                     "art/app/preview/crown_3.svg"};
constexpr Vec2 kHomingSize{100, 100};
constexpr Vec2 kComingSoonSize{420, 120};
constexpr Vec2 kTreeSize{150, 185};
// The tree stands up the map from its level's point, in the open bend of the path beside the
// next points, clear of the home screen's Play button when the map centres on that level.
constexpr Vec2 kTreeFromPoint{-60, 360};
constexpr float kTreeMoveSeconds = 0.5f;
constexpr int kTreeBack = 30, kTreeFirst = 94;
// The pin's tip (4 of its 130 pixels above its foot) bobs between the upper part of its point's
// face and just above the point's edge (the point is 108 across), so it stands on its own level
// and not beside the next ones up the path.
constexpr float kBobLow = 36, kBobHigh = 52, kBobSeconds = 1;
constexpr float kPopSeconds = 0.2f, kHomingPopFrom = 0.2f;
constexpr float kHomingDownY = 45;
constexpr float kShowPointSeconds = 0.2f, kShowPointGap = 0.1f;
// Where the homing buttons stand, clear of the home screen's groups.
constexpr Vec2 kHomingUpAt{-80, 300}, kHomingDownAt{-80, -270};

std::string Art(const char* name) { return std::string(kArt) + name; }

// Map space (y up from the content's top) to a top-anchored rect's position (y down) and back.
void Place(Node* n, Vec2 mapPos) {
  if (n && n->Rect()) n->Rect()->SetAnchoredPosition({mapPos.x, -mapPos.y});
}
Vec2 MapPos(const Node* n) {
  if (!n || !n->Rect()) return {};
  const Vec2 p = n->Rect()->AnchoredPosition();
  return {p.x, -p.y};
}

// Hangs the node by its top edge, so its anchored position is where it starts and its height runs
// down from there. The stacking in BuildBlocks and the range test in OnScroll count on this.
Node* TopNode(Node* parent, const std::string& name, Vec2 size) {
  Node* n = ui::MakeNode(parent, name, {0.5f, 0}, size);
  n->Rect()->SetPivot({0.5f, 0});
  return n;
}

GameStatus& Status() { return GamePlay::mGameStatus; }
int CurrentIndex() { return ProgressManager::Instance().CurrentLevel(); }
bool FirstEntry() { return LongMap::FirstEntryPending && LongMap::FirstEntryPending(); }

}  // namespace

// Creates nodes and wires fields but leaves the blocks unplaced and unscaled: that needs the real
// width and the level count, which BuildBlocks reads from Start.
LongMap* LongMap::Build(Node& sceneRoot, const MapBlockData& data) {
  // The process starts with the avatar on the player's level, not on level 1.
  static bool seeded = false;
  if (!seeded) {
    seeded = true;
    GameStatus& s = Status();
    if (s.mapFromLevel == s.mapToLevel && s.mapToLevel == 0) s.mapFromLevel = s.mapToLevel = CurrentIndex();
  }
  Canvas* canvas = ui::MakeCanvas(&sceneRoot, "LongMap", 0);
  Node& root = canvas->GetNode();
  Node* view = ui::MakeStretched(&root, "ScrollRect");
  auto* catcher = view->AddComponent<Image>();  // takes drags anywhere on the map
  catcher->SetColor({1, 1, 1, 0});
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->SetVertical(true);
  scroll->SetHorizontal(false);
  Node* content = TopNode(view, "Content", {kDesignWidth, 0});
  scroll->SetContent(content->Rect());
  // Blocks first (empty placeholders), then the visuals that move onto them, then the avatar.
  std::vector<MapElement*> elements;
  std::vector<Node*> visuals;
  std::vector<VisualPoints> points(data.visuals.size());
  elements.reserve(data.blocks.size());
  visuals.reserve(data.visuals.size());
  for (std::size_t b = 0; b < data.blocks.size(); ++b) {
    const auto& block = data.blocks[b];
    // A block without a height of its own takes its visual's, so for such a block the visual index
    // must be valid here.
    const float height = block.height > 0 ? block.height : data.visuals[block.visual].height;
    Node* n = TopNode(content, std::to_string(b), {kDesignWidth, height});
    auto* e = n->AddComponent<MapElement>();
    e->mEntity_Index = block.visual;
    e->mStartIndex = block.startIndex;
    // Placeholders start hidden; OnScroll switches on those near the view, and it does not touch
    // the ones BuildBlocks leaves out.
    n->SetActive(false);
    elements.push_back(e);
  }
  for (std::size_t v = 0; v < data.visuals.size(); ++v) {
    const auto& vis = data.visuals[v];
    Node* n = TopNode(content, "Entity-" + std::to_string(v), {kDesignWidth, vis.height});
    visuals.push_back(n);
    if (!vis.background.empty()) {
      // Each background reaches a little past both its edges: two blocks that only touch leave
      // a faint line across the screen where their antialiased edges meet at a fractional pixel.
      Image* bg = ui::MakeImage(n, "Background", vis.background, {0.5f, 0},
                                {kDesignWidth, vis.backgroundHeight + 2 * kBlockOverlap});
      bg->GetNode().Rect()->SetPivot({0.5f, 0});
      bg->GetNode().Rect()->SetAnchoredPosition({0, vis.backgroundY - kBlockOverlap});
      bg->SetRaycastTarget(false);
    }
    for (std::size_t c = 0; c < vis.clouds.size(); ++c) {
      const auto& cloud = vis.clouds[c];
      Image* img = ui::MakeImage(n, "Cloud-" + std::to_string(c), Art("cloud.svg"), {0.5f, 0}, {200, 100});
      img->SetRaycastTarget(false);
      img->GetNode().Rect()->SetAnchoredPosition({cloud.max, cloud.y});
      auto* move = img->GetNode().AddComponent<CloudMove>();
      move->mSpeed = cloud.speed;
      move->mMin_X = cloud.min;
      move->mMax_X = cloud.max;
    }
    for (std::size_t c = 0; c < vis.cableCars.size(); ++c)
      CableCarWidget::Build(n, "CableCar-" + std::to_string(c), vis.cableCars[c]);
    for (std::size_t k = 0; k < vis.points.size(); ++k) {
      LevelPoint* p = LevelPoint::Build(n, "LvPoint-" + std::to_string(k));
      p->GetNode().Rect()->SetPivot({0.5f, 0.5f});
      p->GetNode().Rect()->SetAnchoredPosition(vis.points[k]);
      // The position in this list is the point's number within its block, which BlockHolding and
      // BindBlock both use as an index, so the order must stay that of vis.points.
      points[v].level.push_back(p);
    }
    // Gold points after the level points, so a badge beside a point takes its own taps.
    for (std::size_t k = 0; k < vis.goldPoints.size(); ++k) {
      GoldLevelMapPoint* g = GoldLevelMapPoint::Build(n, "GoldLvPoint-" + std::to_string(k));
      g->GetNode().Rect()->SetPivot({0.5f, 0.5f});
      g->GetNode().Rect()->SetAnchoredPosition(vis.goldPoints[k]);
      points[v].gold.push_back(g);
    }
    // BindBlock shows the visual once it has a block to stand on.
    n->SetActive(false);
  }
  Node* ain = TopNode(content, "AinIcon", kAvatarSize);
  // The pivot moves to the foot, so placing the pin on a level's point stands it there, and the
  // pop in ShowAinIcon grows up from that spot.
  ain->Rect()->SetPivot({0.5f, 1});
  // Start, StartBob and PlaceAinIcon find this child by the name "Image". The bob moves this child
  // while the walk moves its parent, so the two motions add up instead of fighting.
  Image* ainImage = ui::MakeImage(ain, "Image", Art("avatar.svg"), {0.5f, 1}, kAvatarSize);
  ainImage->GetNode().AddComponent<Button>();
  ainImage->SetRaycastTarget(false);
  // TintAinIcon skips this image by its name; renamed, it would be tinted opaque white with the
  // rest and cover the pin's face.
  Image* ainHit = ui::MakeImage(&ainImage->GetNode(), "AinIconHit", "", kAvatarFaceAt, kAvatarHit);
  ainHit->SetColor({1, 1, 1, 0});
  // The player's picture in the pin's face while logged in to Facebook.
  Image* face = ui::MakeImage(&ainImage->GetNode(), "Face", "art/app/settings/avatar_face.svg", kAvatarFaceAt, kAvatarFace);
  face->SetRaycastTarget(false);
  face->GetNode().AddComponent<AinIconWidget>();
  std::vector<Node*> crowns;
  for (int i = 0; i < 3; ++i) {
    Image* crown = ui::MakeImage(&ainImage->GetNode(), "Crown" + std::to_string(i + 1), kCrownArt[i], {0.5f, 0},
                                 kCrownSize);
    crown->SetRaycastTarget(false);
    crown->GetNode().Rect()->SetAnchoredPosition({0, kCrownY});
    crown->GetNode().SetActive(false);
    crowns.push_back(&crown->GetNode());
  }
  Node* tree = TopNode(content, "ChristmasTree_2021", kTreeSize);
  tree->Rect()->SetPivot({0.5f, 0.5f});
  ui::MakeImage(tree, "Tree", "art/app/looks/christmas_tree.svg", {0.5f, 0.5f}, kTreeSize)->SetRaycastTarget(false);
  tree->SetActive(false);
  Node* soon = TopNode(content, "CommingSoon", kComingSoonSize);
  ui::MakeImage(soon, "Banner", Art("coming_soon.svg"), {0.5f, 0.5f}, kComingSoonSize)->SetRaycastTarget(false);
  // RefreshComingSoonText looks up "Text" and then "Label" by name, so both names must match
  // there.
  Node* soonText = ui::MakeNode(soon, "Text", {0.5f, 0.5f}, {360, 80});
  ui::MakeText(soonText, "Label", "Coming soon", 40)->SetRaycastTarget(false);
  // The overlay: homing buttons above and below, moved by the safe area. It draws in a slot of
  // its own after the map's, so the decorations that draw after the map (the cable cars'
  // skeletons) pass under its buttons.
  Node* overlay = ui::MakeStretched(&root, "Overlay");
  auto* overlayCanvas = overlay->AddComponent<Canvas>();
  overlayCanvas->SetOverrideSorting(true);
  overlayCanvas->SetSortingOrder(canvas->SortingOrder());
  Node* top = ui::MakeNode(overlay, "Top", {1, 0}, {10, 10});
  Node* bottom = ui::MakeNode(overlay, "Bottom", {1, 1}, {10, 10});
  Button* up = ui::MakeButton(top, "ButtonHomingUp", Art("homing_up.svg"), kHomingSize);
  up->GetNode().Rect()->SetAnchoredPosition({kHomingUpAt.x, kHomingUpAt.y});
  ui::MakeImage(&up->GetNode(), "Image", Art("avatar.svg"), {0.5f, 0.5f}, {56, 66})->SetRaycastTarget(false);
  // No position is set here because it depends on the banner; PlaceHomingDownButton sets it when
  // the button is due.
  Button* down = ui::MakeButton(bottom, "ButtonHomingDown", Art("homing_down.svg"), kHomingSize);
  ui::MakeImage(&down->GetNode(), "Image", Art("avatar.svg"), {0.5f, 0.5f}, {56, 66})->SetRaycastTarget(false);
  up->GetNode().SetActive(false);
  down->GetNode().SetActive(false);
  // The foldable feature buttons at the left edge.
  SideButtonsWidget::Build(*overlay);

  // Start reads these fields, so they must be filled before it runs.
  auto* map = root.AddComponent<LongMap>();
  map->mScrollRect = scroll;
  map->mContent = content->Rect();
  map->mTop = top;
  map->mBottom = bottom;
  map->mButtonHomingUp = up;
  map->mButtonHomingDown = down;
  map->mCommingSoon = soon;
  map->mAinIcon = ain;
  map->mChristmasTree_2021 = tree;
  map->mCrownList = std::move(crowns);
  map->mEntity_List = std::move(visuals);
  for (const auto& vis : data.visuals) map->visualHeights_.push_back(vis.height);
  for (MapElement* e : elements) e->mRoot = map;
  map->elements_ = std::move(elements);
  map->points_ = std::move(points);
  // Pictures from the icon container dress the map's pictures of the same name.
  content->AddComponent<SpriteRendererSkinner>();
  auto* drag = view->AddComponent<LongMapDrag>();
  drag->mScrollRect = scroll;
  drag->mContent = content->Rect();
  return map;
}

LongMap::LongMap() { Instance = this; }

// Instance is cleared just when it still points here: a newer map may have been constructed before
// this one goes, and its pointer must survive.
LongMap::~LongMap() {
  if (Instance == this) Instance = nullptr;
}

void LongMap::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// The order matters: BuildBlocks fills the blocks and scale_ that Refresh and HideFirstEntryPoints
// need to find levels. The data signals are connected after the first layout, and later refreshes
// run the same Refresh again.
void LongMap::Start() {
  if (mAinIcon)
    if (Node* img = mAinIcon->FindChild("Image"))
      if (auto* b = img->GetComponent<Button>()) b->OnClick([this] { AinIcon_Click(); });
  for (Button* b : {mButtonHomingUp, mButtonHomingDown})
    if (b) b->OnClick([this] { Homing_Click(); });
  BuildBlocks();
  if (mCommingSoon) mCommingSoon->SetLocalScale(scale_);
  if (mScrollRect) Keep(mScrollRect->ValueChanged().Connect([this](Vec2) { OnScroll(); }));
  SafeAreaManager& safe = SafeAreaManager::Instance();
  if (mTop) mTop->Rect()->SetAnchoredPosition({0, safe.GetTopInset()});
  if (mBottom) mBottom->Rect()->SetAnchoredPosition({0, -safe.GetBottomInset()});
  RefreshComingSoonText();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshComingSoonText(); });
  Refresh();
  PlayerDataManager::Instance().mAc_Refresh.Connect(*this, [this] { Refresh(); });
  HideFirstEntryPoints();
  PlayerDataManager::Instance().mAc_Banner.Connect(*this, [this] { PlaceHomingDownButton(); });
}

// Chooses the blocks in use, stacks them in map space with the first block lowest, then trims the
// scroll range at both ends. It works on BlockRef::y and places the nodes at the end, so
// GetLevelPosition can already be asked halfway through.
void LongMap::BuildBlocks() {
  blocks.clear();
  const float width = GetNode().Rect() ? GetNode().Rect()->Size().x : Screen::Size().x;
  // Scale is the real width over the design width, for example 1080 / 720 = 1.5; without a width
  // it falls back to 1.
  scale_ = width > 0 ? width / kDesignWidth : 1;
  if (!mContent) return;
  const int levels = ProgressManager::Instance().LevelCount();
  // The blocks as built, in order, up to the first past the last level.
  for (MapElement* e : elements_) {
    if (static_cast<int>(blocks.size()) >= kMaxBlocks) break;
    Node* node = &e->GetNode();
    blocks.push_back({node, e, node->Rect() ? node->Rect()->Size().y : 0, 0});
    const int first = e->mStartIndex - ID_Offset;
    // The block that trips this test is already in the list. With 100 levels, a block starting at
    // point 144 has first = 100, so it is kept as the last one. Blocks that start below ID_Offset
    // give a negative first and do not end the loop.
    if (first >= 0 && first >= levels) break;
  }
  float y = 0;
  // Walking backwards puts the last block's top at 0 and the others below it. At scale 1, a first
  // block of 1000 and a last of 800 get tops of -800 and 0.
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
    it->node->SetLocalScale(scale_);
    it->y = y;
    y -= it->height * scale_;
  }
  // y is now minus the height of the whole stack. At scale 1, a stack of 30000 leaves 30000 - 5041
  // = 24959 to scroll, so the lowest 5041 cannot be scrolled to.
  contentHeight_ = std::fabs(y + kBottomCut * scale_);
  if (levels > 0) {
    // Shifts the stack so that the last level lies kTopMargin below the content's top. If it was
    // at -1200 at scale 1, d is -1200 + 500 = -700: the blocks move up by 700, the level lands at
    // -500, and the height shrinks by the same 700, which keeps the cut at the bottom unchanged.
    const float d = GetLevelPosition(levels - 1).y + kTopMargin * scale_;
    for (auto& b : blocks) b.y -= d;
    contentHeight_ += d;
  }
  for (auto& b : blocks) {
    Place(b.node, {0, b.y});
    b.element->mPosition = {0, b.y};
  }
  // The content node itself stays unscaled, since its blocks carry the scale one by one, so its
  // size has to include the factor.
  mContent->SetSizeDelta({kDesignWidth * scale_, contentHeight_});
  // The marker stands above the last level.
  if (mCommingSoon && levels > 0) Place(mCommingSoon, GetLevelPosition(levels - 1) + Vec2{0, kTopMargin * scale_ / 2});
  if (mCommingSoon && mCommingSoon->Rect()) comingSoonHeight_ = mCommingSoon->Rect()->Size().y;
}

// Finds the block whose range covers a point number (level index plus ID_Offset). It relies on the
// blocks being in ascending mStartIndex. If no visual has a node for the point, the result is the
// last block starting at or before it with a null pointNode, or null if there is no such block.
const LongMap::BlockRef* LongMap::BlockHolding(int point, Node** pointNode) const {
  const BlockRef* found = nullptr;
  for (const auto& b : blocks) {
    if (b.element->mStartIndex > point) break;
    found = &b;
    const auto k = static_cast<std::size_t>(point - b.element->mStartIndex);
    const auto v = static_cast<std::size_t>(b.element->mEntity_Index);
    // The casts to an unsigned type also turn a negative mEntity_Index into a huge number, so one
    // comparison rejects both ends.
    if (v < points_.size() && v < mEntity_List.size() && k < static_cast<std::size_t>(kPointsPerVisual) &&
        k < points_[v].level.size()) {
      if (pointNode) *pointNode = &points_[v].level[k]->GetNode();
      return &b;
    }
  }
  if (pointNode) *pointNode = nullptr;
  return found;
}

// Adds the point's place inside its visual, scaled, to its block's top. This works for levels far
// from the view too, because it does not use where the shared visual stands now. Without a point
// node it gives the block's top, and without a block it gives zero.
Vec2 LongMap::GetLevelPosition(int levelIndex) const {
  Node* p = nullptr;
  const BlockRef* b = BlockHolding(levelIndex + ID_Offset, &p);
  if (!b) return {};
  Vec2 pos{0, b->y};
  if (p) pos = pos + MapPos(p) * scale_;
  return pos;
}

// The lambdas hold this map, so the result must not be used after the map is destroyed. The scale
// is copied at the time of the call, so call this after BuildBlocks has run.
ThiefMapOps LongMap::ThiefOps() {
  ThiefMapOps ops;
  ops.content = mContent ? &mContent->GetNode() : nullptr;
  ops.scale = scale_;
  // The sign flips because the receiver gets a position for a node under the content, where y runs
  // down.
  ops.levelPoint = [this](int levelIndex) {
    const Vec2 p = GetLevelPosition(levelIndex);
    return Vec2{p.x, -p.y};
  };
  // Timed rather than told by the tween's end: a drag that kills the tween must not hold the
  // arrival.
  ops.scrollToLevel = [this](int levelIndex, float seconds, ThiefMapOps::Done done) {
    MoveToPoint_Tween(levelIndex, seconds);
    // The coroutine takes its values as parameters, not captures: parameters are kept in the
    // coroutine's own frame, while captures would die with this temporary lambda at the first
    // wait.
    Tasks().Start(this, [](float wait, ThiefMapOps::Done then) -> Task {
      co_await Seconds(wait);
      if (then) then();
    }(seconds, std::move(done)));
  };
  return ops;
}

// Visuals are shared between blocks, so the node returned may at this moment be standing on
// another block and showing another level. GetTreasureBox compares the bound level index for that
// reason.
Node* LongMap::GetLevelPointObject(int levelIndex) const {
  Node* p = nullptr;
  BlockHolding(levelIndex + ID_Offset, &p);
  return p;
}

BoxDropDown* LongMap::GetTreasureBox(int levelIndex) const {
  Node* point = GetLevelPointObject(levelIndex);
  auto* p = point ? point->GetComponent<LevelPoint>() : nullptr;
  if (!p || p->GetLevelIndex() != levelIndex) return nullptr;
  // The box's node, whatever name its bound level gave the button above it.
  Node* box = p->mTreasureBox_Image ? &p->mTreasureBox_Image->GetNode() : nullptr;
  if (!box || !box->ActiveInHierarchy()) return nullptr;
  return box->GetComponent<BoxDropDown>();
}

Vec2 LongMap::GetLevelWorldPosition(int levelIndex) const {
  Node* p = GetLevelPointObject(levelIndex);
  if (!p || !p->Rect()) return {};
  const RectF r = p->Rect()->ScreenBounds();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// The UI camera draws canvas pixels onto the screen one to one.
Vec2 LongMap::GetLevelScreenPosition(int levelIndex) const { return GetLevelWorldPosition(levelIndex); }

float LongMap::ViewHeight() const {
  RectTransform* v = mScrollRect ? mScrollRect->Viewport() : nullptr;
  return v ? v->Size().y : Screen::Size().y;
}

float LongMap::ContentHeight() const { return contentHeight_; }
float LongMap::ContentY() const { return mContent ? -mContent->AnchoredPosition().y : 0; }
void LongMap::SetContentY(float y) {
  if (mContent) mContent->SetAnchoredPosition({0, -y});
}

// Gives the Y that puts the level 70% down the view, held within the scroll range. With a view of
// 1000 and a level at -5000, Y is -700 + 5000 = 4300, and the level shows at 4300 - 5000 = -700.
// Content shorter than the view gives 0.
float LongMap::CenteredY(int levelIndex) const {
  const float h = ViewHeight();
  const float p = GetLevelPosition(levelIndex).y;
  return std::clamp(-kCentreAt * h - p, 0.f, std::max(0.f, contentHeight_ - h));
}

// A running tween is killed first, or its next step would overwrite the new position. OnScroll is
// called directly so that the live blocks are right by the time this returns.
void LongMap::JumpToLevel(int levelIndex) {
  if (mContent) Tweens().KillOwner(mContent);
  SetContentY(CenteredY(levelIndex));
  if (mScrollRect) mScrollRect->StopMovement();
  OnScroll();
}

// This overload takes a delay and works out the duration from the distance at kTweenSpeed: 1200
// units take 3 seconds.
void LongMap::MoveToPoint_Tween(int levelIndex, float delay, std::function<void()> callback) {
  const float target = CenteredY(levelIndex);
  TweenContent(target, std::fabs(target - ContentY()) / kTweenSpeed, delay, std::move(callback));
}

// Here the float is the duration, not a delay as in the overload with a callback, so dropping the
// callback argument from a call changes the meaning of its number.
void LongMap::MoveToPoint_Tween(int levelIndex, float seconds) {
  TweenContent(CenteredY(levelIndex), seconds, 0, nullptr);
}

// A new move replaces the one in progress, since both belong to mContent. Without content it
// returns early and the callback is not called.
void LongMap::TweenContent(float target, float seconds, float delay, std::function<void()> callback) {
  // Inertia would fight a programmed move.
  if (mScrollRect) mScrollRect->StopMovement();
  if (!mContent) return;
  Tweens().KillOwner(mContent);
  To(
      mContent, [this] { return ContentY(); }, [this](float y) { SetContentY(y); }, target, seconds)
      .SetEase(Ease::OutSine)
      .SetDelay(delay)
      .OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      })
      .Run();
}

// Brings block visibility, the banner and the homing buttons into line with the present scroll
// position. It can be called repeatedly, as nodes are switched just on a change of state.
void LongMap::OnScroll() {
  const float Y = ContentY(), h = ViewHeight();
  for (auto& b : blocks) {
    const float top = Y + b.y;
    // Positions are relative to the view's top, with y up. For a view of 1000, a block is live
    // while its top edge is at -1400 or above and its bottom edge at 400 or below, a margin of 400
    // beyond both edges of the view.
    const bool live = !(top < -kLiveBelow * h || top - b.height * scale_ > kLiveAbove * h);
    if (b.node->ActiveSelf() != live) b.node->SetActive(live);
  }
  RefreshComingSoonVisible(Y, h);
  // While locked, the buttons keep their present state; they are neither shown nor hidden.
  if (!homingLocked) RefreshHomingButtons(Y, h);
}

int LongMap::LiveBlockCount() const {
  int n = 0;
  for (const auto& b : blocks) n += b.node->ActiveSelf() ? 1 : 0;
  return n;
}

int LongMap::PointObjectCount() const {
  int n = 0;
  for (Node* v : mEntity_List) {
    std::vector<LevelPoint*> points;
    v->GetComponentsInChildren(points, true);
    std::vector<GoldLevelMapPoint*> gold;
    v->GetComponentsInChildren(gold, true);
    n += static_cast<int>(points.size() + gold.size());
  }
  return n;
}

// Same test as for the blocks, with a margin of a tenth of the view beyond each edge. The marker's
// stored height is unscaled, hence the factor.
void LongMap::RefreshComingSoonVisible(float Y, float h) {
  if (!mCommingSoon) return;
  const float a = Y + MapPos(mCommingSoon).y;
  const bool on = !(a < -1.1f * h || a - comingSoonHeight_ * scale_ > 0.1f * h);
  if (mCommingSoon->ActiveSelf() != on) mCommingSoon->SetActive(on);
}

// Compares the pin's foot with the view. With a height of 1000, the up button shows once the foot
// is more than 100 above the top edge, and the down button once it is more than 200 below the
// bottom edge.
void LongMap::RefreshHomingButtons(float Y, float h) {
  if (!mAinIcon) return;
  const float a = MapPos(mAinIcon).y + Y;
  auto show = [this](Button* b, bool on, bool& shown) {
    if (!b) return;
    Node& n = b->GetNode();
    // The shown flag limits the pop to the moment the button appears; without it the animation
    // would restart on each scroll step.
    if (on && !shown) {
      n.SetActive(true);
      if (Node* img = n.FindChild("Image")) {
        img->SetLocalScale(kHomingPopFrom);
        ScaleTo(*img, scale_, kPopSeconds, Ease::OutBack).Run();
      }
    } else if (!on && shown) {
      n.SetActive(false);
    }
    shown = on;
  };
  show(mButtonHomingUp, a > 0.1f * h, upShown_);
  const bool down = a < -1.2f * h;
  show(mButtonHomingDown, down, downShown_);
  if (down) PlaceHomingDownButton();
}

// Offsets are from the bottom edge with y down, so a larger y lifts the button: -270 - 45 = -315
// without a banner, and higher by BannerHeight where one is allowed.
void LongMap::PlaceHomingDownButton() {
  if (!mButtonHomingDown) return;
  float y = kHomingDownY;
  if (Platform().Native().BannerAllowed()) y += MainWindow::BannerHeight;
  mButtonHomingDown->GetNode().Rect()->SetAnchoredPosition({kHomingDownAt.x, kHomingDownAt.y - y});
}

// Moves a visual onto a block and gives its points their numbers, counted from startIndex. With a
// start of 60, the point at index 4 gets 64, which is level index 20 after taking off ID_Offset.
// An index outside the list is ignored.
void LongMap::BindBlock(int visual, int startIndex, Vec2 blockPos) {
  if (visual < 0 || visual >= static_cast<int>(mEntity_List.size())) return;
  Node* v = mEntity_List[visual];
  const VisualPoints* points =
      static_cast<std::size_t>(visual) < points_.size() ? &points_[static_cast<std::size_t>(visual)] : nullptr;
  const auto most = static_cast<std::size_t>(kPointsPerVisual);
  auto bind_points = [&] {
    for (std::size_t k = 0; k < points->level.size() && k < most; ++k) points->level[k]->Bind(startIndex + static_cast<int>(k));
    for (std::size_t k = 0; k < points->gold.size() && k < most; ++k) points->gold[k]->Bind(startIndex + static_cast<int>(k));
  };
  // Points never shown are bound before they show, so they wake only the pictures they keep
  // (a hidden badge is not even built); shown ones are rebound after, as their visual may still
  // show an earlier block.
  const bool fresh = points && !points->level.empty() && !points->level.front()->Wired();
  if (fresh) bind_points();
  v->SetActive(true);
  Place(v, blockPos);
  v->SetLocalScale(scale_);
  if (points && !fresh) bind_points();
}

// Hides the visual without checking which block it stands on, so it must not be called for one
// that another block has since taken.
void LongMap::UnbindBlock(int visual) {
  if (visual >= 0 && visual < static_cast<int>(mEntity_List.size())) mEntity_List[visual]->SetActive(false);
}

// Blocks are bound in order, so if two live blocks name the same visual, the later one gets it.
// Blocks close enough to be live together need different visuals.
void LongMap::BindVisibleBlocks() {
  for (const auto& b : blocks)
    if (b.node->ActiveSelf()) BindBlock(b.element->mEntity_Index, b.element->mStartIndex, b.element->mPosition);
}

// The view goes to mapToLevel while the pin is placed by ShownLevel, so a pending walk ends in
// view. On the first entry the homing buttons are locked, and releasing them takes a call to
// SetHomingLocked.
void LongMap::Refresh() {
  if (!FirstEntry()) {
    JumpToLevel(Status().mapToLevel);
  } else {
    homingLocked = true;
    JumpToLevel(kFirstEntryLevel);
  }
  PlaceAinIcon();
  RefreshCrowns();
  PlaceChristmasTree();
  // JumpToLevel already ran this, but before the pin was placed; the homing buttons have to be
  // judged again against its new position.
  OnScroll();
  // OnScroll leaves blocks that were already live alone, so they are rebound here to pick up
  // changed progress.
  BindVisibleBlocks();
}

// Integer division finds the start of the player's stretch. Level 300 gives 124 * 2 - 30 = 218;
// level 100 gives -30, which is raised to 94.
int LongMap::ChristmasTreeLevel(int currentLevel) {
  return std::max(kDecorationPeriod * (currentLevel / kDecorationPeriod) - kTreeBack, kTreeFirst);
}

void LongMap::PlaceChristmasTree() {
  if (!mChristmasTree_2021) return;
  const Vec2 point = GetLevelPosition(ChristmasTreeLevel(CurrentIndex()));
  Place(mChristmasTree_2021, point + kTreeFromPoint * scale_);
  mChristmasTree_2021->SetLocalScale(scale_);
  mChristmasTree_2021->SetActive(ChristmasTreeShown && ChristmasTreeShown());
}

Vec2 LongMap::GetChristmasTreeScreenPosition() const {
  if (!mChristmasTree_2021 || !mChristmasTree_2021->Rect()) return {};
  const RectF r = mChristmasTree_2021->Rect()->ScreenBounds();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// The result is worked out ahead of the scroll: if Y will grow by 300, the tree ends up 300 higher
// on screen, so its present y is reduced by 300.
Vec2 LongMap::MoveToChristmasTree() {
  const float from = ContentY(), to = CenteredY(ChristmasTreeLevel(CurrentIndex()));
  TweenContent(to, kTreeMoveSeconds, 0, nullptr);
  // The content rises on screen as its position grows.
  return GetChristmasTreeScreenPosition() - Vec2{0, to - from};
}

// StreakCrown gives -1 when there is no streak; that matches no index, so the crowns all go off.
void LongMap::RefreshCrowns() {
  const int shown = LevelStart::StreakCrown(LevelStart::StreakWins());
  for (int i = 0; i < static_cast<int>(mCrownList.size()); ++i)
    if (mCrownList[i]) mCrownList[i]->SetActive(i == shown);
}

int LongMap::ShownLevel() {
  const GameStatus& s = Status();
  return s.mapFromLevel != s.mapToLevel ? s.mapFromLevel : CurrentIndex();
}

// Past the last level there is nothing to stand on, so the pin turns see-through instead of
// inactive. Hidden crowns are tinted too, so one shown later matches. Callers must have checked
// mAinIcon.
void LongMap::TintAinIcon(int levelIndex) {
  const bool exists = ProgressManager::Instance().GetLevelWithoutPets(levelIndex) != nullptr;
  std::vector<Image*> images;
  mAinIcon->GetComponentsInChildren(images, true);
  for (Image* img : images)
    if (img->GetNode().Name() != "AinIconHit") img->SetColor({1, 1, 1, exists ? 1.f : 0.f});
}

// Stops the previous bob and starts from the low end, so repeated calls do not stack up tweens.
// With the tip 4 above the foot, it swings between 40 and 56 above the point's centre, whose edge
// is at 54.
void LongMap::StartBob() {
  Node* img = mAinIcon ? mAinIcon->FindChild("Image") : nullptr;
  if (!img || !img->Rect()) return;
  Tweens().KillOwner(img);
  img->Rect()->SetAnchoredPosition({0, -kBobLow});
  AnchoredMoveTo(*img->Rect(), {0, -kBobHigh}, kBobSeconds).SetLoops(-1, LoopType::Yoyo).Run();
}

void LongMap::PlaceAinIcon() {
  if (!mAinIcon) return;
  const int shown = ShownLevel();
  mAinIcon->SetActive(true);
  Place(mAinIcon, GetLevelPosition(shown));
  mAinIcon->SetLocalScale(scale_);
  StartBob();
  TintAinIcon(shown);
  // The pin is placed and scaled even on the first entry, then hidden with its bob stopped;
  // ShowAinIcon later reveals it where it stands.
  if (FirstEntry()) {
    mAinIcon->SetActive(false);
    if (Node* img = mAinIcon->FindChild("Image")) Tweens().KillOwner(img);
  }
}

void LongMap::ShowAinIcon() {
  if (!mAinIcon) return;
  mAinIcon->SetActive(true);
  mAinIcon->SetLocalScale(0.f);
  Tweens().KillOwner(mAinIcon);
  ScaleTo(*mAinIcon, scale_, kPopSeconds, Ease::OutBack).Run();
  StartBob();
  AudioManager::Instance().PlaySound(kClickSound);
}

// Walks the pin forward from where it stands to mapToLevel; with no forward walk pending, the
// callback runs at once. The status is left unchanged, so until mapFromLevel equals mapToLevel, a
// Refresh puts the pin back on the starting level.
void LongMap::MoveAinIcon(std::function<void()> callback) {
  const GameStatus& s = Status();
  if (!mAinIcon || s.mapFromLevel >= s.mapToLevel) {
    if (callback) callback();
    return;
  }
  const Vec2 from = MapPos(mAinIcon), to = GetLevelPosition(s.mapToLevel);
  const float dx = to.x - from.x, dy = to.y - from.y;
  // The straight-line distance at kWalkSpeed: 600 units take 2 seconds.
  const float seconds = std::sqrt(dx * dx + dy * dy) / kWalkSpeed;
  AnchoredMoveTo(*mAinIcon->Rect(), {to.x, -to.y}, seconds, Ease::OutSine)
      .OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      })
      .Run();
  TintAinIcon(s.mapToLevel);
}

void LongMap::AinIcon_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  PlayCurrentLv();
}

// Making both status levels equal drops a pending walk, so ShownLevel gives the current level from
// here on.
void LongMap::Homing_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  GameStatus& s = Status();
  s.mapFromLevel = s.mapToLevel = CurrentIndex();
  MoveToPoint_Tween(CurrentIndex(), 0.5f);
}

// The first check keeps a second tap from opening another preview over the one showing. When no
// level exists at the current index, nothing happens.
void LongMap::PlayCurrentLv() {
  if (LevelPreviewWindow::Showing()) return;
  const int c = CurrentIndex();
  if (!ProgressManager::Instance().GetLevel(c)) return;
  // A still-locked bonus level on the current level is played first.
  if (PlaySpecialLevel(c)) return;
  LevelPreviewWindow::Open(thief_links::PlayLevelInfo(c));
}

// If the key has no text, the label keeps what it had.
void LongMap::RefreshComingSoonText() {
  Node* holder = mCommingSoon ? mCommingSoon->FindChild("Text") : nullptr;
  Node* label = holder ? holder->FindChild("Label") : nullptr;
  Text* t = label ? label->GetComponent<Text>() : nullptr;
  if (!t) return;
  auto& loc = LocalizationManager::Instance();
  if (auto text = loc.GetText(kComingSoonKey)) {
    t->SetText(text->text);
    t->SetLanguage(text->font);
    t->SetBold(loc.IsNotEnglish() == 1);
  }
}

// Scales the first 30 points to zero, except index 9, and stores them in level order, the order in
// which ShowLvPoint brings them back.
void LongMap::HideFirstEntryPoints() {
  if (!FirstEntry()) return;
  firstEntryPoints.clear();
  for (int i = 0; i < kFirstEntryPoints; ++i) {
    if (i == kFirstEntryKeptPoint) continue;
    if (Node* p = GetLevelPointObject(i)) {
      firstEntryPoints.push_back(p);
      p->SetLocalScale(0.f);
    }
  }
}

void LongMap::ShowLvPoint(std::function<void()> callback) { Tasks().Start(this, ShowLvPoint_Tween(std::move(callback))); }

Task LongMap::ShowLvPoint_Tween(std::function<void()> callback) {
  // Works on a copy, because HideFirstEntryPoints may refill the member while this task is
  // waiting.
  const std::vector<Node*> points = firstEntryPoints;
  for (std::size_t i = 0; i < points.size(); ++i) {
    ScaleTo(*points[i], 1.f, kShowPointSeconds, Ease::OutBack).Run();
    // The first 15 points appear one by one with a click, 0.1 seconds apart; the rest start
    // together after that. With 15 or more points, the callback runs after about 1.5 seconds,
    // while the last pops are still playing.
    if (static_cast<int>(i) < kFirstEntryClicks) {
      AudioManager::Instance().PlaySound(kClickSound);
      co_await Seconds(kShowPointGap);
    }
  }
  if (callback) callback();
}

// Hides the button groups during a moving drag and brings them back once the map settles. While
// one of the listed windows is open the drag state is frozen, so a release made meanwhile is
// noticed, and timed, on the first update after it closes.
void LongMapDrag::Update(const FrameClock& clock) {
  if (!mScrollRect || !mContent) return;
  if (LevelPreviewWindow::Showing()) return;
  for (const char* w : {"TreasureChestWindow", "LevelChestWindow", "NoPetLevelPreviewWindow"})
    if (PanelHelper::Instance().IsOpen(w)) return;
  MainWindow* home = MainWindow::Instance;
  if (!home) return;
  const bool nowDragging = mScrollRect->IsDragging();
  if (dragging && !nowDragging) releaseTime = clock.Time();
  dragging = nowDragging;
  const float speed = std::fabs(mScrollRect->Velocity().y);
  if (dragging) {
    if (speed > kMovingSpeed) home->SwitchShowState(MainShowState::hide, true);
    return;
  }
  // The wait after a release keeps the buttons from flickering back between two quick swipes. The
  // initial releaseTime lies far in the past, so there is no wait before the first drag.
  if (clock.Time() - releaseTime <= kSettleSeconds) return;
  const float Y = -mContent->AnchoredPosition().y;
  const float view = mScrollRect->Viewport() ? mScrollRect->Viewport()->Size().y : 0;
  const float span = mContent->Size().y - view;
  // At either end of the range the buttons return whatever the speed; elsewhere the speed must
  // drop below kRestingSpeed. This repeats on each resting frame, so SwitchShowState has to accept
  // the state it is already in.
  if (Y > span - kEndMargin || Y < kEndMargin || speed < kRestingSpeed)
    home->SwitchShowState(MainShowState::show, true);
}

}  // namespace pf
