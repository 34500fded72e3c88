// Version information of a program file. Linux programs carry no version
// resource, so every program of ours holds a marker text
// "VLMVERSIONINFO:Translation=040904E4;FileVersion=a.b.c.d;" that is found by
// scanning the file's bytes.
#pragma once
#include <map>
#include <string>

namespace vlm {

class tVersionInfo {
 public:
  // An empty file name reads this program's own version.
  explicit tVersionInfo(const std::string& fileName = "");

  bool Valid() const { return valid_; }
  std::string GetTranslation() const;
  std::string GetValue(const std::string& key) const;
  std::string GetFileVersion() const { return GetValue("FileVersion"); }

 private:
  std::string fileName_;
  std::map<std::string, std::string> values_;
  bool valid_ = false;
};

}  // namespace vlm
