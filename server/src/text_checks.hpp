#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pf::server {

// Well-formed UTF-8: no stray or overlong sequences, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text);
// An account name as it is kept: spaces (Unicode's too) trimmed from both ends; nothing when it
// is empty then, or holds control or text-direction characters (which make one name look
// like another).
std::optional<std::string> AccountName(std::string_view text);

}  // namespace pf::server
