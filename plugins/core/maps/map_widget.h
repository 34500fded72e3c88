// The map widget in a built page: the map's element and the script that
// draws it through the map service, filled from the shipped template
// plugins/googlemaps.ini; without a service key, the service's public embed
// frame of the place.
#pragma once
#include <string>

namespace vlm {

// The marker parameter Key ("&key=value&", the key in any case), "%"-escapes
// decoded when asked.
std::string MapParam(const std::string& params, const char* key, const char* fallback = "");
std::string DecodedMapParam(const std::string& params, const char* key);

// Latitude "," longitude as typed: only digits, ",", ".", "+" and "-".
bool IsValidGeoKey(const std::string& text);

// The script section S of the template filled from Params: options, the info
// window, overlays and style rules. Geo is the position (a valid GeoKey) or,
// for the section that finds the place when the page loads, the address.
std::string BuildMapScript(const std::string& section, const std::string& addons, const std::string& initialAddons,
                           const std::string& params, const std::string& geo, int charset);

struct MapOutput {
  std::string html, script;
};

// TemplateText: the whole of plugins/googlemaps.ini.
MapOutput GenerateMapPlugin(const std::string& params, const std::string& templateText, int charset, bool xhtml);

}  // namespace vlm
