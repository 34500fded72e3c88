// Which of a fixed list of markers a text holds, found in one pass over the
// text however many markers the list has: the page passes ask whether a page
// holds each of a dozen markers or more, and one search per marker reads the
// whole page again each time. Matches case-sensitively, bytes as they are.
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

class MarkerSet {
 public:
  // Bit i of a result stands for Markers[i].
  using Found = std::uint64_t;

  // At most 64 markers, each at least two bytes long.
  MarkerSet(std::initializer_list<std::string_view> markers);

  // The markers Text holds.
  Found Find(std::string_view text) const;
  // The markers After holds, where After is Before edited and FoundBefore
  // what Find(Before) answered. Only the edited stretch and a marker's length
  // around it are searched; a marker found before that may have lost its
  // only place there is looked for alone in After. A page gains a few head
  // lines at a time while the passes keep asking for its markers.
  Found FindAfterEdit(std::string_view before, Found foundBefore, std::string_view after) const;
  // The bit of Marker; 0 when it is none of the set's.
  Found Bit(std::string_view marker) const;

 private:
  // The two bytes at At as one number.
  static unsigned Pair(std::string_view text, size_t at) {
    return static_cast<unsigned char>(text[at]) << 8 | static_cast<unsigned char>(text[at + 1]);
  }

  // The markers beginning with Pair, one of the pairs in starts_.
  Found MarkersAt(unsigned pair) const {
    size_t slot = Slot(pair);
    while (slotPairs_[slot] != pair) slot = (slot + 1) % kSlots;
    return slotMarkers_[slot];
  }
  static size_t Slot(unsigned pair) { return (pair * 40503u >> 8) % kSlots; }

  // The markers beginning at At with Pair (the two bytes there), added to Found.
  Found MarkersFoundAt(std::string_view text, size_t at, unsigned pair, Found found) const {
    if ((starts_[pair >> 6] >> (pair & 63) & 1) == 0) return found;
    for (Found left = MarkersAt(pair) & ~found; left != 0; left &= left - 1) {
      const int i = std::countr_zero(left);
      if (text.compare(at, markers_[i].size(), markers_[i]) == 0) found |= Found{1} << i;
    }
    return found;
  }

  std::vector<std::string> markers_;
  size_t longest_ = 0;
  std::array<std::uint64_t, 1024> starts_ = {};  // one bit per pair of bytes: some marker begins with it
  // The markers of each first pair, in a table open by the pair: a page's
  // markup begins markers' pairs every few bytes ("cl", "<!"), and each such
  // place is compared only with the markers that begin so.
  static constexpr size_t kSlots = 128;
  std::array<unsigned, kSlots> slotPairs_;
  std::array<Found, kSlots> slotMarkers_ = {};

 public:
  // For a search of many places at once: the markers fall in eight buckets
  // by their order, and entry n of table 2k (2k+1) has bit b when a
  // marker of bucket b has n as the low (high) half of its byte k, or is
  // shorter than k+1 bytes. A place whose halves of its three bytes share no
  // bucket begins no marker.
  struct PairFilter {
    std::array<std::array<std::uint8_t, 16>, 6> halves = {};
  };

 private:
  PairFilter filter_;
};

}  // namespace vlm
