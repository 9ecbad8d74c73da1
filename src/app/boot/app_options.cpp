/*
 * Turns the command line into an AppOptions and supplies the help text and the fallback save
 * folder. ParseAppOptions walks the arguments once from left to right and stops at the first bad
 * one, leaving the reason in the error string. Options stored before that point stay in the
 * struct, so a caller has to go by the return value. Rules that span several options are checked
 * after the loop, which lets them come in either order.
 */
#include "app/boot/app_options.hpp"

#include <cstdlib>
#include <string_view>

#include "engine/clock.hpp"
#include "engine/number_text.hpp"
#include "engine/sdl/sdl_platform.hpp"

namespace pf {

std::string AppUsage() {
  // The same constant feeds the error for a bad --window, so the help and the message name the
  // same minimum.
  const std::string min = std::to_string(SdlPlatformOptions::kMinWindowSide);
  return "usage: popfall [options]\n"
         "       popfall level check FILE|DIR [--json]\n"
         "       popfall level sim FILE --seed S [--runs N] [--bot greedy|random] [--json | --trace]\n"
         "options:\n"
         "  --headless            run without a window in fixed 1/60 s steps; needs --script\n"
         "  --script FILE|-       run driver commands from FILE (or standard input); in a window they play\n"
         "                        at real speed and the window stays open afterwards\n"
         "  --realtime            pace a headless run to the wall clock\n"
         "  --editor              editor mode: start in the level editor, whose level files live in\n"
         "                        LevelFile/ beside the data folder; test plays come back to it\n"
         "  --save-dir DIR        where saves live (default $XDG_DATA_HOME/popfall or ~/.local/share/popfall)\n"
         "  --data-dir DIR        where the game's data lives (default: the data/ folder of the build)\n"
         "  --seed N              seed every random draw\n"
         "  --clock ISO8601       start the wall clock at this UTC time\n"
         "  --remote-config FILE  remote configuration overrides (default <save dir>/remote_config.json)\n"
         "  --server URL          the ranking and user server, e.g. http://127.0.0.1:8787 (default: the saved\n"
         "                        setting CloudServerAddress; none: nothing is sent)\n"
         "  --window WxH          start size of the window (at least " + min + "x" + min + ")\n"
         "  --list-windows        print every window type that can be opened by name\n"
         "  --help                this text and the driver's commands\n";
}

// A variable that is set but empty counts as unset. With neither one usable the result is a
// relative path, which depends on the working directory.
std::string DefaultSaveDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/popfall";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/popfall";
  return "popfall-saves";
}

bool ParseAppOptions(int argc, char** argv, AppOptions& o, std::string& error) {
  // Takes the argument after an option and moves the loop's own index onto it, so the loop does
  // not read the value as an option next. The value is taken whatever it looks like, which is what
  // lets "-" through for standard input.
  auto value = [&](int& i, const char* name) -> const char* {
    if (i + 1 >= argc) {
      error = std::string(name) + " needs a value";
      return nullptr;
    }
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* v = nullptr;
    // Recognised only as the first argument. The rest is handed over unparsed, so in `level sim
    // FILE --seed 5` the seed stays in level_command and o.seed is not set. Returning here also
    // skips the headless check below.
    if (a == "level" && i == 1) {
      for (int j = 2; j < argc; ++j) o.level_command.push_back(argv[j]);
      if (o.level_command.empty()) {
        error = "level needs check or sim";
        return false;
      }
      return true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--list-windows") {
      o.list_windows = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--editor") {
      o.editor = true;
    } else if (a == "--script") {
      if (!(v = value(i, "--script"))) return false;
      o.script = v;
    } else if (a == "--save-dir") {
      if (!(v = value(i, "--save-dir"))) return false;
      o.save_dir = v;
    } else if (a == "--data-dir") {
      if (!(v = value(i, "--data-dir"))) return false;
      o.data_dir = v;
    } else if (a == "--remote-config") {
      if (!(v = value(i, "--remote-config"))) return false;
      o.remote_config = v;
    } else if (a == "--server") {
      if (!(v = value(i, "--server"))) return false;
      o.server = v;
      // rfind from position 0 can match only at the very start, which makes it a prefix test.
      if (o.server.rfind("http://", 0) != 0 && o.server.rfind("https://", 0) != 0) {
        error = std::string("bad --server (want http://HOST:PORT or https://...): ") + v;
        return false;
      }
    } else if (a == "--seed") {
      if (!(v = value(i, "--seed"))) return false;
      // Parsed into a local first, so o.seed stays empty unless the text is valid; being optional,
      // it also tells a seed of 0 from no seed.
      std::uint64_t s = 0;
      if (!ParseNumber(std::string_view(v), s)) {
        error = std::string("bad --seed (want a whole number 0-18446744073709551615): ") + v;
        return false;
      }
      o.seed = s;
    } else if (a == "--clock") {
      if (!(v = value(i, "--clock"))) return false;
      UnixSeconds t = 0;
      if (!ParseIso8601(v, t)) {
        error = std::string("bad --clock (want ISO 8601, e.g. 2026-12-30T12:00:00Z): ") + v;
        return false;
      }
      o.clock_utc = t;
    } else if (a == "--window") {
      if (!(v = value(i, "--window"))) return false;
      if (!SdlPlatformOptions::ParseWindowSize(v, o.window_w, o.window_h)) {
        const std::string min = std::to_string(SdlPlatformOptions::kMinWindowSide);
        error = std::string("bad --window (want WIDTHxHEIGHT, at least ") + min + "x" + min + "): " + v;
        return false;
      }
    } else {
      error = "unknown option: " + a;
      return false;
    }
  }
  // Headless with nothing to run would set everything up and end at once.
  if (o.headless && o.script.empty() && !o.help && !o.list_windows) {
    // Help and the window list lift this requirement, so `--headless --help` parses.
    error = "--headless needs --script FILE|-";
    return false;
  }
  return true;
}

}  // namespace pf
