#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/motion/tween_handle.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Text;

// The drop-in and fly-out of one event entry: invisible until it drops, it falls from above its
// place, overshoots and settles; on the way out it fades as it rises.
class ActivityEntryDrop : public Component {
 public:
  static constexpr float kFadeInSeconds = 0.5f;
  static constexpr float kHideSeconds = 0.3f;
  // Offsets from the resting place (y down) reached in turn, and how long each move takes.
  static constexpr float kStartAbove = -195;
  static constexpr float kBounce[] = {23, -15, 5, 0};
  static constexpr float kBounceSeconds[] = {0.166f, 0.166f, 0.166f, 0.083f};

  void StartDrop(float delay);
  void ToHide();

  RectTransform* mT = nullptr;
  CanvasGroup* mCanvasGroup = nullptr;
  // When the last StartDrop asked to drop (for tests and the driver's tree).
  float LastDelay() const { return lastDelay_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Init();
  void KillTweens();
  bool ready_ = false;
  Vec2 rest_{0, 0};
  float lastDelay_ = -1;
  TweenHandle fade_, move_;
};

// The column of event entry buttons in the level preview: each entry is a timed feature with a
// label or a live count-down, and a tap opens that feature's window or its notice. The whole
// column shows only while the holiday pack offer is valid; which entries it holds is its
// template's choice. Features the game does not have answer "closed" through the home entry links.
class ActivityEntryWidget : public Component {
 public:
  // The timed features behind the entries.
  enum class Feature { FatherDayPack, LuckDraw, Collect, CollectNewYear, NoviceStar, SeriesPushLv, SeriesPushLvNewYear };
  enum Entry { Anniversary, Puzzle, LuckDraw, Collect, NoviceStar, SnowMan2021, ChristmasTree, SeriesPushLv,
               HolidayPack, DeepSea, kEntryCount };
  static constexpr int kTargetKinds = 6;
  static constexpr int kPuzzleNumber = 10;
  static constexpr int kPuzzleLevel = 30;
  static constexpr int kCollectTipLevel = 50;
  static constexpr int kRankShown = 100;
  // The collect activity's highest personal prize threshold; the bar runs from 0.08 to 0.92.
  static constexpr float kCollectPrizeTop = 600;
  static constexpr float kFirstDelay = 0.1f, kDelayStep = 0.1f;
  static constexpr const char* kClickSound = "qox_sound_button_clicked";

  static ActivityEntryWidget* Instance;

  // The widget under `parent` (the preview window), its template's entries built in.
  static Node* Build(Node* parent);

  void RefreshTexts();
  void RefreshAnniversaryStatus();
  void RefreshAnniversaryStatus_Tween(float seconds);
  void HideEntries();
  void RefreshStarRanking();
  void ShowEntries();

  // " days" from a full day on, else the UI time format.
  static std::string CountDownText(int seconds);
  // The collect bar's fill for a bell progress.
  static float CollectFill(int progress);

  void Anniversary2022_Click();
  void Puzzle_Click();
  void LuckDraw_Click();
  void CollectActivity_Click();
  void NoviceStar_Click();
  void SnowMan2021_Click();
  void SeriesPushLv_Click();
  void HolidayPack_Click();
  // The deep-sea run: its track while a run is on, else its start offer inside its dates, else
  // its notice.
  void DeepSea_Click();

  Node* mGroup = nullptr;
  std::array<Node*, kEntryCount> mEntries{};
  std::array<Button*, kEntryCount> mButtons{};
  Text* mTextAnniversary2022 = nullptr;
  Image* mAnniversary2022Progress = nullptr;
  std::vector<Node*> mTargetList;
  Text* mTextPuzzle = nullptr;
  Text* mTextLuckDraw = nullptr;
  Text* mTextBigWinner = nullptr;
  Text* mTextCollect = nullptr;
  Text* mTextCollect_Ranking = nullptr;
  Image* mImageCollect_Progress = nullptr;
  Text* mTextNoviceStar = nullptr;
  Text* mTextStarCollect_Ranking = nullptr;
  Text* mTextSnowMan2021 = nullptr;
  Text* mTextChristmasTree = nullptr;
  Text* mTextSeriesPushLvCountDown = nullptr;
  Text* mTextHolidayPack = nullptr;
  Text* mTextDeepSea = nullptr;
  float shownProgress = 0;

 protected:
  // The New Year copy's differences.
  struct Variant {
    bool newYear = false;
    Feature collectFeature;
    Feature seriesFeature;
    const char* collectClosedText;
    const char* seriesClosedText;
    // Drop-in and fly-out orders.
    std::vector<Entry> dropOrder;
    std::vector<Entry> hideOrder;
  };
  explicit ActivityEntryWidget(Variant v);
  static Node* BuildWith(Node* parent, const std::string& name, const std::vector<Entry>& entries,
                         ActivityEntryWidget* (*attach)(Node&));

 public:
  ActivityEntryWidget();
  // Also here: a scene torn down without its destroy step must not leave the instance behind.
  ~ActivityEntryWidget() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual bool GateOpen() const;
  virtual void BindButtons();
  virtual void StartRoutines();
  void RefreshCollectActivityStatus();
  void UpdateNoviceStarCountDown();
  void RefreshSeriesPushLvStatus();
  void Open(const char* window);

  Variant variant_;
  TweenHandle progressTween_;
};

// The New Year 2023 copy: the New Year anniversary, collect activity and series push-level
// entries, shown while the Mother Day pack offer is valid.
class ActivityEntryWidget_NewYear_2023 : public ActivityEntryWidget {
 public:
  static ActivityEntryWidget_NewYear_2023* Instance;
  static Node* Build(Node* parent);

  ActivityEntryWidget_NewYear_2023();
  ~ActivityEntryWidget_NewYear_2023() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool GateOpen() const override;
  void BindButtons() override;
  void StartRoutines() override;
};

}  // namespace pf
