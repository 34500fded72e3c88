// The per-page pipeline: the current record of the live page table turned
// into its page. The content export gives the page's HTML, a fixed sequence
// of passes finishes it (page block and head, editable areas, conditionals,
// footer, page objects, macros, language links, header, special pages,
// sub-sub layout), and the result goes into tempdoc/ (stage one of a build)
// or straight into web/ (the intro page, footers, interactive saves).
#pragma once
#include <string>

namespace vlm {

class Dataset;

struct RenderedPage {
  std::string html;          // empty for type 145, PHP redirects and failed exports
  bool writeFailed = false;  // the page could not be written into web/ (reported)
};

struct RenderPageOptions {
  bool refreshHeaderImage = false;  // the header picture is drawn anew
  bool batch = false;               // stage one of a build
  bool write = false;               // the page goes into web/ at once
};

// The page of the live table's current record. Without an open project
// nothing happens.
RenderedPage RenderPage(const RenderPageOptions& options);

// RenderPage of the record Pages is on, whose links are looked up through
// Lookup: a build renders pages on threads of their own with cursors of
// their own.
RenderedPage RenderPageOver(Dataset& pages, Dataset& lookup, const RenderPageOptions& options);

// The page of the record Pages is on; Path is its target in web/ (only its
// file name is used). The export and the passes work in memory, so no work
// file is left behind whatever happens.
std::string RenderPageCore(Dataset& pages, Dataset& lookup, const std::string& path, bool hasSubpages,
                           bool refreshHeaderImage);

}  // namespace vlm
