#pragma once
#include <string>

namespace pf {

// Opens the address in the system's browser. Until the window layer sets its opener (a build or
// a run without one) there is no browser to ask, and nothing happens.
void OpenInBrowser(const std::string& url);

using BrowserOpener = void (*)(const char* url);
void SetBrowserOpener(BrowserOpener open);

}  // namespace pf
