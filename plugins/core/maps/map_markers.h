// The marker scripts the map dialog's "Add Marker" appends to a map's custom
// overlays.
#pragma once
#include <string>

namespace vlm {

// "marker" + the lowest number from 1 whose name the overlays do not hold (any case).
std::string NextMarkerId(const std::string& overlays);

// A marker at Geo (a valid GeoKey) on the map variable MapId, with its title
// and, when Info is not empty, an info window opened by a click. Title and
// info go into script strings escaped; Info keeps its markup, its line breaks
// becoming "<br/>".
std::string MarkerScript(const std::string& id, const std::string& geo, const std::string& mapId,
                         const std::string& title, const std::string& info);

}  // namespace vlm
