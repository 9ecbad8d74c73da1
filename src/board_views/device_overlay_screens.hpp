#pragma once
#include "board/core/board_screens.hpp"

namespace pf {

class DeviceOverlays;

// The board's screens with the device overlays' waits added: the end-of-move state machine
// asks these for flights in the air. Everything else goes to the wrapped screens (the level
// windows), or to the do-nothing defaults without them.
class DeviceOverlayScreens : public BoardScreens {
 public:
  // Where the waits come from: the overlays' own instances (a board without a scene), or the
  // device windows the level scene opened, each counting only while it is open.
  enum class Source : unsigned char { overlays, openWindows };

  DeviceOverlayScreens(DeviceOverlays& devices, BoardScreens* inner = nullptr, Source source = Source::overlays)
      : devices_(devices), inner_(inner), source_(source) {}
  void SetInner(BoardScreens* inner) { inner_ = inner; }

  bool BreadDropPending() const override;
  bool BubbleCannonPending() const override;
  bool BalloonLauncherPending() const override;
  bool BallLauncherPending() const override;
  bool RocketBoxPending() const override;
  void ResetPendingOverlays() override;

  bool ItemCollectPending() const override { return inner_ && inner_->ItemCollectPending(); }
  bool TimeLimitedPending() const override { return inner_ && inner_->TimeLimitedPending(); }
  bool BigRocketPowerPending() const override { return inner_ && inner_->BigRocketPowerPending(); }
  bool StartBoostersBusy() const override { return inner_ && inner_->StartBoostersBusy(); }
  void OpenLevelHud(GamePlay& g, bool timeLimited) override { if (inner_) inner_->OpenLevelHud(g, timeLimited); }
  void OpenGoalDialog(std::function<void()> closed) override {
    if (inner_) inner_->OpenGoalDialog(std::move(closed));
    else closed();
  }
  void OpenStartBoosters(std::function<void()> finished) override {
    if (inner_) inner_->OpenStartBoosters(std::move(finished));
    else finished();
  }
  void OpenGuideWindow(std::string_view type) override { if (inner_) inner_->OpenGuideWindow(type); }
  void ShowSimpleGuide(const GuideData& g) override { if (inner_) inner_->ShowSimpleGuide(g); }
  void OpenPropGuide() override { if (inner_) inner_->OpenPropGuide(); }
  void GuideNext() override { if (inner_) inner_->GuideNext(); }
  void ShowGiftBox(GridPos from) override { if (inner_) inner_->ShowGiftBox(from); }
  void UseBooster(int kind, GridPos cell) override { if (inner_) inner_->UseBooster(kind, cell); }
  void OpenEndRockets(std::function<void()> done) override {
    if (inner_) inner_->OpenEndRockets(std::move(done));
    else done();
  }
  bool TimeUp() const override { return inner_ && inner_->TimeUp(); }
  void EnableTimeLimitedStop() override { if (inner_) inner_->EnableTimeLimitedStop(); }
  void OfferContinue(GamePlay& board) override;
  void OpenGoldVictory() override { if (inner_) inner_->OpenGoldVictory(); }
  void OpenVictory() override { if (inner_) inner_->OpenVictory(); }
  void OpenFail() override { if (inner_) inner_->OpenFail(); }
  void HideLevelWindows() override { if (inner_) inner_->HideLevelWindows(); }
  void ShowLevelError(std::string_view message) override { if (inner_) inner_->ShowLevelError(message); }

 private:
  template <class W>
  bool Pending(const W& own) const;

  DeviceOverlays& devices_;
  BoardScreens* inner_;
  Source source_;
};

}  // namespace pf
