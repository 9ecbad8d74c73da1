/*
 * Forwards addresses to a replaceable function pointer, dropping them while it is null.
 */
#include "engine/browser.hpp"

namespace pf {
namespace {
BrowserOpener gOpener = nullptr;
}  // namespace

void OpenInBrowser(const std::string& url) {
  if (gOpener) gOpener(url.c_str());
}

void SetBrowserOpener(BrowserOpener open) { gOpener = open; }

}  // namespace pf
