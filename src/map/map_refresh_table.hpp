#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace pf {

// What the map brings up to date on every entry (expiry, daily resets, opening by date), one
// row per feature manager, always in this order. A feature fills its row where it registers
// its windows; a row whose feature is not in the game runs nothing.
class MapRefreshTable {
 public:
  static constexpr int kRowCount = 54;
  struct Row {
    int number;            // 1-based, the place in the order
    const char* managers;  // the operations the row stands for, in order
    std::function<void()> run;
  };

  // The rows in order.
  static const std::array<Row, kRowCount>& Rows();
  // Fills row `number` (1..54); other numbers are ignored. A later fill replaces the earlier.
  static void Fill(int number, std::function<void()> run);
  // Runs every filled row top to bottom.
  static void RunAll();
  // Numbers of the rows that run something.
  static std::vector<int> FilledRows();
  static void ResetForTest();
};

}  // namespace pf
