#pragma once
#include <string>

namespace pf::server {

// A 5 x 5 mirrored pattern in one colour, both taken from the id's hash: the same id always
// gets the same picture.
std::string IdenticonSvg(const std::string& fbid);

}  // namespace pf::server
