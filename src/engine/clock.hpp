#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace pf {

// Seconds since the Unix epoch, UTC. Every date rule in the game reads time through WallClock.
using UnixSeconds = std::int64_t;

struct CivilTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int weekday = 4;  // 0 = Sunday
};

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual UnixSeconds NowUtc() const = 0;
  // The same instant with its fraction of a second, for rules that end inside a second.
  virtual double NowUtcExact() const { return static_cast<double>(NowUtc()); }
  // Offset of local time from UTC in seconds at the current instant.
  virtual int LocalOffsetSeconds() const = 0;

  UnixSeconds NowLocal() const { return NowUtc() + LocalOffsetSeconds(); }
  CivilTime UtcCivil() const;
  CivilTime LocalCivil() const;
};

// The OS clock; the only place that reads it.
class SystemWallClock final : public WallClock {
 public:
  UnixSeconds NowUtc() const override;
  double NowUtcExact() const override;
  int LocalOffsetSeconds() const override;
};

// A clock set by hand: the headless driver advances it with each fixed step.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(double start_utc = 0, int local_offset = 0) : now_(start_utc), offset_(local_offset) {}
  UnixSeconds NowUtc() const override { return static_cast<UnixSeconds>(now_); }
  int LocalOffsetSeconds() const override { return offset_; }
  double NowExact() const { return now_; }
  double NowUtcExact() const override { return now_; }
  void Set(double utc) { now_ = utc; }
  void Advance(double seconds) { now_ += seconds; }
  void SetLocalOffset(int seconds) { offset_ = seconds; }

 private:
  double now_;
  int offset_;
};

// The process-wide wall clock. Defaults to the system clock; tests and the driver inject their own.
WallClock& Wall();
void SetWall(std::shared_ptr<WallClock> clock);

CivilTime ToCivil(UnixSeconds t);
// The day is on the calendar: 2028-02-29 is, 2026-02-29 and 2026-04-31 are not.
bool DateExists(int year, int month, int day);
UnixSeconds FromCivil(const CivilTime& c);  // weekday ignored
// "2026-12-30T05:33:40Z" (a trailing Z or +hh:mm offset accepted; no offset means UTC). False when unreadable.
bool ParseIso8601(const std::string& text, UnixSeconds& out);
std::string FormatIso8601(UnixSeconds t);

// Frame time of the game loop: scaled delta, unscaled delta, frame count.
class FrameClock {
 public:
  void BeginFrame(double real_delta) {
    unscaled_delta_ = real_delta;
    delta_ = real_delta * time_scale_;
    real_time_ += real_delta;
    time_ += delta_;
    ++frame_;
  }
  double Delta() const { return delta_; }
  double UnscaledDelta() const { return unscaled_delta_; }
  double Time() const { return time_; }
  double RealTime() const { return real_time_; }
  std::int64_t Frame() const { return frame_; }
  double TimeScale() const { return time_scale_; }
  void SetTimeScale(double s) { time_scale_ = s < 0 ? 0 : s; }

 private:
  double delta_ = 0, unscaled_delta_ = 0, time_ = 0, real_time_ = 0, time_scale_ = 1;
  std::int64_t frame_ = 0;
};

}  // namespace pf
