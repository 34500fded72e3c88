// The addresses of the map service the map widget uses: the script loader a
// built page loads, the geocoding endpoint the dialog asks, the key sign-up
// and documentation pages, and the public embed frame of a map without a key.
// Tests point them at a server of their own.
#pragma once
#include <string>

namespace vlm {

struct MapServiceAddresses {
  std::string scriptLoader = "https://maps.googleapis.com/maps/api/js";
  std::string geocoding = "https://maps.googleapis.com/maps/api/geocode/xml";
  std::string keySignUp = "https://developers.google.com/apis/maps/signup.html";
  std::string documentation = "https://developers.google.com/apis/maps/documentation/javascript/overlays.html";
  std::string embedFrame = "https://maps.google.com/maps";
};

MapServiceAddresses& mapService();

}  // namespace vlm
