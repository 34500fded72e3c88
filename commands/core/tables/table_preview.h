// Table Properties' preview: the edited table exported alone, as the page
// holding it would export it, shown in the dialog page "[tables.ini]" with
// its outlines, the box's caption form and the row sorting script; and the
// scripts that show one changed value in that page without building it anew.
#pragma once
#include <string>

namespace vlm {

namespace richdoc {
class Table;
}

// The stored document the preview exports: the table with the parameter
// text (without the tag's "%" and closing "&").
std::string StoredTablePreviewBlock(const richdoc::Table& table, const std::string& params);

// The exported table named "edtable" for the page's rules and scripts, before
// its box is drawn; Sortable tells whether it sorts by its header.
std::string MarkPreviewTable(const std::string& html, bool& sortable);

// What frames the table: the dialog page's sections and the page's looks.
struct TablePreviewFrame {
  std::string pageTemplate;  // "[tables.ini]"
  std::string blocksForm;    // "[blocks.ini]"
  std::string miniBlocks;    // "[miniblocks.ini]"
  std::string sortableHead;  // the template's section "SORTABLE"
  std::string charsetName, pageBackground, imagesUrl;
  bool siteRoot = false;  // the page lies in the web root
};

struct TablePreviewContent {
  std::string html;      // marked, its page objects drawn
  std::string classCss;  // the rules of its class markers
  std::string zstyle;    // the content of its first "<zstyle>"
  bool sortable = false;
  bool box = false;
  std::string caption;        // the box's caption in the page's encoding
  bool outlinesNote = false;  // the table shows no border of its own
};

std::string BuildTablePreviewPage(const TablePreviewFrame& frame, const TablePreviewContent& table);

// The script that sets one CSS property of the preview's elements; the value
// is made safe for the script's string.
std::string PreviewCssScript(const std::string& selector, const std::string& property, const std::string& value);
// The value a panel's CSS gives the preview ("none" without one): the
// background with its pictures in the site's extimages folder (a gradient's
// webkit form when it has one), the border with the editor's raised and
// lowered styles as CSS ones, the corners' radius.
std::string PreviewBackgroundValue(const std::string& css, bool siteRoot);
std::string PreviewBorderValue(const std::string& css);
std::string PreviewRadiusValue(const std::string& css);
// The cells' border of the "COLUMNS BORDER" size, style and colour ("0"
// without a size).
std::string PreviewCellBorderValue(const std::string& width, const std::string& style, const std::string& colour);

}  // namespace vlm
