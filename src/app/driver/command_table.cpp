/*
 * Stores the driver's commands by name and turns script text into words and checked arguments. A
 * line goes through SplitScriptLine, its first word is looked up with Find, and the remaining
 * words reach the command's function, which can read them with the Arg helpers. Bad quoting and
 * bad arguments leave as ScriptError, while an unknown command is only a null from Find.
 */
#include "app/driver/command_table.hpp"

#include <sstream>

#include "engine/number_text.hpp"

namespace pf {

void CommandTable::Register(DriverCommand command) {
  // Copied out first because the next line moves the command away. A repeated name replaces the
  // earlier command.
  std::string name = command.name;
  commands_[name] = std::move(command);
}

const DriverCommand* CommandTable::Find(const std::string& name) const {
  auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : &it->second;
}

std::string CommandTable::HelpText() const {
  std::ostringstream out;
  for (const auto& [name, c] : commands_) {
    out << "  " << c.usage;
    // Help starts in a fixed column: a usage of 8 characters gets 26 spaces. The test also keeps
    // the unsigned subtraction from wrapping on longer ones.
    if (c.usage.size() < 34) out << std::string(34 - c.usage.size(), ' ');
    else out << "  ";
    out << c.help << "\n";
  }
  return out.str();
}

CommandTable& DriverCommands() {
  // Built on the first call, so code that registers during static initialisation still finds a
  // constructed table.
  static CommandTable table;
  return table;
}

void ExpectArgs(const ScriptArgs& args, std::size_t min, std::size_t max, const std::string& usage) {
  if (args.size() < min || args.size() > max) throw ScriptError("usage: " + usage);
}

const std::string& ArgText(const ScriptArgs& args, std::size_t i, const char* what) {
  if (i >= args.size()) throw ScriptError(std::string("missing ") + what);
  return args[i];
}

int ArgInt(const ScriptArgs& args, std::size_t i, const char* what) {
  const std::string& text = ArgText(args, i, what);
  int v = 0;
  if (!ParseNumber(text, v)) throw ScriptError(std::string("bad ") + what + ": " + text);
  return v;
}

double ArgDouble(const ScriptArgs& args, std::size_t i, const char* what) {
  const std::string& text = ArgText(args, i, what);
  double v = 0;
  if (!ParseNumber(text, v)) throw ScriptError(std::string("bad ") + what + ": " + text);
  return v;
}

ScriptError UnknownName(const std::string& what, const std::string& name, const std::vector<std::string>& valid) {
  std::string text = "unknown " + what + " " + name + "; one of:";
  for (std::size_t i = 0; i < valid.size(); ++i) text += (i ? ", " : " ") + valid[i];
  return ScriptError(text);
}

ScriptArgs SplitScriptLine(const std::string& line) {
  ScriptArgs words;
  std::string word;
  bool quoted = false, has_word = false;
  for (char ch : line) {
    if (quoted) {
      if (ch == '"') quoted = false;
      else word += ch;
    } else if (ch == '"') {
      quoted = true;
      // Set at the opening quote so that "" gives an empty word. Quotes may also sit inside a
      // word: a"b c"d becomes ab cd.
      has_word = true;
    } else if (ch == '#') {
      break;
    } else if (ch == ' ' || ch == '\t' || ch == '\r') {
      if (has_word) words.push_back(word);
      word.clear();
      has_word = false;
    } else {
      word += ch;
      has_word = true;
    }
  }
  if (quoted) throw ScriptError("unclosed quote");
  // Stores the last word, which no blank followed, or one cut short by '#'.
  if (has_word) words.push_back(word);
  return words;
}

}  // namespace pf
