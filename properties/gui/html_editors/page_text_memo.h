// The small HTML editors keep the page's 8-bit text outside and wide text
// in their memos: UTF-8 in a UTF-8 project, else the code page of the page
// language's charset.
#pragma once
#include <QString>
#include <string>

namespace vlm::props {

struct PageTextEncoding {
  int charset = 0;
  bool utf8 = true;  // the project writes UTF-8
};

QString PageTextToMemo(const std::string& text, const PageTextEncoding& encoding);
std::string MemoToPageText(const QString& text, const PageTextEncoding& encoding);

}  // namespace vlm::props
