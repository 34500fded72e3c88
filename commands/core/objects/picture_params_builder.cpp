/*
 * Lays the dialog's values over the link's parameter text one key at a time, each step working on
 * the text the step before left. Values are escaped first, so a "&" typed into one cannot end its
 * chunk early. The old tag is read only for its "more_thumbs=" list, which is put back last. The
 * float code is returned as a name beside the text, not inside it.
 */
#include "commands/core/objects/picture_params_builder.h"

#include "document/core/item_tag.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "properties/core/item_properties/picture_css.h"

namespace vlm {
namespace {

std::string EscapedOneLine(const std::string& text) {
  return EscapeNonWordChars(ReplaceAll(ReplaceAll(text, "\r", ""), "\n", ""), "%");
}

// "&Key=" + value + "&" in place of every old chunk of the key (any case),
// or appended.
std::string SetEventsChunk(const std::string& params, const std::string& key, const std::string& value) {
  const std::string start = "&" + key + "=";
  // An appended chunk gets no closing "&"; the next key appended brings its own.
  if (!ContainsNoCase(params, start)) return params + start + EscapedOneLine(value);
  // The block found runs through its closing "&", so the new text has to put that "&" back or the
  // following key would run into the value.
  return ReplaceMarkedBlocks(params, start, "&", start + EscapedOneLine(value) + "&");
}

}  // namespace

BuiltPictureParams BuildPictureParams(const std::string& linkParams, const PictureDialogValues& values,
                                      const std::string& oldTag) {
  using richdoc::SetObjectParam;
  std::string params = linkParams;
  if (!values.imageMap.empty()) params = SetObjectParam(params, "map", EscapedOneLine(values.imageMap));
  const std::pair<const char*, const std::string*> texts[] = {
      {"alt", &values.alt}, {"title", &values.title}, {"class", &values.cssClass}, {"id", &values.id}};
  // An empty field leaves what the link's parameters hold. Only the title differs: one already
  // there is overwritten with empty text.
  for (const auto& [key, text] : texts) {
    if (!text->empty())
      params = SetObjectParam(params, key, EscapeNonWordChars(*text, "%"));
    else if (std::string(key) == "title" && ContainsNoCase(params, "&title="))
      params = SetObjectParam(params, key, "");
  }
  params = SetEventsChunk(params, "EVENTS", values.linkEvents);
  params = SetEventsChunk(params, "IMAEVE", values.imageEvents);
  const std::pair<const char*, const std::string*> css[] = {{"borderradiuscss", &values.radiusCss},
                                                            {"margincss", &values.marginCss},
                                                            {"boxcss", &values.shadowCss},
                                                            {"transform", &values.transformCss},
                                                            {"transitions", &values.transitionsCss}};
  // The CSS keys are set even when empty, so clearing a panel replaces the value that came with
  // the link.
  for (const auto& [key, value] : css) params = SetObjectParam(params, key, EscapeNonWordChars(*value, "%"));
  params = SetObjectParam(params, "bordercss", EscapeNonWordChars(values.borderCss, "%"));
  if (const std::string kept = ExtractBetweenWithMarkersCS(oldTag, "more_thumbs=", "&", true); !kept.empty()) {
    const std::string now = ExtractBetweenWithMarkersCS(params, "more_thumbs=", "&", true);
    // Both texts carry their markers, so the whole chunk is swapped; without a list on both sides
    // nothing changes.
    if (!now.empty()) params = ReplaceFirst(params, now, kept);
  }
  return {params, props::FloatName(values.floatCode)};
}

}  // namespace vlm
