#pragma once
#include <string>

namespace pf {

// One product sold for real money, with the price in force. Field names are its JSON keys.
struct CommodityInfo {
  int int_id = -1;  // commodity id 0..40, -1 while the catalogue has not assigned one
  std::string productId;
  // A currency code containing "USD", or the store's own localised price text.
  std::string price_currency_code;
  double price = 0;  // as the catalogue's text gives it: 1.99 stays 1.99

  double GetPrice() const { return price; }
  // "$ 1.99" for dollar prices, otherwise the store's text unchanged.
  std::string GetPriceInfo() const;
};

}  // namespace pf
