// Pages edited as HTML in the browser: the body between the page file's
// markers goes out to the browser's editor with the text styles named as the
// editor names them, and comes back into the page file with the site's
// style classes and with large inline pictures turned into files.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm::pure_html {

// What lies between "<!--page-->" and "<!--/page-->"; inside it only the
// content builder's part when there is one.
std::string ExtractPageBody(std::string_view html);

// The editor's style names in the order of their classes: the first is
// class "rvts16", the next "rvts24" and so on, eight apart. TextStyleNames
// are the names of the page's text styles in sheet order.
std::vector<std::string> EditorStyleNames(const std::vector<std::string>& textStyleNames);

// class="rvtsN" to class="<name>", and back.
std::string MapRvtsClasses(std::string_view html, const std::vector<std::string>& styleNames);
std::string UnmapRvtsClasses(std::string_view html, const std::vector<std::string>& styleNames);

// Each inline picture of more than 1000 Base64 characters is written into
// PageFolder under its data-name and the tag then names that file. A name
// that is not one plain picture file name, or data that do not decode,
// leave the picture inline.
std::string ExtractDataImages(std::string_view html, const std::string& pageFolder);

struct PageBodySave {
  std::string pageFile;  // the page's generated file
  std::string copyFile;  // the copy the program shows (tempdoc/<id>.html)
  std::string html;      // the body as the browser's editor posted it
  bool contentBuilder = false;
  std::vector<std::string> styleNames;  // EditorStyleNames
};

// Puts the posted body between the page file's markers (its large inline
// pictures written beside the page) and writes the page file and its copy. False, with nothing written, when the page file holds
// no markers. Throws FileError when a file cannot be written.
bool SavePageBody(const PageBodySave& save);

}  // namespace vlm::pure_html
