/*
 * Builds a panel of test controls that read and overwrite the player's progress, event values and
 * feature gates while the game runs. Fill creates the nodes and sub-panels, Awake finds them by
 * name and ties buttons and fields to their handlers, and OnEnable opens the panel with fresh
 * values from RefreshDisplays. Handlers write straight to the game's managers and link tables, and
 * many then show the value that resulted. A name given in Fill must match its lookup in Awake,
 * since a control that is not found is passed over silently.
 */
#include "editor/developer/developer_debugging_window.hpp"

#include <sstream>

#include "editor/developer/developer_saves.hpp"
#include "editor/developer/developer_ui.hpp"
#include "editor/developer/feature_and_strategy_widget.hpp"
#include "editor/developer/fps_window.hpp"
#include "editor/developer/tessar_online_param_widget.hpp"
#include "editor/developer/thief_activity_info_widget.hpp"
#include "editor/editor_guide_ui.hpp"
#include "editor/editor_input_field.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/push_level_links.hpp"
#include "frame/services/win_features.hpp"
#include "frame/services/asset_bundle_manager.hpp"
#include "frame/services/feature_gate.hpp"
#include "frame/services/deep_sea_links.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/jigsaw_links.hpp"
#include "frame/services/pass_links.hpp"
#include "frame/services/anniversary_links.hpp"
#include "frame/services/piggy_links.hpp"
#include "frame/services/fps_manager.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/services/sdk_time_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"
#include "player/user_region.hpp"

namespace pf {
namespace {

using developer_ui::Caption;
using developer_ui::MoveMapMarker;

constexpr const char* kBlue = "art/ui/button_blue.svg";
// Centres of the two button columns as fractions of the panel's width. At 700 wide they fall at
// 189 and 511, so buttons 300 wide span 39 to 339 and 361 to 661, leaving 22 between them.
constexpr float kLeft = 0.27f, kRight = 0.73f;
constexpr Vec2 kButton{300, 84};
// A row of three where two buttons do not leave room.
constexpr Vec2 kThirdButton{200, 84};

// Searches the whole tree below root and gives null when the node is missing or has no text, so
// callers test the result.
Text* FindText(Node& root, const std::string& name) {
  Node* n = root.FindDeep(name);
  return n ? n->GetComponent<Text>() : nullptr;
}

// A caption on the left and its number field on the right, on one line of the panel.
void FieldLine(Node* ui, const std::string& field, float y, const std::string& captionKey) {
  // The two nodes get their names from field: "Pos" makes TextPos and InputField_Pos, and Awake
  // looks up the second by its full name.
  guide_ui::CaptionLabel(ui, "Text" + field, {0.33f, y}, {400, 56}, 26, captionKey);
  guide_ui::Field(ui, "InputField_" + field, {0.78f, y}, {220, 64});
}

const char* GateCaptionKey(FeatureGate gate) {
  switch (gate) {
    case FeatureGate::Seasonal: return "Dev_GateSeasonal";
    case FeatureGate::LuckyDraw: return "Dev_GateLuckyDraw";
    case FeatureGate::EndlessTreasure: return "Dev_GateEndlessTreasure";
    case FeatureGate::WeekSign: return "Dev_GateWeekSign";
  }
  // Reached by a gate without a case above, which then shows the general gates caption until it
  // gets its own.
  return "Dev_Gates";
}

// Uses the stream's default format of six significant digits without trailing zeros: 12.50 reads
// 12.5 and 1234.567 reads 1234.57. std::to_string would print six decimals instead.
std::string DecimalText(double value) {
  std::ostringstream s;
  s << value;
  return s.str();
}

}  // namespace

void DeveloperDebuggingWindow::Fill(Node& window) {
  Node* ui = guide_ui::WindowFrame(window, kSortingOrder, {700, 1220});
  guide_ui::CaptionLabel(ui, "TextTitle", {0.5f, 0.04f}, {520, 64}, 40, "Dev_Title");
  developer_ui::InfoText(ui, "TextValues", {0.5f, 0.163f}, {640, 180}, 20);
  // The lines below hang from the box behind the values, so their heights are fractions of that
  // box and not of the whole panel.
  Node* values = ui->FindChild("TextValuesBack");
  // TextDeepSeaLabel is the one name here that Awake asks for differently: it looks for
  // TextDeepSea through FindLabel, and for the other four by the full name.
  for (auto [name, y] : {std::pair{"TextOrder", 0.11f}, {"TextTodayPlayTime", 0.28f}, {"TextTotalCash", 0.45f},
                                {"TextDeepSeaLabel", 0.62f}, {"TextServerTime", 0.8f}}) {
    Text* t = ui::MakeText(values, name, "", 20, guide_ui::kDark);
    RectTransform* r = t->GetNode().Rect();
    r->SetAnchor({0.5f, y});
    r->SetPivot({0.5f, 0.5f});
    r->SetSize({610, 44});
    t->SetAlign(TextAlign::Left);
    t->SetWrap(true);
    // A line too long for its 610 by 44 box wraps and shrinks, down to size 12.
    t->SetBestFit(true, 12);
    t->SetLanguage("en");
  }
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {80, 80}, {0.935f, 0.035f});
  FieldLine(ui, "LevelStar", 0.255f, "Dev_LevelStar");
  FieldLine(ui, "Pos", 0.297f, "Dev_MapPos");
  FieldLine(ui, "GameConfig", 0.339f, "Dev_AbGroup");
  FieldLine(ui, "Star", 0.381f, "Dev_PassStar");
  FieldLine(ui, "PiggyBank", 0.423f, "Dev_PiggyBank");
  FieldLine(ui, "PetPower", 0.465f, "Dev_PetPower");
  FieldLine(ui, "DogAtkTimes", 0.507f, "Dev_DogAtkTimes");
  // The anniversary event's stage progress, set in both its copies.
  FieldLine(ui, "SnowMan", 0.549f, "Dev_SnowMan");

  Button* fps = guide_ui::TextButton(ui, "ButtonFPS", {kLeft, 0.6f}, kButton, kBlue, "Dev_Fps");
  Image* sign = ui::MakeImage(&fps->GetNode(), "SignFPS", developer_ui::kTick, {0.9f, 0.5f}, {52, 52});
  sign->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  // The tick lies on top of the button and must let taps through to it.
  sign->SetRaycastTarget(false);
  guide_ui::TextButton(ui, "ButtonSummerStatus", {kRight, 0.6f}, kButton, kBlue, "Dev_Region");
  Text* region = guide_ui::Label(ui, "TextSummerStatus", {kRight, 0.655f}, {300, 40}, 24);
  region->SetLanguage("en");
  guide_ui::TextButton(ui, "ButtonTessarOnlineParam", {kLeft, 0.715f}, kButton, kBlue, "Dev_OnlineParam");
  guide_ui::TextButton(ui, "ButtonStrategies", {kRight, 0.715f}, kButton, kBlue, "Dev_Strategies");
  guide_ui::TextButton(ui, "ButtonAbStatus", {kLeft, 0.79f}, kButton, kBlue, "Dev_AbStatus");
  guide_ui::TextButton(ui, "ButtonGates", {kRight, 0.79f}, kButton, kBlue, "Dev_Gates");
  // The three buttons of this row are centred at 133, 350 and 567 of the panel's 700. At 200 wide
  // each, that leaves 17 between neighbours, too little for a wider button.
  guide_ui::TextButton(ui, "ButtonThief", {0.19f, 0.865f}, kThirdButton, kBlue, "Dev_Thief");
  // The seasonal events' progress: a copy event's level n won with one star, one more series win,
  // one more deep-sea point (its count is a line of the values box).
  guide_ui::CaptionLabel(ui, "TextFatherCopy", {0.075f, 0.655f}, {90, 40}, 18, "Dev_FatherCopy");
  guide_ui::Field(ui, "InputField_FatherCopy", {0.19f, 0.655f}, {70, 44});
  guide_ui::CaptionLabel(ui, "TextSummer", {0.31f, 0.655f}, {90, 40}, 18, "Dev_SummerCopy");
  guide_ui::Field(ui, "InputField_Summer", {0.425f, 0.655f}, {70, 44});
  guide_ui::TextButton(ui, "ButtonDeepSea", {0.5f, 0.865f}, kThirdButton, kBlue, "Dev_DeepSea");
  guide_ui::TextButton(ui, "ButtonSeriesPushLv_Add", {0.81f, 0.865f}, kThirdButton, kBlue, "Dev_SeriesAdd");
  guide_ui::TextButton(ui, "ButtonDeleteData", {0.5f, 0.945f}, {420, 96}, "art/ui/button_red.svg", "Dev_DeleteData");

  // The panels lie over the window's content, each shown by its button.
  TessarOnlineParamWidget::Build(&window);
  FeatureAndStrategyWidget::Build(&window);
  ThiefActivityInfoWidget::Build(&window);
  Node* ab = developer_ui::SubPanel(&window, "AbStatusWidget", {640, 760});
  guide_ui::CaptionLabel(ab, "TextTitle", {0.5f, 0.07f}, {520, 56}, 34, "Dev_AbStatus");
  developer_ui::InfoText(ab, "TextStatus", {0.5f, 0.5f}, {580, 520}, 20);
  guide_ui::TextButton(ab, "ButtonClose", {0.5f, 0.91f}, {240, 76}, "art/ui/button_grey.svg", "EdGuide_Close");
  // One row per closed-by-level feature: its name and a tick while its gate is open.
  Node* gates = developer_ui::SubPanel(&window, "GatesWidget", {640, 760});
  guide_ui::CaptionLabel(gates, "TextTitle", {0.5f, 0.07f}, {520, 56}, 34, "Dev_Gates");
  // Rows go down in steps of 0.14 from 0.22, so four gates end at 0.64. A sixth would land at
  // 0.92, on top of the close button at 0.91, so a longer list needs a smaller step or a taller
  // panel.
  float y = 0.22f;
  for (const auto& g : AllFeatureGates()) {
    // Awake and RefreshGates put the same name together from g.name to find this button again, so
    // the prefix has to change in all three places at once.
    Button* b = guide_ui::TextButton(gates, std::string("ButtonGate_") + g.name, {0.5f, y}, {440, 84}, kBlue,
                                     GateCaptionKey(g.gate));
    Image* tick = ui::MakeImage(&b->GetNode(), "SignOpen", developer_ui::kTick, {0.9f, 0.5f}, {52, 52});
    tick->GetNode().Rect()->SetPivot({0.5f, 0.5f});
    tick->SetRaycastTarget(false);
    y += 0.14f;
  }
  guide_ui::TextButton(gates, "ButtonClose", {0.5f, 0.91f}, {240, 76}, "art/ui/button_grey.svg", "EdGuide_Close");
  // Added after the controls and sub-panels exist, because Awake collects them by name.
  window.AddComponent<DeveloperDebuggingWindow>();
}

void DeveloperDebuggingWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextOrder = FindText(w, "TextOrder");
  mTextTodayPlayTime = FindText(w, "TextTodayPlayTime");
  mTextTotalCash = FindText(w, "TextTotalCash");
  mTextServerTime = FindText(w, "TextServerTime");
  mTextSummerStatus = guide_ui::FindLabel(w, "TextSummerStatus");
  mTextDeepSea = guide_ui::FindLabel(w, "TextDeepSea");
  mSignFPS = w.FindDeep("SignFPS");
  mInputField_LevelStar = guide_ui::FindField(w, "InputField_LevelStar");
  mInputField_Pos = guide_ui::FindField(w, "InputField_Pos");
  mInputField_GameConfig = guide_ui::FindField(w, "InputField_GameConfig");
  mInputField_Star = guide_ui::FindField(w, "InputField_Star");
  mInputField_PiggyBank = guide_ui::FindField(w, "InputField_PiggyBank");
  mInputField_PetPower = guide_ui::FindField(w, "InputField_PetPower");
  mInputField_DogAtkTimes = guide_ui::FindField(w, "InputField_DogAtkTimes");
  mInputField_FatherCopy = guide_ui::FindField(w, "InputField_FatherCopy");
  mInputField_Summer = guide_ui::FindField(w, "InputField_Summer");
  mInputField_SnowMan = guide_ui::FindField(w, "InputField_SnowMan");
  if (Node* n = w.FindChild("TessarOnlineParamWidget")) mTessarOnlineParamWidget = n->GetComponent<TessarOnlineParamWidget>();
  if (Node* n = w.FindChild("FeatureAndStrategyWidget")) mStrategiesWidget = n->GetComponent<FeatureAndStrategyWidget>();
  mAbStatusWidget = w.FindChild("AbStatusWidget");
  mThiefWidget = w.FindChild("ThiefActivityInfoWidget");
  mGatesWidget = w.FindChild("GatesWidget");
  // These are looked up below mUI and not from the window, because the sub-panels have buttons of
  // their own called ButtonClose, and a search of the whole window could return one of those.
  if (mUI) {
    mButtonDeleteData = guide_ui::FindButton(*mUI, "ButtonDeleteData");
    mButtonTessarOnlineParam = guide_ui::FindButton(*mUI, "ButtonTessarOnlineParam");
    mButtonFPS = guide_ui::FindButton(*mUI, "ButtonFPS");
    mButtonSummerStatus = guide_ui::FindButton(*mUI, "ButtonSummerStatus");
    mButtonStrategies = guide_ui::FindButton(*mUI, "ButtonStrategies");
    mButtonAbStatus = guide_ui::FindButton(*mUI, "ButtonAbStatus");
    mButtonThief = guide_ui::FindButton(*mUI, "ButtonThief");
    mButtonDeepSea = guide_ui::FindButton(*mUI, "ButtonDeepSea");
    mButtonSeriesPushLv_Add = guide_ui::FindButton(*mUI, "ButtonSeriesPushLv_Add");
    mButtonGates = guide_ui::FindButton(*mUI, "ButtonGates");
    mButtonClose = guide_ui::FindButton(*mUI, "ButtonClose");
  }
  // Ties a button to a method without arguments and plays the click sound before calling it. A
  // button that was not found is skipped, so the rest still get wired.
  auto wire = [this](Button* b, void (DeveloperDebuggingWindow::*fn)()) {
    if (b) b->OnClick([this, fn] {
        guide_ui::PlayClick();
        (this->*fn)();
      });
  };
  wire(mButtonDeleteData, &DeveloperDebuggingWindow::DeleteData_Click);
  wire(mButtonTessarOnlineParam, &DeveloperDebuggingWindow::TessarOnlineParam_Click);
  wire(mButtonFPS, &DeveloperDebuggingWindow::FPS_Click);
  wire(mButtonSummerStatus, &DeveloperDebuggingWindow::SummerStatus_Click);
  wire(mButtonStrategies, &DeveloperDebuggingWindow::Strategies_Click);
  wire(mButtonAbStatus, &DeveloperDebuggingWindow::AbStatus_Click);
  wire(mButtonThief, &DeveloperDebuggingWindow::Thief_Click);
  wire(mButtonDeepSea, &DeveloperDebuggingWindow::DeepSea_Click);
  wire(mButtonGates, &DeveloperDebuggingWindow::Gates_Click);
  wire(mButtonSeriesPushLv_Add, &DeveloperDebuggingWindow::SeriesPushLvAdd_Click);
  if (mGatesWidget) {
    for (const auto& g : AllFeatureGates())
      if (Button* b = guide_ui::FindButton(*mGatesWidget, std::string("ButtonGate_") + g.name)) {
        // The handler runs long after this loop has ended, so it takes its own copy of the gate
        // and not a reference to g.
        const FeatureGate gate = g.gate;
        b->OnClick([this, gate] {
          guide_ui::PlayClick();
          // Flips the gate first and then redraws the ticks from the gates themselves, so a tick
          // shows the real state and not what the tap was expected to do.
          SetGateOpen(gate, !IsGateOpen(gate));
          RefreshGates();
        });
      }
    if (Button* close = guide_ui::FindButton(*mGatesWidget, "ButtonClose"))
      close->OnClick([this] {
        guide_ui::PlayClick();
        mGatesWidget->SetActive(false);
      });
  }
  // Not passed through wire, because Close_Click plays the click sound itself and the tap would
  // sound twice.
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mAbStatusWidget)
    if (Button* close = guide_ui::FindButton(*mAbStatusWidget, "ButtonClose"))
      close->OnClick([this] {
        guide_ui::PlayClick();
        mAbStatusWidget->SetActive(false);
      });
  if (mInputField_LevelStar) mInputField_LevelStar->OnEndEdit([this](const std::string& t) { LevelStar_EndEdit(t); });
  if (mInputField_Pos) mInputField_Pos->OnEndEdit([this](const std::string& t) { Pos_EndEdit(t); });
  if (mInputField_GameConfig) mInputField_GameConfig->OnEndEdit([this](const std::string& t) { GameConfig_EndEdit(t); });
  if (mInputField_Star) mInputField_Star->OnEndEdit([this](const std::string& t) { Star_EndEdit(t); });
  if (mInputField_PiggyBank) mInputField_PiggyBank->OnEndEdit([this](const std::string& t) { Piggy_EndEdit(t); });
  if (mInputField_PetPower) mInputField_PetPower->OnEndEdit([this](const std::string& t) { PetPower_EndEdit(t); });
  if (mInputField_DogAtkTimes) mInputField_DogAtkTimes->OnEndEdit([this](const std::string& t) { DogAtkTimes_EndEdit(t); });
  // Both copy-event fields share one handler. The level kind tells it which event to credit, and
  // the field is handed over so that the text goes back to the right one.
  if (mInputField_FatherCopy)
    mInputField_FatherCopy->OnEndEdit([this](const std::string& t) { CopyLevel_EndEdit(mInputField_FatherCopy, LevelKind::father_day_level, t); });
  if (mInputField_Summer)
    mInputField_Summer->OnEndEdit([this](const std::string& t) { CopyLevel_EndEdit(mInputField_Summer, LevelKind::summer_day_level, t); });
  if (mInputField_SnowMan) mInputField_SnowMan->OnEndEdit([this](const std::string& t) { SnowMan_EndEdit(t); });
  if (mTextSummerStatus) mTextSummerStatus->SetText(UserRegion::GetRegionName());
  mAc_ESC = [this](Node*) { Back(); };
}

void DeveloperDebuggingWindow::Start() { guide_ui::KeepCaptions(*this); }

// Runs each time the window is shown, not just the first, since closing merely switches its node
// off. Values changed elsewhere in the meantime are therefore read again here.
void DeveloperDebuggingWindow::OnEnable() {
  WindowBase::OnEnable();
  // The banner stays hidden while the window is open; OnDisable brings it back.
  Platform().Native().HideBanner();
  UIHelper::UI_Open(mUI, mBG);
  RefreshDisplays();
}

void DeveloperDebuggingWindow::OnDisable() {
  NativeBridge& native = Platform().Native();
  // Asks first, so that closing this window does not show a banner where none is allowed.
  if (native.BannerAllowed()) native.ShowBanner();
}

// Reloads the fields and lines whose current value can be read back. The level, map position, both
// copy-event fields and the anniversary field are not touched, so they keep what was last put in
// them.
void DeveloperDebuggingWindow::RefreshDisplays() {
  if (mInputField_GameConfig) mInputField_GameConfig->SetText(std::to_string(FeatureUnlockConfig::Instance().group));
  if (mInputField_PetPower) mInputField_PetPower->SetText(std::to_string(pet_links::MaxPower()));
  if (mInputField_DogAtkTimes) mInputField_DogAtkTimes->SetText(std::to_string(pet_links::DogShots()));
  if (mSignFPS) mSignFPS->SetActive(FPSManager::Instance().IsShown());
  // The link's function may not be set, and it must not be called then; the field simply keeps its
  // text. The piggy bank's line below follows the same rule.
  if (mInputField_Star && PassEntry().stars) mInputField_Star->SetText(std::to_string(PassEntry().stars()));
  if (mInputField_PiggyBank && PiggyEntry().progress) mInputField_PiggyBank->SetText(std::to_string(PiggyEntry().progress()));
  if (mTextOrder) mTextOrder->SetText(Caption("Dev_OrderQuantity") + std::to_string(GrantedOrderCount()));
  if (mTextTodayPlayTime)
    mTextTodayPlayTime->SetText(Caption("Dev_TodayPlayTime") +
                                std::to_string(FeatureAndStrategyManager::Instance().TodayPlayMinutes()) +
                                Caption("Dev_Minutes"));
  if (mTextTotalCash)
    mTextTotalCash->SetText(Caption("Dev_TotalCash") +
                            DecimalText(PlayerDataManager::Instance().Inventory().UserTotalCash));
  if (mTextServerTime) mTextServerTime->SetText(SDKTimeManager::Instance().GetTimeText());
  ShowDeepSea();
}

// Kept apart from RefreshDisplays so that DeepSea_Click can update this one line without rewriting
// the fields.
void DeveloperDebuggingWindow::ShowDeepSea() {
  if (mTextDeepSea) mTextDeepSea->SetText(Caption("Dev_DeepSeaProgress") + std::to_string(deep_sea_links::Progress()));
}

void DeveloperDebuggingWindow::DeepSea_Click() {
  // Counts only while a run is on, up to its last point.
  deep_sea_links::AddProgress();
  // Reads the progress again and does not add one to the shown number, because the call above may
  // have changed nothing.
  ShowDeepSea();
}

void DeveloperDebuggingWindow::LevelStar_EndEdit(const std::string& text) {
  // Caught before the parser, which would read empty text as 0 and carry on to write stars. Here
  // it just shows 0 and leaves the progress alone.
  if (text.empty()) {
    if (mInputField_LevelStar) mInputField_LevelStar->SetText("0");
    return;
  }
  auto n = guide_ui::ReadWholeNumber(text, 0);
  if (!n) return;
  // Level n gets three stars, and the level after the last one with stars becomes the current one.
  ProgressManager::Instance().SetStars(*n - 1, ProgressManager::kMaxStars);
  // Has to follow SetStars, so that the recount sees the new stars.
  if (JigsawEntry().recountStars) JigsawEntry().recountStars();
  // Levels are typed counting from 1 and stored counting from 0: typing 12 gives stars to index 11
  // and passes 11 to the marker too.
  MoveMapMarker(*n - 1);
}

void DeveloperDebuggingWindow::Pos_EndEdit(const std::string& text) {
  auto n = guide_ui::ReadWholeNumber(text, 0);
  if (!n) return;
  // Moves the marker without giving any stars, unlike LevelStar_EndEdit. Typing 30 passes index
  // 29.
  MoveMapMarker(*n - 1);
  if (mInputField_Pos) mInputField_Pos->SetText(text.empty() ? "0" : text);
}

void DeveloperDebuggingWindow::GameConfig_EndEdit(const std::string& text) {
  auto n = guide_ui::ReadWholeNumber(text, 0);
  auto& config = FeatureUnlockConfig::Instance();
  // Zero, whether typed or read from an empty field, leaves the group as it is. Text that is no
  // number does too, and the line below then puts the current group back in the field.
  if (n && *n != 0) config.SetGroup(*n);
  if (mInputField_GameConfig) mInputField_GameConfig->SetText(n ? (text.empty() ? "0" : text) : std::to_string(config.group));
}

// The season pass's stars; an empty field is 0, a text that is no number changes nothing.
void DeveloperDebuggingWindow::Star_EndEdit(const std::string& text) {
  auto n = guide_ui::ReadWholeNumber(text, 0);
  if (!n || !PassEntry().setStars) return;
  PassEntry().setStars(*n);
  // Shows the number as it was parsed, so an emptied field turns into 0. When the text is no
  // number or the link is not set, the method has already returned and the field keeps what was
  // typed.
  if (mInputField_Star) mInputField_Star->SetText(std::to_string(*n));
}

// The piggy bank's saving; an empty field or one that is no number is 0.
void DeveloperDebuggingWindow::Piggy_EndEdit(const std::string& text) {
  const int n = guide_ui::ReadWholeNumber(text, 0).value_or(0);
  if (PiggyEntry().setProgress) PiggyEntry().setProgress(n);
  if (mInputField_PiggyBank) mInputField_PiggyBank->SetText(std::to_string(n));
}

// The anniversary stage progress of both copies; an empty field or one that is no number is 0.
void DeveloperDebuggingWindow::SnowMan_EndEdit(const std::string& text) {
  const int n = guide_ui::ReadWholeNumber(text, 0).value_or(0);
  if (AnniversaryEntry().setProgress) AnniversaryEntry().setProgress(n);
  if (mInputField_SnowMan) mInputField_SnowMan->SetText(std::to_string(n));
}

// Copy level n of the event counts as won with one star; a text that is no number does nothing.
void DeveloperDebuggingWindow::CopyLevel_EndEdit(EditorInputField* field, LevelKind kind, const std::string& text) {
  const auto n = guide_ui::ReadWholeNumber(text, 0);
  if (!n) return;
  // Typing 5 reports index 4 with one star. The win goes through the hook for copy-level wins, so
  // whatever is attached there reacts as it would to that report from elsewhere.
  if (WinLinks().onCopyLevelWin) WinLinks().onCopyLevelWin(kind, *n - 1, 1);
  if (field) field->SetText(text);
}

void DeveloperDebuggingWindow::SeriesPushLvAdd_Click() {
  if (PushLevelEntry().addSeriesProgress) PushLevelEntry().addSeriesProgress();
}

void DeveloperDebuggingWindow::Thief_Click() {
  if (mThiefWidget) mThiefWidget->SetActive(true);
}

// Both pet values hold for this run only; a value below 2 becomes 1.
void DeveloperDebuggingWindow::PetPower_EndEdit(const std::string& text) {
  if (auto n = guide_ui::ReadWholeNumber(text, 0)) pet_links::SetMaxPower(*n < 2 ? 1 : *n);
  // Reads the value back from its owner, so the field shows what is in force: typing 0 stores 1,
  // and typing letters stores nothing and brings the current power back. DogAtkTimes_EndEdit works
  // the same way.
  if (mInputField_PetPower) mInputField_PetPower->SetText(std::to_string(pet_links::MaxPower()));
}

void DeveloperDebuggingWindow::DogAtkTimes_EndEdit(const std::string& text) {
  if (auto n = guide_ui::ReadWholeNumber(text, 0)) pet_links::SetDogShots(*n < 2 ? 1 : *n);
  if (mInputField_DogAtkTimes) mInputField_DogAtkTimes->SetText(std::to_string(pet_links::DogShots()));
}

void DeveloperDebuggingWindow::DeleteData_Click() { WipeSavesAndQuit(); }

void DeveloperDebuggingWindow::TessarOnlineParam_Click() {
  if (mTessarOnlineParamWidget) mTessarOnlineParamWidget->GetNode().SetActive(true);
}

void DeveloperDebuggingWindow::Strategies_Click() {
  if (mStrategiesWidget) mStrategiesWidget->GetNode().SetActive(true);
}

void DeveloperDebuggingWindow::AbStatus_Click() { ShowAbStatus(); }

void DeveloperDebuggingWindow::Gates_Click() {
  if (!mGatesWidget) return;
  // The ticks are set before the panel appears, since gates may have changed since it was last
  // open.
  RefreshGates();
  mGatesWidget->SetActive(true);
}

// Sets each tick from its gate's present state. It is called on opening and after each toggle; a
// gate without a button or tick is passed over.
void DeveloperDebuggingWindow::RefreshGates() {
  if (!mGatesWidget) return;
  for (const auto& g : AllFeatureGates())
    if (Node* b = mGatesWidget->FindDeep(std::string("ButtonGate_") + g.name))
      if (Node* tick = b->FindChild("SignOpen")) tick->SetActive(IsGateOpen(g.gate));
}

void DeveloperDebuggingWindow::ShowAbStatus() {
  if (!mAbStatusWidget) return;
  // The text is fetched once per opening and does not follow later changes while the panel stays
  // up. An empty status shows a caption saying so, not a blank panel.
  std::string status = AssetBundleManager::Instance().StatusText();
  if (Text* t = FindText(*mAbStatusWidget, "TextStatus"))
    t->SetText(status.empty() ? Caption("Dev_AbStatusNone") : status);
  mAbStatusWidget->SetActive(true);
}

void DeveloperDebuggingWindow::FPS_Click() {
  // The toggle comes first, so IsShown below gives the new state. The separate FPS window, the
  // native report and the tick on the button all follow that one answer.
  FPSManager::Instance().Toggle();
  NativeBridge& native = Platform().Native();
  if (FPSManager::Instance().IsShown()) {
    PanelHelper::Instance().OpenWindow(FPSWindow::kType);
    native.ReportRate(1);
  } else {
    PanelHelper::Instance().HideWindow(FPSWindow::kType);
    native.ReportRate(0);
  }
  if (mSignFPS) mSignFPS->SetActive(FPSManager::Instance().IsShown());
  if (mInputField_Star && PassEntry().stars) mInputField_Star->SetText(std::to_string(PassEntry().stars()));
}

void DeveloperDebuggingWindow::SummerStatus_Click() {
  UserRegion::CycleRegion();
  // The name is read again after the switch, so the label shows the region now in use.
  if (mTextSummerStatus) mTextSummerStatus->SetText(UserRegion::GetRegionName());
}

// Closes one thing per call: the first open sub-panel in this order, or the window itself when
// none is open. Panels that were not found are null in the list and skipped. A new sub-panel has
// to be added here, or going back would close the window from under it.
void DeveloperDebuggingWindow::Back() {
  for (Node* panel : {mGatesWidget, mThiefWidget, mAbStatusWidget,
                      mStrategiesWidget ? &mStrategiesWidget->GetNode() : nullptr,
                      mTessarOnlineParamWidget ? &mTessarOnlineParamWidget->GetNode() : nullptr})
    if (panel && panel->ActiveSelf()) {
      panel->SetActive(false);
      return;
    }
  Close_Click();
}

void DeveloperDebuggingWindow::Close_Click() {
  guide_ui::PlayClick();
  // The node is switched off in the callback and not right away, so that the closing effect can
  // play first. Switching it off is also what leads to OnDisable and the banner's return.
  UIHelper::UI_Close(mUI, mBG, [this] { GetNode().SetActive(false); });
}

}  // namespace pf
