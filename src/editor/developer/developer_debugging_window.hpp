#pragma once
#include <string>

#include "frame/windows/window_base.hpp"
#include "player/level_info.hpp"

namespace pf {

class Button;
class EditorInputField;
class FeatureAndStrategyWidget;
class Node;
class TessarOnlineParamWidget;
class Text;

// The tester's window: a few live values, jumps of the level progress and the A/B group, the
// frames-per-second display, the forced user region, the save wipe, and the remote-parameter,
// feature-and-strategy, asset-bundle and feature-gate panels on top of it. Developer builds only.
class DeveloperDebuggingWindow : public WindowBase {
 public:
  static constexpr const char* kType = "DeveloperDebuggingWindow";
  static constexpr int kSortingOrder = 460;

  static void Fill(Node& window);

  // Every field acts when its edit ends, with the text typed.
  void LevelStar_EndEdit(const std::string& text);
  void Star_EndEdit(const std::string& text);
  void Piggy_EndEdit(const std::string& text);
  void SnowMan_EndEdit(const std::string& text);
  void Thief_Click();
  void CopyLevel_EndEdit(EditorInputField* field, LevelKind kind, const std::string& text);
  void SeriesPushLvAdd_Click();
  void Pos_EndEdit(const std::string& text);
  void GameConfig_EndEdit(const std::string& text);
  void PetPower_EndEdit(const std::string& text);
  void DogAtkTimes_EndEdit(const std::string& text);
  void DeleteData_Click();
  void TessarOnlineParam_Click();
  void Strategies_Click();
  void AbStatus_Click();
  // The closed-by-level features' gates: the panel, and one tap opens or closes a gate.
  void Gates_Click();
  void FPS_Click();
  void SummerStatus_Click();
  // One more point of the deep-sea run, shown at once.
  void DeepSea_Click();
  void Close_Click();
  // The live values, as each showing fills them.
  void RefreshDisplays();

  Node* mUI = nullptr;
  Node* mBG = nullptr;
  Text* mTextOrder = nullptr;
  Text* mTextTodayPlayTime = nullptr;
  Text* mTextTotalCash = nullptr;
  Text* mTextServerTime = nullptr;
  Text* mTextSummerStatus = nullptr;
  Text* mTextDeepSea = nullptr;
  Button* mButtonDeepSea = nullptr;
  Node* mSignFPS = nullptr;
  EditorInputField* mInputField_LevelStar = nullptr;
  EditorInputField* mInputField_Pos = nullptr;
  EditorInputField* mInputField_GameConfig = nullptr;
  EditorInputField* mInputField_Star = nullptr;
  EditorInputField* mInputField_PiggyBank = nullptr;
  EditorInputField* mInputField_SnowMan = nullptr;
  Node* mThiefWidget = nullptr;
  Button* mButtonThief = nullptr;
  EditorInputField* mInputField_PetPower = nullptr;
  EditorInputField* mInputField_DogAtkTimes = nullptr;
  EditorInputField* mInputField_FatherCopy = nullptr;
  EditorInputField* mInputField_Summer = nullptr;
  Button* mButtonSeriesPushLv_Add = nullptr;
  Button* mButtonDeleteData = nullptr;
  Button* mButtonTessarOnlineParam = nullptr;
  Button* mButtonFPS = nullptr;
  Button* mButtonSummerStatus = nullptr;
  Button* mButtonStrategies = nullptr;
  Button* mButtonAbStatus = nullptr;
  Button* mButtonClose = nullptr;
  TessarOnlineParamWidget* mTessarOnlineParamWidget = nullptr;
  FeatureAndStrategyWidget* mStrategiesWidget = nullptr;
  Node* mAbStatusWidget = nullptr;
  Node* mGatesWidget = nullptr;
  Button* mButtonGates = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The back key closes the panel on top first, then the window.
  void Back();
  void ShowDeepSea();
  void ShowAbStatus();
  void RefreshGates();
};

}  // namespace pf
