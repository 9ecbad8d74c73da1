#pragma once
#include "board/files/guide_data.hpp"
#include "tutorial/guide_window.hpp"

namespace pf {

// The guide of a guided level, from its guide file: one tip in the player's language where the
// file puts it, the board and the HUD dimmed, the file's cells lit, and one tap to go on. The
// board takes no tap while it shows (and a timed level's clock stands still).
class GuideWindow_Simple : public GuideWindow {
 public:
  static constexpr const char* kType = "GuideWindow_Simple";
  static constexpr float kCloseDelay = 0.1f;
  static constexpr float kCaptionBelowTip = 160;

  GuideWindow_Simple();
  static void Fill(Node& window);
  static GuideWindow_Simple* Instance() { return sInstance; }

  // Starts the guide on this record (the opener's callback).
  void ShowGuide(const GuideData& data);
  void ShowStep() override;
  // The tip's text in a language: empty for a language the record lacks.
  static const std::string& GetText(const GuideData& data, int language);

  GuideData mGuideData;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RefreshGuideText();
  static inline GuideWindow_Simple* sInstance = nullptr;
};

}  // namespace pf
