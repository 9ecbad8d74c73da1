#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace pf {

// JSON that comes from outside (files, server answers, callback arguments, saved values) is
// read and written only through these. Reading bounds the nesting, so nothing later recurses
// into a hostile tree (writing a value out, copying it, comparing it); writing never throws on
// text that is not UTF-8.
inline constexpr int kMaxJsonDepth = 64;

// The parsed value, or a discarded value (is_discarded()) when the text is not JSON or nests
// arrays and objects deeper than `max_depth`; `why` then says which.
nlohmann::json ParseJson(std::string_view text, std::string* why = nullptr, int max_depth = kMaxJsonDepth);
// dump() with bytes that are not UTF-8 replaced by U+FFFD.
std::string DumpJson(const nlohmann::json& value, int indent = -1);

bool IsValidUtf8(std::string_view text);

}  // namespace pf
