// An office document turned into HTML, with its pictures, in a temporary
// folder by the installed converter, while the import's progress window
// shows the steps; Cancel there ends the converter. The folder goes with
// the object.
#pragma once
#include <QTemporaryDir>
#include <string>

namespace vlm {

class OfficeDocumentHtml {
 public:
  // False, after telling the user why, when no converter can read the file,
  // the converter fails or the user cancels.
  bool Convert(const std::string& file);
  // The HTML file; its pictures are in its folder.
  const std::string& html() const { return html_; }

 private:
  QTemporaryDir work_;
  std::string html_;
};

}  // namespace vlm
