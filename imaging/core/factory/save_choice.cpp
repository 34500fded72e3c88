/*
 * Decides from FactoryState alone whether the source may be the result and whether Finish has to
 * encode again.
 */
#include "imaging/core/factory/save_choice.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/factory/factory_output.h"

namespace vlm {

SaveChoice UpdateSaveChoice(const FactoryState& state) {
  SaveChoice choice;
  // A forced JPEG rules out "photo.png" but not "photo.jpg"; the edited flag counts only on page
  // 2.
  choice.useSourceEnabled = HasWebImageExtension(state.currentFile) && !state.scaled &&
                            MeetsJpegRule(state.currentFile, state.forceJpeg) && !(state.page == 2 && state.edited);
  choice.lockJpeg = state.page == 0 && state.forceJpeg;
  return choice;
}

bool ResultIsSource(const FactoryState& state, bool useSourceChecked, bool useSourceEnabled) {
  return state.useSource && useSourceChecked && useSourceEnabled;
}

bool FinishRewritesOutput(const FactoryState& state, bool useSourceEnabled) {
  const std::string extension = LowerAscii(ExtractFileExt(state.currentFile));
  const bool jpeg = extension == ".jpg" || extension == ".jpeg";
  const bool otherWeb = extension == ".gif" || extension == ".png" || extension == ".svg";
  // A scaled "photo.jpg" saved as JPEG is kept, since fitting it already wrote the result; with
  // GIF chosen it is encoded again. An edited picture has the current file temp.bmp, which fails
  // the extension test and is encoded again too.
  const bool keep = (jpeg || (otherWeb && !state.forceJpeg)) && (state.useSource || useSourceEnabled || state.scaled) &&
                    !(state.edited && state.page == 2) && !(state.outputKind == kFactoryGif && extension != ".gif") &&
                    !(state.outputKind == kFactorySvg && extension != ".png");
  return !keep;
}

}  // namespace vlm
