#include "foundation/core/text/search/marker_set.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "foundation/core/text/search/text_search.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VLM_WIDE_MARKERS 1
#endif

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
    const std::uint8_t bucket = std::uint8_t{1} << (markers_.size() % 8);
    for (size_t k = 0; k < 3; ++k) {
      for (unsigned n = 0; n < 16; ++n) {
        const unsigned byte = k < marker.size() ? static_cast<unsigned char>(marker[k]) : n | n << 4;
        if ((byte & 15) == n) filter_.halves[2 * k][n] |= bucket;
        if ((byte >> 4) == n) filter_.halves[2 * k + 1][n] |= bucket;
      }
    }
    slotMarkers_[slot] |= Found{1} << markers_.size();
    markers_.emplace_back(marker);
    longest_ = std::max(longest_, marker.size());
    starts_[pair >> 6] |= std::uint64_t{1} << (pair & 63);
  }
}

namespace {

#if defined(VLM_WIDE_MARKERS)
bool WideSiftAvailable() {
  static const bool wide = __builtin_cpu_supports("avx2");
  return wide;
}

// The places from 0 that may begin a marker by Filter, thirty-two at a time,
// each handed to OnPlace in order; returns where the blocks ended (each
// block reads two bytes past its places).
template <class OnPlace>
__attribute__((target("avx2"))) size_t WidePlaces(std::string_view text, const MarkerSet::PairFilter& filter,
                                                  OnPlace&& onPlace) {
  __m256i tables[6];
  for (int i = 0; i < 6; ++i)
    tables[i] = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(filter.halves[i].data())));
  const __m256i nibble = _mm256_set1_epi8(0x0F), zero = _mm256_setzero_si256();
  const char* data = text.data();
  size_t at = 0;
  for (; at + 34 <= text.size(); at += 32) {
    __m256i buckets = _mm256_set1_epi8(-1);
    for (int k = 0; k < 3; ++k) {
      const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + k));
      const __m256i low = _mm256_shuffle_epi8(tables[2 * k], _mm256_and_si256(bytes, nibble));
      const __m256i high =
          _mm256_shuffle_epi8(tables[2 * k + 1], _mm256_and_si256(_mm256_srli_epi16(bytes, 4), nibble));
      buckets = _mm256_and_si256(buckets, _mm256_and_si256(low, high));
    }
    unsigned places = ~static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(buckets, zero)));
    for (; places != 0; places &= places - 1) onPlace(at + static_cast<size_t>(std::countr_zero(places)));
  }
  return at;
}
#endif

}  // namespace

// Each place of the text is looked up by its two bytes in a table of the
// pairs the markers begin with; only where one may begin are the markers
// compared, so the text is read once whatever the number of markers. With
// AVX2, thirty-two places at a time are first sifted by the halves of their
// first three bytes.
MarkerSet::Found MarkerSet::Find(std::string_view text) const {
  Found found = 0;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
  size_t at = 0;
#if defined(VLM_WIDE_MARKERS)
  if (WideSiftAvailable()) {
    at = WidePlaces(text, filter_, [&](size_t place) {
      // Markers found already are not compared again.
      found = MarkersFoundAt(text, place, Pair(text, place), found);
    });
  }
#endif
  const size_t end = text.size() < 2 ? 0 : text.size() - 1;
  unsigned pair = at < end ? bytes[at] : 0;
  for (; at < end; ++at) {
    pair = (pair << 8 | bytes[at + 1]) & 0xFFFF;
    found = MarkersFoundAt(text, at, pair, found);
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
