/*
 * Drives the command table from a script, one line at a time, and turns the first exception into
 * exit status 2.
 */
#include "app/driver/script_runner.hpp"

namespace pf {

int ScriptRunner::Run(std::istream& script) {
  std::string line;
  int number = 0;
  while (!quit_ && std::getline(script, line)) {
    // Blank and comment lines count too, so the reported number matches the script.
    ++number;
    try {
      ScriptArgs words = SplitScriptLine(line);
      if (words.empty()) continue;
      const DriverCommand* command = commands_.Find(words[0]);
      if (!command) throw ScriptError("unknown command: " + words[0]);
      words.erase(words.begin());
      command->run(words, out_);
      // Output is pushed out before the next command starts.
      out_.flush();
    } catch (const ScriptError& e) {
      err_ << "script:" << number << ": " << e.what() << "\n";
      return 2;
    } catch (const std::exception& e) {
      err_ << "script:" << number << ": " << e.what() << "\n";
      return 2;
    }
  }
  return 0;
}

}  // namespace pf
