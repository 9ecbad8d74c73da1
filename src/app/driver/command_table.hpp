#pragma once
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace pf {

// A script line that cannot run: the driver stops with exit status 2 and "script:LINE: message".
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using ScriptArgs = std::vector<std::string>;

// One driver command. Queries print one JSON object per line on `out`.
struct DriverCommand {
  std::string name;
  std::string usage;  // e.g. "tap X Y"
  std::string help;
  std::function<void(const ScriptArgs& args, std::ostream& out)> run;
};

// Every command the headless script driver knows, in one place; `popfall --help` lists it.
class CommandTable {
 public:
  void Register(DriverCommand command);
  const DriverCommand* Find(const std::string& name) const;
  std::string HelpText() const;
  const std::map<std::string, DriverCommand>& All() const { return commands_; }

 private:
  std::map<std::string, DriverCommand> commands_;
};

CommandTable& DriverCommands();

// Argument helpers that throw ScriptError with a readable message. Numbers are read whole and
// finite ("3x", "inf" and "1e999" are refused).
int ArgInt(const ScriptArgs& args, std::size_t i, const char* what);
double ArgDouble(const ScriptArgs& args, std::size_t i, const char* what);
const std::string& ArgText(const ScriptArgs& args, std::size_t i, const char* what);
void ExpectArgs(const ScriptArgs& args, std::size_t min, std::size_t max, const std::string& usage);

// "unknown WHAT NAME; one of: A, B, C" for a name outside a fixed list.
ScriptError UnknownName(const std::string& what, const std::string& name, const std::vector<std::string>& valid);

// Splits a script line into words; "double quotes" keep spaces. '#' starts a comment outside quotes.
ScriptArgs SplitScriptLine(const std::string& line);

}  // namespace pf
