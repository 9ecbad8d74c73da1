#include "board/tools/level_simulator.hpp"

#include <filesystem>

#include "board/tools/board_json.hpp"

namespace pf {

LevelInfo LevelSimulator::InfoForFile(const std::string& path) {
  LevelInfo info;
  info.fileName = std::filesystem::path(path).stem().string();
  const std::string prefix = GamePlay::GetLevelNamePrefix();
  if (info.fileName.rfind(prefix, 0) == 0) {
    int n = std::atoi(info.fileName.c_str() + prefix.size());
    if (n > 0) info.levelIndex = n - 1;
  }
  info.levelText = std::to_string(info.levelIndex + 1);
  info.continueBasePrice = 1000;
  return info;
}

LevelSimulator::Run LevelSimulator::PlayOnce(const LevelInfo& info, const LevelFile& file, uint64_t seed,
                                             LevelBot::Kind bot, std::string* error, LevelTrace* trace) {
  GameStatus status;
  GamePlay board(status);
  return PlayOn(board, status, info, file, seed, bot, error, trace);
}

LevelSimulator::Run LevelSimulator::PlayOn(GamePlay& board, GameStatus& status, const LevelInfo& info,
                                           const LevelFile& file, uint64_t seed, LevelBot::Kind bot,
                                           std::string* error, LevelTrace* trace) {
  Run run;
  run.seed = seed;
  status = GameStatus{};
  board.Seed(seed);
  BoardRandom botRng(seed ^ 0x5DEECE66Dull);
  if (!board.StartLevelFromFile(info, file, error)) return run;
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
  // One board for every run: a level start rebuilds it all, and its buffers stay warm.
  GameStatus status;
  GamePlay board(status);
  for (int i = 0; i < runs; ++i) {
    Run r = PlayOn(board, status, info, file, seed + uint64_t(i), bot, &s.error, nullptr);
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

nlohmann::json LevelSimulator::ToJson(const Summary& s, const std::string& file, uint64_t seed, LevelBot::Kind bot) {
  nlohmann::json runs = nlohmann::json::array();
  for (const auto& r : s.runs)
    runs.push_back({{"seed", r.seed},
                    {"result", BoardJson::OutcomeName(r.result)},
                    {"moves_used", r.movesUsed},
                    {"targets", BoardJson::Targets(r.targets)},
                    {"score", r.score}});
  return {{"file", file},
          {"seed", seed},
          {"bot", bot == LevelBot::Kind::greedy ? "greedy" : "random"},
          {"runs", std::move(runs)},
          {"win_rate", s.winRate},
          {"mean_moves_left", s.meanMovesLeft}};
}

}  // namespace pf
