#pragma once
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The summer event's entries under one title: its pack, the Mother's Day push-level event and
// the collect activity, with their dates and a count-down. The whole group shows while the
// summer pack offer runs.
class SummerDayEntryWidget : public Component {
 public:
  static SummerDayEntryWidget* Instance;
  static void Build(Node& homeScreen, Node* holder);
  SummerDayEntryWidget() { Instance = this; }
  ~SummerDayEntryWidget() override;

  void RefreshTexts();
  void RefreshPackStatus();
  void RefreshCollectActivityStatus();
  void Pack_Click();
  void MotherDayPushLv_Click();
  void Collect_Click();
  static void PlayCurrentLv();

  Node* mGroup = nullptr;
  Button* mButtonPack = nullptr;
  Button* mButtonMotherDayPushLv = nullptr;
  Button* mButtonCollect = nullptr;
  Text* mTextCollectActivity_CountDown = nullptr;
  Text* mTextTitle = nullptr;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pf
