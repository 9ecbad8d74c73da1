#pragma once
#include <string>
#include <vector>

namespace pf {

// Milestone tokens a counter has reported in its current window, saved as "tok1,tok2,".
class SentMilestones {
 public:
  explicit SentMilestones(std::string key) : key_(std::move(key)) {}
  void Load();
  bool Contains(const std::string& token) const;
  void Add(const std::string& token);  // saves at once
  void Clear();                        // saves the empty text
  const std::vector<std::string>& Tokens() const { return tokens_; }

 private:
  void Save() const;
  std::string key_;
  std::vector<std::string> tokens_;
};

}  // namespace pf
