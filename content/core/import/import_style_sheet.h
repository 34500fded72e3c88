// Reads the embedded style sheet of imported HTML back into a page document:
// the "body" rule, text-class rules ("span.rvts<N>", "a.rvts<N>"), the
// default paragraph rule ("p,ul,ol") and paragraph-class rules (".rvps<N>").
// Also the two value readers the importer uses for attributes.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/core/import/import_pictures.h"
#include "document/core/document.h"
#include "platform/codepage/codepage.h"

namespace vlm {

// What one import run shares between its importer and the style sheet reader.
struct ImportStyleContext {
  // Entry N is the text style of the class "rvts" + N; entry 0 is text style 0.
  std::vector<int> textClassMap;
  bool utf8 = false;                     // the HTML is UTF-8
  int codePage = codepage::kSystemAnsi;  // else the HTML's code page
  bool ignorePictures = false;
  // A "body" rule loaded the background picture, so a later "body" tag keeps it.
  bool sheetSetBackground = false;
  // That picture; the document names it by its file name.
  std::optional<richdoc::Graphic> backgroundGraphic;
  ImportPictureReader pictures;
  // The importer's full picture loading (its hooks first); without it the
  // picture reader alone loads.
  std::function<std::optional<richdoc::Graphic>(const std::string& address)> loadPicture;
};

// Page documents hold UTF-8 whatever the HTML was written in: a token or
// attribute value of the run as document text.
std::string DocumentText(const ImportStyleContext& context, std::string_view bytes);

// Reads the rules of a style text (lower-cased by the importer) into the
// document: its values (colour, background, margins) and its style sheet.
void ParseStyleSheet(ImportStyleContext& context, std::string_view text, richdoc::Document& document);

// The value of one property in a declaration text; "" when absent. The name
// counts only at the start or after a blank, ";" or "{", so "color" is not
// found inside "background-color".
std::string GetImportCssValue(std::string_view declarations, std::string_view name);

// A colour name (the sixteen of HTML and "brown", any case) or a hex text
// ("#f80", "ff8800"); black for anything else.
richdoc::Colour HtmlColorToColor(std::string_view text);

// The colour the first "background-color:" of a style token gives the style
// sheet; nothing when no ";" ends its value.
std::optional<richdoc::Colour> StyleTokenSheetColor(std::string_view token);

}  // namespace vlm
