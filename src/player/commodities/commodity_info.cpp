#include "player/commodities/commodity_info.hpp"

#include <cstdio>

namespace pf {

std::string CommodityInfo::GetPriceInfo() const {
  if (price_currency_code.find("USD") == std::string::npos) return price_currency_code;
  // %g drops the trailing zeros.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", price);
  return std::string("$ ") + buf;
}

}  // namespace pf
