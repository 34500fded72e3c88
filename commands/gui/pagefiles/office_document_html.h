// An office document turned into HTML, with its pictures, in a temporary
// folder by the installed converter, while the import's progress window
// shows the steps; Cancel there ends the converter. The folder goes with
// the object.
#pragma once
#include <QTemporaryDir>
#include <string>

#include "foundation/core/ports/message_sink.h"

namespace vlm {

class OfficeDocumentHtml {
 public:
  // False when no converter can read the file, the converter fails or the
  // user cancels; Say() then tells the user why, once the progress window
  // is gone.
  bool Convert(const std::string& file);
  void Say() const;
  // The HTML file; its pictures are in its folder.
  const std::string& html() const { return html_; }

 private:
  bool Refuse(std::string message, int icon = kIconError);

  QTemporaryDir work_;
  std::string html_;
  std::string trouble_;
  int troubleIcon_ = 0;
};

}  // namespace vlm
