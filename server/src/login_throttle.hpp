#pragma once
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace pf::server {

// How failed logins slow the next ones down, per account name and per client address.
struct ThrottleRules {
  int freeFailures = 5;              // failures before any wait
  double firstWaitSeconds = 1;       // then the wait doubles with each failure...
  double maxWaitSeconds = 300;       // ...up to this
  double forgetSeconds = 15 * 60;    // failures this old no longer count
  std::size_t maxTracked = 100000;   // names and addresses kept at most
};

// Kept in the process: each server process counts the failures it saw.
class LoginThrottle {
 public:
  explicit LoginThrottle(ThrottleRules rules = {}) : rules_(rules) {}
  // Seconds to wait before the next try (0: try now).
  double WaitFor(const std::string& key, double now);
  void Failed(const std::string& key, double now);
  void Succeeded(const std::string& key);

 private:
  struct Entry {
    int failures = 0;
    double last = 0;
  };
  ThrottleRules rules_;
  std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace pf::server
