/*
 * Writes the JavaScript for one map marker, from a plain template without an info text or from a
 * longer one that opens an info window on a click. The marker's id also names its helper
 * variables, so it must be unique among the overlays.
 */
#include "plugins/core/maps/map_markers.h"

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_js.h"

namespace vlm {

std::string NextMarkerId(const std::string& overlays) {
  for (int n = 1;; ++n) {
    const std::string id = "marker" + std::to_string(n);
    // The name is searched as plain text, so a longer one blocks its beginning: overlays holding
    // just "marker12" rule out "marker1", and "marker2" is returned.
    if (FindAsciiNoCase(overlays, id) == std::string::npos) return id;
  }
}

std::string MarkerScript(const std::string& id, const std::string& geo, const std::string& mapId,
                         const std::string& title, const std::string& info) {
  std::string script =
      info.empty()
          ? "var %ID% = new google.maps.Marker({position: new google.maps.LatLng(%GEOKEY%),map: %MAPID%,"
            "title:\"%TITLE%\",animation: google.maps.Animation.DROP});"
          : "var l_%ID% = new google.maps.LatLng(%GEOKEY%);var iw_data_%ID% = '%hello%'; var "
            "infowindow_%ID%=new google.maps.InfoWindow({content:iw_data_%ID%});var %ID%=new google.maps.Marker({"
            "position: l_%ID%,map: %MAPID%,title:\"%TITLE%\"});google.maps.event.addListener(%ID%,\"click\",function() "
            "{infowindow_%ID%.open(%MAPID%,%ID%);});";
  // The pair goes first; otherwise "\r\n" would become two breaks.
  const std::string lines = ReplaceAll(ReplaceAll(ReplaceAll(info, "\r\n", "<br/>"), "\n", "<br/>"), "\r", "<br/>");
  script = ReplaceAll(script, "%GEOKEY%", geo);
  // "%MAPID%" does not contain "%ID%" with its leading percent sign, so this step leaves it for
  // the next.
  script = ReplaceAll(script, "%ID%", id);
  script = ReplaceAll(script, "%MAPID%", mapId);
  // The user's texts last, so nothing in them is taken for a placeholder.
  script = ReplaceFirst(script, "%TITLE%", JsStringText(title));
  return ReplaceFirst(script, "%hello%", JsStringText(lines));
}

}  // namespace vlm
