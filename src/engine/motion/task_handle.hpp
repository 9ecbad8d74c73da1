#pragma once
#include <cstdint>

namespace pf {

// A started task, by id; safe to keep after the task ended.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t Id() const { return id_; }
  bool Valid() const { return id_ != 0; }
  bool IsRunning() const;
  void Stop() const;
  friend bool operator==(const TaskHandle&, const TaskHandle&) = default;

 private:
  std::uint64_t id_ = 0;
};

}  // namespace pf
