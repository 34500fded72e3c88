/*
 * Converts page text to a QString and back by way of UTF-16; both directions need the same
 * PageTextEncoding for text to survive the round trip.
 */
#include "properties/gui/html_editors/page_text_memo.h"

#include "foundation/core/web/charsets.h"

namespace vlm::props {

QString PageTextToMemo(const std::string& text, const PageTextEncoding& encoding) {
  return QString::fromStdU16String(CharsetToWide(text, encoding.charset, encoding.utf8));
}

std::string MemoToPageText(const QString& text, const PageTextEncoding& encoding) {
  return WideToCharset(text.toStdU16String(), encoding.charset, encoding.utf8);
}

}  // namespace vlm::props
