#include "board/tools/level_simulator.hpp"

#include <filesystem>

#include "board/files/level_paths.hpp"
#include "board/tools/board_json.hpp"
#include "engine/json_text.hpp"

namespace pf {

LevelInfo LevelSimulator::InfoForFile(const std::string& path) {
  LevelInfo info;
  info.fileName = std::filesystem::path(path).stem().string();
  const std::string prefix = GamePlay::GetLevelNamePrefix();
  if (info.fileName.rfind(prefix, 0) == 0) {
    int n = std::atoi(info.fileName.c_str() + prefix.size());
    if (n > 0) info.levelIndex = n - 1;
    // Bonus level files play to the end of their moves, as the game plays them.
    if (n >= LevelPaths::kGoldFirst && n < LevelPaths::kTimeLimitedFirst) info.kind = LevelKind::gold_level;
  }
  info.levelText = std::to_string(info.levelIndex + 1);
  info.continueBasePrice = 1000;
  return info;
}

LevelSimulator::Run LevelSimulator::PlayOnce(const LevelInfo& info, const LevelFile& file, uint64_t seed,
                                             LevelBot::Kind bot, std::string* error, LevelTrace* trace) {
  GameStatus status;
  GamePlay board(status);
  return PlayOn(board, status, info, file, seed, bot, false, error, trace);
}

LevelSimulator::Run LevelSimulator::PlayOn(GamePlay& board, GameStatus& status, const LevelInfo& info,
                                           const LevelFile& file, uint64_t seed, LevelBot::Kind bot,
                                           bool accepted, std::string* error, LevelTrace* trace) {
  Run run;
  run.seed = seed;
  status = GameStatus{};
  board.Seed(seed);
  BoardRandom botRng(seed ^ 0x5DEECE66Dull);
  if (accepted) board.StartAcceptedLevel(info, file, error);
  else if (!board.StartLevelFromFile(info, file, error)) return run;
  board.Advance();
  // Every tap that counts uses a move and a refused tap ends the run, so this always ends.
  while (board.Result() == GamePlay::Outcome::playing) {
    auto tap = LevelBot::ChooseTap(board, bot, botRng);
    if (!tap || !board.HandleBoardTap(*tap)) break;
    board.Advance();
    if (trace) trace->Add(*tap, board);
  }
  run.result = board.Result() == GamePlay::Outcome::playing ? GamePlay::Outcome::lost : board.Result();
  run.movesUsed = status.movesUsed;
  run.movesAllowed = status.movesAllowed;
  run.targets = board.Goals().mTargetList();
  run.score = status.score;
  if (trace) {
    trace->seed = seed;
    trace->End(board);
  }
  return run;
}

LevelSimulator::Summary LevelSimulator::Play(const LevelInfo& info, const LevelFile& file, uint64_t seed, int runs,
                                             LevelBot::Kind bot) {
  Summary s;
  int wins = 0;
  long left = 0;
  // One board for every run: a level start rebuilds it all, and its buffers stay warm. The
  // first run checks the file; the others play the same accepted file.
  GameStatus status;
  GamePlay board(status);
  for (int i = 0; i < runs; ++i) {
    Run r = PlayOn(board, status, info, file, seed + uint64_t(i), bot, i > 0, &s.error, nullptr);
    if (!s.error.empty()) return s;
    s.moves += r.movesUsed;
    if (r.result == GamePlay::Outcome::won) {
      ++wins;
      left += r.movesAllowed - r.movesUsed;
    }
    s.runs.push_back(std::move(r));
  }
  s.winRate = runs > 0 ? double(wins) / runs : 0;
  s.meanMovesLeft = wins > 0 ? double(left) / wins : 0;
  return s;
}

std::string LevelSimulator::JsonText(const Summary& s, const std::string& file, uint64_t seed, LevelBot::Kind bot) {
  // Written out directly rather than built as a tree and dumped: for 500 runs the tree cost
  // about 1.5 ms, a good part of what the command spends outside play. The text is what the
  // tree's dump was (the targets as BoardJson::Targets): keys in sorted order, no spaces. Only
  // the file name comes from outside; the other strings are the board's fixed names.
  std::string out = "{\"bot\":\"";
  out += bot == LevelBot::Kind::greedy ? "greedy" : "random";
  out += "\",\"file\":" + DumpJson(nlohmann::json(file));
  out += ",\"mean_moves_left\":" + DumpJson(nlohmann::json(s.meanMovesLeft));
  out += ",\"runs\":[";
  out.reserve(out.size() + s.runs.size() * 160);
  for (size_t i = 0; i < s.runs.size(); ++i) {
    const Run& r = s.runs[i];
    if (i > 0) out += ',';
    out += "{\"moves_used\":" + std::to_string(r.movesUsed);
    out += ",\"result\":\"";
    out += BoardJson::OutcomeName(r.result);
    out += "\",\"score\":" + std::to_string(r.score);
    out += ",\"seed\":" + std::to_string(r.seed);
    out += ",\"targets\":[";
    for (size_t t = 0; t < r.targets.size(); ++t) {
      const TargetData& g = r.targets[t];
      if (t > 0) out += ',';
      out += "{\"arrived\":" + std::to_string(g.arrived) + ",\"collected\":" + std::to_string(g.collected);
      out += ",\"colour\":\"";
      out += ColorTypeName(g.colour);
      out += "\",\"kind\":\"";
      out += ItemTypeName(g.kind);
      out += "\",\"required\":" + std::to_string(g.required) + "}";
    }
    out += "]}";
  }
  out += "],\"seed\":" + std::to_string(seed);
  out += ",\"win_rate\":" + DumpJson(nlohmann::json(s.winRate)) + "}";
  return out;
}

}  // namespace pf
