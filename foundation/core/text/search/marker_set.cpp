#include "foundation/core/text/search/marker_set.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "foundation/core/text/search/text_search.h"

namespace vlm {

MarkerSet::MarkerSet(std::initializer_list<std::string_view> markers) {
  if (markers.size() > 64) throw std::invalid_argument("a marker set holds at most 64 markers");
  slotPairs_.fill(~0u);  // no pair of two bytes
  for (std::string_view marker : markers) {
    if (marker.size() < 2) throw std::invalid_argument("a marker set's markers have two bytes at least");
    const unsigned pair = Pair(marker, 0);
    size_t slot = Slot(pair);
    while (slotPairs_[slot] != ~0u && slotPairs_[slot] != pair) slot = (slot + 1) % kSlots;
    slotPairs_[slot] = pair;
    slotMarkers_[slot] |= Found{1} << markers_.size();
    markers_.emplace_back(marker);
    longest_ = std::max(longest_, marker.size());
    starts_[pair >> 6] |= std::uint64_t{1} << (pair & 63);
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
    // Markers found already are not compared again.
    for (Found left = MarkersAt(pair) & ~found; left != 0; left &= left - 1) {
      const int i = std::countr_zero(left);
      if (text.compare(at, markers_[i].size(), markers_[i]) == 0) found |= Found{1} << i;
    }
  }
  return found;
}

namespace {

// How many bytes A and B share at their start; whole blocks are compared
// first, as a page edited in one place shares nearly all of it.
size_t SharedStart(std::string_view a, std::string_view b) {
  constexpr size_t kBlock = 64;
  const size_t size = std::min(a.size(), b.size());
  size_t at = 0;
  while (at + kBlock <= size && std::memcmp(a.data() + at, b.data() + at, kBlock) == 0) at += kBlock;
  while (at < size && a[at] == b[at]) ++at;
  return at;
}

// How many bytes A and B share at their end.
size_t SharedEnd(std::string_view a, std::string_view b) {
  constexpr size_t kBlock = 64;
  const size_t size = std::min(a.size(), b.size());
  size_t shared = 0;
  while (shared + kBlock <= size &&
         std::memcmp(a.data() + a.size() - shared - kBlock, b.data() + b.size() - shared - kBlock, kBlock) == 0)
    shared += kBlock;
  while (shared < size && a[a.size() - shared - 1] == b[b.size() - shared - 1]) ++shared;
  return shared;
}

}  // namespace

// Before is Start + Old + End and After is Start + New + End. A place of a
// marker that lies wholly in Start or End is in both texts; any other place
// lies within a marker's length less one of Old (in Before) or of New (in
// After). So After holds what Before held, less markers that only had
// places near Old, plus what the stretch around New holds.
MarkerSet::Found MarkerSet::FindAfterEdit(std::string_view before, Found foundBefore, std::string_view after) const {
  const size_t start = SharedStart(before, after);
  const size_t end = SharedEnd(before.substr(start), after.substr(start));
  const size_t reach = longest_ - 1;
  const auto around = [&](std::string_view text) {
    const size_t from = start > reach ? start - reach : 0;
    return text.substr(from, std::min(text.size(), text.size() - end + reach) - from);
  };
  Found found = Find(around(after));
  const Found near = Find(around(before)) & foundBefore;
  found |= foundBefore & ~near;
  // A marker that had a place near Old may have others: each is looked for
  // alone, which reads the page far faster than all of them at once.
  for (Found left = near & ~found; left != 0; left &= left - 1) {
    const int i = std::countr_zero(left);
    if (FindText(after, markers_[i]) != std::string_view::npos) found |= Found{1} << i;
  }
  return found;
}

MarkerSet::Found MarkerSet::Bit(std::string_view marker) const {
  for (size_t i = 0; i < markers_.size(); ++i)
    if (markers_[i] == marker) return Found{1} << i;
  return 0;
}

}  // namespace vlm
