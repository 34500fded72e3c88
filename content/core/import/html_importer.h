// Turns HTML into a page document: text runs with text styles, paragraphs,
// list markers, tables, pictures, horizontal lines and named checkpoints. It
// reuses the document's existing styles and adds one only where none fits.
// Used for pasted clipboard HTML (into a hidden document sharing the page's
// sheet) and for importing a page from an HTML file.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content/core/import/import_pictures.h"
#include "document/core/document.h"
#include "platform/codepage/codepage.h"

namespace vlm {

enum class HtmlEncoding { Ansi, Utf8 };

// What the picture request hands back: the graphic, and optionally the name
// the picture item takes instead of the one built from its address.
struct ImportPictureAnswer {
  std::optional<richdoc::Graphic> graphic;
  std::string name;
};

struct ImportResult {
  bool ok = true;
  std::string message;  // names the cause when not ok
};

// What the fragment of the last clipboard import covers.
struct FragmentRange {
  richdoc::Document* document = nullptr;
  int firstItem = -1, lastItem = -1;
};

// The fragment state of a clipboard run: offsets into the imported text and
// what they reached. A range that ends in a table names the table, whose
// index is looked up when the range is read.
struct FragmentState {
  long start = -1, end = -1;
  richdoc::Document* document = nullptr;
  int firstItem = -1, lastItem = -1;
  const richdoc::Table* table = nullptr;
  bool endPassed = false;
};

class TRvHtmlImporter {
 public:
  // The link suffix every imported link target carries.
  static constexpr std::string_view kLinkSuffix = "&TARGET=\"\"&linktype=0&";

  bool clearDocument = true;
  bool separateLines = false;                    // write every text run out at once
  std::string defaultCFontName = "Courier New";  // preformatted text
  int defaultFontSize = 12;                      // list markers
  int defaultCFontSize = 10;
  richdoc::Colour defaultLinkColor = RGBToColor(0, 0, 255);
  bool linkBold = false, linkItalic = false, linkUnderline = true, linkStrikeOut = false;
  richdoc::Colour defaultBGColor = clWindow;
  bool enforceListLevels = true;  // each block quotation adds its own list level
  bool autoHyperlinks = true;     // a link's item tag is its target
  bool basePathLinks = true;      // link targets are completed by the base address
  bool ignorePictures = false;
  HtmlEncoding encoding = HtmlEncoding::Ansi;
  int codePage = codepage::kSystemAnsi;  // of the HTML in code-page mode
  // The picture that stands in for one that cannot be loaded.
  std::optional<richdoc::Graphic> invalidPicture;

  // Called with every comment, as document text.
  std::function<void(const std::string& comment)> OnComment;
  // Called once for every source line the import enters.
  std::function<void()> OnNewLine;
  // Asked first for every picture, with its address as written.
  std::function<std::optional<ImportPictureAnswer>(const std::string& src, int width, int height)> OnImageRequired2;
  // Asked next, with the address completed by the base address.
  std::function<std::optional<richdoc::Graphic>(const std::string& path)> OnImportPicture;
  // Without auto hyperlinks: reads a link's target, text, style and tag.
  std::function<void(const std::string& target, std::string& text, int& textStyle, std::string& tag)> OnReadHyperlink;

  TRvHtmlImporter();

  // The document that receives the content (none: imports do nothing).
  void SetDocument(richdoc::Document* document) { document_ = document; }
  richdoc::Document* document() const { return document_; }

  // Local picture files are read only through this reader, from its folder.
  ImportPictureReader& pictures() { return pictures_; }

  const std::string& baseAddress() const { return baseAddress_; }

  // The title text of the last import.
  const std::string& title() const { return title_; }
  // The background picture a "body" tag or rule loaded in the last import.
  const std::optional<richdoc::Graphic>& backgroundGraphic() const { return backgroundGraphic_; }

  // Imports one HTML text. Text beginning with a UTF-8 byte-order mark is
  // read as UTF-8 whatever `encoding` says.
  void ImportHtml(std::string_view text);

  // Imports one clipboard HTML text (a "Version:" header with the offsets of
  // the HTML and of its selected fragment). Data that is no such text
  // changes nothing; a key without a number is an error naming the key.
  ImportResult ImportClipboardHtml(std::string_view data);

  // The document and items the selected fragment of the last clipboard
  // import became; nothing when the fragment start was never reached.
  std::optional<FragmentRange> GetFragmentRange() const;

 private:
  friend class ImportRun;

  richdoc::Document* document_ = nullptr;
  ImportPictureReader pictures_;
  std::string baseAddress_;
  std::string title_;
  std::optional<richdoc::Graphic> backgroundGraphic_;
  FragmentState fragment_;
};

}  // namespace vlm
