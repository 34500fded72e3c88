/*
 * Collects a document's text in three forms, each in one WalkItems pass that appends to a string.
 * Only PageContentToText starts from stored bytes, which it has to load into a document first.
 */
#include "editor/core/text/plain_text.h"

#include "document/core/vdoc.h"
#include "editor/core/find/item_walk.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::editor {

using richdoc::Item;
using richdoc::ItemKind;

std::string EditorDocumentText(const richdoc::Document& doc) {
  std::string text;
  WalkItems(doc, [&](const Position&, const richdoc::Document&, const Item& item) {
    if (item.kind != ItemKind::Text) return;
    text += item.text;
    if (!TrimView(item.text).empty()) text += "|";
  });
  return text;
}

std::string DocumentPlainText(const richdoc::Document& doc) {
  std::string text;
  WalkItems(doc, [&](const Position&, const richdoc::Document&, const Item& item) {
    // Nothing is added at the start or right after a newline, so several empty paragraphs in a row
    // add one newline, not one each.
    if ((!item.continuesPara || item.lineBreak) && !text.empty() && text.back() != '\n') text += "\n";
    if (item.kind == ItemKind::Text) text += item.text;
    if (item.kind == ItemKind::Tab) text += " ";
  });
  return text;
}

bool PageContentToText(std::string_view stored, std::string& text) {
  // Cleared before loading, so a failed load leaves no text from an earlier call.
  text.clear();
  if (TrimView(stored).empty()) return true;
  richdoc::Document doc;
  if (!richdoc::LoadVdoc(stored, doc, "page content").ok) return false;
  auto line = [&](const std::string& part) {
    if (part.empty()) return;
    text += part;
    text += "\n";
  };
  WalkItems(doc, [&](const Position&, const richdoc::Document&, const Item& item) {
    // The tag follows for items of every kind, not just runs and pictures; line() drops empty
    // parts, so an item without a tag adds no empty line.
    if (item.kind == ItemKind::Text || item.kind == ItemKind::Picture) line(item.text);
    line(UrlDecode(item.tag));
  });
  return true;
}

}  // namespace vlm::editor
