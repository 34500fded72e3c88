// One HTTP request whose answer is stored in a file, with progress in percent
// and a stop request the caller may raise. The file is written through a
// temporary and appears only when the whole body arrived.
#pragma once
#include <functional>
#include <string>

namespace vlm {

struct HttpFileRequest {
  std::string url;
  std::string fileName;
  bool useGet = true;  // false sends a POST
  std::function<void(int percent)> onProgress;
  std::function<bool()> stopRequested;
};

// 0 when the body was stored; the HTTP status of an error answer (400 or
// more); -1 when no usable answer came (no connection, time-out, stopped,
// not writable). An existing file of that name is deleted first. An answer
// of type image/gif, image/jpeg or image/bmp is stored with the extension
// gif, jpg or bmp instead of the one asked for; savedAs gets the file written.
int HttpGetToFile(const HttpFileRequest& request, std::string* savedAs = nullptr);

}  // namespace vlm
