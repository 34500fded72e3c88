// The option set of a page export. The bit values are the ones the program
// has always stored and passed around, so they stay fixed.
#pragma once
#include <cstdint>

namespace vlm {

class TWebIni;

struct HtmlSaveOptions {
  enum Bit : std::uint16_t {
    ReplacePictures = 1u << 0,
    HeadOnly = 1u << 1,
    BodyOnly = 1u << 2,
    EndOnly = 1u << 3,
    PlainStyle0 = 1u << 4,
    PictureSizes = 1u << 6,
    NamedBookmarks = 1u << 8,
    TextMarkers = 1u << 9,
    InlineStyles = 1u << 10,
    Style0Class = 1u << 11,
    Xhtml = 1u << 13,
    Utf8 = 1u << 14,
  };

  std::uint16_t bits = 0;

  constexpr HtmlSaveOptions() = default;
  constexpr explicit HtmlSaveOptions(std::uint16_t value) : bits(value) {}

  constexpr bool Has(Bit bit) const { return (bits & bit) != 0; }
  constexpr HtmlSaveOptions With(Bit bit) const { return HtmlSaveOptions(static_cast<std::uint16_t>(bits | bit)); }
  constexpr HtmlSaveOptions Without(Bit bit) const {
    return HtmlSaveOptions(static_cast<std::uint16_t>(bits & ~static_cast<std::uint16_t>(bit)));
  }
  // The same options for a cell's contents: the body alone.
  constexpr HtmlSaveOptions BodyOnlyForm() const { return Without(HeadOnly).Without(EndOnly).With(BodyOnly); }

  constexpr bool operator==(const HtmlSaveOptions&) const = default;
};

// What every page writer passes: pictures replaced and named bookmarks
// always, XHTML for HTML_OUTPUT "XHTML", UTF-8 with UNICODE2, picture sizes
// with SEO_IMAGE_DIM.
HtmlSaveOptions GetHtmlSaveOptions(const TWebIni& settings);

}  // namespace vlm
