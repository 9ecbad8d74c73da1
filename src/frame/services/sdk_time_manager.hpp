#pragma once
#include <functional>
#include <optional>
#include <string>

#include "frame/singleton.hpp"
#include "engine/clock.hpp"

namespace pf {

// How far the local clock runs ahead of the server's, for the features that distrust the
// device clock.
class SDKTimeManager : public Singleton<SDKTimeManager> {
 public:
  static constexpr const char* kKeyTimeSpan = "zvk_KeyTimeSpan_SDKTimeManager";

  // Asks the native side while no server time is known this run.
  void RequestServerTime();
  // The native answer; an unreadable date is logged and ignored.
  void OnServerTime(const std::string& date);
  bool HasServerTime() const { return server_utc_.has_value(); }
  // Minutes the local clock is ahead: live from this run's server time plus the real time
  // since it arrived, else the saved value (0 when none).
  int GetTimeOffsetMinutes() const;
  std::string GetTimeText() const;
  // Seconds of a monotonic clock; tests drive their own.
  void SetRealTimeSource(std::function<double()> source) { real_time_ = std::move(source); }

 private:
  friend class Singleton<SDKTimeManager>;
  SDKTimeManager();

  std::optional<UnixSeconds> server_utc_;
  double arrived_real_ = 0;
  std::function<double()> real_time_;
};

}  // namespace pf
