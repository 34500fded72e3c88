/*
 * Asks the map service for an address and reduces its XML answer to a "lat,lng" text. The answer
 * passes through a temporary file, which is loaded and removed before it is parsed. An empty
 * result means the download failed, while "," means an answer came without a usable position.
 */
#include "plugins/core/maps/geocoding.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/web/url_download.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/maps/map_service.h"

namespace vlm {
namespace {

bool GeoNumberIn(const std::string& text, double limit) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // The whole text must be one number: "48.2x" leaves characters over, "1e999" sets errno, and
  // "inf", which strtod accepts, fails the finite test.
  return errno == 0 && end == text.c_str() + text.size() && std::isfinite(value) && std::fabs(value) <= limit;
}

}  // namespace

std::string ReadGeocodeAnswer(const std::string& xml) {
  pugi::xml_document document;
  if (!document.load_string(xml.c_str())) return ",";
  // A missing location or child yields empty text in pugixml, which the range check then refuses.
  const pugi::xml_node location = document.select_node("//location").node();
  const std::string lat = location.child("lat").text().as_string();
  const std::string lng = location.child("lng").text().as_string();
  if (!GeoNumberIn(lat, 90) || !GeoNumberIn(lng, 180)) return ",";
  return lat + "," + lng;
}

std::string GeocodeAddress(const std::string& address) {
  // The file name is the same for each call, so calls must not overlap.
  const std::string answer = ProgramFolder() + "temp/temp.ini";
  std::error_code ignored;
  std::filesystem::create_directories(ProgramFolder() + "temp/", ignored);
  if (!DownloadUrlToFile(mapService().geocoding + "?address=" + UrlEncode(address) + "&sensor=false", answer))
    return "";
  const std::string xml = LoadTextFile(answer);
  std::filesystem::remove(answer, ignored);
  return ReadGeocodeAnswer(xml);
}

}  // namespace vlm
