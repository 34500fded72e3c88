// What kind of program object a picture item is, read from its tag: the
// value of "&type=", of the URL-encoded "%26type%3D" (the tag is then read
// decoded), or of "?type=".
#pragma once
#include <string>

namespace vlm {

struct ObjectType {
  std::string type;  // upper case; "NONE" for a plain picture
  std::string tag;   // the tag as the edit goes on with it
};

// Form buttons of the reset and submit kinds count as "FORMBUTTON".
ObjectType ResolveObjectType(const std::string& tag);

}  // namespace vlm
