#include "foundation/core/text/search/marker_set.h"

#include <stdexcept>

namespace vlm {

MarkerSet::MarkerSet(std::initializer_list<std::string_view> markers) {
  if (markers.size() > 64) throw std::invalid_argument("a marker set holds at most 64 markers");
  for (std::string_view marker : markers) {
    if (marker.size() < 2) throw std::invalid_argument("a marker set's markers have two bytes at least");
    markers_.emplace_back(marker);
    pairs_.push_back(Pair(marker, 0));
    starts_[pairs_.back() >> 6] |= std::uint64_t{1} << (pairs_.back() & 63);
  }
}

// Each place of the text is looked up by its two bytes in a table of the
// pairs the markers begin with; only where one may begin are the markers
// compared, so the text is read once whatever the number of markers.
MarkerSet::Found MarkerSet::Find(std::string_view text) const {
  Found found = 0;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t end = text.size() < 2 ? 0 : text.size() - 1;
  unsigned pair = end ? bytes[0] : 0;
  for (size_t at = 0; at < end; ++at) {
    pair = (pair << 8 | bytes[at + 1]) & 0xFFFF;
    if ((starts_[pair >> 6] >> (pair & 63) & 1) == 0) continue;
    for (size_t i = 0; i < markers_.size(); ++i)
      if (pairs_[i] == pair && text.compare(at, markers_[i].size(), markers_[i]) == 0) found |= Found{1} << i;
  }
  return found;
}

MarkerSet::Found MarkerSet::Bit(std::string_view marker) const {
  for (size_t i = 0; i < markers_.size(); ++i)
    if (markers_[i] == marker) return Found{1} << i;
  return 0;
}

}  // namespace vlm
