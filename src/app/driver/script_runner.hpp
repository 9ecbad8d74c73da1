#pragma once
#include <istream>
#include <ostream>
#include <string>

#include "app/driver/command_table.hpp"

namespace pf {

// Runs a driver script line by line against a command table. Returns the process exit
// status: 0 when the script ran to its end (or `quit`), 2 at the first bad line, with
// "script:LINE: message" on `err`.
class ScriptRunner {
 public:
  ScriptRunner(const CommandTable& commands, std::ostream& out, std::ostream& err)
      : commands_(commands), out_(out), err_(err) {}
  int Run(std::istream& script);
  // Set by the `quit` command (or anything else that ends the run early).
  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

 private:
  const CommandTable& commands_;
  std::ostream& out_;
  std::ostream& err_;
  bool quit_ = false;
};

}  // namespace pf
