// The layouts of the pet list window, its rows and its care pages, and of the feeding guide.
#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/ui/drag_forwarder.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/ui/ui_warp_content.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "pets/pet_happy_manager.hpp"
#include "pets/screens/pet_care_widgets.hpp"
#include "pets/screens/pet_fashion_widget.hpp"
#include "pets/screens/pet_list_window.hpp"
#include "pets/screens/pet_screen_kit.hpp"
#include "pets/screens/pet_screens.hpp"

namespace pf {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
// The group is laid out in this fixed space with y growing downwards, so an anchor's y times 1280
// is its distance from the top.
constexpr float kW = 720, kH = 1280;
constexpr float kRowHeight = 150, kRowGap = 12;
// Where the pet stands in the group (fractions of 720 × 1280).
constexpr Vec2 kPetAnchor{0.62f, 0.34f};
// The bar's anchor lies (0.56 - 0.34) * 1280, about 282 units, below the pet's.
constexpr Vec2 kHappyAnchor{0.62f, 0.56f};
// The page is 500 - 110 - 10 = 380 high and runs from 110 to 490 inside the bottom panel. The tabs
// end at 8 + 96 = 104, so the two don't touch.
constexpr float kBottomHeight = 500, kPageTop = 110, kPageHeight = kBottomHeight - kPageTop - 10;
// Fractions of the 700 wide page: row centres at 126, 350 and 574, which leaves 14 between rows
// 210 wide. kFoods pairs with this array by index, and the loops in FoodPage and HeartLayer run to
// 3, so arrays and loops have to change together.
constexpr float kFoodX[] = {0.18f, 0.5f, 0.82f};
constexpr ItemKind kFoods[] = {ItemKind::petHappy_Popcorn, ItemKind::petHappy_Milk, ItemKind::petHappy_Cake};

// Draws the node and its children above the window's own canvas by `above`: the pet figure
// sorts on its own, and the foam, the hearts and the blocker go over it.
void Above(Node* node, int above) {
  auto* c = node->AddComponent<Canvas>();
  c->SetSortingOrder(PetListWindow::kSortingOrder + above);
  c->SetOverrideSorting(true);
}

Image* Picture(Node* parent, const std::string& name, const std::string& sprite, Vec2 anchor, Vec2 size) {
  Image* img = ui::MakeImage(parent, name, sprite, anchor, size);
  // Pictures are laid over buttons in the tabs, tiles and rows; a picture that took raycasts would
  // keep the tap from the button.
  img->SetRaycastTarget(false);
  return img;
}

Text* WhiteLabel(Node* parent, const char* name, Vec2 anchor, Vec2 size, float fontSize) {
  Text* t = dialog_kit::Label(parent, name, anchor, size, fontSize, kWhite);
  t->SetOutline(true, dialog_kit::kDark, 3);
  t->SetBestFit(true, 16);
  return t;
}

// The Buy / Use pair and the count of a care row.
void CareRow(Node* row, const std::string& icon) {
  Picture(row, "Icon", icon, {0.5f, 0.3f}, {130, 130});
  WhiteLabel(row, "TextNum", {0.8f, 0.1f}, {80, 50}, 34);
  // Buy and Use are built at the same spot and size, so showing both at once would stack them.
  pet_screen::PriceButton(row, "ButtonBuy", "TextPrice", {0.5f, 0.8f}, {190, 86});
  Button* use = dialog_kit::TextButton(row, "ButtonUse", {0.5f, 0.8f}, {190, 86}, "art/ui/button_blue.svg");
  pet_screen::RenameLabel(use, "TextUse");
}

Node* Page(Node* bottom, const char* name) {
  // The three pages get the same rectangle, so only one can be in view at a time. The pivot at the
  // top centre makes kPageTop the distance from the panel's top edge to the page.
  Image* page = ui::MakeImage(bottom, name, "art/pets/screens/care_panel.svg", {0.5f, 0}, {700, kPageHeight});
  page->GetNode().Rect()->SetPivot({0.5f, 0});
  page->GetNode().Rect()->SetAnchoredPosition({0, kPageTop});
  page->SetRaycastTarget(true);
  return &page->GetNode();
}

void FoodPage(Node* bottom) {
  Node* page = Page(bottom, "PageFood");
  for (int i = 0; i < 3; ++i) {
    Image* row = ui::MakeImage(page, "FoodElement_" + std::to_string(i), "art/pets/screens/care_row.svg", {kFoodX[i], 0.5f}, {210, 340});
    pet_screen::Centred(&row->GetNode());
    row->SetRaycastTarget(false);
    CareRow(&row->GetNode(), pet_screen::CareSprite(kFoods[i]));
    // mType is written after the component is added, so anything that runs inside AddComponent
    // still sees the default popcorn.
    row->GetNode().AddComponent<PetListFoodElement>()->mType = kFoods[i];
  }
  page->AddComponent<PetListFoodWidget>();
}

void ShowerPage(Node* bottom) {
  Node* page = Page(bottom, "PageShower");
  Image* row = ui::MakeImage(page, "SoapElement", "art/pets/screens/care_row.svg", {0.3f, 0.5f}, {210, 340});
  pet_screen::Centred(&row->GetNode());
  row->SetRaycastTarget(false);
  CareRow(&row->GetNode(), "art/pets/screens/soap.svg");
  row->GetNode().AddComponent<PetListShowerElement>();
  Button* sponge = ui::MakeButton(page, "ButtonSponge", "art/pets/screens/sponge.svg", {180, 180}, {0.72f, 0.42f});
  pet_screen::Centred(&sponge->GetNode());
  WhiteLabel(&sponge->GetNode(), "TextSponge", {0.5f, 1.1f}, {200, 50}, 34);
  page->AddComponent<PetListShowerWidget>();
}

void FashionPage(Node* bottom) {
  Node* page = Page(bottom, "PageFashion");
  Node* content = ui::MakeNode(page, "Content", {0.5f, 0.38f}, {600, PetFashionWidget::kStripHeight});
  // Four is also the most skins the tab can show: PetFashionWidget::Refresh fills the tiles it
  // finds and makes no new ones. It also spreads them out, as they all start at the strip's
  // centre.
  for (int i = 0; i < 4; ++i) {
    Node* t = ui::MakeNode(content, "FashionElement_" + std::to_string(i), {0.5f, 0.5f}, {140, 130});
    ui::MakeButton(t, "BG", "art/pets/screens/fashion_tile.svg", {140, 130});
    Picture(t, "BG_Normal", "art/pets/screens/fashion_tile.svg", {0.5f, 0.5f}, {140, 130});
    Picture(t, "BG_Select", "art/pets/screens/fashion_select.svg", {0.5f, 0.5f}, {150, 140});
    Picture(t, "Icon", "", {0.5f, 0.5f}, {100, 100});
    dialog_kit::Label(t, "TextName", {0.5f, 0.9f}, {130, 30}, 22);
    Picture(t, "IsUsing", "art/pets/screens/worn_mark.svg", {0.85f, 0.15f}, {44, 44});
    pet_screen::PriceButton(t, "ButtonBuy", "TextPrice_Gold", {0.5f, 1.2f}, {130, 56})->GetNode().SetActive(false);
    Button* put = dialog_kit::TextButton(t, "ButtonPutOn", {0.5f, 1.2f}, {130, 56}, "art/ui/button_blue.svg");
    pet_screen::RenameLabel(put, "TextPutOn");
    put->GetNode().SetActive(false);
    t->AddComponent<PetFashionElement>();
  }
  // Keep this a direct child of the page. PetFashionWidget::Awake finds it with FindChild, because
  // a deep search for the name could return a tile's button.
  pet_screen::PriceButton(page, "ButtonBuy", "TextPrice_Gold", {0.5f, 0.82f}, {240, 90});
  // Added last, so the nodes that PetFashionWidget::Awake looks up by name exist whenever it runs.
  page->AddComponent<PetFashionWidget>();
}

void Tab(Node* bottom, const char* name, float x, PetCareTab type, const std::string& icon, const char* key) {
  Button* b = ui::MakeButton(bottom, name, "art/pets/screens/tab.svg", {210, 96}, {x, 0});
  b->GetNode().Rect()->SetPivot({0.5f, 0});
  b->GetNode().Rect()->SetAnchoredPosition({0, 8});
  Node* normal = ui::MakeNode(&b->GetNode(), "Normal", {0.5f, 0.5f}, {210, 96});
  Node* select = ui::MakeNode(&b->GetNode(), "Select", {0.5f, 0.5f}, {210, 96});
  Picture(select, "SelectBG", "art/pets/screens/tab_select.svg", {0.5f, 0.5f}, {220, 104});
  // Both looks are complete, each with its own Icon and Text, so a tab changes by swapping which
  // look is shown. The names repeat, so a search for one has to start from the look and not from
  // the tab.
  for (Node* look : {normal, select}) {
    Picture(look, "Icon", icon, {0.22f, 0.5f}, {64, 64});
    WhiteLabel(look, "Text", {0.95f, 0.5f}, {100, 60}, 30);  // right of the icon
  }
  (void)key;
  b->GetNode().AddComponent<PetListTypeElement>()->mType = type;
}

void BubbleLayer(Node* group) {
  // The layer reaches 260 to each side of the pet, past the 200 of BubbleDragWidget::kNearPet, so
  // a drag can leave the pet and come back without leaving the area.
  Node* layer = pet_screen::Centred(ui::MakeNode(group, "BubbleGroup", kPetAnchor, {520, 520}));
  Image* area = ui::MakeImage(layer, "BubbleArea", "", {0.5f, 0.5f}, {520, 520});
  // Practically invisible; the image is there to receive the drags.
  area->SetColor({1, 1, 1, 0.01f});
  area->SetRaycastTarget(true);
  DragForwarder::Get(&area->GetNode());
  ui::MakeNode(layer, "BubblePetPos", {0.5f, 0.5f}, {10, 10});
  Picture(layer, "Soap", "art/pets/screens/soap.svg", {0.5f, 0.5f}, {120, 90});
  Picture(layer, "Sponge", "art/pets/screens/sponge.svg", {0.5f, 0.5f}, {120, 100});
  // The three tips share one place and would overprint each other, so no more than one may be
  // shown at a time.
  WhiteLabel(layer, "TextSoapDragTip", {0.5f, 0.02f}, {520, 50}, 30);
  WhiteLabel(layer, "TextSpongeDragTip", {0.5f, 0.02f}, {520, 50}, 30);
  WhiteLabel(layer, "TextSpongeTip", {0.5f, 0.02f}, {520, 50}, 30);
  Above(layer, PetListWindow::kBubbleOrder);
  layer->AddComponent<BubbleDragWidget>();
}

void RisingBubbles(Node* group) {
  Node* layer = ui::MakeStretched(group, "BubbleEffect");
  // Top and Bottom stand in the pet's column at 128 and 768, which gives a path of 640 units.
  ui::MakeNode(layer, "Top", {kPetAnchor.x, 0.1f}, {10, 10});
  ui::MakeNode(layer, "Bottom", {kPetAnchor.x, 0.6f}, {10, 10});
  for (int i = 0; i < 14; ++i) {
    Image* b = Picture(layer, "BubbleEffectElement_" + std::to_string(i), "art/pets/screens/bubble.svg", {0.5f, 0.5f}, {60, 60});
    b->SetColor({1, 1, 1, 0.6f});
    b->GetNode().AddComponent<BubbleEffectElement>();
  }
  layer->AddComponent<BubbleEffectWidget>();
}

// Points the flights start from and go to, in the heart layer's own space.
void HeartLayer(Node* group) {
  Node* layer = ui::MakeStretched(group, "HappyLayer");
  for (int i = 0; i < 3; ++i) {
    // The food icons sit in the middle of the food page.
    const float x = (10 + kFoodX[i] * 700) / kW;
    // The page's middle is at 1280 - 500 + 110 + 190 = 1080. A row is 340 high with its icon at
    // 0.3 instead of 0.5, so the icon is 68 higher, at 1012. The 10 in x is the page's side
    // margin, (720 - 700) / 2, so the first icon is at 136.
    const float y = (kH - kBottomHeight + kPageTop + kPageHeight * 0.5f - 340 * 0.2f) / kH;
    pet_screen::Centred(ui::MakeNode(layer, "FoodPos_" + std::to_string(i), {x, y}, {10, 10}));
  }
  pet_screen::Centred(ui::MakeNode(layer, "PetPos", kPetAnchor, {10, 10}));
  // 0.62 - 0.24 = 0.38 puts the target at the left end of the happiness bar, over its heart, and
  // not at the bar's centre.
  pet_screen::Centred(ui::MakeNode(layer, "HappyPos", {kHappyAnchor.x - 0.24f, kHappyAnchor.y}, {10, 10}));
  Above(layer, PetListWindow::kEffectOrder);
  layer->AddComponent<PetListHappyWidget>();
}

Node* MakeRow(Node& content) {
  Node* row = ui::MakeNode(&content, "PetListElement", {0.5f, 0}, {200, kRowHeight});
  Button* bg = ui::MakeButton(row, "BG", "art/pets/screens/row.svg", {200, kRowHeight});
  Node* b = &bg->GetNode();
  Picture(b, "Select", "art/pets/screens/row_select.svg", {0.5f, 0.5f}, {210, kRowHeight + 10});
  Picture(b, "Icon", "", {0.5f, 0.1f}, {84, 84});  // above the name plate and the lock text
  // The name plate and the lock text share this place, so a row should show one or the other.
  Image* plate = Picture(b, "NameBG", "art/pets/screens/name_plate.svg", {0.5f, 0.86f}, {190, 40});
  WhiteLabel(&plate->GetNode(), "TextName", {0.5f, 0.5f}, {180, 36}, 26);
  WhiteLabel(b, "TextLock", {0.5f, 0.86f}, {190, 40}, 26);
  row->AddComponent<PetListElement>();
  return row;
}

void PetList(Node* group) {
  // The list runs from 150 to 750, between the top bar, which ends at 120, and the bottom panel,
  // which starts at 780.
  constexpr float kTop = 150, kHeight = 600, kWidth = 210;
  Node* view = ui::MakeNode(group, "ScrollRect", {0, 0}, {kWidth, kHeight});
  view->Rect()->SetPivot({0, 0});
  view->Rect()->SetAnchoredPosition({16, kTop});
  auto* hit = view->AddComponent<Image>();  // catches drags between rows
  hit->SetColor({1, 1, 1, 0});
  view->AddComponent<Mask>();
  Node* content = view->AddChild("Content");
  // SetContent takes a RectTransform, so the content node is given one before the scroll view is
  // set up.
  auto* contentRect = content->AddComponent<RectTransform>();
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->SetContent(contentRect);
  scroll->SetVertical(true);
  scroll->SetHorizontal(false);
  auto* list = view->AddComponent<UIWarpContent>();
  // Rows 150 high with gaps of 12 repeat every 162 units, so between three and four of them fit in
  // the 600 high view.
  list->itemHeight = kRowHeight;
  list->spacing = kRowGap;
  list->makeItem = [](Node& parent) { return MakeRow(parent); };
}

void FillList(Node& window) {
  cover_layout::MakeWindowCanvas(window, PetListWindow::kSortingOrder);
  window.AddComponent<CanvasGroup>();
  Image* bg = ui::MakeImage(&window, "BG", "art/pets/screens/list_bg.svg", {0.5f, 0.5f}, {kW, kH});
  // Anchors at opposite corners with a zero size delta stretch the background over the whole
  // window, whatever its shape, while the group keeps its 720 by 1280.
  bg->GetNode().Rect()->SetAnchors({0, 0}, {1, 1});
  bg->GetNode().Rect()->SetSizeDelta({0, 0});
  bg->SetRaycastTarget(true);
  Node* group = ui::MakeNode(&window, "Group", {0.5f, 0.5f}, {kW, kH});
  // Built before everything else in the group, so that the bubbles stay behind the pet and the
  // panels.
  RisingBubbles(group);

  Node* top = ui::MakeNode(group, "Top", {0.5f, 0}, {kW, 120});
  top->Rect()->SetPivot({0.5f, 0});
  Picture(top, "TopBar", "art/pets/screens/top_bar.svg", {0.5f, 0.5f}, {kW, 120});
  dialog_kit::Heading(top, "TextTitle", {0.5f, 0.55f}, {290, 70}, 50);  // clear of the work button
  ui::MakeButton(top, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.93f, 0.55f});
  // The pets' jobs open from here.
  Button* work = ui::MakeButton(top, "ButtonPetWork", "art/pets/screens/work_button.svg", {150, 80}, {0.1f, 0.55f});
  WhiteLabel(&work->GetNode(), "TextPetWork", {0.5f, 0.45f}, {130, 60}, 30);

  PetList(group);
  Node* pet = pet_screen::Centred(ui::MakeNode(group, "PetContent", kPetAnchor, {400, 400}));
  Picture(pet, "Stage", "art/pets/screens/pet_stage.svg", {0.5f, 0.9f}, {380, 110});
  Button* tap = ui::MakeButton(pet, "ButtonPet", "", {320, 340});
  // The button has no picture of its own and is kept almost transparent, so the pet shows through
  // the area that takes the taps.
  if (auto* img = tap->GetNode().GetComponent<Image>()) img->SetColor({1, 1, 1, 0.01f});

  Node* happy = pet_screen::Centred(ui::MakeNode(group, "HappyBar", kHappyAnchor, {420, 64}));
  Image* frame = Picture(happy, "HappyFrame", "art/ui/progress_frame.svg", {0.55f, 0.5f}, {360, 52});
  frame->SetSlice({20, 20, 20, 20});
  Image* fill = Picture(&frame->GetNode(), "HappyProgress", "art/pets/screens/happy_fill.svg", {0.5f, 0.5f}, {360, 52});
  // Filling horizontally lets the bar show a share of happiness without resizing the picture.
  fill->SetFill(FillMethod::Horizontal);
  WhiteLabel(&frame->GetNode(), "TextHappyNum", {0.5f, 0.5f}, {300, 48}, 32);
  Picture(happy, "HappyHeart", "art/pets/screens/heart.svg", {0.04f, 0.5f}, {80, 80});

  Node* bottom = ui::MakeNode(group, "Bottom", {0.5f, 1}, {kW, kBottomHeight});
  bottom->Rect()->SetPivot({0.5f, 1});
  Tab(bottom, "TabFood", 0.18f, PetCareTab::food, pet_screen::CareSprite(ItemKind::petHappy_Popcorn), "PetTabFood");
  Tab(bottom, "TabFashion", 0.5f, PetCareTab::fashion, "art/pets/accents/bow.svg", "PetTabFashion");
  Tab(bottom, "TabShower", 0.82f, PetCareTab::shower, "art/pets/screens/soap.svg", "PetTabShower");
  FoodPage(bottom);
  FashionPage(bottom);
  ShowerPage(bottom);

  BubbleLayer(group);
  HeartLayer(group);
  // A child of the window and not of the group, so it also covers any margin outside 720 by 1280.
  // It is built active, and while it is active it takes the taps meant for what lies below.
  Image* block = ui::MakeImage(&window, "Block", "", {0.5f, 0.5f}, {kW, kH});
  block->GetNode().Rect()->SetAnchors({0, 0}, {1, 1});
  block->GetNode().Rect()->SetSizeDelta({0, 0});
  block->SetColor({0, 0, 0, 0.01f});
  block->SetRaycastTarget(true);
  Above(&block->GetNode(), PetListWindow::kBlockOrder);
  // The window component goes on last, when the whole tree it works with is in place.
  window.AddComponent<PetListWindow>();
}

void FillGuide(Node& window) {
  cover_layout::MakeWindowCanvas(window, PetListFoodGuideWindow::kSortingOrder);
  Image* dim = ui::MakeImage(&window, "BG", "", {0.5f, 0.5f}, {kW, kH});
  dim->GetNode().Rect()->SetAnchors({0, 0}, {1, 1});
  dim->GetNode().Rect()->SetSizeDelta({0, 0});
  dim->SetColor({0, 0, 0, 0.55f});
  // The dim takes taps too, so during the guide they don't reach the pet list underneath.
  dim->SetRaycastTarget(true);
  Node* group = ui::MakeNode(&window, "Group", {0.5f, 0.5f}, {kW, kH});
  Image* bubble = Picture(group, "Tip", "art/pets/screens/guide_tip.svg", {0.5f, 0.5f}, {560, 200});
  dialog_kit::Paragraph(&bubble->GetNode(), "TextGuideText", {0.5f, 0.5f}, {500, 160}, 30);
  // The popcorn row, lit above the dim where the food page has it.
  Image* row = ui::MakeImage(group, "FoodElement", "art/pets/screens/care_row.svg",
                             {(10 + kFoodX[0] * 700) / kW, (kH - kBottomHeight + kPageTop + kPageHeight * 0.5f) / kH}, {210, 340});
  // The centre comes to x = 136 and y = 1080, the same as row 0 of the food page. The page
  // constants keep the two in step, but the margin 10, the width 700 and the row size are written
  // out here and must follow any change there.
  pet_screen::Centred(&row->GetNode());
  row->SetRaycastTarget(false);
  Picture(&row->GetNode(), "Icon", pet_screen::CareSprite(ItemKind::petHappy_Popcorn), {0.5f, 0.3f}, {130, 130});
  WhiteLabel(&row->GetNode(), "TextNum", {0.8f, 0.1f}, {80, 50}, 34);
  // There is no Buy button here because OfferFoodGuide makes sure at least one popcorn is owned
  // before the guide opens.
  Button* use = dialog_kit::TextButton(&row->GetNode(), "ButtonUse", {0.5f, 0.8f}, {190, 86}, "art/ui/button_blue.svg");
  pet_screen::RenameLabel(use, "TextUse");
  Picture(&row->GetNode(), "Hand", "art/pets/screens/guide_hand.svg", {0.75f, 1.0f}, {90, 110});
  window.AddComponent<PetListFoodGuideWindow>();
}

}  // namespace

// Opens the pet list with the guide on top of it. False means that no list was opened and closed
// will not be run, so the caller has to carry on by itself.
bool OfferFoodGuide(std::function<void()> closed) {
  PetHappyManager& care = PetHappyManager::Instance();
  // Both checks come before any change, so a guide that isn't due, or a list without a template,
  // leaves the counter and the popcorn as they were.
  if (!care.ShouldShowFoodGuide() || !PanelHelper::HasTemplate(PetListWindow::kType)) return false;
  care.SetHasFoodGuide(care.mHasFoodGuide + 1);
  // Tops up to one and adds nothing beyond that: 0 becomes 1, while 3 stays 3.
  if (care.mPopcornNum < 1) care.SetPopcornNum(1);
  // Set before OpenWindow so that the list can already see it while opening, and taken back if
  // opening fails, or a later ordinary opening would find it still set.
  PetListWindow::FoodGuide = true;
  if (!PanelHelper::Instance().OpenWindow(PetListWindow::kType)) {
    PetListWindow::FoodGuide = false;
    return false;
  }
  if (PetListWindow::Instance) PetListWindow::Instance->SetCloseCallback(std::move(closed));
  // Opened after the list, which it needs beneath it: its lit row is placed to cover the list's
  // own popcorn row.
  PanelHelper::Instance().OpenWindow(PetListFoodGuideWindow::kType);
  return true;
}

// Has to run before the first OfferFoodGuide, which returns false as long as the pet list has no
// template.
void RegisterPetScreens() {
  PanelHelper::RegisterWindow(PetListWindow::kType, FillList);
  PanelHelper::RegisterWindow(PetListFoodGuideWindow::kType, FillGuide);
}

}  // namespace pf
