/*
 * Keeps the shared WinFeatures, created empty on the first call.
 */
#include "frame/services/win_features.hpp"

namespace pf {

WinFeatures& WinLinks() {
  static WinFeatures links;
  return links;
}

}  // namespace pf
