// The three slider kinds of a page, each built in place of its object's
// anchor: the nivo slider (the default), the 3D slider ("3D=TRUE") and the
// gallery strip (slideshow kind 12). A builder writes the slider's markup
// (with its start script for the first two) and appends its CSS rules to
// the page's style collector. Page generation, the slideshow dialog's
// preview and the editable template images call them.
#pragma once
#include <string>

namespace vlm {

struct SliderObject {
  std::string anchor;     // "<a href" … "</a>" in the page; replaced by the slider
  std::string slideList;  // the text after "&SLIDEIMAGES=": entries, then parameters
  std::string params;     // where the parameters are read; the slide list when empty
  std::string number;     // the slideshow number naming the element ids (digits)
  bool captions = false;  // the object's "usecaption="
};

struct SliderCollector {
  std::string css;     // the page's collected slider styles
  int slideCount = 0;  // slides written on the page
};

struct SliderContext {
  std::string projectFolder, programFolder;  // pictures copied into the site; "" copies none
  std::string sliceboxScript;                // the template's "SLICEBOX_JS" block
  bool preview = false;                      // the dialog preview links the 3D files one folder up
};

// Each returns Page with the first occurrence of the anchor replaced; a page
// without it, or a number that is not digits, comes back unchanged.
std::string BuildNivoSlider(std::string page, const SliderObject& object, SliderCollector& out,
                            const SliderContext& context);
std::string BuildSliceboxSlider(std::string page, const SliderObject& object, SliderCollector& out,
                                const SliderContext& context);
std::string BuildFotoramaGallery(std::string page, const SliderObject& object, SliderCollector& out);

}  // namespace vlm
