/*
 * Fills the dialog's page skeleton with a slider made by the page generator's own builders. The
 * request's kind and parameters pick the builder, which returns the markup and is handed a
 * collector whose rules are read afterwards; the matching script tags are put together beside it.
 * Markup, rules and scripts then replace the skeleton's placeholders, and only the finished page
 * has its addresses changed for the site's root.
 */
#include "properties/core/media/slideshow_preview.h"

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/sliders/slider_builders.h"
#include "properties/core/media/slide_list.h"

namespace vlm::props {
namespace {

constexpr std::string_view kPreviewListKey = "&SLIDEIMAGES=";
constexpr int kPreviewGalleryKind = 12;
// The preview page holds a single slider, so the number is fixed and the anchor picture is named
// "mainview1".
constexpr const char* kPreviewSliderNumber = "1";

std::string SharedScript(const std::string& programFolder, const std::string& name) {
  return "<script src=\"" + LocalFileUrl(programFolder + "webtemplates/___shared/" + name) + "\"></script>\r\n";
}

std::string SharedStyleSheet(const std::string& programFolder, const std::string& name) {
  return "<link rel=\"stylesheet\" href=\"" + LocalFileUrl(programFolder + "webtemplates/___shared/" + name) +
         "\">\r\n";
}

// The slider script of a kind after jQuery: the program's own copies, so the
// preview needs nothing of the site but its pictures.
std::string SliderScripts(const std::string& programFolder, const char* slider) {
  std::string scripts = SharedScript(programFolder, "jquery.js");
  // A null slider gives jQuery alone; otherwise the name picks a style sheet and a script of the
  // same name.
  if (slider)
    scripts += SharedStyleSheet(programFolder, std::string(slider) + ".css") +
               SharedScript(programFolder, std::string(slider) + ".js");
  return scripts;
}

// A page in the site's root reaches the site's folders without "../".
std::string RootAddresses(std::string page) {
  // Catches addresses that open right after a double quote, so "../extimages/a.jpg" becomes
  // "extimages/a.jpg". The next two replacements reach those that stand elsewhere, such as inside
  // url().
  page = ReplaceAll(page, "\"../", "\"");
  page = ReplaceAll(page, "../extimages/", "extimages/");
  return ReplaceAll(page, "url(../images/", "url(images/");
}

}  // namespace

std::string BuildSlideshowPreviewPage(std::string skeleton, const SlideshowPreviewRequest& request) {
  std::string markup, scripts;
  SliderCollector out;
  const size_t key = FindAsciiNoCase(request.params, kPreviewListKey);
  if (key != std::string::npos) {
    SliderObject object;
    // The builders get the text after the key, still escaped and running on to the end of the
    // parameters. ReadSlideList below is needed only for the first picture.
    object.slideList = request.params.substr(key + kPreviewListKey.size());
    object.number = kPreviewSliderNumber;
    object.captions = request.captions;
    const std::vector<std::string> slides = ReadSlideList(request.params);
    // A list without slides still gets its anchor, with an empty src.
    object.anchor = "<img name=\"mainview" + object.number + "\" src=\"" +
                    (slides.empty() ? std::string() : SlidePicture(slides.front())) + "\">";
    SliderContext context{request.projectFolder, request.programFolder, request.sliceboxScript, true};
    // The kind is tested before the 3D setting, so a gallery stays a gallery even with "3D=TRUE".
    // That setting is matched in exactly this spelling, unlike the list key, which is found in any
    // case.
    if (request.kind == kPreviewGalleryKind) {
      markup = BuildFotoramaGallery(object.anchor, object, out);
      scripts = SliderScripts(request.programFolder, "vlm_gallery");
    } else if (request.params.find("3D=TRUE") != std::string::npos) {
      // The 3D slider links its files one folder above the page's.
      const std::string shared = request.programFolder + "webtemplates/___shared/";
      const std::string web = request.projectFolder + "web/";
      CopyFileIfChanged(shared + "images/slicebox.css", web + "slicebox.css");
      CopyFileIfChanged(shared + "jquery.slicebox.js", web + "jquery.slicebox.js");
      markup = BuildSliceboxSlider(object.anchor, object, out, context);
      // jQuery is enough here, because the slider's own script and style sheet were just copied to
      // where its markup links them.
      scripts = SliderScripts(request.programFolder, nullptr);
    } else {
      markup = BuildNivoSlider(object.anchor, object, out, context);
      scripts = SliderScripts(request.programFolder, "vlm_slider");
    }
  }
  // Without a slide list all three texts are empty and the placeholders simply vanish. The markup
  // goes in last, so a caption that contains "%CSS%" is not taken for a placeholder.
  skeleton = ReplaceFirst(skeleton, "%SLIDESCRIPT%", scripts);
  skeleton = ReplaceFirst(skeleton, "%CSS%", out.css);
  skeleton = ReplaceFirst(skeleton, "%SLIDESHOW%", markup);
  // Has to follow the replacements, since the slider's addresses carry the "../" too.
  return request.rootPage ? RootAddresses(std::move(skeleton)) : skeleton;
}

// The page folder brings its own closing slash: "news/" gives "web/news/nfx.html", and "" gives
// "web/nfx.html".
std::string SlideshowPreviewFile(const std::string& projectFolder, const std::string& pageFolder) {
  return projectFolder + "web/" + pageFolder + "nfx.html";
}

}  // namespace vlm::props
