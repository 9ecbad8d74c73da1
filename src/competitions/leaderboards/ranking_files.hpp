#pragma once
#include <optional>
#include <string>
#include <vector>

#include "competitions/leaderboards/ranking_entry.hpp"

namespace pf::ranking_files {

// The list file of the star and bell boards holds six fields a row, the cup board's three.
enum class RowLayout { Full, Cups };

// Rows beyond this are not written: a board never holds more than the server's rows and the
// own row, and this keeps every file small.
inline constexpr std::size_t kMaxRows = 200;
// Longer than any file of kMaxRows rows with names of any sane length.
inline constexpr std::size_t kMaxFileBytes = 1u << 20;

enum class ReadResult {
  Missing,  // no file: nothing changed
  Read,
  Damaged,  // cut short, a count that cannot fit, unreadable: the file was deleted
};

// The fewest bytes one row can take (empty texts, ints).
std::size_t MinRowBytes(RowLayout layout);

// Files in the save folder, named without extension.
std::string PathOf(const std::string& fileName);

// Replaces `rows` with the file's rows; on Damaged `rows` is emptied. A count of 0 or below is
// an empty list. Names that are not UTF-8 are dropped (the row keeps an empty name).
ReadResult ReadList(const std::string& path, RowLayout layout, std::vector<RankingEntry>& rows);
// Fills `own` (created when there is none) from the own-row file. An own row without an Id is
// damaged: `own` is left as it was.
ReadResult ReadOwnRow(const std::string& path, std::optional<RankingEntry>& own);

// Whole-file writes through a temporary file, so a crash leaves the old or the new file. A
// failed write deletes the file; never throws. Rows past kMaxRows are left out.
bool WriteList(const std::string& path, RowLayout layout, const std::vector<RankingEntry>& rows);
bool WriteOwnRow(const std::string& path, const std::string& id, const std::string& name, int score, int rank);

void Delete(const std::string& path);

}  // namespace pf::ranking_files
