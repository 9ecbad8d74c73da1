/*
 * Keeps the shared SignInLinks, created empty on the first call.
 */
#include "frame/services/sign_in_links.hpp"

namespace pf {

SignInLinks& SignInEntry() {
  static SignInLinks links;
  return links;
}

}  // namespace pf
