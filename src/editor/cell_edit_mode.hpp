#pragma once

namespace pf {

// What a held press of the cell tool does: decided by the first cell pressed (an existing cell
// starts deleting, a missing one adding) and kept until release.
enum class CellEditMode : int {
  none = 0,
  add = 1,
  erase = 2,  // "delete"
};

}  // namespace pf
