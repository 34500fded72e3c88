/*
 * Carries the anchors of a page over into the bookmark list. For a stored page, the content is
 * fetched from the page table and loaded into a document, then handled like a document passed in
 * directly.
 */
#include "generation/core/bookmarks/page_bookmarks.h"

#include "document/core/vdoc.h"
#include "foundation/core/ports/message_sink.h"
#include "generation/core/bookmarks/bookmarks_file.h"
#include "generation/core/bookmarks/page_anchors.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// W_PAGE of the page: the record under the cursor when it is the page (a post
// in progress shows its new content only there), else the stored record.
std::string StoredContent(int pageId) {
  Dataset& pages = dm().tabWeb;
  if (!pages.Active()) return {};
  auto read = [](Dataset& cursor) {
    auto field = cursor.FindField("W_PAGE");
    return field && !field->IsNull() ? field->AsString() : std::string();
  };
  const bool editing = pages.State() == DatasetState::Edit || pages.State() == DatasetState::Insert;
  // The record number guards the field access when the table has no current record; a record being
  // edited or inserted is read regardless of its number.
  if ((editing || pages.RecNo() > 0) && pages.FieldByName("W_ID").AsInteger() == pageId) return read(pages);
  // The search moves a clone, so the page table's own cursor stays where it is.
  Dataset lookup;
  lookup.CloneCursor(pages);
  return lookup.Locate("W_ID", Value(std::int64_t{pageId})) ? read(lookup) : std::string();
}

}  // namespace

void UpdatePageBookmarks(const richdoc::Document& document, const std::string& pageId, bool mobile,
                         const std::string& projectFolder) {
  const std::vector<std::string> anchors = CollectAnchors(document);
  // Replacing would rewrite the file even with nothing to add or remove, so that case ends here.
  if (anchors.empty() && CountPageBookmarks(pageId, mobile, projectFolder) == 0) return;
  ReplacePageBookmarks(pageId, anchors, mobile, projectFolder);
}

void UpdateStoredPageBookmarks(int pageId) {
  const std::string content = StoredContent(pageId);
  richdoc::Document document;
  // Empty content leaves the document without anchors, which removes the page's old lines below.
  if (!content.empty()) {
    const richdoc::VdocResult loaded = richdoc::LoadVdoc(content, document, "page " + std::to_string(pageId));
    if (!loaded.ok) {
      ShowMessage("The bookmarks of page " + std::to_string(pageId) +
                      " were not updated: its content cannot be read (" + loaded.message + ")",
                  kIconWarning);
      return;
    }
  }
  UpdatePageBookmarks(document, std::to_string(pageId));
}

}  // namespace vlm
