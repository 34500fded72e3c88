/*
 * Connects the picture services that other layers call with the image factory's dialogs. The
 * service object supplies the owner window, and the open project's folder where the caller gives
 * none, then forwards to the free functions.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "imaging/gui/factory/factory_dialog_services.h"

#include <QApplication>

#include "imaging/core/factory/image_factory_port.h"
#include "imaging/gui/factory/factory_openers.h"
#include "imaging/gui/text_factory/text_factory_runner.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Without an open project this is empty, and ScaleAndCropImage then returns an empty result.
std::string OpenProjectFolder() { return WebIni() ? WebIni()->ProjectFolder() : std::string(); }

class FactoryDialogServices final : public PictureServices {
 public:
  std::string ScaleAndCropImage(const std::string& picture, int maxWidth, int maxHeight, int cropWidth, int cropHeight,
                                bool forceJpeg) override {
    // The qualifier is needed, as the bare name would find this member itself.
    return vlm::ScaleAndCropImage(OpenProjectFolder(), picture, maxWidth, maxHeight, cropWidth, cropHeight, forceJpeg,
                                  DialogOwner());
  }
  std::string ScaleCropSinglePicture(const std::string& projectFolder, const std::string& picture,
                                     std::vector<std::string>& selection) override {
    return vlm::ScaleCropSinglePicture(projectFolder, picture, selection, DialogOwner());
  }
};

}  // namespace

void InstallImageFactoryDialogs() {
  // Static because only the address is handed over, so the object must outlive this call.
  static FactoryDialogServices services;
  setImageFactoryServices(&services);
  static TextFactoryDialogPort textFactoryEditor;
  setTextFactory(&textFactoryEditor);
}

}  // namespace vlm
