#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace pf {

class Button;
class Image;
class Node;
class Text;

// The home panel of the anniversary staged collect event: the stage's target, its prize and the
// progress bar; its button opens the event, whose play action starts the current level. Hidden
// while the event does not run, and once every stage is done.
class MainAnniversary2022Widget : public Component {
 public:
  // Also here: a scene torn down without its destroy step leaves no instance behind.
  ~MainAnniversary2022Widget() override;
  static constexpr int kTargetKinds = 6;
  static constexpr int kPrizeFields = 12;
  static MainAnniversary2022Widget* Instance;

  // The panel, named `name`, in `column`; its logic on a node under `holder`, outside the column's
  // layout. The New Year copy when `newYear`.
  static Node* Build(Node* holder, Node* column, const std::string& name, bool newYear);
  // The icon and amount text the stage prize shows: the last positive field wins; no positive
  // field keeps the icon ("") and an empty text.
  static void PrizeDisplay(const std::array<int, kPrizeFields>& prize, std::string& icon, std::string& text);

  void RefreshStatus();
  void Select_Click();
  static void OnWindowPlay();

  Node* mGroup = nullptr;
  std::vector<Node*> mTargetList;
  Image* mPrizeIcon = nullptr;
  Text* mTextPrize = nullptr;
  Image* mImageProgress = nullptr;
  Text* mTextProgress = nullptr;
  Button* mButtonSelect = nullptr;
  bool newYear = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
};

// The same panel for the New Year 2023 copy of the event.
class MainAnniversary2022Widget_NewYear_2023 : public MainAnniversary2022Widget {
 public:
  // Also here: a scene torn down without its destroy step leaves no instance behind.
  ~MainAnniversary2022Widget_NewYear_2023() override;
  static MainAnniversary2022Widget_NewYear_2023* Instance;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// The New Year pack entry: a titled button with the offer's dates, shown while the Mother Day
// pack offer is valid; it opens that pack.
class MainNewYear2023 : public Component {
 public:
  // Also here: a scene torn down without its destroy step leaves no instance behind.
  ~MainNewYear2023() override;
  static constexpr const char* kPackWindow = "MotherDayPackWindow";
  static constexpr const char* kDates = "12.27~1.2";
  static MainNewYear2023* Instance;

  // As the anniversary panel: the entry in `column`, its logic under `holder`.
  static Node* Build(Node* holder, Node* column);
  void RefreshTexts();
  void FatherDayPack_Click();

  Node* mGroup = nullptr;
  Button* mButtonFatherDayPack = nullptr;
  Text* mTextPack = nullptr;
  Text* mTextTitle = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RefreshFatherDayPackStatus();
};

}  // namespace pf
