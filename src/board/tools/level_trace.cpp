/*
 * Records a game tap by tap, writes the record as text and reads it back for comparison with
 * another play. Add or After takes a snapshot of the board for each tap, End takes the closing
 * one, and ToText and Parse are each other's inverse, so a change to the wording in one needs the
 * same change in the other. Difference compares two snapshots whole and words them as StepText
 * does.
 */
#include "board/tools/level_trace.hpp"

#include <charconv>
#include <sstream>

#include "board/tools/board_json.hpp"
#include "engine/number_text.hpp"

namespace pf {

namespace {

bool IsResult(const std::string& r) { return r == "playing" || r == "win" || r == "lose" || r == "gold_done"; }

bool ParseGoal(const std::string& word, std::pair<int, int>& out) {
  const size_t slash = word.find('/');
  return slash != std::string::npos && ParseNumber(word.substr(0, slash), out.first) &&
         ParseNumber(word.substr(slash + 1), out.second);
}

}  // namespace

// Reads the board as it stands, so the tap must have settled before the call. Goals keep the
// target list's order, which lets two steps be compared position by position.
LevelTrace::Step LevelTrace::After(GridPos cell, const GamePlay& board) {
  Step s;
  s.cell = cell;
  s.movesUsed = board.Status().movesUsed;
  for (const TargetData& t : board.Goals().mTargetList()) s.goals.emplace_back(t.collected, t.required);
  s.result = BoardJson::OutcomeName(board.Result());
  return s;
}

void LevelTrace::End(const GamePlay& board) {
  result = BoardJson::OutcomeName(board.Result());
  movesUsed = board.Status().movesUsed;
}

std::string LevelTrace::StepText(const Step& s) {
  std::string out = "tap " + std::to_string(s.cell.x) + " " + std::to_string(s.cell.y) + " moves " +
                    std::to_string(s.movesUsed) + " goals";
  for (auto [collected, required] : s.goals) out += " " + std::to_string(collected) + "/" + std::to_string(required);
  return out + " " + s.result;
}

std::string LevelTrace::ToText() const {
  std::string out = "level " + level + "\nseed " + std::to_string(seed) + "\n";
  for (const Step& s : steps) out += StepText(s) + "\n";
  return out + "end " + result + " moves " + std::to_string(movesUsed) + "\n";
}

std::optional<LevelTrace> LevelTrace::Parse(std::istream& in, std::string* error) {
  LevelTrace t;
  bool haveLevel = false, haveSeed = false, ended = false;
  int n = 0;
  // Returning nullopt from here lets each refusal be a single return statement; n is the current
  // line, counted from 1.
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(n) + ": " + why;
    return std::nullopt;
  };
  for (std::string line; std::getline(in, line);) {
    ++n;
    // A comment may follow a record on its line. A line holding nothing else leaves no words and
    // is passed over, but still counts in n.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    if (ended) return fail("nothing may follow the end");
    if (w[0] == "level" && w.size() >= 2 && !haveLevel) {
      // The path is the rest of the line, spaces and all.
      const size_t from = line.find_first_not_of(" \t", line.find("level") + 5);
      t.level = line.substr(from, line.find_last_not_of(" \t\r") + 1 - from);
      haveLevel = true;
    } else if (w[0] == "seed" && w.size() == 2 && !haveSeed) {
      if (!ParseNumber(w[1], t.seed)) return fail("bad seed " + w[1]);
      haveSeed = true;
    } else if (w[0] == "tap") {
      Step s;
      // Seven words is the shortest tap, one for a level without goals: "tap 3 4 moves 1 goals
      // playing" has its result at index 6.
      if (w.size() < 7 || w[3] != "moves" || w[5] != "goals" || !ParseNumber(w[1], s.cell.x) ||
          !ParseNumber(w[2], s.cell.y) || !ParseNumber(w[4], s.movesUsed) || !IsResult(w.back()))
        return fail("expected: tap X Y moves M goals C/R ... RESULT");
      // Goals run from word 6 to the last but one. In "tap 3 4 moves 1 goals 2/10 0/5 playing",
      // words 6 and 7 give {2, 10} and {0, 5}, and word 8 is the result.
      for (size_t i = 6; i + 1 < w.size(); ++i) {
        std::pair<int, int> goal;
        if (!ParseGoal(w[i], goal)) return fail("bad goal " + w[i]);
        s.goals.push_back(goal);
      }
      s.result = w.back();
      t.steps.push_back(std::move(s));
    } else if (w[0] == "end" && w.size() == 4 && w[2] == "moves" && IsResult(w[1]) &&
               ParseNumber(w[3], t.movesUsed)) {
      // The condition has already parsed the move count into t.movesUsed.
      t.result = w[1];
      ended = true;
    } else {
      // A second level or seed line lands here too, because its branch is taken only once.
      return fail("unknown record: " + line);
    }
  }
  if (!haveLevel || !haveSeed || !ended) {
    if (error) *error = "a trace needs a level, a seed and an end";
    return std::nullopt;
  }
  return t;
}

std::string LevelTrace::Difference(const Step& traced, const Step& played) {
  if (traced == played) return "";
  return "traced \"" + StepText(traced) + "\", played \"" + StepText(played) + "\"";
}

}  // namespace pf
