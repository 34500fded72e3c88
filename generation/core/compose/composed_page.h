// What composing one page knows of its record (internal to compose/).
#pragma once
#include <string>

namespace vlm {

class TWebTemplate;

struct ComposedPage {
  std::string category;         // W_CATEGORY as stored
  std::string decodedCategory;  // in UTF-8
  std::string language;         // the engine's current language, UTF-8
  std::string scriptName;       // the page's script (special pages) or file
  std::string scriptFolder;     // with "/"
  int charset = 0;
  std::string source;  // tempdoc/<folder><file>
  std::string target;  // web/<folder><file>
};

// The framed composition and the frameless finish; the buffer holds the
// stage-one page when they start.
void ComposeFramedPage(TWebTemplate& engine, const ComposedPage& page);
void FinishFramelessPage(TWebTemplate& engine, const ComposedPage& page);

// The page passes shared by both paths.
std::string InsertFooter(TWebTemplate& engine, const ComposedPage& page, const std::string& html);
// "../" + script folder + script name: the page's own address from a folder.
std::string PageRelativePath(const ComposedPage& page);
// The page parser's pass over the buffer.
void ParseComposedPage(TWebTemplate& engine, const ComposedPage& page, bool withoutFrame);
// The buffer written to the page's web file when its text changed.
void SaveComposedPage(const TWebTemplate& engine, const ComposedPage& page);

}  // namespace vlm
