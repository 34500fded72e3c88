// Documents and a resolver shared by the page document tests.
#pragma once
#include <map>
#include <set>
#include <string>

#include "document/core/vdoc.h"

namespace vlm::richdoc::testing {

// Every item kind and flag, checkpoints, named, hot, embedded and missing
// pictures, a merged cell holding a nested table, a Base64 tag, non-ASCII text
// and a style sheet; equal to fixtures/every-kind.vdoc.
Document EveryKindDocument();

// Pictures and table backgrounds by name from maps; everything else is missing.
class FakeResolver : public PictureResolver {
 public:
  PictureAnswer Resolve(const std::string& name, const std::string& tag) override;
  bool HasFile(const std::string& name) override { return files.count(name) > 0; }
  std::optional<Graphic> TableBackground(const std::string& fileName) override;

  std::map<std::string, Graphic> files;          // picture name lists
  std::set<std::string> backgrounds;             // extimages file names
  std::map<std::string, PictureAnswer> answers;  // answers given as they are
  std::vector<std::string> asked;
};

// The resolver that knows the files every-kind.vdoc refers to.
FakeResolver EveryKindResolver();

Graphic TinyGraphic(const std::string& format, int size);

}  // namespace vlm::richdoc::testing
