/*
 * Turns a stored slide list into the HTML of each slider kind. SliderEntries cuts off the
 * parameters, splits the list at its bars, decodes the entries and restores their captions;
 * EachSlide then hands the entries with a picture to a kind's own writer and gathers sizes and
 * counts. Texts stay decoded until the writers pass them through Attr or Address, so escaping
 * happens once, at output. The 3D kind adds its navigation after the slides.
 */
#include "generation/core/sliders/slider_items.h"

#include <algorithm>
#include <utility>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/settings/output_values.h"

namespace vlm {
namespace {

constexpr const char* kItemLineEnd = "\r\n";

// Cuts at the first ampersand while the list is still encoded, so an encoded one inside an entry
// is not taken for the start of the parameters. Without one the whole list remains.
std::string_view EntriesPart(std::string_view slideList) { return slideList.substr(0, slideList.find('&')); }

std::string TagEnd() { return projectOutputValues().htmlOutput == "XHTML" ? " />" : ">"; }

// A stored caption carries the wizard's references for quotes and commas;
// they are read back as characters, so escaping writes them once.
std::string CaptionText(std::string caption) {
  // The forms with a semicolon must go first: if &#44 were replaced before &#44; the text a&#44;b
  // would come out as a,;b.
  for (const auto& [from, to] : {std::pair<const char*, const char*>{"&quot;", "\""},
                                 {"&#44;", ","},
                                 {"&#44", ","},
                                 {"&#39;", "'"},
                                 {"&#39", "'"}})
    ReplaceAllIn(caption, from, to);
  return caption;
}

// The caption's parts around "~": both the whole caption without one.
struct CaptionParts {
  std::string before, after;
  bool split = false;
};
// Sea~At dawn gives Sea and At dawn; only the first tilde splits, and later ones stay in the
// second part.
CaptionParts SplitCaption(const std::string& caption) {
  const size_t tilde = caption.find('~');
  if (tilde == std::string::npos) return {caption, caption, false};
  return {caption.substr(0, tilde), caption.substr(tilde + 1), true};
}

std::string Attr(const std::string& text) { return HtmlEncode(text); }
// The link check works on the raw address and the encoding on its result; the other way round it
// would judge encoded text.
std::string Address(const std::string& url) { return HtmlEncode(SafeLinkAddress(url)); }

std::string LinkOpening(const SlideEntry& entry, const std::string& targetAttr) {
  return "<a href=\"" + Address(entry.link) + "\" alt=\"\"" + targetAttr + ">";
}

void Measure(SliderItems& items, const SlideEntry& entry) {
  items.largestWidth = std::max(items.largestWidth, entry.width);
  items.largestHeight = std::max(items.largestHeight, entry.height);
}

// Write(entry, caption parts, index among the written) for every entry with
// a picture; the items' sizes and the page's slide count follow.
template <typename Write>
SliderItems EachSlide(std::string_view slideList, int& slideCount, Write write) {
  SliderItems items;
  int written = 0;
  for (const SlideEntry& entry : SliderEntries(slideList)) {
    if (entry.image.empty()) continue;
    // The index is passed before it is raised, so the first slide with a picture gets 0 even when
    // empty entries precede it. The caller's count may already hold other slides and cannot serve
    // as this index.
    items.html += write(entry, SplitCaption(entry.caption), written++);
    Measure(items, entry);
    ++slideCount;
  }
  return items;
}

}  // namespace

std::vector<SlideEntry> SliderEntries(std::string_view slideList) {
  std::vector<SlideEntry> entries;
  std::string_view rest = EntriesPart(slideList);
  // A closing bar adds no entry, as the rest is then empty. In a||b the middle piece still gives
  // an entry, but one without a picture, which EachSlide skips.
  while (!rest.empty()) {
    const size_t bar = rest.find('|');
    // Splitting comes before decoding, so an encoded bar within an entry does not divide it.
    SlideEntry entry = ParseSlideEntry(UrlDecode(rest.substr(0, bar)));
    // A link is stored encoded once more.
    entry.link = UrlDecode(entry.link);
    entry.caption = CaptionText(entry.caption);
    entries.push_back(std::move(entry));
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  return entries;
}

int SliderEntryMarks(std::string_view slideList) {
  const std::string_view entries = EntriesPart(slideList);
  // Counts bars, not entries: a|b| gives 2 and a|b gives 1.
  return static_cast<int>(std::count(entries.begin(), entries.end(), '|'));
}

SliderItems BuildNivoItems(std::string_view slideList, const std::string& targetAttr, bool captions, bool thumbs,
                           int& slideCount) {
  return EachSlide(slideList, slideCount, [&](const SlideEntry& entry, const CaptionParts& parts, int index) {
    // With captions on, the title keeps the whole caption including its tilde; otherwise it takes
    // the part before it.
    const std::string title = captions ? entry.caption : parts.before;
    const std::string image = Address(entry.image);
    std::string item;
    if (!entry.link.empty()) item += LinkOpening(entry, targetAttr);
    item += "<img src=\"" + image + "\" title=\"" + Attr(title) + "\" alt=\"" + Attr(parts.after) + "\"";
    // Slides after the first start hidden, so they do not pile up on the page before the script
    // runs.
    if (index > 0) item += " style=\"display:none\"";
    if (thumbs) item += " data-thumb=\"" + image + "\"";
    item += TagEnd();
    if (!entry.link.empty()) item += "</a>";
    return item;
  });
}

SliderItems BuildSliceboxItems(std::string_view slideList, const std::string& targetAttr,
                               const SliceboxFeatures& features, int& slideCount) {
  std::vector<std::string> images;
  SliderItems items = EachSlide(slideList, slideCount, [&](const SlideEntry& entry, const CaptionParts& parts, int) {
    std::string item = "<li>";
    if (!entry.link.empty()) item += LinkOpening(entry, targetAttr);
    item += "<img src=\"" + Address(entry.image) + "\" title=\"" + Attr(parts.before) + "\" alt=\"" +
            Attr(parts.after) + "\"" + TagEnd();
    if (!entry.link.empty()) item += "</a>";
    if (features.captions) {
      item += "<div class=\"sb-description\"><div class=\"s_title\">" + Attr(parts.before) + "</div>";
      // Without a tilde both parts hold the whole caption, so the comparison keeps the title from
      // appearing again as slogan.
      if (!parts.after.empty() && parts.after != parts.before)
        item += "<div class=\"s_slogan\">" + Attr(parts.after) + "</div>";
      item += "</div>";
    }
    images.push_back(Address(entry.image));
    return item + "</li>";
  });
  items.html = "<ul id=\"sb-slider\" class=\"sb-slider\">" + items.html + "</ul>";
  if (features.arrows)
    items.html += std::string("<div class=\"nav-arrows\" style=\"display: block;\">") + kItemLineEnd +
                  "<a class=\"nav-arrows-prev\">Prev</a><a class=\"nav-arrows-next\">Next</a>" + kItemLineEnd +
                  "</div>" + kItemLineEnd;
  // An empty entry still gets its bullet or thumbnail place.
  const int marks = SliderEntryMarks(slideList);
  // Bullets win over thumbnails when both are on.
  if (features.bullets) {
    items.html += std::string("<div id=\"nav-dots\" class=\"nav-dots\">") + kItemLineEnd;
    for (int i = 0; i < marks; ++i)
      items.html +=
          i == 0 ? std::string("<span class=\"active\"></span>") + kItemLineEnd : std::string("<span></span>");
    items.html += std::string("</div>") + kItemLineEnd;
  } else if (features.thumbs) {
    items.html += std::string("<div id=\"nav-thumbs\" class=\"nav-thumbs\">") + kItemLineEnd;
    for (int i = 0; i < marks; ++i) {
      // Empty entries leave fewer images than marks: a||b| has three marks but two images, so the
      // third place gets an empty address.
      const std::string image = i < static_cast<int>(images.size()) ? images[i] : std::string();
      items.html += i == 0 ? "<a class=\"nav-thumb active\"><img alt=\"\" src=\"" + image + "\"></a>" + kItemLineEnd
                           : "<a class=\"nav-thumb\"><img alt=\"\" src=\"" + image + "\"></a>";
    }
    items.html += std::string("</div>") + kItemLineEnd;
  }
  return items;
}

SliderItems BuildFotoramaItems(std::string_view slideList, const std::string& targetAttr, bool captions,
                               int& slideCount) {
  return EachSlide(slideList, slideCount, [&](const SlideEntry& entry, const CaptionParts& parts, int index) {
    const std::string title = Attr(parts.before);
    // Without a tilde the second part repeats the whole caption, so the split flag decides whether
    // there is a slogan.
    const std::string slogan = parts.split ? parts.after : std::string();
    // An img element cannot hold children, so a link or slogan needs a div that carries the
    // picture in data-img.
    const bool box = !entry.link.empty() || !slogan.empty();
    std::string item =
        box ? "<div data-img=\"" + Address(entry.image) + "\"" : "<img src=\"" + Address(entry.image) + "\"";
    item += captions ? " alt=\"" + title + "\" data-caption=\"" + title + "\""
                     : " title=\"" + title + "\" alt=\"" + title + "\"";
    if (!box && index > 0) item += " style=\"display:none\"";
    // A box holds its link and slogan, so it is never closed at once.
    item += box ? ">" : TagEnd();
    if (box) {
      if (!entry.link.empty()) item += "<a href=\"" + Address(entry.link) + "\" alt=\"\"" + targetAttr + "></a>";
      if (!slogan.empty()) item += "<span>" + Attr(slogan) + "</span>";
      item += "</div>";
    }
    return item;
  });
}

}  // namespace vlm
