#pragma once
#include "frame/singleton.hpp"

namespace pf {

// The developer frames-per-second display switch.
class FPSManager : public Singleton<FPSManager> {
 public:
  static constexpr const char* kKeyShowFps = "zvk_KeyShowFps_FPSManager";
  bool IsShown() const { return shown_ != 0; }
  void Toggle();

 private:
  friend class Singleton<FPSManager>;
  FPSManager();
  int shown_ = 0;
};

}  // namespace pf
