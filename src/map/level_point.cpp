/*
 * Draws one level of the map path and opens its preview when tapped. Build creates an empty point
 * whose pictures are made later; Wire finds them once and connects the taps; Bind then gives the
 * point a level record and sets its look, number, stars and treasure box from it. The same point
 * is bound again and again as the map moves, so Bind sets or hides all it shows each time. Which
 * levels count as open comes from LongMap, which one is current from ProgressManager.
 */
#include "map/level_point.hpp"

#include "board/core/game_play.hpp"
#include "board/files/map_level_info.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/thief_links.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/level_preview_window.hpp"
#include "map/long_map.hpp"
#include "map/map_treasure_box.hpp"
#include "map/side_buttons_widget.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {

namespace {

// The order is shared by three places: the art list below, the pictures made in BuildPictures and
// the indices Wire reads. A new or moved look has to change in all of them.
constexpr const char* kLooks[] = {"LockBG",      "NormalBG",        "CurrentBG",        "Hard_Normal",
                                  "Hard_Current", "VeryHard_Normal", "VeryHard_Current"};
constexpr const char* kLookArt[] = {"point_lock.svg", "point_normal.svg", "point_current.svg", "point_hard.svg",
                                    "point_hard_current.svg", "point_very_hard.svg",
                                    "point_very_hard_current.svg"};
// Offsets from the middle of the point, used for a star and its slot alike.
constexpr Vec2 kStarPos[] = {{-32, 44}, {0, 52}, {32, 44}};
constexpr float kStarSize = 34;

std::string Art(const char* name) { return std::string("art/app/map/") + name; }

// Playing from the path brings the folded map buttons back.
void UnfoldSideButtons() {
  if (SideButtonsWidget* side = SideButtonsWidget::Instance) side->SetFolded(false);
}

// The point holds its record without the pets; the preview shows them.
void OpenPreview(const LevelInfo& point) {
  // A normal level is looked up again by index; for other kinds a missing record opens nothing.
  if (point.kind == LevelKind::normal) LevelPreviewWindow::Open(thief_links::PlayLevelInfo(point.levelIndex));
  else if (const LevelInfo* record = ProgressManager::Instance().GetLevel(point.levelIndex)) LevelPreviewWindow::Open(*record);
}

}  // namespace

namespace {

const std::string kStarSlotArt = Art("star_slot.svg");
const std::string kStarArt = "art/ui/star.svg";
const std::string kTreasureArt = Art("treasure_box.svg");

// A point's looks, number, stars and treasure box, built when the point is first shown or
// looked into.
void BuildPictures(Node& point) {
  Node* bg = ui::MakeNode(&point, "BG", {0.5f, 0.5f}, LevelPoint::kSize);
  auto* hit = bg->AddComponent<Image>();
  // Fully transparent, but it is what catches the taps: the looks and the number above it ignore
  // them, and SetTaps switches this one image on and off.
  hit->SetColor({1, 1, 1, 0});
  bg->AddComponent<Button>();
  const auto& sprites = LevelPoint::PictureSprites();  // the looks' art first, in their order
  for (std::size_t i = 0; i < std::size(kLooks); ++i) {
    Image* look = ui::MakeImage(bg, kLooks[i], sprites[i], {0.5f, 0.5f}, LevelPoint::kSize);
    look->SetRaycastTarget(false);
  }
  // The number stays on one line inside the point's face; four digits shrink to fit it.
  Node* label = ui::MakeNode(bg, "TextName", {0.5f, 0.5f}, LevelPoint::kLabelBox);
  auto* name_text = label->AddComponent<Text>();
  name_text->SetFontSize(34);
  name_text->SetAlign(TextAlign::Center);
  name_text->SetWrap(false);
  name_text->SetBestFit(true, 18);
  name_text->SetRaycastTarget(false);
  name_text->SetOutline(true, Color::FromHex(0x3B2257ff), 3);
  name_text->SetLanguage("en");
  for (int k = 0; k < LevelPoint::kStars; ++k) {
    Image* back = ui::MakeImage(&point, "StarBG-" + std::to_string(k), kStarSlotArt, {0.5f, 0.5f},
                                {kStarSize, kStarSize});
    back->SetRaycastTarget(false);
    back->GetNode().Rect()->SetAnchoredPosition(kStarPos[k]);
    Image* star = ui::MakeImage(&point, "Star-" + std::to_string(k), kStarArt, {0.5f, 0.5f},
                                {kStarSize, kStarSize});
    star->SetRaycastTarget(false);
    star->GetNode().Rect()->SetAnchoredPosition(kStarPos[k]);
  }
  Node* box = ui::MakeNode(&point, "treasureBox", {0.5f, 0.5f}, LevelPoint::kSize);
  box->AddComponent<Button>();
  Image* boxImage = ui::MakeImage(box, "Image", kTreasureArt, {0.5f, 0.5f}, LevelPoint::kSize);
  boxImage->GetNode().AddComponent<BoxDropDown>();
  // Hidden until Bind finds that the level has a box to show.
  box->SetActive(false);
}

}  // namespace

LevelPoint* LevelPoint::Build(Node* parent, const std::string& name) {
  Node* point = ui::MakeNode(parent, name, {0.5f, 0}, kSize);
  // Only the function is handed over here, so a long path of points does not build its pictures up
  // front.
  point->DeferChildren(BuildPictures);
  return point->AddComponent<LevelPoint>();
}

// Made once, on the first call: the seven looks in kLooks order, then star slot, star and treasure
// box. BuildPictures indexes the first seven, so additions belong at the end.
const std::vector<std::string>& LevelPoint::PictureSprites() {
  static const std::vector<std::string> sprites = [] {
    std::vector<std::string> all;
    for (const char* look : kLookArt) all.push_back(Art(look));
    for (const std::string* s : {&kStarSlotArt, &kStarArt, &kTreasureArt}) all.push_back(*s);
    return all;
  }();
  return sprites;
}

// Names count from one while indices count from zero: index 0 is "MapLevel1".
std::string LevelPoint::ButtonName(int levelIndex) { return "MapLevel" + std::to_string(levelIndex + 1); }
std::string LevelPoint::TreasureName(int levelIndex) { return "MapChest" + std::to_string(levelIndex + 1); }

void LevelPoint::Awake() { Wire(); }

// Reached from both Awake and Bind, whichever comes first. The flag keeps the second call from
// connecting the clicks twice or adding the stars to the lists again. The pointers found here must
// also last, since Bind renames "BG" and "treasureBox" and a later search by those names would
// miss them.
void LevelPoint::Wire() {
  if (wired_) return;
  wired_ = true;
  Node& n = GetNode();
  mBG = n.FindChild("BG");
  mTreasureBox = n.FindChild("treasureBox");
  if (mBG) {
    mBG_Image = mBG->GetComponent<Image>();
    Node* looks[std::size(kLooks)];
    for (std::size_t i = 0; i < std::size(kLooks); ++i) looks[i] = mBG->FindChild(kLooks[i]);
    mLockBG = looks[0];
    mNormalBG = looks[1];
    mCurrentBG = looks[2];
    mHard_Normal = looks[3];
    mHard_Current = looks[4];
    mVeryHard_Normal = looks[5];
    mVeryHard_Current = looks[6];
    if (Node* t = mBG->FindChild("TextName")) mTextName = t->GetComponent<Text>();
    if (auto* b = mBG->GetComponent<Button>()) b->OnClick([this] { BG_Click(); });
  }
  if (mTreasureBox) {
    if (Node* img = mTreasureBox->FindChild("Image")) mTreasureBox_Image = img->GetComponent<Image>();
    if (auto* b = mTreasureBox->GetComponent<Button>()) b->OnClick([this] { TreasureBox_Click(); });
  }
  mStar_BG_List.reserve(kStars);
  mStarList.reserve(kStars);
  for (int k = 0; k < kStars; ++k) {
    if (Node* s = n.FindChild("StarBG-" + std::to_string(k))) mStar_BG_List.push_back(s);
    if (Node* s = n.FindChild("Star-" + std::to_string(k))) mStarList.push_back(s);
  }
}

// Three outcomes: a number below the offset hides everything, a number without a record shows as
// empty, and a number with a record is drawn in full. The two refresh calls at the end read
// levelInfo unchecked, so they must stay behind the early returns.
void LevelPoint::Bind(int pointNumber) {
  Wire();
  if (pointNumber < LongMap::ID_Offset) {
    levelInfo = nullptr;
    if (mBG) mBG->SetActive(false);
    if (mTreasureBox) mTreasureBox->SetActive(false);
    for (Node* s : mStarList) s->SetActive(false);
    for (Node* s : mStar_BG_List) s->SetActive(false);
    return;
  }
  // The point does not own this record; it only keeps the pointer until the next Bind.
  levelInfo = ProgressManager::Instance().GetLevelWithoutPets(pointNumber - LongMap::ID_Offset);
  if (!levelInfo) {
    ShowEmpty();
    return;
  }
  // The box shows while the level's chest lies beyond the last prize level, or when the map names
  // this level as the one to open. With progressPrizeLevel 12, a chest at index 20 shows; once it
  // reaches 20, only TreasureToOpen can still show it.
  const bool treasure = (levelInfo->hasChest &&
                         PlayerDataManager::Instance().Inventory().progressPrizeLevel < levelInfo->levelIndex) ||
                        LongMap::TreasureToOpen == levelInfo->levelIndex;
  if (mTreasureBox) {
    mTreasureBox->SetActive(treasure);
    mTreasureBox->SetName(TreasureName(levelInfo->levelIndex));
    // A box that jumped away on another level stays hidden until a point shows a box again.
    if (treasure && mTreasureBox_Image) mTreasureBox_Image->GetNode().SetActive(true);
  }
  if (mBG) {
    // Box and button take turns: exactly one of them is active for a bound level.
    mBG->SetActive(!treasure);
    mBG->SetName(ButtonName(levelInfo->levelIndex));
  }
  RefreshBackground();
  RefreshStars();
}

void LevelPoint::ShowEmpty() {
  if (mTreasureBox) mTreasureBox->SetActive(false);
  if (mBG) {
    mBG->SetActive(false);
    // Gives back the plain name, so a search for the level shown here before does not find this
    // empty point.
    mBG->SetName("BG");
  }
  SetLook(mLockBG);
  SetTaps(false);
  if (mTextName) mTextName->SetText("");
  for (Node* s : mStarList) s->SetActive(false);
  for (Node* s : mStar_BG_List) s->SetActive(false);
}

// Switches one look on and all the others off; a null look turns every one off.
void LevelPoint::SetLook(Node* look) {
  for (Node* n : {mLockBG, mNormalBG, mCurrentBG, mHard_Normal, mHard_Current, mVeryHard_Normal, mVeryHard_Current})
    if (n) n->SetActive(n == look);
}

// Button and box are switched together, which lets Tappable answer for both by reading only the
// button's image.
void LevelPoint::SetTaps(bool on) {
  if (mBG_Image) mBG_Image->SetRaycastTarget(on);
  if (mTreasureBox_Image) mTreasureBox_Image->SetRaycastTarget(on);
}

void LevelPoint::RefreshBackground() {
  if (mTextName) mTextName->SetText(levelInfo->levelText.empty() ? std::to_string(levelInfo->levelIndex + 1)
                                                                 : levelInfo->levelText);
  const int i = levelInfo->levelIndex;
  const int s = LongMap::ShownLevel();
  const int c = ProgressManager::Instance().CurrentLevel();
  // Locking follows the level the map shows, not the current one. With 7 shown and 8 already
  // current, index 8 stays locked until the shown level reaches it and the point is refreshed.
  if (s < i) {
    SetLook(mLockBG);
    SetTaps(false);
    return;
  }
  const bool current = i == c;
  switch (levelInfo->difficulty) {
    case 1: SetLook(current ? mHard_Current : mHard_Normal); break;
    case 2: SetLook(current ? mVeryHard_Current : mVeryHard_Normal); break;
    default: SetLook(current ? mCurrentBG : mNormalBG); break;
  }
  SetTaps(true);
}

// Uses the same lock test as the background, so a locked level shows neither stars nor slots. With
// 2 stars earned, stars 0 and 1 light up; the empty slots appear on open levels except the current
// one.
void LevelPoint::RefreshStars() {
  const int i = levelInfo->levelIndex;
  if (LongMap::ShownLevel() < i) {
    for (Node* n : mStarList) n->SetActive(false);
    for (Node* n : mStar_BG_List) n->SetActive(false);
    return;
  }
  const bool current = i == ProgressManager::Instance().CurrentLevel();
  for (std::size_t k = 0; k < mStarList.size(); ++k) mStarList[k]->SetActive(static_cast<int>(k) < levelInfo->stars);
  for (Node* n : mStar_BG_List) n->SetActive(!current);
}

void LevelPoint::BG_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // The click sound has already played, so a tap that leads nowhere is still heard.
  if (!levelInfo || !Tappable()) return;
  // No second preview while one is open or a level is on its way.
  if (LevelPreviewWindow::Showing()) return;
  OpenPreview(*levelInfo);
  UnfoldSideButtons();
}

void LevelPoint::TreasureBox_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // Tappable reads the button's image even though the button is hidden behind the box; a box on a
  // locked level therefore does not open.
  if (!levelInfo || !Tappable()) return;
  // The box stands for the level's bonus level; without one the tap does nothing.
  PlayGoldLevel(levelInfo->levelIndex);
}

bool LevelPoint::PlayGoldLevel(int levelIndex) {
  if (LevelPreviewWindow::Showing()) return false;
  return PlaySpecialLevel(levelIndex);
}

// Reads each look's own active flag, so a look is still reported while the treasure box hides the
// button around it. Empty when no look is on or the pictures have not been found yet.
std::string LevelPoint::ShownLook() const {
  for (Node* n : {mLockBG, mNormalBG, mCurrentBG, mHard_Normal, mHard_Current, mVeryHard_Normal, mVeryHard_Current})
    if (n && n->ActiveSelf()) return n->Name();
  return "";
}

int LevelPoint::LitStars() const {
  int lit = 0;
  for (Node* n : mStarList) lit += n->ActiveSelf() ? 1 : 0;
  return lit;
}

int LevelPoint::LitStarBackgrounds() const {
  int lit = 0;
  for (Node* n : mStar_BG_List) lit += n->ActiveSelf() ? 1 : 0;
  return lit;
}

bool LevelPoint::TreasureShown() const { return mTreasureBox && mTreasureBox->ActiveSelf(); }
bool LevelPoint::ButtonShown() const { return mBG && mBG->ActiveSelf(); }
// False before Wire has run, as there is no image to ask.
bool LevelPoint::Tappable() const { return mBG_Image && mBG_Image->RaycastTarget(); }

}  // namespace pf
