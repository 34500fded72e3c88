/*
 * Moves a page's body between its generated file and a browser editor. Going out, the body is cut
 * from between the page markers and its numbered style classes are renamed; EditorStyleNames
 * supplies the list whose positions tie names to classes. Coming back, SavePageBody moves large
 * inline pictures into files, restores the classes and puts the block in place of the old one.
 * Both directions need the same name list in the same order.
 */
#include "commands/core/purehtml/pure_html_page.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/encoding/base64.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/styles/google_fonts.h"
#include "imaging/core/factory/factory_output.h"

namespace vlm::pure_html {
namespace {

constexpr std::string_view kPageStart = "<!--page-->";
constexpr std::string_view kPageEnd = "<!--/page-->";
constexpr std::string_view kBuilderStart = "<!--cbuilder-->";
constexpr std::string_view kBuilderEnd = "<!--/cbuilder-->";
constexpr size_t kLargestInlinePicture = 1000;

// Position 0 gives (0 + 2) * 8 = 16 and position 1 gives 24. The closing quote is part of the
// text, so "rvts16" does not match inside "rvts160".
std::string RvtsClass(size_t position) { return "class=\"rvts" + std::to_string((position + 2) * 8) + "\""; }

// The leading blank keeps a search for "name" from matching the end of "data-name". A missing or
// unclosed attribute gives an empty value.
std::string AttributeValue(std::string_view tag, std::string_view name) {
  const std::string mark = " " + std::string(name) + "=\"";
  const size_t at = tag.find(mark);
  if (at == std::string_view::npos) return {};
  const size_t start = at + mark.size();
  const size_t end = tag.find('"', start);
  return end == std::string_view::npos ? std::string() : std::string(tag.substr(start, end - start));
}

// The tag with its inline picture written out as the file it names; the
// tag as it was when the picture stays inline.
std::string TagWithPictureFile(const std::string& tag, const std::string& pageFolder) {
  static constexpr std::string_view kSource = "src=\"data:image/";
  const size_t start = tag.find(kSource);
  if (start == std::string::npos) return tag;
  const size_t end = tag.find('"', start + kSource.size());
  if (end == std::string::npos) return tag;
  // The 5 skips src=" so that the data begin at "data:" and stop before the closing quote.
  const std::string data = tag.substr(start + 5, end - start - 5);
  const size_t comma = data.find(',');
  const std::string base64 = comma == std::string::npos ? std::string() : data.substr(comma + 1);
  // The limit counts Base64 characters, not decoded bytes; exactly 1000 still stays inline.
  if (base64.size() <= kLargestInlinePicture) return tag;
  const std::string name = AttributeValue(tag, "data-name");
  if (!IsSingleEntryName(name) || !HasWebImageExtension(name)) return tag;
  const std::string bytes = DecodeBase64(base64);
  if (bytes.empty()) return tag;
  WriteFileAtomic(IncludeTrailingSlash(pageFolder) + name, bytes);
  std::string written = tag;
  written.replace(start, end + 1 - start, "src=\"" + name + " \"");
  return written;
}

}  // namespace

std::string ExtractPageBody(std::string_view html) {
  const std::string body = ExtractBetweenCS(html, kPageStart, kPageEnd);
  if (body.find(kBuilderStart) == std::string::npos) return body;
  return ExtractBetweenCS(body, kBuilderStart, kBuilderEnd);
}

std::vector<std::string> EditorStyleNames(const std::vector<std::string>& textStyleNames) {
  const std::string list = ReplaceAll(TWEbFonts::GetTextStyleNames(textStyleNames), "\"", "");
  std::vector<std::string> names;
  // Empty entries are kept, because a name's position decides its class and dropping one would
  // shift all that follow.
  for (size_t start = 0; start <= list.size();) {
    const size_t end = std::min(list.find(',', start), list.size());
    names.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::string MapRvtsClasses(std::string_view html, const std::vector<std::string>& styleNames) {
  std::string out(html);
  for (size_t i = 0; i < styleNames.size(); ++i) out = ReplaceAll(out, RvtsClass(i), "class=\"" + styleNames[i] + "\"");
  return out;
}

std::string UnmapRvtsClasses(std::string_view html, const std::vector<std::string>& styleNames) {
  std::string out(html);
  // When two positions share a name, the lower one takes all the matches, so both come back as its
  // class.
  for (size_t i = 0; i < styleNames.size(); ++i) out = ReplaceAll(out, "class=\"" + styleNames[i] + "\"", RvtsClass(i));
  return out;
}

std::string ExtractDataImages(std::string_view html, const std::string& pageFolder) {
  std::string out;
  size_t at = 0;
  for (size_t tag = html.find("<img", at); tag != std::string_view::npos; tag = html.find("<img", at)) {
    const size_t end = html.find('>', tag);
    // An unclosed tag ends the search; it is then copied unchanged with the rest of the text
    // below.
    if (end == std::string_view::npos) break;
    out.append(html.substr(at, tag - at));
    out += TagWithPictureFile(std::string(html.substr(tag, end + 1 - tag)), pageFolder);
    at = end + 1;
  }
  out.append(html.substr(std::min(at, html.size())));
  return out;
}

bool SavePageBody(const PageBodySave& save) {
  // Large inline pictures leave the page's text whichever editor sent it.
  std::string body = UnmapRvtsClasses(ExtractDataImages(save.html, FileFolderOf(save.pageFile)), save.styleNames);
  // The wrapper is added once: a body that already has the container keeps its own. The markers
  // written here are the ones ExtractPageBody looks for.
  if (save.contentBuilder && body.find("class=\"containerCB\"") == std::string::npos)
    body = "<div class=\"containerCB\">" + std::string(kBuilderStart) + body + std::string(kBuilderEnd) + "</div>";
  const std::string block = std::string(kPageStart) + body + std::string(kPageEnd);
  if (!IsFile(save.pageFile)) return false;
  const std::string page = LoadBinaryFile(save.pageFile);
  // The result includes the markers, so a page with an empty body still gives text here, and an
  // empty result means that no block was found.
  const std::string old = ExtractBetweenWithMarkersCS(page, kPageStart, kPageEnd, true);
  if (old.empty()) return false;
  const size_t at = page.find(old);
  const std::string saved = page.substr(0, at) + block + page.substr(at + old.size());
  // The page file goes first; if that write throws, the copy stays as it was.
  WriteFileAtomic(save.pageFile, saved);
  EnsureFileFolder(save.copyFile);
  WriteFileAtomic(save.copyFile, saved);
  return true;
}

}  // namespace vlm::pure_html
