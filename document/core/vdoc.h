// The stored form of page documents ("vdoc", described in vdoc-format.md):
// deterministic UTF-8 XML, so an unchanged document saves to the same bytes.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "document/core/document.h"
#include "document/core/picture_resolver.h"

namespace vlm::richdoc {

struct VdocSaveOptions {
  bool withStyles = false;  // write the whole style sheet into the document
  // Asked whether a picture's file exists; pictures without one are embedded.
  // Without a resolver every picture holding a graphic is embedded.
  PictureResolver* resolver = nullptr;
};

struct VdocLoadOptions {
  PictureResolver* resolver = nullptr;  // without one, only embedded pictures load
};

struct VdocResult {
  bool ok = true;
  std::string message;               // names the file and the reason when not ok
  std::optional<StyleSheet> styles;  // the document's own sheet, when it carries one
};

std::string SaveVdoc(const Document& document, const VdocSaveOptions& options = {});
// Writes through a temporary file; a failure leaves the old file and no stray one.
VdocResult SaveVdocFile(const Document& document, const std::string& path, const VdocSaveOptions& options = {});

// Reads into a fresh document and swaps it into `target` only on success, so
// a failed load leaves `target` as it was. `name` is used in messages.
VdocResult LoadVdoc(std::string_view bytes, Document& target, const std::string& name,
                    const VdocLoadOptions& options = {});
VdocResult LoadVdocFile(const std::string& path, Document& target, const VdocLoadOptions& options = {});

// The kind of layout block and the background picture a table's tag asks
// for; the picture is kept only when the resolver finds it.
void ApplyTableTag(Table& table, const std::string& tag, PictureResolver* resolver);

}  // namespace vlm::richdoc
