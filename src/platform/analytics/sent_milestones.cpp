/*
 * Keeps a token list in step with one preferences text, split at commas on Load and written back
 * whole after each change.
 */
#include "platform/analytics/sent_milestones.hpp"

#include <algorithm>

#include "engine/preferences.hpp"

namespace pf {

void SentMilestones::Load() {
  tokens_.clear();
  std::string text = Prefs().GetString(key_);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    // Empty pieces are skipped, so "a,,b" gives a and b; the last token needs no comma after it.
    if (comma > start) tokens_.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

bool SentMilestones::Contains(const std::string& token) const {
  return std::find(tokens_.begin(), tokens_.end(), token) != tokens_.end();
}

// Does not look for duplicates; that is what Contains is for.
void SentMilestones::Add(const std::string& token) {
  tokens_.push_back(token);
  Save();
}

void SentMilestones::Clear() {
  tokens_.clear();
  Save();
}

void SentMilestones::Save() const {
  std::string text;
  for (const auto& t : tokens_) text += t + ",";
  Prefs().SetString(key_, text);
  Prefs().Save();
}

}  // namespace pf
