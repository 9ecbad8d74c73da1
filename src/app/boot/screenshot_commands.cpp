/*
 * Gives the driver two commands over the screenshot runs: one for the level editor's tool, which
 * it can also start, and one for the board's run, which it can only watch. Waiting does not block
 * the game: it steps frames through the driver's own frames command, so the run goes on while the
 * script waits. Both end by printing the same report, and failures are raised as ScriptError.
 */
#include "app/boot/screenshot_commands.hpp"

#include <nlohmann/json.hpp>
#include <functional>
#include <sstream>

#include "app/driver/command_table.hpp"
#include "editor/screenshot/level_screenshot_run.hpp"
#include "editor/screenshot/level_screenshot_tool.hpp"
#include "engine/json_text.hpp"

namespace pf {
namespace {

using nlohmann::json;

void Frames(int n) {
  const DriverCommand* c = DriverCommands().Find("frames");
  if (!c) throw ScriptError("driver command frames missing");
  // The frames command's own output is dropped, so that only the report reaches the script.
  std::ostringstream ignored;
  c->run({std::to_string(n)}, ignored);
}

// Steps a second at a time until the run ends, at most `limitSeconds`.
void WaitFor(const std::function<bool()>& running, int limitSeconds) {
  // The state is asked before each step, so a finished run costs no frames. It is asked once more
  // after the loop, so a run that ends in the very last step is not reported as late.
  for (int s = 0; s < limitSeconds && running(); ++s) Frames(60);
  if (running()) throw ScriptError("the screenshot run did not end in " + std::to_string(limitSeconds) + " s");
}

json Report(bool running, std::size_t files, const std::vector<std::string>& written,
            const std::vector<std::string>& failed) {
  json j = json::object();
  j["running"] = running;
  j["files"] = files;
  j["written"] = json(written);
  j["failed"] = json(failed);
  return j;
}

// No argument means status, so a bare command never starts a run.
const char* Word(const ScriptArgs& a, const char* usage) {
  ExpectArgs(a, 0, 1, usage);
  if (a.empty() || a[0] == "status") return "status";
  if (a[0] == "start") return "start";
  if (a[0] == "wait") return "wait";
  throw ScriptError(std::string("usage: ") + usage);
}

}  // namespace

void RegisterScreenshotCommands() {
  auto& t = DriverCommands();
  t.Register({"editor-screenshots", "editor-screenshots [start|wait|status]",
              "the level editor's screenshot run (start it, start it and wait for its end, or its state): a picture of "
              "every level file in ScreenshotPicture_Editor beside the data folder",
              [](const ScriptArgs& a, std::ostream& out) {
                const std::string word = Word(a, "editor-screenshots [start|wait|status]");
                LevelScreenshotTool* tool = LevelScreenshotTool::Instance;
                if (!tool) throw ScriptError("the level editor is not open (start with --editor)");
                // Both start and wait begin the run; wait then also steps it to its end.
                if (word != "status") tool->StartScreenshots();
                if (word == "wait") {
                  // The limit grows with the work: 30 files allow 10 + 2 * 30 = 70 seconds.
                  const int limit = 10 + 2 * static_cast<int>(tool->Files().size());
                  // Reads the instance afresh each time, since the editor can close while frames
                  // are stepped; that ends the wait as well.
                  WaitFor([] { return LevelScreenshotTool::Instance && LevelScreenshotTool::Instance->Running(); },
                          limit);
                  // The pointer taken before the wait is used again below, so it must still be the
                  // current tool.
                  if (LevelScreenshotTool::Instance != tool) throw ScriptError("the level editor closed during the run");
                }
                out << DumpJson(Report(tool->Running(), tool->Files().size(), tool->Written(), tool->Failed())) << "\n";
              }});
  t.Register({"board-screenshots", "board-screenshots [wait|status]",
              "the board's screenshot run that the editor's pause window starts (wait for its end, or its state): a "
              "picture of every level with a file in the level-file folder in ScreenshotPicture beside the data folder",
              [](const ScriptArgs& a, std::ostream& out) {
                ExpectArgs(a, 0, 1, "board-screenshots [wait|status]");
                if (!a.empty() && a[0] != "wait" && a[0] != "status")
                  throw ScriptError("usage: board-screenshots [wait|status]");
                if (!a.empty() && a[0] == "wait") WaitFor([] { return LevelScreenshotRun::Running(); }, 4000);
                const auto& w = LevelScreenshotRun::Written();
                // Here files counts the pictures written plus those failed so far, so it grows
                // during a run, while the editor command reports the size of its file list.
                out << DumpJson(Report(LevelScreenshotRun::Running(), w.size() + LevelScreenshotRun::Failed().size(), w,
                                       LevelScreenshotRun::Failed()))
                    << "\n";
              }});
}

}  // namespace pf
