/*
 * Maps picture names in the shared template folder's images/ to the project's web/images/ and
 * copies them through CopyFileIfChanged.
 */
#include "generation/core/mobile/mobile_images.h"

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/paths/program_folder.h"
#include "generation/core/engine/template_files.h"

namespace vlm {
namespace {

std::string SharedImage(const char* name) { return SharedTemplateFolder(ProgramFolder()) + "images/" + name; }

}  // namespace

void CopyMobileBarImages(const std::string& projectFolder) {
  for (const char* name : {"i_bar.png", "i_button.png"})
    CopyFileIfChanged(SharedImage(name), projectFolder + "web/images/" + name);
}

// Both generations write the same i_button.png, so the project holds the button that was copied
// last.
void CopyMobileButtonImage2(const std::string& projectFolder) {
  CopyFileIfChanged(SharedImage("i_button2.png"), projectFolder + "web/images/i_button.png");
}

}  // namespace vlm
