#pragma once

namespace pf {

// "popfall level check FILE|DIR [--json]" and
// "popfall level sim FILE --seed S [--runs N] [--bot greedy|random] [--json]";
// argv starts at "check" or "sim". Returns the exit status.
int RunLevelCommand(int argc, char** argv);

}  // namespace pf
