/*
 * Shows the prize boxes above the board and turns a tap on one into either a reward or a look at
 * its contents. Build lays out the nodes under fixed names, Awake finds them again by those names,
 * and a one-second loop keeps boxes and bars in step with the current puzzle. The panel holds no
 * puzzle of its own: its methods read PinTuManager::mCurData afresh and do nothing while that is
 * null. Box numbers tie it all together, as the same index picks the box, its bar, its detail
 * panel and its need.
 */
#include "rewards/jigsaw/pintu_expand_window.hpp"

#include <algorithm>
#include <string>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "rewards/jigsaw/pintu_manager.hpp"

namespace pf {
namespace {

constexpr int kLines = 3;
constexpr float kRowY = 150;
constexpr float kBoxX[PuzzleState::kBoxCount] = {0.22f, 0.5f, 0.78f};

void Click() { AudioManager::Instance().PlaySound("qox_sound_button_clicked"); }

// The reward pop-up lines of a box, in the grant's order; infinite lives in minutes, hours or days.
std::vector<RewardItem> Items(const PuzzleBoxPrizeList& b) {
  std::vector<RewardItem> items;
  auto add = [&items](ItemKind kind, int n, const char* icon) {
    if (n > 0) items.push_back({0, kind, n, icon, std::to_string(n), {}});
  };
  add(ItemKind::gold, b.gold, "qox_shopItem_Coin");
  add(ItemKind::prop_RandomPosRocket, b.rocket, "qox_shopItem_Rocket");
  add(ItemKind::prop_RandomPosBomb, b.bomb, "qox_shopItem_Bomb");
  add(ItemKind::prop_RandomPosBall, b.colorBall, "qox_shopItem_ColorBall");
  add(ItemKind::prop_hammer, b.hammer, "qox_shopItem_Hammer");
  add(ItemKind::prop_rocket_cross, b.crossRocket, "qox_shopItem_CrossRocket");
  add(ItemKind::prop_ferrisWheel, b.ferrisWheel, "qox_shopItem_FerrisWheel");
  // Infinite lives show in the largest unit that fits: 45 gives "45m", 120 gives 120 / 60 = "2H",
  // 2880 gives 2880 / 1440 = "2D". Days are tested first, since a day's worth of minutes would
  // also pass the test for hours.
  const int m = b.infiniteMinutes;
  if (m > 0) {
    int count = m;
    std::string text = std::to_string(m) + "m";
    if (m >= 1440) {
      count = m / 1440;
      text = std::to_string(count) + "D";
    } else if (m >= 60) {
      count = m / 60;
      text = std::to_string(count) + "H";
    }
    items.push_back({0, ItemKind::live, count, "qox_heart_Infinite", text, {}});
  }
  return items;
}

}  // namespace

// ---- box and detail ----

void PinTuBoxElement::Awake() {
  mNormal = GetNode().FindChild("Normal");
  mCanGetPrize = GetNode().FindChild("CanGetPrize");
}

void PinTuBoxElement::SetCanGet(bool can) {
  // The panel may ask before the box's own start-up ran.
  if (!mNormal) Awake();
  if (mNormal) mNormal->SetActive(!can);
  if (mCanGetPrize) mCanGetPrize->SetActive(can);
}

void PinTuPrizeElement::Awake() {
  // SetPrizes calls this too, perhaps before the normal start-up, so a second run must not append
  // the same rows again.
  if (!mIconList.empty()) return;
  for (int i = 0; i < kLines; ++i) {
    if (Node* n = GetNode().FindDeep("Icon" + std::to_string(i))) mIconList.push_back(n->GetComponent<Image>());
    if (Text* t = FindText(GetNode(), "TextNum" + std::to_string(i))) mTextNumList.push_back(t);
  }
}

void PinTuPrizeElement::SetPrizes(const std::vector<PrizeLabelText>& lines) {
  Awake();
  for (std::size_t i = 0; i < mIconList.size(); ++i) {
    if (!mIconList[i]) continue;
    // Rows beyond the prize lines are emptied and hidden, so a box with fewer prizes shows nothing
    // left over from an earlier fill.
    mIconList[i]->SetSprite(i < lines.size() ? IconContainer::Instance().GetIcon(lines[i].icon) : std::string());
    mIconList[i]->GetNode().SetActive(i < lines.size());
  }
  for (std::size_t i = 0; i < mTextNumList.size(); ++i) mTextNumList[i]->SetText(i < lines.size() ? lines[i].text : "");
}

void PinTuPrizeElement::OnEnable() {
  // The scale goes back to 0.2 on each showing, otherwise a panel shown before would start at full
  // size and not pop.
  GetNode().SetLocalScale(0.2f);
  pop_ = ScaleTo(GetNode(), 1.f, 0.2f, Ease::OutBack).Run();
}

// Stops a pop still running when the panel is hidden, so it cannot go on scaling the node or clash
// with the next one.
void PinTuPrizeElement::OnDisable() { pop_.Kill(); }

// ---- panel ----

PinTuExpandWindow* PinTuExpandWindow::Instance = nullptr;

PinTuExpandWindow::~PinTuExpandWindow() {
  if (Instance == this) Instance = nullptr;
}

void PinTuExpandWindow::Build(Node& parent) {
  Node* panel = ui::MakeStretched(&parent, "PinTuExpand");
  for (int k = 0; k < PuzzleState::kBoxCount; ++k) {
    // The node's name is the box number, and OnBoxClick reads it back from there. Renaming these
    // nodes breaks both the taps and the lookup in Awake.
    Node* box = ui::MakeNode(panel, std::to_string(k), {kBoxX[k], 0}, {96, 96});
    box->Rect()->SetAnchoredPosition({0, kRowY - 48});
    // The fully transparent image gives the box its touch area; both pictures on top ignore
    // touches, so a tap reaches the button whichever is showing.
    box->AddComponent<Image>()->SetColor({1, 1, 1, 0});
    box->AddComponent<Button>();
    ui::MakeImage(box, "Normal", "art/app/jigsaw/box_closed.svg", {0.5f, 0.5f}, {96, 96})->SetRaycastTarget(false);
    ui::MakeImage(box, "CanGetPrize", "art/app/jigsaw/box_open.svg", {0.5f, 0.5f}, {104, 104})->SetRaycastTarget(false);
    box->AddComponent<PinTuBoxElement>();
    Image* bar = ui::MakeImage(panel, ("Bar" + std::to_string(k)).c_str(), "art/ui/progress_frame.svg", {kBoxX[k], 0}, {150, 36});
    bar->SetSlice({20, 20, 20, 20});
    bar->SetRaycastTarget(false);
    bar->GetNode().Rect()->SetAnchoredPosition({0, kRowY + 46});
    Text* t = dialog_kit::Label(&bar->GetNode(), ("TextProgress" + std::to_string(k)).c_str(), {0.5f, 0.5f}, {140, 32}, 26, {1, 1, 1, 1});
    t->SetOutline(true, dialog_kit::kDark, 3);
  }
  // Under an open detail panel: a tap anywhere closes it.
  Button* block = ui::MakeButton(panel, "Block", "art/ui/background_black.svg", {2000, 4000}, {0.5f, 0.5f});
  if (Image* img = block->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0.2f});
  // The details are added after the block and the block after the boxes, so an open detail lies
  // above the block while the boxes lie beneath it.
  for (int k = 0; k < PuzzleState::kBoxCount; ++k) {
    Image* d = ui::MakeImage(panel, "PrizeDetail" + std::to_string(k), "art/ui/panel_frame.svg", {kBoxX[k], 0}, {200, 190});
    d->SetSlice({56, 56, 56, 56});
    d->SetRaycastTarget(false);
    d->GetNode().Rect()->SetAnchoredPosition({0, kRowY + 70});
    for (int i = 0; i < kLines; ++i) {
      // The rows sit at 0.22, 0.50 and 0.78 of the panel's height.
      const float y = 0.22f + 0.28f * float(i);
      ui::MakeImage(&d->GetNode(), "Icon" + std::to_string(i), "", {0.3f, y}, {48, 48})->SetRaycastTarget(false);
      dialog_kit::Label(&d->GetNode(), ("TextNum" + std::to_string(i)).c_str(), {0.68f, y}, {100, 44}, 30);
    }
    d->GetNode().AddComponent<PinTuPrizeElement>();
    d->GetNode().SetActive(false);
  }
  // Added last, when the children that Awake looks up by name already exist.
  panel->AddComponent<PinTuExpandWindow>();
}

void PinTuExpandWindow::Awake() {
  Instance = this;
  Node& n = GetNode();
  for (int k = 0; k < PuzzleState::kBoxCount; ++k) {
    // A missing node is still stored as null, so that index k means box k in all three lists.
    mPrizeObj_List.push_back(n.FindChild(std::to_string(k)));
    Node* d = n.FindChild("PrizeDetail" + std::to_string(k));
    mPrizeDetail_List.push_back(d ? d->GetComponent<PinTuPrizeElement>() : nullptr);
    mProgress_List.push_back(FindText(n, "TextProgress" + std::to_string(k)));
  }
  mBlock = FindButton(n, "Block");
}

void PinTuExpandWindow::Start() {
  for (Node* box : mPrizeObj_List)
    if (Button* b = box ? box->GetComponent<Button>() : nullptr) b->OnClick([this, box] { OnBoxClick(*box); });
  if (mBlock) {
    mBlock->OnClick([this] { OnBlockClick(); });
    mBlock->GetNode().SetActive(false);
  }
}

void PinTuExpandWindow::OnEnable() {
  Instance = this;
  // The loop ends at its first check after the panel has become inactive, and OnEnable starts a
  // new one. The panel is passed as a parameter because a coroutine keeps its parameters in its
  // own frame, while captures would live in this temporary lambda and be gone after the first
  // wait.
  Tasks().Start(this, [](PinTuExpandWindow* w) -> Task {
    while (w->GetNode().ActiveInHierarchy()) {
      w->UpdateBoxStatus();
      co_await Seconds(1);
    }
  }(this));
  FillPrizeDetails();
}

void PinTuExpandWindow::OnDisable() {
  if (mBlock) mBlock->GetNode().SetActive(false);
  for (PinTuPrizeElement* d : mPrizeDetail_List)
    if (d) d->GetNode().SetActive(false);
}

std::vector<int> PinTuExpandWindow::Segments(int p) {
  // With needs 8, 20 and 36, a progress of 15 gives 8 (7 left), then 7 (-13 left), then -13, so
  // the bars read 8/8 and 7/20 and the third stays hidden. At exactly 8 the second box already
  // shows 0/20.
  std::vector<int> out;
  int left = p;
  for (int need : kNeeds) {
    out.push_back(std::min(left, need));
    left -= need;
  }
  return out;
}

void PinTuExpandWindow::UpdateBoxStatus() {
  PuzzleState* p = PinTuManager::mCurData;
  if (!p) return;
  const std::vector<int> seg = Segments(p->GetPlaceProgress());
  for (int k = 0; k < PuzzleState::kBoxCount; ++k) {
    Node* box = mPrizeObj_List[std::size_t(k)];
    const bool pending = p->IsBoxPending(k);
    if (box) {
      box->SetActive(pending);
      if (auto* e = box->GetComponent<PinTuBoxElement>()) e->SetCanGet(p->CanGetBox(k));
    }
    Text* t = mProgress_List[std::size_t(k)];
    // The bar is reached as the parent of its text, so hiding it takes the text along.
    Node* bar = t ? t->GetNode().Parent() : nullptr;
    const bool shown = pending && seg[std::size_t(k)] >= 0;
    if (bar) bar->SetActive(shown);
    if (shown) t->SetText(std::to_string(seg[std::size_t(k)]) + "/" + std::to_string(kNeeds[k]));
  }
}

void PinTuExpandWindow::FillPrizeDetails() {
  PuzzleState* p = PinTuManager::mCurData;
  if (!p) return;
  // Bounded by both lists, as the panels and the puzzle's boxes come from different places.
  for (std::size_t k = 0; k < mPrizeDetail_List.size() && k < p->Boxes().size(); ++k)
    if (mPrizeDetail_List[k]) mPrizeDetail_List[k]->SetPrizes(GetPrizeTexts(p->Boxes()[k]));
}

void PinTuExpandWindow::OnBoxClick(Node& box) {
  Click();
  PuzzleState* p = PinTuManager::mCurData;
  if (!p) return;
  int k = -1;
  // std::stoi throws on a name that is not a number; such a node is ignored.
  try {
    k = std::stoi(box.Name());
  } catch (...) {
    return;
  }
  if (p->CanGetBox(k)) {
    GetPrize(k);
    return;
  }
  if (k < 0 || k >= int(mPrizeDetail_List.size())) return;
  FillPrizeDetails();
  if (mBlock) mBlock->GetNode().SetActive(true);
  // Exactly the tapped box's detail is switched on and the others off, so two are never open
  // together.
  for (int i = 0; i < int(mPrizeDetail_List.size()); ++i)
    if (mPrizeDetail_List[std::size_t(i)]) mPrizeDetail_List[std::size_t(i)]->GetNode().SetActive(i == k);
}

void PinTuExpandWindow::OnBlockClick() {
  Click();
  if (mBlock) mBlock->GetNode().SetActive(false);
  for (PinTuPrizeElement* d : mPrizeDetail_List)
    if (d) d->GetNode().SetActive(false);
}

void PinTuExpandWindow::GetPrize(int box) {
  PuzzleState* p = PinTuManager::mCurData;
  if (!p) return;
  // The prize lines are copied out first, then the boxes are refreshed, so a change made by GetBox
  // shows at once and not at the next one-second pass. A box that yields no lines brings up no
  // pop-up.
  const std::vector<RewardItem> items = Items(p->GetBox(box));
  UpdateBoxStatus();
  if (!items.empty()) ShowRewards(items);
}

}  // namespace pf
