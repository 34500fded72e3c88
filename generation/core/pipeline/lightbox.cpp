/*
 * Marks links so that they open in a lightbox, and gives pages with such links the scripts for it.
 * AddLinkAttributes writes the classes and rel values of a link; InsertScripts later searches the
 * finished page for such marks, has InstallScripts unpack the scheme's archive and puts the script
 * block into the page. The scheme setting picks between the nivo and fancybox scripts. The
 * archive's size is kept in the settings to tell whether the site's copy is current.
 */
#include "generation/core/pipeline/lightbox.h"

#include <filesystem>

#include "foundation/core/archives/zip_extract.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/pipeline/template_section.h"
#include "site/core/settings/web_ini.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {
namespace {

// The value after Key up to the next "," (or the end).
std::string OptionValue(const std::string& options, const std::string& key) {
  // From "gid=a,width=300" the key "width=" gives "300"; the key must include its "=".
  const size_t at = options.find(key);
  if (at == std::string::npos) return {};
  const size_t start = at + key.size();
  const size_t end = options.find(',', start);
  return options.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool IsNivo(const std::string& scheme) { return Contains(scheme, "nivo"); }

std::string MultiboxFolder() { return SharedTemplateFolder(ProgramFolder()) + "multibox/"; }

// The scheme's archive name; a scheme that is not one plain name reads as "white".
std::string ArchiveName(const std::string& scheme) {
  // The scheme becomes part of a path, so one that names a folder is not used.
  const std::string name = "fancybox_" + scheme + ".zip";
  return IsSingleEntryName(name) ? name : std::string("fancybox_white.zip");
}

bool UsesLightbox(const std::string& html) {
  // Each mark holds "mbox", "lightbox" or ",multibox,": most pages hold none,
  // and are passed over after three searches instead of six.
  if (!Contains(html, "mbox") && !Contains(html, "lightbox") && !Contains(html, ",multibox,")) return false;
  for (const char* mark : {"rel=\"lightbox", "class=\"mbox", "mbox\"", "class=\"rover mbox", ": mbox", ",multibox,"})
    if (Contains(html, mark)) return true;
  return false;
}

}  // namespace

void TMultibox::AddLinkAttributes(const std::string& options, const std::string& url, const std::string& linkParams,
                                  std::string& classes, std::string& attributes) {
  classes += classes.empty() ? "mbox" : " mbox";
  // Options come from the link's settings in page data: values, not markup.
  std::string group = HtmlAttributeValue(Trim(OptionValue(options, "gid=")));
  if (!group.empty()) group = "[" + group + "]";

  // Without "as=false" no size is written. The order of the tests counts: an empty urltitle
  // settles it first, then an existing lightbox rel is extended in place, so group "[g1]" gives
  // "lightbox[g1],noDesc".
  if (!Contains(linkParams, "as=false")) {
    if (Contains(linkParams, "&urltitle=&"))
      attributes += " rel=\"noDesc" + group + "\"";
    else if (Contains(attributes, "rel=\"lightbox\""))
      ReplaceFirstIn(attributes, "rel=\"lightbox\"", "rel=\"lightbox" + group + ",noDesc\"");
    else if (!Contains(linkParams, "linktype=3"))
      attributes += " rel=\"noDesc" + group + "\"";
    else
      attributes += " rel=\"lightbox" + group + ",noDesc\"";
    return;
  }

  std::string width = HtmlAttributeValue(OptionValue(options, "width="));
  std::string height = HtmlAttributeValue(OptionValue(options, "height="));
  if (width.empty()) width = "250";
  if (height.empty()) height = "250";
  const std::string lowerUrl = LowerAscii(url);
  bool picture = false;
  // Searched anywhere in the lowered address, so "photo.JPG?v=2" is a picture too.
  for (const char* type : {".jpg", ".gif", ".png", ".jpeg"}) picture = picture || Contains(lowerUrl, type);
  const std::string kind = Contains(linkParams, "linktype=0") && picture ? "lightbox" : "noDesc";
  const std::string value = kind + group + ",width:" + width + ",height:" + height;
  const size_t relAt = attributes.find("rel=\"");
  // A rover link keeps its rel value and the new one follows after a bar: "a" becomes
  // "a|noDesc,width:250,height:250" when no group or sizes are given and the link is not a
  // picture.
  if (Contains(classes, "rover") && relAt != std::string::npos) {
    const size_t close = attributes.find('"', relAt + 5);
    if (close != std::string::npos) attributes.insert(close, "|" + value);
  } else if (relAt == std::string::npos) {
    attributes += " rel=\"" + value + "\"";
  } else {
    const size_t close = attributes.find('"', relAt + 5);
    // An attribute with no closing quote is replaced up to the end of the text.
    const size_t end = close == std::string::npos ? attributes.size() : close + 1;
    attributes.replace(relAt, end - relAt, "rel=\"" + value + "\"");
  }
}

void TMultibox::InstallScripts(TWebIni& settings) {
  namespace fs = std::filesystem;
  const std::string& scheme = settings.SLIDESHOWLBOX_SCHEMA_JQUERY;
  const std::string mainScript = IsNivo(scheme) ? "nivo-lightbox.js" : "fancybox.js";
  const std::string target = settings.ProjectFolder() + "web/extimages/scripts/";
  std::string archive = MultiboxFolder() + ArchiveName(scheme);
  // Measured before the fallback below, so the size remembered is that of the scheme's own
  // archive, and the next call compares like with like.
  const auto size = static_cast<int>(FileSizeOf(archive));
  if (size == settings.SLIDESHOWLBOX_SCHEMA_SIZE && fs::exists(target + mainScript)) return;
  if (!fs::exists(archive)) archive = MultiboxFolder() + "fancybox_white.zip";
  settings.SLIDESHOWLBOX_SCHEMA_SIZE = size;
  if (fs::exists(archive)) UnzipAll(true, archive, target, "unzipping fancybox scripts");
}

std::string TMultibox::InsertScripts(TWebIni& settings, const std::string& html, const std::string& folder) {
  if (!UsesLightbox(html)) return html;
  {
    // Unpacking and the change to the settings both happen under the lock, which ends with this
    // block, before the page text is worked on.
    const auto shared = LockSharedSiteFiles();
    InstallScripts(settings);
  }
  std::string block;
  if (!IsNivo(settings.SLIDESHOWLBOX_SCHEMA_JQUERY)) {
    if (Contains(html, "fancybox.js")) return html;
    block = PageSection(settings, "FANCYBOX");
    // Overlay on and fade off give multibox({zicon:true,heff:false}); overlay off and fade on
    // leave the call without options.
    std::string options = settings.SLIDESHOWLBOX_OVERLAY ? "zicon:true" : "";
    if (!settings.SLIDESHOWLBOX_FADE) options += options.empty() ? "heff:false" : ",heff:false";
    if (!options.empty()) ReplaceFirstIn(block, "multibox()", "multibox({" + options + "})");
  } else {
    if (Contains(html, "nivo-lightbox.js")) return html;
    block = PageSection(settings, "NIVOBOX");
  }
  // A page in web/ itself has no folder to climb out of, so quoted paths lose their leading "../".
  if (folder.empty()) ReplaceAllIn(block, "\"../", "\"");
  // The marker is put back so that later steps can still insert before it.
  return ReplaceFirst(html, "<!--endscripts-->", block + "<!--endscripts-->");
}

}  // namespace vlm
