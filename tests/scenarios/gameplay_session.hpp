#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "popfall_run.hpp"
#include "popfall_paths.hpp"

namespace pf::test {

// The game binary driven line by line over a pipe (--script -), so a test can read the board
// and choose its next tap, as a player would.
class PopfallSession {
 public:
  explicit PopfallSession(const std::string& args) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy exec '" + std::string(POPFALL_BINARY) + "' " +
                        args + " --script - 2>/dev/null";
      execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_ = fdopen(in[1], "w");
    from_ = fdopen(out[0], "r");
  }
  ~PopfallSession() { Finish(); }

  // Sends a command that prints nothing.
  void Do(const std::string& line) {
    if (!to_) return;
    std::fputs((line + "\n").c_str(), to_);
    std::fflush(to_);
  }
  // Sends a query and reads the JSON line it prints (null when the game printed nothing more).
  nlohmann::json Ask(const std::string& line) {
    Do(line);
    std::string text;
    char buffer[4096];
    while (from_ && std::fgets(buffer, sizeof buffer, from_)) {
      text += buffer;
      if (!text.empty() && text.back() == '\n') break;
    }
    auto j = nlohmann::json::parse(text, nullptr, false);
    return j.is_discarded() ? nlohmann::json() : j;
  }
  // A player who has seen the prop, combination and pet-skill guides: a test about something else.
  void GuidesSeen() {
    Ask("pref set zvk_KeyFrontProp_TestBGuideManager 1");
    Ask("pref set zvk_KeyCombinationProp_TestBGuideManager 1");
    Ask("pref set zvkland_KeyHasGuideSkill_PetManager 1");
  }
  // Closes every open guide window (a closed guide gives the level back).
  void SkipGuides() {
    const nlohmann::json w = Ask("windows");
    if (!w.contains("windows")) return;
    for (const auto& entry : w["windows"])
      if (entry.contains("step")) Do("close " + entry.value("name", ""));
  }
  // Ends the game at once, as a phone that kills it does (nothing more is written).
  void Kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
  }
  // Closes the script and waits; the exit status.
  int Finish() {
    if (to_) {
      std::fclose(to_);
      to_ = nullptr;
    }
    if (from_) {
      std::fclose(from_);
      from_ = nullptr;
    }
    if (pid_ > 0) {
      int raw = 0;
      waitpid(pid_, &raw, 0);
      pid_ = -1;
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
  int status_ = -1;
};

}  // namespace pf::test
