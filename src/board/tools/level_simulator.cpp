#include "board/tools/level_simulator.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <filesystem>
#include <memory>
#include <thread>

#include "board/files/level_paths.hpp"
#include "board/files/level_validator.hpp"
#include "board/tools/board_json.hpp"
#include "engine/json_text.hpp"

namespace pf {
namespace {

// A whole number as the JSON dump writes it, with no string made for it on the way.
template <typename Number>
void AppendNumber(std::string& out, Number n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

}  // namespace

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
                                             LevelBot::Kind bot, int threads) {
  Summary s;
  if (runs <= 0) return s;
  // One board for each thread: a level start rebuilds it all, and its buffers stay warm.
  struct Worker {
    GameStatus status;
    GamePlay board{status};
    std::string error;
    int failedRun = -1;  // the first run of this worker's whose start reported an error
  };
  std::vector<std::unique_ptr<Worker>> workers;
  workers.push_back(std::make_unique<Worker>());
  // The file is checked once, before any run, so every run may start at once on any thread. A
  // rejected file goes to the board, which reports why as a level start does.
  if (!LevelValidator::Check(file, info.fileName).Ok()) {
    PlayOn(workers[0]->board, workers[0]->status, info, file, seed, bot, false, &s.error, nullptr);
    return s;
  }
  threads = std::clamp(threads, 1, runs);
  // The boards are made here, not on their threads: a board's constructor may note itself as
  // the process's board.
  while (int(workers.size()) < threads) workers.push_back(std::make_unique<Worker>());
  std::vector<Run> played(static_cast<size_t>(runs));
  std::atomic<int> nextRun{0};
  // The threads are all started before any plays: a thread playing while the next ones are
  // still being started slows their start (they share the process's memory map), so starting
  // seven took 0.7-3 ms that way, against about 0.3-0.8 ms held back and let go together.
  std::atomic<bool> go{false};
  auto work = [&](Worker& w) {
    go.wait(false);
    while (true) {
      const int i = nextRun.fetch_add(1);
      if (i >= runs) return;
      played[size_t(i)] = PlayOn(w.board, w.status, info, file, seed + uint64_t(i), bot, true, &w.error, nullptr);
      if (!w.error.empty()) {
        w.failedRun = i;
        return;
      }
    }
  };
  std::vector<std::thread> pool;
  for (size_t t = 1; t < workers.size(); ++t) pool.emplace_back(work, std::ref(*workers[t]));
  go = true;
  go.notify_all();
  work(*workers[0]);
  for (auto& t : pool) t.join();
  // As one board playing the runs in order would: the summary stops before the first refused run.
  int kept = runs;
  for (const auto& w : workers)
    if (w->failedRun >= 0 && w->failedRun < kept) {
      kept = w->failedRun;
      s.error = w->error;
    }
  played.resize(size_t(kept));
  int wins = 0;
  long left = 0;
  for (const Run& r : played) {
    s.moves += r.movesUsed;
    if (r.result == GamePlay::Outcome::won) {
      ++wins;
      left += r.movesAllowed - r.movesUsed;
    }
  }
  s.runs = std::move(played);
  if (!s.error.empty()) return s;
  s.winRate = double(wins) / runs;
  s.meanMovesLeft = wins > 0 ? double(left) / wins : 0;
  return s;
}

int LevelSimulator::ThreadsFor(int runs) {
  constexpr int kRunsPerThread = 16;
  constexpr int kMaxThreads = 8;
  const int cores = std::max(1, int(std::thread::hardware_concurrency()));
  return std::clamp(runs / kRunsPerThread, 1, std::min(cores, kMaxThreads));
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
    out += "{\"moves_used\":";
    AppendNumber(out, r.movesUsed);
    out += ",\"result\":\"";
    out += BoardJson::OutcomeName(r.result);
    out += "\",\"score\":";
    AppendNumber(out, r.score);
    out += ",\"seed\":";
    AppendNumber(out, r.seed);
    out += ",\"targets\":[";
    for (size_t t = 0; t < r.targets.size(); ++t) {
      const TargetData& g = r.targets[t];
      if (t > 0) out += ',';
      out += "{\"arrived\":";
      AppendNumber(out, g.arrived);
      out += ",\"collected\":";
      AppendNumber(out, g.collected);
      out += ",\"colour\":\"";
      out += ColorTypeName(g.colour);
      out += "\",\"kind\":\"";
      out += ItemTypeName(g.kind);
      out += "\",\"required\":";
      AppendNumber(out, g.required);
      out += '}';
    }
    out += "]}";
  }
  out += "],\"seed\":" + std::to_string(seed);
  out += ",\"win_rate\":" + DumpJson(nlohmann::json(s.winRate)) + "}";
  return out;
}

}  // namespace pf
