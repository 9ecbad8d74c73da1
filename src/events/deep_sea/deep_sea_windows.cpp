/*
 * Builds and drives the windows of the deep-sea event: the start offer, the track with its turtle,
 * the claim confirmation, the rules and the notice. A window's Fill creates its nodes by name, and
 * Awake, Start or OnEnable look the same names up again, so a name must change in both places. The
 * run itself lives in DeepSeaManager, where Progress is the step reached and ShownProgress the
 * step already played on screen. DeepSeaWindow swims the turtle from one to the other, sending a
 * prize to its tray slot for each step passed, and a claim ends in ReceivePrize.
 */
#include "events/deep_sea/deep_sea_windows.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/fx/skeleton_animation.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"

namespace pf {

DeepSeaStartWindow* DeepSeaStartWindow::Instance = nullptr;
DeepSeaWindow* DeepSeaWindow::Instance = nullptr;

namespace {

constexpr const char* kArt = "art/app/deep_sea/";
// Asked for readiness in RefreshButtons and played in AdsToPlay_Click; both must name the same
// unit, or the button would show for a video other than the one it plays.
constexpr const char* kVideoUnit = "tryagain";
constexpr const char* kTurtleSkeleton = "art/app/deep_sea/turtle.json";
// Height of the scroll view in Fill and also the height PlaceContent centres the turtle in, so the
// two stay in step through this one constant.
constexpr float kViewHeight = 760;
constexpr float kTurtleX = 0.78f;  // of the track's width
constexpr float kSwimSpeed = 350;  // pixels a second
// The skeleton stands on its node's centre: lowered so the shell sits level with its row.
constexpr float kTurtleDrop = 130;

std::string Art(const char* file) { return std::string(kArt) + file; }

void Click() { AudioManager::Instance().PlaySound("qox_sound_button_clicked"); }

void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

// Relabels the "Text" child of a button; a null button or one without that child is left as it is,
// which lets the callers skip their own checks.
void ButtonKey(Button* b, const char* key) {
  if (b)
    if (Text* t = FindText(b->GetNode(), "Text")) Key(t, key);
}

void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

void Show(Button* b, bool on) {
  if (b) b->GetNode().SetActive(on);
}

// An icon over its count: what every prize line of these windows is.
Node* PrizeCell(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float icon) {
  Node* cell = ui::MakeNode(parent, name, anchor, size);
  ui::MakeImage(cell, "Icon", "", {0.5f, 0.4f}, {icon, icon})->SetRaycastTarget(false);
  dialog_kit::Label(cell, "TextDesc", {0.5f, 0.88f}, {size.x, 34}, 26);
  return cell;
}

// Maps a prize kind to its tray icon. An empty result means the kind has no icon, and
// DeepSeaElement2::SetData then blanks the slot.
std::string SlotIcon(ItemKind kind) {
  switch (kind) {
    case ItemKind::gold: return "qox_shopItem_Coin";
    case ItemKind::live_Infinite: return "qox_heart_Infinite";
    case ItemKind::prop_hammer: return "qox_shopItem_Hammer";
    case ItemKind::prop_RandomPosRocket: return "qox_shopItem_Rocket";
    case ItemKind::prop_RandomPosBomb: return "qox_shopItem_Bomb";
    case ItemKind::prop_RandomPosBall: return "qox_shopItem_ColorBall";
    case ItemKind::prop_rocket_cross: return "qox_shopItem_CrossRocket";
    case ItemKind::prop_ferrisWheel: return "qox_shopItem_FerrisWheel";
    default: return "";
  }
}

// The reward pop-up's records of a granted sum, in field order.
std::vector<RewardItem> RewardItems(const DeepSeaPrize& p) {
  std::vector<RewardItem> items;
  // Sums of zero are left out, so an empty list tells ReceivePrize that there is nothing to show
  // and no pop-up to wait for.
  auto add = [&items](int n, ItemKind kind, const char* icon) {
    if (n > 0) items.push_back({0, kind, n, icon, std::to_string(n), {}});
  };
  add(p.Gold, ItemKind::gold, "qox_shopItem_Coin");
  add(p.Rocket, ItemKind::prop_RandomPosRocket, "qox_shopItem_Rocket");
  add(p.Bomb, ItemKind::prop_RandomPosBomb, "qox_shopItem_Bomb");
  add(p.ColorBall, ItemKind::prop_RandomPosBall, "qox_shopItem_ColorBall");
  add(p.Hammer, ItemKind::prop_hammer, "qox_shopItem_Hammer");
  add(p.CrossRocket, ItemKind::prop_rocket_cross, "qox_shopItem_CrossRocket");
  add(p.FerrisWheel, ItemKind::prop_ferrisWheel, "qox_shopItem_FerrisWheel");
  // Minutes of endless life carry a unit in their text: 30 minutes give the count 30 and the text
  // "30m", where 30 hammers would read "30".
  if (p.InfiniteLifeMinutes > 0)
    items.push_back({0, ItemKind::live, p.InfiniteLifeMinutes, "qox_heart_Infinite",
                     std::to_string(p.InfiniteLifeMinutes) + "m", {}});
  return items;
}

DeepSeaManager& M() { return DeepSeaManager::Instance(); }

}  // namespace

// ---- rows ----

void DeepSeaPrizeElement::Awake() {
  if (Node* icon = GetNode().FindChild("Icon")) mIcon = icon->GetComponent<Image>();
  mTextDesc = FindText(GetNode(), "TextDesc");
}

// Also used by Clear with an empty record: an empty icon name hides the icon node rather than
// leaving the last picture, and the text becomes blank.
void DeepSeaPrizeElement::SetPrize(const DeepSeaTrackPoint& line) {
  // SetPrize may be called before Awake has found the children, for instance right after the
  // component was added, so the lookup is made here when neither is known yet.
  if (!mIcon && !mTextDesc) Awake();
  if (mIcon) {
    mIcon->SetSprite(IconContainer::Instance().GetIcon(line.IconName));
    mIcon->GetNode().SetActive(!line.IconName.empty());
  }
  if (mTextDesc) {
    mTextDesc->SetText(line.CountText);
    dialog_kit::ApplyLanguageStyle(mTextDesc);
  }
}

void DeepSeaPrizeElement::Clear() { SetPrize({}); }

// Fills a page owned by someone else with the prize of a run that got this many points. Returns
// whether there was anything to list; with points at 0 or below all rows are hidden and the result
// is false.
bool DeepSeaPrizeElement::FillPrizePage(Node& page, int points) {
  constexpr int kRows = 4;  // the run's sum never holds more than four kinds of one table
  // Prize0 marks a page that is already built, so later calls only refill the rows instead of
  // adding a second set. The four cells centre on the page: x runs 0.14, 0.38, 0.62, 0.86.
  if (!page.FindChild("Prize0")) {
    dialog_kit::Label(&page, "TextDeepSea", {0.5f, 0.12f}, {500, 60}, 34);
    for (int i = 0; i < kRows; ++i)
      PrizeCell(&page, "Prize" + std::to_string(i), {0.5f + 0.24f * (float(i) - 1.5f), 0.6f}, {120, 130}, 80)
          ->AddComponent<DeepSeaPrizeElement>();
  }
  Key(FindText(page, "TextDeepSea"), "DeepSeaTreasure");
  const std::vector<DeepSeaTrackPoint> lines = points > 0 ? M().GetPrize(points).GetPrizeText() : std::vector<DeepSeaTrackPoint>{};
  for (int i = 0; i < kRows; ++i)
    if (Node* row = page.FindChild("Prize" + std::to_string(i))) {
      const bool on = i < int(lines.size());
      row->SetActive(on);
      if (on) row->GetComponent<DeepSeaPrizeElement>()->SetPrize(lines[std::size_t(i)]);
    }
  return !lines.empty();
}

void DeepSeaElement::Awake() {
  DeepSeaPrizeElement::Awake();
  mTick = GetNode().FindChild("Tick");
}

// Keeps a copy of the line besides showing it, because FlyPrize later reads the row's kind, icon
// and count from there.
void DeepSeaElement::SetData(const DeepSeaTrackPoint& l, bool ticked) {
  if (!mTick) Awake();
  line = l;
  SetPrize(l);
  Show(mTick, ticked);
}

// Builds icon and text from Kind and Count alone and ignores the strings of the given line, which
// is why the tray can work with records whose strings are empty. Five hammers read "×5", 30
// minutes of endless life "30m".
void DeepSeaElement2::SetData(const DeepSeaTrackPoint& l) {
  const std::string icon = l.Count > 0 ? SlotIcon(l.Kind) : "";
  // A count of 0 lands here too: FlyPrize opens a slot with 0 before its first prize arrives, and
  // that slot stays blank until then.
  if (icon.empty()) return Clear();
  const std::string count = l.Kind == ItemKind::live_Infinite ? std::to_string(l.Count) + "m" : "\u00D7" + std::to_string(l.Count);
  SetPrize({icon, count, l.Kind, l.Count});
}

// The window and the target are held as plain pointers. DeepSeaWindow::OnDisable destroys the
// copies under mPrizeBG, so none keeps flying once the window is hidden.
void DeepSeaFlyItem::Init(DeepSeaWindow* window, DeepSeaTrackPoint line, Node* target) {
  window_ = window;
  line_ = std::move(line);
  target_ = target;
}

void DeepSeaFlyItem::Update(const FrameClock& clock) {
  if (!target_) return;
  // The target's position is read anew each frame, so the flight still ends on the slot if the
  // slot moves meanwhile.
  const Vec2 at = GetNode().WorldPosition(), to = target_->WorldPosition();
  const Vec2 d = to - at;
  const float dist = std::sqrt(d.x * d.x + d.y * d.y);
  const float step = kSpeed * float(clock.Delta());
  // Arrives when the coming step would reach or pass the target. Past this test the distance is
  // more than 0.01 above a non-negative step, so the division by dist below cannot meet zero.
  if (dist - step < 0.01f) {
    GetNode().SetWorldPosition(to);
    // Emptied before the window is told, so the test at the top stops any further Update from
    // reporting the same prize twice and adding its count again.
    Node* target = std::exchange(target_, nullptr);
    if (window_) window_->OnPrizeArrived(target, line_);
    GetNode().Destroy();
    return;
  }
  GetNode().SetWorldPosition(at + d * (step / dist));
}

// ---- start ----

DeepSeaStartWindow::DeepSeaStartWindow() { Instance = this; }

// A newer window may have taken Instance over before this one dies; only the current holder may
// clear it.
DeepSeaStartWindow::~DeepSeaStartWindow() {
  if (Instance == this) Instance = nullptr;
}

void DeepSeaStartWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {640, 820});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.08f}, {370, 70}, 46);
  ui::MakeImage(ui, "Turtle", Art("turtle_body.svg"), {0.5f, 0.3f}, {240, 190})->SetRaycastTarget(false);
  ui::MakeImage(ui, "Chest", Art("treasure_chest.svg"), {0.78f, 0.36f}, {120, 98})->SetRaycastTarget(false);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.58f}, {540, 160}, 30);
  // Left, Mid and Right are empty markers. Awake reads their anchors and RefreshButtons puts the
  // gold and video buttons on them, so the layout is changed here and not in the logic.
  ui::MakeNode(ui, "Left", {0.28f, 0.85f}, {10, 10});
  ui::MakeNode(ui, "Mid", {0.5f, 0.85f}, {10, 10});
  ui::MakeNode(ui, "Right", {0.72f, 0.85f}, {10, 10});
  dialog_kit::TextButton(ui, "ButtonFreeToPlay", {0.5f, 0.85f}, {260, 96});
  Button* gold = dialog_kit::TextButton(ui, "ButtonGoldToPlay", {0.5f, 0.85f}, {240, 96}, "art/ui/button_blue.svg");
  Image* coin = ui::MakeImage(&gold->GetNode(), "Coin", IconContainer::Instance().GetIcon("qox_shopItem_Coin"), {0.18f, 0.5f},
                              {50, 50});
  coin->SetRaycastTarget(false);
  dialog_kit::LabelBeside(gold->GetNode().FindChild("Text"), &coin->GetNode());
  dialog_kit::TextButton(ui, "ButtonAdsToPlay", {0.28f, 0.85f}, {240, 96});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  // Added after the nodes it looks up by name, so the tree is complete whenever its Awake runs.
  window.AddComponent<DeepSeaStartWindow>();
}

void DeepSeaStartWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonFreeToPlay = FindButton(w, "ButtonFreeToPlay");
  mButtonGoldToPlay = FindButton(w, "ButtonGoldToPlay");
  mButtonAdsToPlay = FindButton(w, "ButtonAdsToPlay");
  // A missing marker falls back to the middle of the button row, the same point Mid is built at.
  auto at = [&w](const char* name) {
    Node* n = w.FindDeep(name);
    return n ? n->Rect()->AnchorMin() : Vec2{0.5f, 0.85f};
  };
  mLeft = at("Left"), mMid = at("Mid"), mRight = at("Right");
}

void DeepSeaStartWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] {
      Click();
      Close();
    });
  if (mButtonFreeToPlay) mButtonFreeToPlay->OnClick([this] { FreeToPlay_Click(); });
  if (mButtonGoldToPlay) mButtonGoldToPlay->OnClick([this] { GoldToPlay_Click(); });
  if (mButtonAdsToPlay) mButtonAdsToPlay->OnClick([this] { AdsToPlay_Click(); });
  mAc_ESC = [this](Node*) {
    Click();
    Close();
  };
  // Run once by hand for the first texts and then again on each language change.
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void DeepSeaStartWindow::RefreshTexts() {
  Node& w = GetNode();
  Key(FindText(w, "TextTitle"), "DeepSeaTreasure");
  Key(FindText(w, "TextDesc"), "DeepSeaTreasureDesc");
  ButtonKey(mButtonFreeToPlay, "Start");
  ButtonKey(mButtonAdsToPlay, "WatchAVideo");
  // The gold button shows the price instead of a translated key, so its text is set directly and
  // only the language's style is applied.
  if (mButtonGoldToPlay)
    if (Text* t = FindText(mButtonGoldToPlay->GetNode(), "Text")) {
      t->SetText(std::to_string(GoldCostToPlay));
      dialog_kit::ApplyLanguageStyle(t);
    }
}

void DeepSeaStartWindow::OnEnable() {
  WindowBase::OnEnable();
  // Both flags are reset at each opening: a leaving_ left over from the last Close would make
  // every button dead, and an old videoArmed_ would let an answer to an earlier offer start a run.
  leaving_ = false;
  videoArmed_ = false;
  UIHelper::UI_Open(mUI, mBG);
  RefreshButtons();
}

// With a free start left only the free button shows. Without one the gold button shows, alone in
// the middle, or on the right with the video button on the left when a video is ready.
void DeepSeaStartWindow::RefreshButtons() {
  const bool free = M().FreeCount > 0;
  Show(mButtonFreeToPlay, free);
  const bool video = !free && Platform().Native().IsRewardedVideoReady(kVideoUnit);
  Show(mButtonAdsToPlay, video);
  Show(mButtonGoldToPlay, !free);
  if (mButtonAdsToPlay) mButtonAdsToPlay->GetNode().Rect()->SetAnchor(mLeft);
  if (mButtonGoldToPlay) mButtonGoldToPlay->GetNode().Rect()->SetAnchor(video ? mRight : mMid);
}

void DeepSeaStartWindow::FreeToPlay_Click() {
  Click();
  // All refusals come before the count is touched, so a second click during the closing animation
  // does not use up another free start.
  if (leaving_ || !M().CanStart() || M().FreeCount < 1) return;
  M().SetFreeCount(M().FreeCount - 1);
  M().StartEvent();
  Close();
}

void DeepSeaStartWindow::AdsToPlay_Click() {
  Click();
  if (leaving_ || !M().CanStart()) return;
  // Armed before the video is requested, so an answer given while PlayVideoAds is still running
  // would already find the offer open. OnStartClick takes the flag back.
  videoArmed_ = true;
  GameInterfaceManager& receiver = Platform().Receiver();
  receiver.SetCurrentPlacement(RewardedVideoPlacement::deep_sea_ads_to_start);
  receiver.PlayVideoAds(kVideoUnit);
}

void DeepSeaStartWindow::OnStartClick() {
  // Only the offer this window armed pays, and only once: a repeated or late answer starts nothing.
  if (!std::exchange(videoArmed_, false) || leaving_) return;
  M().StartEvent();
  Close();
}

void DeepSeaStartWindow::GoldToPlay_Click() {
  Click();
  if (leaving_ || !M().CanStart()) return;
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Exactly the price is enough. With less the shop opens and this window stays as it is, so the
  // player can come back to the same offer.
  if (player.Inventory().gold < GoldCostToPlay) {
    OpenShop("deep_sea");
    return;
  }
  // Started first, charged only when the run did start: a refused start costs nothing.
  M().StartEvent();
  if (M().IsValid != 1) return;
  // The inventory is read again after StartEvent, changed as a local copy and handed back whole; a
  // copy taken before the start could overwrite what the start itself changed.
  PlayerInventory inv = player.Inventory();
  inv.SetGold(inv.gold - GoldCostToPlay);
  player.SetInventory(inv);
  Close();
}

// leaving_ lets the closing animation begin once however many clicks come in. Disarming the video
// here means an answer that arrives during the animation starts nothing.
void DeepSeaStartWindow::Close() {
  if (leaving_) return;
  leaving_ = true;
  videoArmed_ = false;
  UIHelper::UI_Close(mUI, mBG, [this] {
    PanelHelper::Instance().HideWindow(kType);
    // The callback is moved out before it runs, so it runs at most once, and a new one set from
    // inside it is not wiped afterwards.
    std::function<void()> run = std::exchange(close_, nullptr);
    if (run) run();
  });
}

// ---- track ----

DeepSeaWindow::DeepSeaWindow() { Instance = this; }

DeepSeaWindow::~DeepSeaWindow() {
  if (Instance == this) Instance = nullptr;
}

// Distance of a step from the top of the track: step 1 lies at 610, step 2 at 870, and so on by
// 260. Index 0, the start, and any index outside the track give 420. Fill places the rows by it
// and the turtle stops by it, so both always agree.
float DeepSeaWindow::TrackPosition(int index) {
  if (index < 1 || index > DeepSeaManager::kPoints) return 420;
  return 610 + 260 * float(index - 1);
}

// Tray slot of a kind; gold has no case and takes slot 0 by default. The result indexes
// mElementList_2 directly, so kSlots must stay above the highest number returned here.
int DeepSeaWindow::GetRewardSlot(ItemKind kind) {
  switch (kind) {
    case ItemKind::prop_RandomPosRocket: return 1;
    case ItemKind::prop_RandomPosBomb: return 2;
    case ItemKind::prop_hammer: return 3;
    case ItemKind::prop_rocket_cross: return 4;
    case ItemKind::prop_ferrisWheel: return 5;
    case ItemKind::live_Infinite: return 6;
    default: return 0;
  }
}

void DeepSeaWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {720, 1280});
  if (Image* frame = ui->GetComponent<Image>()) frame->SetSprite(Art("sea_background.svg"));
  ui->AddComponent<CanvasGroup>();
  Node* top = ui::MakeNode(ui, "TopGroup", {0.5f, 0.07f}, {720, 140});
  dialog_kit::Heading(top, "TextTitle", {0.5f, 0.5f}, {440, 80}, 50);
  ui::MakeButton(top, "ButtonRule", Art("button_rule.svg"), {80, 80}, {0.1f, 0.5f});
  ui::MakeButton(top, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.92f, 0.5f});
  ScrollView* view = ui::MakeScrollView(ui, "Scroll", {660, kViewHeight});
  view->GetNode().Rect()->SetAnchor({0.5f, 0.45f});
  Node* content = &view->Content()->GetNode();
  Node* track = ui::MakeNode(content, "Track", {0.5f, 0}, {660, kTrackHeight});
  ui::MakeImage(track, "Start", Art("notice_shell.svg"), {0.3f, 0}, {110, 96})->SetRaycastTarget(false);
  for (int i = 0; i < DeepSeaManager::kPoints; ++i) {
    Node* row = ui::MakeNode(track, "Row" + std::to_string(i), {0.3f, 0}, {200, 240});
    // Row names count from 0 but TrackPosition counts steps from 1: Row0 is step 1 and sits at
    // 610.
    row->Rect()->SetAnchoredPosition({0, TrackPosition(i + 1)});
    ui::MakeImage(row, "Stone", Art("track_stone.svg"), {0.5f, 0.5f}, {200, 120})->SetRaycastTarget(false);
    ui::MakeImage(row, "Icon", "", {0.5f, 0.44f}, {70, 70})->SetRaycastTarget(false);
    dialog_kit::Label(row, "TextDesc", {0.5f, 0.68f}, {180, 34}, 26);
    dialog_kit::Label(row, "TextPoint", {-0.1f, 0.5f}, {60, 40}, 30, {1, 1, 1, 1})->SetText(std::to_string(i + 1));
    ui::MakeImage(row, "Tick", Art("tick.svg"), {0.9f, 0.3f}, {54, 54})->SetRaycastTarget(false);
    row->AddComponent<DeepSeaElement>();
  }
  Node* turtle = ui::MakeNode(track, "SeaTurtle", {kTurtleX, 0}, {140, 120});
  auto* skeleton = turtle->AddComponent<SkeletonAnimation>();
  skeleton->Load(kTurtleSkeleton);
  // Drawn over the window's own canvas; the track keeps it in the middle of the view.
  skeleton->SetSortingOrder(kSortingOrder + 1);
  Node* bottom = ui::MakeNode(ui, "BottomGroup", {0.5f, 0.87f}, {720, 300});
  ui::MakeImage(bottom, "Tray", Art("reward_tray.svg"), {0.5f, 0.2f}, {660, 150})->SetRaycastTarget(false);
  dialog_kit::Label(bottom, "TextCurrentReward", {0.5f, -0.06f}, {400, 40}, 30, {1, 1, 1, 1});
  // The slots sit 0.127 of the width apart from 0.12 on, which puts slot 6 at 0.882. A new slot
  // needs room in this spacing as well as a number in GetRewardSlot.
  for (int s = 0; s < kSlots; ++s)
    PrizeCell(bottom, "Slot" + std::to_string(s), {0.12f + 0.127f * float(s), 0.2f}, {90, 120}, 60)
        ->AddComponent<DeepSeaElement2>();
  // Empty parent of the flying copies; having them all under one node lets OnDisable remove them
  // together.
  ui::MakeNode(bottom, "PrizeBG", {0.5f, 0.5f}, {720, 300});
  dialog_kit::TextButton(bottom, "ButtonClaim", {0.5f, 0.72f}, {300, 100}, "art/ui/button_blue.svg");
  dialog_kit::TextButton(bottom, "ButtonContinue", {0.5f, 0.72f}, {300, 100});
  // A fully transparent image over the whole window frame, switched on by SwimTo for the length of
  // the swim and off again at its end or in OnDisable.
  Node* block = ui::MakeStretched(ui, "Block");
  block->AddComponent<Image>()->SetColor({1, 1, 1, 0});
  block->SetActive(false);
  window.AddComponent<DeepSeaWindow>();
}

void DeepSeaWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mBlock = w.FindDeep("Block");
  if (Node* s = w.FindDeep("Scroll")) mScrollRect = s->GetComponent<ScrollView>();
  mContent = w.FindDeep("Content");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonRule = FindButton(w, "ButtonRule");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mButtonContinue = FindButton(w, "ButtonContinue");
  mSeaTurtle = w.FindDeep("SeaTurtle");
  if (mSeaTurtle) mSeaTurtleAnimation = mSeaTurtle->GetComponent<SkeletonAnimation>();
  mPrizeBG = w.FindDeep("PrizeBG");
  // Position i in this list stands for track point i, so the rows must be gathered in order.
  // Cleared first, so that a repeated Awake does not append the rows twice.
  mElementList.clear();
  for (int i = 0; i < DeepSeaManager::kPoints; ++i)
    if (Node* row = w.FindDeep("Row" + std::to_string(i))) mElementList.push_back(row->GetComponent<DeepSeaElement>());
  // Unlike the rows, slots go in by number: a missing slot leaves its own entry untouched and does
  // not shift the others.
  for (int s = 0; s < kSlots; ++s)
    if (Node* slot = w.FindDeep("Slot" + std::to_string(s))) mElementList_2[std::size_t(s)] = slot->GetComponent<DeepSeaElement2>();
}

void DeepSeaWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { OnCloseClick(); });
  // Continue only closes the window, just as the close button does; progress is not touched here.
  if (mButtonContinue) mButtonContinue->OnClick([this] { OnCloseClick(); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  if (mButtonRule) mButtonRule->OnClick([] {
      Click();
      PanelHelper::Instance().OpenWindow(DeepSeaRuleWindow::kType);
    });
  // The back key leaves only while the close button shows.
  mAc_ESC = [this](Node*) {
    if (mButtonClose && mButtonClose->GetNode().ActiveSelf()) OnCloseClick();
  };
  auto texts = [this] {
    Node& w = GetNode();
    Key(FindText(w, "TextTitle"), "DeepSeaTreasure");
    Key(FindText(w, "TextCurrentReward"), "CurrentReward");
    ButtonKey(mButtonClaim, "Claim");
    ButtonKey(mButtonContinue, "Continue");
  };
  texts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, texts);
}

void DeepSeaWindow::OnEnable() {
  WindowBase::OnEnable();
  leaving_ = false;
  // The content fades in through its canvas group from 0 to 1 in 0.3 seconds, which is why UI_Open
  // below gets only the background and a null panel.
  if (mUI)
    if (auto* group = mUI->GetComponent<CanvasGroup>()) {
      group->SetAlpha(0);
      Tweens().To(this, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1, 0.3f)
          .SetEase(Ease::Linear);
    }
  UIHelper::UI_Open(nullptr, mBG);
  Refresh();
}

void DeepSeaWindow::OnDisable() {
  // The swim stops with the window; the steps not yet shown play at the next opening.
  Tweens().KillOwner(this);
  // Normally the end of the swim clears these two. The swim has just been killed, so they are
  // cleared by hand, or the next opening could begin with Claim refused and the block still on.
  swimming_ = false;
  Show(mBlock, false);
  // Prizes still in the air are dropped without loss: ShownProgress already counted them at
  // take-off, and the next opening rebuilds the tray from ShownProgress.
  if (mPrizeBG)
    for (const auto& c : mPrizeBG->Children()) c->Destroy();
}

// PlaceTurtle comes last because it may start the swim, and the swim adds to the ticks and the
// tray that the two calls before it have set from ShownProgress.
void DeepSeaWindow::Refresh() {
  const DeepSeaManager& m = M();
  // Before the first step there is nothing to claim, so Continue takes the place of Claim; from
  // step 1 on it is the other way round.
  Show(mButtonContinue, m.Progress < 1);
  Show(mButtonClaim, m.Progress >= 1);
  mustClaim_ = m.MustClaim();
  Show(mButtonClose, !mustClaim_);
  RefreshTrack();
  RefreshCurrentReward();
  PlaceTurtle();
}

void DeepSeaWindow::RefreshTrack() {
  const auto& points = M().TrackPoints();
  for (std::size_t i = 0; i < mElementList.size(); ++i) {
    DeepSeaElement* row = mElementList[i];
    if (!row) continue;
    row->GetNode().SetActive(i < points.size());
    // Ticks follow what has been shown, not what has been reached: with ShownProgress 2 the rows 0
    // and 1 are ticked, and row 2 gets its tick when the turtle passes it.
    if (i < points.size()) row->SetData(points[i], int(i) < M().ShownProgress);
  }
}

// Starts the tray from the manager's sum for the shown steps, while flights add to current_
// afterwards. Calling this during a swim would count prizes in the air at once and then again on
// arrival.
void DeepSeaWindow::RefreshCurrentReward() {
  current_ = M().GetPrize(M().ShownProgress).GetPrizeText();
  ShowCurrentReward();
}

void DeepSeaWindow::ShowCurrentReward() {
  // All slots go dark first, so a kind that is no longer in current_ does not stay on screen.
  for (DeepSeaElement2* slot : mElementList_2) Show(slot ? &slot->GetNode() : nullptr, false);
  for (const DeepSeaTrackPoint& line : current_)
    if (DeepSeaElement2* slot = mElementList_2[std::size_t(GetRewardSlot(line.Kind))]) {
      slot->GetNode().SetActive(true);
      slot->SetData(line);
    }
}

void DeepSeaWindow::PlaceContent(float turtleY) {
  if (!mContent) return;
  const float h = kViewHeight;
  // Keeps the turtle in the middle of the view without scrolling past either end. At 420 the
  // offset is 420 - 380 = 40, at 610 it is 230. std::clamp needs its bounds in order, so
  // kTrackHeight must not be less than kViewHeight.
  const float offset = std::clamp(turtleY - h / 2, 0.0f, kTrackHeight - h);
  mContent->Rect()->SetAnchoredPosition({0, -offset});
}

void DeepSeaWindow::PlaceTurtle() {
  const DeepSeaManager& m = M();
  const float y = TrackPosition(m.ShownProgress);
  // turtleY_ is the logical height on the track and the value the swim animates. The drop is added
  // only to the drawn node, so comparisons with TrackPosition stay exact.
  turtleY_ = y;
  if (mSeaTurtle) mSeaTurtle->Rect()->SetAnchoredPosition({0, y + kTurtleDrop});
  if (mSeaTurtleAnimation) mSeaTurtleAnimation->SetAnimation(0, "idle", true);
  PlaceContent(y);
  // Only a difference starts a swim; with both equal the turtle stays idle on its step and no
  // block is shown.
  if (m.ShownProgress != m.Progress) SwimTo(y);
}

void DeepSeaWindow::SwimTo(float from) {
  Show(mBlock, true);
  swimming_ = true;
  const float target = TrackPosition(M().Progress);
  // Time follows distance, so the speed is the same for any number of steps: from 420 to 870 is
  // 450 pixels, about 1.29 seconds.
  const float duration = std::abs(from - target) / kSwimSpeed;
  Tweens()
      .To(this, [this] { return turtleY_; },
          [this](float y) {
            turtleY_ = y;
            if (mSeaTurtle) mSeaTurtle->Rect()->SetAnchoredPosition({0, y + kTurtleDrop});
            // This setter runs at each step of the tween; the name test keeps it from setting the
            // same loop again and again.
            if (mSeaTurtleAnimation && mSeaTurtleAnimation->Current(0) != "swimming")
              mSeaTurtleAnimation->SetAnimation(0, "swimming", true);
            PlaceContent(y);
          },
          target, std::max(duration, 0.01f))
      .SetEase(Ease::Linear)
      .SetDelay(0.5f)
      .OnUpdate([this] { OnTurtleMoving(); })
      .OnComplete([this] {
        // One more pass at the final height, so the last step is counted and its prize sent even
        // if no update came exactly there.
        OnTurtleMoving();
        if (mSeaTurtleAnimation) mSeaTurtleAnimation->SetAnimation(0, "idle", true);
        swimming_ = false;
        Show(mBlock, false);
      });
}

// Turns the turtle's height into a step count and brings ShownProgress up to it. At 875 steps 1
// and 2 are passed, so n is 2. Several steps passed within one frame are taken one by one, each
// with its own flight.
void DeepSeaWindow::OnTurtleMoving() {
  int n = 0;
  for (int k = 1; k <= DeepSeaManager::kPoints; ++k)
    if (TrackPosition(k) <= turtleY_ + 0.01f) n = k;
  n = std::min(n, M().Progress);
  while (M().ShownProgress < n) {
    ++M().ShownProgress;
    FlyPrize(M().ShownProgress - 1);
  }
  // When the shown step lies beyond the real one, the count is simply lowered and no prize flies.
  if (M().ShownProgress > n) M().ShownProgress = n;
  RefreshTrack();
}

void DeepSeaWindow::FlyPrize(int row) {
  // row counts from 0: the step just shown, minus one.
  if (row < 0 || row >= int(mElementList.size()) || !mElementList[std::size_t(row)]) return;
  DeepSeaElement* from = mElementList[std::size_t(row)];
  const DeepSeaTrackPoint line = from->line;
  const bool seen = std::any_of(current_.begin(), current_.end(), [&](const DeepSeaTrackPoint& c) { return c.Kind == line.Kind; });
  if (!seen) {
    // The kind enters with count 0 so that its slot becomes active and can be flown to. The real
    // count is added on arrival, and the entry must exist by then, since OnPrizeArrived only
    // raises entries it finds.
    current_.push_back({"", "", line.Kind, 0});
    ShowCurrentReward();
  }
  DeepSeaElement2* slot = mElementList_2[std::size_t(GetRewardSlot(line.Kind))];
  // With no layer to fly on or no slot to fly to, the prize is credited at once, so the tray's sum
  // is right without the animation.
  if (!mPrizeBG || !slot) return OnPrizeArrived(slot ? &slot->GetNode() : nullptr, line);
  Node* copy = ui::MakeNode(mPrizeBG, "Fly" + std::to_string(row), {0.5f, 0.5f}, {80, 80});
  ui::MakeImage(copy, "Icon", IconContainer::Instance().GetIcon(line.IconName), {0.5f, 0.5f}, {70, 70})->SetRaycastTarget(false);
  copy->SetWorldPosition(from->GetNode().WorldPosition());
  copy->AddComponent<DeepSeaFlyItem>()->Init(this, line, &slot->GetNode());
}

void DeepSeaWindow::OnPrizeArrived(Node* target, const DeepSeaTrackPoint& line) {
  if (target) {
    Image* burst = ui::MakeImage(target, "Collect", Art("collect_burst.svg"), {0.5f, 0.4f}, {120, 120});
    burst->SetRaycastTarget(false);
    Node* b = &burst->GetNode();
    // The burst shrinks to 0.2 of its size in 2 seconds and then removes itself. It owns its own
    // tween rather than the window, so killing the window's tweens does not leave it without an
    // end.
    Tweens().To(b, [b] { return b->LocalScale().x; }, [b](float s) { b->SetLocalScale(s); }, 0.2f, 2.0f).OnComplete([b] { b->Destroy(); });
  }
  AudioManager::Instance().PlaySound("qox_sound_StarArrival");
  // Counts add up by kind: a slot at ×2 that receives 3 more shows ×5 after the redraw below.
  for (DeepSeaTrackPoint& c : current_)
    if (c.Kind == line.Kind) c.Count += line.Count;
  ShowCurrentReward();
}

void DeepSeaWindow::RunClose() {
  std::function<void()> run = std::exchange(close_, nullptr);
  if (run) run();
}

void DeepSeaWindow::OnCloseClick() {
  Click();
  if (leaving_) return;
  // Set before the fade begins, so neither a second close nor a claim can get in during its 0.3
  // seconds.
  leaving_ = true;
  CanvasGroup* group = mUI ? mUI->GetComponent<CanvasGroup>() : nullptr;
  if (!group) {
    PanelHelper::Instance().HideWindow(kType);
    // Without a canvas group there is nothing to fade, so the window is hidden and the close
    // callback run at once, in the same order as after a fade.
    return RunClose();
  }
  Tweens()
      .To(this, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 0, 0.3f)
      .SetEase(Ease::Linear)
      .OnComplete([this] {
        PanelHelper::Instance().HideWindow(kType);
        RunClose();
      });
}

void DeepSeaWindow::Claim_Click() {
  Click();
  // No claim during the swim: the tray would still be short of prizes in flight, and the shown
  // step could lag behind the sum paid out.
  if (leaving_ || swimming_) return;
  // When the manager demands the claim, the confirmation is skipped, since it offers a way back
  // that does not apply; the close button is hidden for the same reason.
  if (mustClaim_) return ReceivePrize();
  PanelHelper::Instance().OpenWindow(DeepSeaGetPrizeWindow::kType, [this](Node* w) {
    if (auto* confirm = w ? w->GetComponent<DeepSeaGetPrizeWindow>() : nullptr)
      confirm->SetClaimCallback([this] { ReceivePrize(); });
  });
}

void DeepSeaWindow::ReceivePrize() {
  if (leaving_ || M().IsValid != 1) return;
  // Set before ClaimPrize, so a further click or a second callback is turned away at the top and
  // cannot claim again during this opening.
  leaving_ = true;
  // The sum shown is the one the claim returns; it is not worked out again from Progress
  // afterwards.
  const DeepSeaPrize total = M().ClaimPrize();
  std::vector<RewardItem> items = RewardItems(total);
  if (items.empty()) {
    PanelHelper::Instance().HideWindow(kType);
    return RunClose();
  }
  // The track stays behind the reward pop-up and goes with it.
  ShowRewards(std::move(items), [this] {
    PanelHelper::Instance().HideWindow(kType);
    RunClose();
  });
}

// ---- claim confirmation ----

void DeepSeaGetPrizeWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {620, 700});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.09f}, {370, 70}, 46);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.27f}, {540, 130}, 30);
  for (int i = 0; i < kRows; ++i)
    PrizeCell(ui, "Prize" + std::to_string(i), {0.14f + 0.24f * float(i % 4), 0.5f + 0.18f * float(i / 4)}, {130, 120}, 70)
        ->AddComponent<DeepSeaGetPrizeElement>();
  dialog_kit::TextButton(ui, "ButtonClaim", {0.5f, 0.88f}, {280, 96}, "art/ui/button_blue.svg");
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.05f});
  window.AddComponent<DeepSeaGetPrizeWindow>();
}

void DeepSeaGetPrizeWindow::Start() {
  Node& w = GetNode();
  if (Button* b = FindButton(w, "ButtonClose")) b->OnClick([this] { Close_Click(); });
  if (Button* b = FindButton(w, "ButtonClaim")) b->OnClick([this] { Claim_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
  auto texts = [this] {
    Node& n = GetNode();
    Key(FindText(n, "TextTitle"), "DeepSeaTreasure");
    Key(FindText(n, "TextDesc"), "DeepSeaTreasureClaimText");
    ButtonKey(FindButton(n, "ButtonClaim"), "Claim");
  };
  texts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, texts);
}

void DeepSeaGetPrizeWindow::OnEnable() {
  WindowBase::OnEnable();
  leaving_ = false;
  Node& w = GetNode();
  UIHelper::UI_Open(w.FindChild("UI"), w.FindChild("BG"));
  // Read at each opening from Progress, the full sum a claim would be based on. Lines beyond kRows
  // would not be shown, so kRows has to cover the number of kinds in a sum.
  const std::vector<DeepSeaTrackPoint> lines = M().GetPrize(M().Progress).GetPrizeText();
  for (int i = 0; i < kRows; ++i)
    if (Node* row = w.FindDeep("Prize" + std::to_string(i))) {
      const bool on = i < int(lines.size());
      row->SetActive(on);
      if (on) row->GetComponent<DeepSeaGetPrizeElement>()->SetPrize(lines[std::size_t(i)]);
    }
}

void DeepSeaGetPrizeWindow::Close_Click() {
  Click();
  if (leaving_) return;
  leaving_ = true;
  claim_ = nullptr;  // closing claims nothing
  dialog_kit::CloseAnimated(GetNode().FindChild("UI"), GetNode().FindChild("BG"), kType);
}

void DeepSeaGetPrizeWindow::Claim_Click() {
  Click();
  if (leaving_) return;
  leaving_ = true;
  // Hidden without a closing animation and before the callback runs, so the confirmation is out of
  // the way when the reward pop-up opens.
  PanelHelper::Instance().HideWindow(kType);
  std::function<void()> run = std::exchange(claim_, nullptr);
  if (run) run();
}

// ---- rules ----

void DeepSeaRuleWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {620, 900});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.07f}, {370, 70}, 46);
  ui::MakeImage(ui, "Turtle", Art("turtle_body.svg"), {0.5f, 0.2f}, {150, 118})->SetRaycastTarget(false);
  // The rules between the turtle and the button.
  Text* desc = dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.6f}, {540, 430}, 28);
  desc->SetAlign(TextAlign::TopLeft);
  dialog_kit::TextButton(ui, "ButtonOK", {0.5f, 0.9f}, {260, 96});
  window.AddComponent<DeepSeaRuleWindow>();
}

void DeepSeaRuleWindow::Start() {
  if (Button* b = FindButton(GetNode(), "ButtonOK")) b->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
  auto texts = [this] {
    Node& w = GetNode();
    Key(FindText(w, "TextTitle"), "DeepSeaTreasure");
    ButtonKey(FindButton(w, "ButtonOK"), "OK");
    std::string body;
    LocalizationManager& loc = LocalizationManager::Instance();
    // Joins up to five rules into one text, each ended by a line break. A key without a text in
    // the current language is skipped, so no gap appears between the others.
    for (int i = 1; i <= 5; ++i)
      if (auto t = loc.GetText("DeepSeaRule_" + std::to_string(i))) body += t->text + "\r\n";
    if (Text* d = FindText(w, "TextDesc")) {
      d->SetText(body);
      dialog_kit::ApplyLanguageStyle(d);
    }
  };
  texts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, texts);
}

void DeepSeaRuleWindow::OnEnable() {
  WindowBase::OnEnable();
  UIHelper::UI_Open(GetNode().FindChild("UI"), GetNode().FindChild("BG"));
}

void DeepSeaRuleWindow::Close_Click() { dialog_kit::CloseAnimated(GetNode().FindChild("UI"), GetNode().FindChild("BG"), kType); }

// ---- notice ----

void DeepSeaNoticeWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {620, 760});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.09f}, {370, 70}, 46);
  ui::MakeImage(ui, "Turtle", Art("turtle_body.svg"), {0.4f, 0.36f}, {240, 190})->SetRaycastTarget(false);
  ui::MakeImage(ui, "Shell", Art("notice_shell.svg"), {0.74f, 0.42f}, {110, 96})->SetRaycastTarget(false);
  // This text is fixed when the window is built; the language handler in Start renews only the
  // title and the button.
  dialog_kit::Label(ui, "TextTime", {0.5f, 0.64f}, {400, 60}, 40)->SetText("11.1~11.14");
  dialog_kit::TextButton(ui, "ButtonContinue", {0.5f, 0.86f}, {280, 96});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.05f});
  window.AddComponent<DeepSeaNoticeWindow>();
}

void DeepSeaNoticeWindow::Start() {
  Node& w = GetNode();
  if (Button* b = FindButton(w, "ButtonClose")) b->OnClick([this] { Close_Click(); });
  // Both buttons and the back key end in the same Close_Click, so the close callback does not
  // learn which one was used.
  if (Button* b = FindButton(w, "ButtonContinue")) b->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
  auto texts = [this] {
    Key(FindText(GetNode(), "TextTitle"), "DeepSeaTreasure");
    ButtonKey(FindButton(GetNode(), "ButtonContinue"), "Continue");
  };
  texts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, texts);
}

void DeepSeaNoticeWindow::OnEnable() {
  WindowBase::OnEnable();
  leaving_ = false;
  // Counted whoever opened it.
  DeepSeaNoticeManager::Instance().AddPopCount();
  UIHelper::UI_Open(GetNode().FindChild("UI"), GetNode().FindChild("BG"));
}

void DeepSeaNoticeWindow::Close_Click() {
  Click();
  if (leaving_) return;
  leaving_ = true;
  // The window is hidden and the callback run only after the closing animation; leaving_ bars a
  // second pass until OnEnable resets it.
  UIHelper::UI_Close(GetNode().FindChild("UI"), GetNode().FindChild("BG"), [this] {
    PanelHelper::Instance().HideWindow(kType);
    std::function<void()> run = std::exchange(close_, nullptr);
    if (run) run();
  });
}

}  // namespace pf
