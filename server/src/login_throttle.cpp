/*
 * Keeps a failure count and the time of the last failure for each key, and derives the wait from
 * them. Callers ask WaitFor before a try and report its outcome through Failed or Succeeded. The
 * times they pass must come from one clock, in seconds.
 */
#include "login_throttle.hpp"

#include <algorithm>
#include <cmath>

namespace pf::server {

double LoginThrottle::WaitFor(const std::string& key, double now) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end()) return 0;
  if (now - it->second.last > rules_.forgetSeconds) {
    entries_.erase(it);
    return 0;
  }
  // With the default rules the fifth failure gives 0 and a wait of 1 second, the eighth 8 seconds,
  // and the fourteenth 512, cut to 300.
  int over = it->second.failures - rules_.freeFailures;
  if (over < 0) return 0;
  double wait = std::min(rules_.maxWaitSeconds, rules_.firstWaitSeconds * std::pow(2.0, std::min(over, 30)));
  return std::max(0.0, it->second.last + wait - now);
}

void LoginThrottle::Failed(const std::string& key, double now) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (entries_.size() >= rules_.maxTracked && !entries_.count(key)) {
    std::erase_if(entries_, [&](const auto& e) { return now - e.second.last > rules_.forgetSeconds; });
    // Still full: the oldest half goes, so a flood of names cannot shield one from counting.
    if (entries_.size() >= rules_.maxTracked) {
      std::vector<double> times;
      for (const auto& [k, e] : entries_) times.push_back(e.last);
      std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
      double cut = times[times.size() / 2];
      std::erase_if(entries_, [&](const auto& e) { return e.second.last <= cut; });
    }
  }
  Entry& e = entries_[key];
  // An expired count restarts, so this failure becomes the first.
  if (now - e.last > rules_.forgetSeconds) e.failures = 0;
  ++e.failures;
  e.last = now;
}

void LoginThrottle::Succeeded(const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.erase(key);
}

}  // namespace pf::server
