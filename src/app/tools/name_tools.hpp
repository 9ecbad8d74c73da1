#pragma once
#include <string>
#include <vector>

namespace pf {

// `popfall tools random-names [--data-dir DIR]`: builds the opponent-name resource
// (competitions/random_name_bin.bytes) from the text list beside it (competitions/random_name_text.txt,
// one name per line). Prints the number of names written.
int RunRandomNamesTool(const std::vector<std::string>& args);

}  // namespace pf
