// The image factory's save choice: whether the source file may stand as the
// result ("Use source image ") or the picture is encoded anew ("Save as"),
// and whether Finish must write the result file again.
#pragma once
#include <string>

namespace vlm {

struct FactoryState {
  std::string sourceFile{};   // the file the opener gave
  std::string currentFile{};  // the file the shown picture came from
  bool useSource = true;      // the shown picture is the source as it is
  bool scaled = false;        // fitted to a box since the last reload
  bool forceJpeg = false;     // the opener wants a JPEG
  bool edited = false;        // an effect, crop, text, blend or turn since the last reload
  int page = 0;               // 0 scale and crop, 1 effects, 2 save format
  int outputKind = 0;         // FactoryKind
};

struct SaveChoice {
  bool useSourceEnabled = false;  // "Use source image " enabled and checked
  bool lockJpeg = false;          // the output kind is JPEG and cannot change
};

// "Use source image " may be chosen for a web picture that was neither
// scaled nor (on the save page) edited and that meets the JPEG rule; on the
// first page a forced JPEG locks the output kind.
SaveChoice UpdateSaveChoice(const FactoryState& state);

// Whether the source itself becomes the result: the shown picture is the
// source and "Use source image " is the chosen, enabled option.
bool ResultIsSource(const FactoryState& state, bool useSourceChecked, bool useSourceEnabled);

// Whether Finish must encode the picture into the result file again; false
// only where the file already there is what the user chose.
bool FinishRewritesOutput(const FactoryState& state, bool useSourceEnabled);

}  // namespace vlm
