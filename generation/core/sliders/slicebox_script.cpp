/*
 * Prepares the start script in two steps: the four optional blocks are resolved one after the
 * other, then the timing options replace the first %OPTIONS% mark.
 */
#include "generation/core/sliders/slicebox_script.h"

#include "foundation/core/text/search/text_replace.h"

namespace vlm {

std::string ApplyOptionalBlock(bool featureOff, const std::string& name, std::string script) {
  const std::string open = "<" + name + ">", close = "</" + name + ">";
  if (!featureOff) return ReplaceAll(ReplaceAll(script, open, ""), close, "");
  // Each pass erases the first block still present and searches again, until no opening tag is
  // left.
  for (size_t at; (at = script.find(open)) != std::string::npos;) {
    const size_t end = script.find(close, at);
    script.erase(at, end == std::string::npos ? std::string::npos : end + close.size() - at);
  }
  return script;
}

std::string BuildSliceboxScript(std::string script, int interval, int speed, const SliceboxFeatures& features) {
  script = ApplyOptionalBlock(!features.arrows, "arrows", std::move(script));
  script = ApplyOptionalBlock(!features.bullets, "bullets", std::move(script));
  script = ApplyOptionalBlock(!features.captions, "captions", std::move(script));
  script = ApplyOptionalBlock(!features.thumbs, "thumbs", std::move(script));
  std::string options;
  // Each option brings its own leading comma: 3000 and 800 give ,interval:3000,speed:800 while the
  // defaults give nothing.
  if (interval > 0 && interval != 4000) options += ",interval:" + std::to_string(interval);
  if (speed > 0 && speed != 500) options += ",speed:" + std::to_string(speed);
  return ReplaceFirst(script, "%OPTIONS%", options);
}

}  // namespace vlm
