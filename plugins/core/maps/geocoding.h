// The position of an address, asked of the map service's geocoding endpoint.
#pragma once
#include <string>

namespace vlm {

// "lat,lng" of the first location of a geocoding answer (XML). Anything but
// two numbers in range (latitude -90..90, longitude -180..180) gives ",",
// as an answer without a location does.
std::string ReadGeocodeAnswer(const std::string& xml);

// The position of Address (UTF-8); "" when the service could not be asked.
std::string GeocodeAddress(const std::string& address);

}  // namespace vlm
