#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/core/board_view.hpp"
#include "board_views/board_frame.hpp"
#include "board_views/board_view_events.hpp"
#include "board_views/cell_element.hpp"
#include "board_views/curtains_element.hpp"
#include "board_views/device_overlays.hpp"
#include "board_views/effect_player.hpp"
#include "board_views/element_view.hpp"
#include "board_views/game_play_item_manager.hpp"
#include "board_views/prefab_manager.hpp"
#include "board_views/sound_throttle.hpp"

namespace pf {

class GamePlay;

// A short-lived sprite on the board: a destroy effect, a sparkle, a blast.
struct BoardEffectSprite {
  std::string sprite;
  float x = 0, y = 0;
  float age = 0, life = 0.5f;
  float startScale = 1, endScale = 1;
  int owner = -1;  // the element whose view it sits on (it follows the view and goes with it)
};

// The copy of an element that sinks into a teleport entrance while the element drops out of
// the exit; it speeds up to 30 units per second and goes when it arrives.
struct ElementMover {
  static constexpr float kAcceleration = 40.f;
  static constexpr float kMaxSpeed = 30.f;
  std::vector<ViewLook> looks;
  float x = 0, y = 0;
  float mSpeed = 0;
  float targetX = 0, targetY = 0;
  bool done = false;
  void Init(float speed, float tx, float ty) {
    mSpeed = speed;
    targetX = tx;
    targetY = ty;
  }
  void Update(float dt);
};

// Everything drawn on the board of a level: cell views, element views made from their
// templates, curtains, effects and the device overlays. It is the board's BoardView: the
// board's notices create, move, refresh and remove views; Update animates them; BuildDrawList
// writes one frame.
class BoardElementViews : public BoardView {
 public:
  explicit BoardElementViews(std::function<void(const std::string&)> playSound = nullptr);
  ~BoardElementViews() override;

  // BoardView
  bool AnimatesMoves() const override { return true; }
  void OnBoardBuilt(GamePlay& board) override;
  void OnBoardCleared() override;
  void OnElementCreated(const ElementData& e) override;
  void OnElementRemoved(const ElementData& e) override;
  void OnElementRefreshed(const ElementData& e) override;
  void OnElementFell(const ElementData& e, const std::vector<GridPos>& path) override;
  void OnGroupWobble(const std::vector<GridPos>& cells) override;
  void OnCoverFeedback(GridPos cell, EItemType cover) override;
  void OnDeviceTap(const ElementData& e) override;
  void OnShuffled(const std::vector<std::pair<int, GridPos>>& moved) override;
  void OnCurtainOpened(int region) override;
  void ShowHighlight(const std::vector<int>& elements) override;
  void ClearHighlights() override;

  // Attaches to a board with damage rules: views and the rules' reports. From then on the
  // rules own the devices' outcome and the overlays show and time the flights.
  void Attach(GamePlay& board);
  // A permanent device was hit by a neighbouring clear, on a board whose rules leave the
  // devices to the overlays.
  bool OnDeviceHit(int elementIndex);
  // Reported by the damage rules.
  void PlayDeviceHit(const ElementData& device);
  void ShowDeviceFlights(HitAction action, const ElementData& device, const std::vector<GridPos>& cells);
  void RefreshCellAt(GridPos p) { RefreshCell(p); }
  // The cubes a colour ball is about to clear wobble; cleared, they keep wobbling for one
  // swing before they go.
  void PlayColourBallWobble(const std::vector<GridPos>& cubes);
  static constexpr float kColourBallWobbleSeconds = 0.3f;
  // A booster went off: its effect plays over time, and what it removed stays on screen until
  // the effect reaches it. The board's turn waits for it.
  void PlayBooster(EItemType kind, GridPos at, const std::vector<GridPos>& cells);
  // An end-of-level missile on its way to the cell, where the rules already put a rocket.
  void PlayBonusMissile(GridPos cell);
  // Where the missiles start (the moves counter), in board units.
  void SetMissileOrigin(float x, float y) {
    missileOriginSet_ = true;
    missileX_ = x;
    missileY_ = y;
  }
  // A cover changed: the cell shows it once the effect under way gets there.
  void CoverHit(GridPos cell);
  // A layer knocked off an obstacle, or the obstacle destroyed (it breaks apart).
  void PlayLayerHit(const ElementData& element);
  void PlayDestroyed(const ElementData& element);

  void Update(float dt);
  void BuildDrawList(DrawList& list) const;

  // Guide operations. A position without a cell view is skipped. A new board starts with every
  // collider on and nothing tinted.
  void SetCellCollidersActive(bool on);
  void SetCellColliderActive(GridPos p, bool on);
  bool CellColliderActive(GridPos p) const;
  void TintAllCells(Color c);
  void TintAllElements(Color c);
  void TintElementAt(GridPos p, Color c);
  void TintCellBubble(GridPos p, Color c);
  void TintCellCage(GridPos p, Color c);
  // The views of the level in play (the guides reach the board through them), or null.
  static BoardElementViews* Current() { return sCurrent; }
  GamePlay* Board() const { return board_; }

  ElementView* ViewAt(int elementIndex) const;
  CellElement* CellViewAt(GridPos p);
  const CellElement* CellViewAt(GridPos p) const;
  CurtainsElement* CurtainAt(int region);
  DeviceOverlays& Devices() { return *devices_; }
  const ElementViewServices& Services() const { return services_; }
  size_t ViewCount() const;
  size_t EffectCount() const { return effects_.size(); }
  size_t MoverCount() const { return movers_.size(); }
  size_t LeavingCount() const { return leaving_.size(); }
  // Removed elements still on screen until an effect reaches them.
  size_t DoomedCount() const { return doomed_.size(); }
  // True while any view moves, falls, bounces, or a device flyer is in the air.
  bool Animating() const;
  void SpawnEffect(const std::string& templateName, float x, float y);

  BoardFrame frame;

 private:
  void ResetViews();
  void Sound(const std::string& name) const;
  void RefreshCell(GridPos p);
  std::pair<float, float> BreadPoint(const ElementView& v) const;
  std::vector<std::pair<float, float>> RocketPoints(const ElementData& e) const;
  RectF ColumnClip(int gridX, int width) const;
  // Holds the board's turn while an effect plays; lets go when it has finished.
  void HoldWhileBusy();
  // Runs now, or when the effect under way reaches the cell.
  void WhenReached(GridPos cell, std::function<void()> action);
  void EndDoomed(const ElementView* view);

  static inline BoardElementViews* sCurrent = nullptr;
  GamePlay* board_ = nullptr;
  std::function<void(const std::string&)> playSound_;
  SoundThrottle throttle_;
  ElementViewServices services_;
  std::unique_ptr<DeviceOverlays> devices_;
  std::vector<std::unique_ptr<ElementView>> views_;   // by element index
  std::vector<std::unique_ptr<ElementView>> leaving_; // gathering or dropping out, own their end
  // A view whose own update removes its element (an ice breaker counting itself) lives to the
  // end of that update.
  ElementView* updating_ = nullptr;
  std::vector<std::unique_ptr<ElementView>> dying_;
  std::vector<std::unique_ptr<ElementView>> doomed_;  // removed, shown until the effect arrives
  // Boosters that went off this frame; a combination gathers them, else they go next frame.
  struct Fired {
    std::unique_ptr<ElementView> view;
    GridPos cell;
  };
  std::vector<Fired> fired_;
  EffectPlayer play_;
  bool holding_ = false;
  bool missileOriginSet_ = false;
  float missileX_ = 0, missileY_ = 0;
  // The look of the view removed last, for the break of a destroyed obstacle.
  struct Removed {
    int index = -1;
    std::string look;
    float x = 0, y = 0, size = 0;
  } lastRemoved_;
  std::vector<int> lastGroupSize_;
  std::vector<CellElement> cells_;
  std::vector<int> cellIndex_;  // dense over the board bounds, -1 none
  std::vector<CurtainsElement> curtains_;
  std::vector<BoardEffectSprite> effects_;
  std::vector<ElementMover> movers_;
  std::unique_ptr<BoardViewEvents> events_;
  std::vector<GridPos> awaited_;  // cells whose new element shows when its flight lands
  GamePlayItemManager items_;
  PrefabManager prefabs_;
};

}  // namespace pf
