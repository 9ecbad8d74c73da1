#pragma once
#include "frame/services/developer_build.hpp"
#include "frame/singleton.hpp"

namespace pf {

// The developer frames-per-second display switch; a player's build never shows it.
class FPSManager : public Singleton<FPSManager> {
 public:
  static constexpr const char* kKeyShowFps = "zvk_KeyShowFps_FPSManager";
  bool IsShown() const { return kDeveloperBuild && shown_ != 0; }
  void Toggle();

 private:
  friend class Singleton<FPSManager>;
  FPSManager();
  int shown_ = 0;
};

}  // namespace pf
