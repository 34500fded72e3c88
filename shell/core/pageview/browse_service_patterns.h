// How the page view recognises outside services in a page: the addresses
// and markers of their scripts, read from the program's BMODE_SERVICES block
// ("KEY=pattern" lines). An empty pattern skips its step.
#pragma once

#include <string>
#include <string_view>

namespace vlm {

struct BrowseServicePatterns {
  std::string supportApi;       // the product's support service API, whose login checks go
  std::string rssReaderHost;    // the template server hosting the RSS reader script
  std::string toolbarScript;    // an outside toolbar's script
  std::string socialApi;        // the social network's API script address, removed
  std::string socialEmbed;      // the social network's embedded frames
  std::string adsScript;        // the ads service's script address
  std::string translateScript;  // "|"-separated markers of the translation scripts
  std::string plusOneScript;    // the +1 button's script address, removed
  std::string paymentSeal;      // the payment seal's script address
};

BrowseServicePatterns ParseBrowseServicePatterns(std::string_view block);

}  // namespace vlm
