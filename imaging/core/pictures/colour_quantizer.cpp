/*
 * Reduces a picture to a palette and one index byte per pixel. IndexPicture first counts the
 * opaque colours and marks the transparent pixels; the palette is then either those colours
 * themselves or the means of the boxes that MedianCut forms. A second pass gives each opaque pixel
 * its nearest entry. The ordered histogram and the stable sort keep the result repeatable.
 */
#include "imaging/core/pictures/colour_quantizer.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace vlm {
namespace {

struct ColourCount {
  std::array<int, 3> rgb;
  std::uint64_t count;
};

// End is exclusive. MedianCut reorders colours only within the range being split, so the other
// boxes stay valid.
struct Box {
  std::size_t begin, end;  // a range of the colour table
};

// Needs a box with at least one colour. For (10, 0, 0) and (40, 90, 5) the spreads are 30, 90 and
// 5, so it returns channel 1 with range 90; on a tie the earlier channel wins.
int WidestChannel(const std::vector<ColourCount>& colours, const Box& box, int& range) {
  std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
  for (std::size_t i = box.begin; i < box.end; ++i)
    for (int c = 0; c < 3; ++c) {
      low[c] = std::min(low[c], colours[i].rgb[c]);
      high[c] = std::max(high[c], colours[i].rgb[c]);
    }
  int widest = 0;
  for (int c = 1; c < 3; ++c)
    if (high[c] - low[c] > high[widest] - low[widest]) widest = c;
  range = high[widest] - low[widest];
  return widest;
}

// Splits the box with the widest colour range at its weighted median, until
// there are `wanted` boxes or none can be split.
std::vector<Box> MedianCut(std::vector<ColourCount>& colours, std::size_t wanted) {
  std::vector<Box> boxes{{0, colours.size()}};
  while (boxes.size() < wanted) {
    int bestRange = 0, bestChannel = 0;
    std::size_t best = boxes.size();
    for (std::size_t b = 0; b < boxes.size(); ++b) {
      if (boxes[b].end - boxes[b].begin < 2) continue;
      int range = 0;
      const int channel = WidestChannel(colours, boxes[b], range);
      if (range > bestRange) {
        bestRange = range;
        bestChannel = channel;
        best = b;
      }
    }
    // No box has two differing colours left, so the palette stays smaller than wanted.
    if (best == boxes.size()) break;
    const Box box = boxes[best];
    std::stable_sort(
        colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
        colours.begin() + static_cast<std::ptrdiff_t>(box.end),
        [&](const ColourCount& a, const ColourCount& b) { return a.rgb[bestChannel] < b.rgb[bestChannel]; });
    std::uint64_t total = 0, running = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) total += colours[i].count;
    std::size_t cut = box.begin + 1;
    // Stops one short of the end so that both halves keep a colour. Counts 5, 2, 1 cut after the
    // first, as 5 * 2 >= 8; counts 1, 1, 6 never reach half within the loop and cut after the
    // second.
    for (std::size_t i = box.begin; i < box.end - 1; ++i) {
      running += colours[i].count;
      cut = i + 1;
      if (running * 2 >= total) break;
    }
    boxes[best] = {box.begin, cut};
    boxes.push_back({cut, box.end});
  }
  return boxes;
}

QRgb MeanColour(const std::vector<ColourCount>& colours, const Box& box) {
  std::array<std::uint64_t, 3> sum{};
  std::uint64_t total = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    for (int c = 0; c < 3; ++c) sum[c] += static_cast<std::uint64_t>(colours[i].rgb[c]) * colours[i].count;
    total += colours[i].count;
  }
  // Adding half the total rounds to nearest: a sum of 5 over 2 pixels gives (5 + 1) / 2 = 3. The
  // total is not zero, since each box holds a colour that was counted at least once.
  const auto mean = [&](int c) { return static_cast<int>((sum[c] + total / 2) / total); };
  return qRgb(mean(0), mean(1), mean(2));
}

// Compares squared RGB distances; on a tie the earlier entry wins. The palette has at most 256
// entries, so the index fits a byte.
std::uint8_t NearestIndex(const std::vector<QRgb>& palette, QRgb colour) {
  int best = 0, bestDistance = INT32_MAX;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const int dr = qRed(palette[i]) - qRed(colour), dg = qGreen(palette[i]) - qGreen(colour),
              db = qBlue(palette[i]) - qBlue(colour);
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return static_cast<std::uint8_t>(best);
}

}  // namespace

IndexedPicture IndexPicture(const Picture& picture, int maxColours,
                            const std::function<bool(int x, int y)>& isTransparent) {
  IndexedPicture result;
  result.width = picture.width();
  result.height = picture.height();
  if (picture.isEmpty()) return result;
  // The lower limit of 2 leaves at least one entry for opaque colours once a transparent one is
  // set aside.
  maxColours = std::clamp(maxColours, 2, 256);

  std::map<QRgb, std::uint64_t> histogram;  // ordered, so the palette does not depend on hashing
  std::vector<bool> transparent(static_cast<std::size_t>(result.width) * result.height, false);
  bool anyTransparent = false;
  // Pictures come in runs of one colour, which are counted before the map is asked.
  QRgb runColour = 0;
  std::uint64_t runLength = 0;
  for (int y = 0; y < result.height; ++y) {
    const QRgb* line = picture.row(y);
    for (int x = 0; x < result.width; ++x) {
      if (isTransparent && isTransparent(x, y)) {
        transparent[static_cast<std::size_t>(y) * result.width + x] = true;
        anyTransparent = true;
        continue;
      }
      // Alpha is forced to opaque, so pixels that differ only in alpha count as one colour.
      const QRgb colour = line[x] | 0xFF000000u;
      if (runLength > 0 && colour == runColour) {
        ++runLength;
        continue;
      }
      if (runLength > 0) histogram[runColour] += runLength;
      runColour = colour;
      runLength = 1;
    }
  }
  // The last run is still open when the loops end and has to be added here.
  if (runLength > 0) histogram[runColour] += runLength;
  // With transparency, 256 becomes 255 colours, which keeps the transparent index at 255 or below
  // and within a byte.
  const std::size_t wanted = static_cast<std::size_t>(maxColours - (anyTransparent ? 1 : 0));
  if (histogram.size() <= wanted) {
    for (const auto& [colour, count] : histogram) result.palette.push_back(colour);
  } else {
    std::vector<ColourCount> colours;
    colours.reserve(histogram.size());
    for (const auto& [colour, count] : histogram)
      colours.push_back({{qRed(colour), qGreen(colour), qBlue(colour)}, count});
    for (const Box& box : MedianCut(colours, wanted)) result.palette.push_back(MeanColour(colours, box));
  }
  if (anyTransparent) {
    // Taken before the push, so it is the index of the new last entry; in a fully transparent
    // picture that is 0.
    result.transparentIndex = static_cast<int>(result.palette.size());
    result.palette.push_back(qRgb(0, 0, 0));
  }

  std::unordered_map<QRgb, std::uint8_t> lookup;
  QRgb lastColour = 0;  // the run's colour and entry, as above
  std::uint8_t lastIndex = 0;
  bool hasLast = false;
  // The search leaves the transparent entry out; otherwise a dark opaque pixel could match its
  // black and turn transparent.
  const std::vector<QRgb> opaquePalette(result.palette.begin(), result.palette.end() - (anyTransparent ? 1 : 0));
  result.indices.resize(transparent.size());
  for (int y = 0; y < result.height; ++y) {
    const QRgb* line = picture.row(y);
    for (int x = 0; x < result.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * result.width + x;
      if (transparent[at]) {
        result.indices[at] = static_cast<std::uint8_t>(result.transparentIndex);
        continue;
      }
      const QRgb colour = line[x] | 0xFF000000u;
      if (!hasLast || colour != lastColour) {
        auto found = lookup.find(colour);
        // The nearest entry is searched once per distinct colour; later runs of that colour take
        // it from the map.
        if (found == lookup.end()) found = lookup.emplace(colour, NearestIndex(opaquePalette, colour)).first;
        lastColour = colour;
        lastIndex = found->second;
        hasLast = true;
      }
      result.indices[at] = lastIndex;
    }
  }
  return result;
}

}  // namespace vlm
