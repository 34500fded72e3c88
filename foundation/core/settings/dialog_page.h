// The HTML page of a dialog drawn in the embedded browser, assembled from the
// blocks of "webtemplates/___shared/dialogs_chrome.ini" below the program
// folder.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace vlm {

// The two look-ups of the open site that a dialog page needs. The site model
// installs them; without them both give "".
struct DialogPageLookups {
  std::function<std::string(int charsetId)> charsetName;  // the HTML charset name
  std::function<std::string()> editorBackgroundCss;       // "background: #RRGGBB;"
};
void SetDialogPageLookups(DialogPageLookups lookups);

// The page block pageBlockId with, in this order: the first "%HTML%" replaced
// by the block htmlBlockId (when given); the first "%CHARSET%" by the charset
// name; every "%PAGEBG%" by the editor background; the first "%CAPTION%",
// "%EDIT_SECTION%" (the block editBlockId with its own first "%CAPTION%"
// replaced by editCaption, or ""), "%SCRIPT%" and "%INLINE_SCRIPT%" by their
// values; every "%IMA_PATH%" by the file URL of the shared dialog pictures.
// A missing block reads as empty.
std::string BuildDialogPage(int charsetId, const std::string& pageBlockId, const std::string& caption,
                            const std::string& editBlockId, const std::string& editCaption, const std::string& script,
                            const std::string& inlineScript, const std::string& htmlBlockId);

// The block of dialogs_chrome.ini (found without regard to case); "" when
// the file or the block is missing.
std::string DialogChromeBlock(std::string_view blockId);

// The page background of the open site as CSS declarations ("" without one).
std::string DialogPageBackgroundCss();

// "file://" + the absolute folder of the shared dialog pictures, ending "/".
std::string DialogImagesUrl();

}  // namespace vlm
