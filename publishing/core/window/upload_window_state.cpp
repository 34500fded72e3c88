#include "publishing/core/window/upload_window_state.h"

#include "foundation/core/text/numbers/number_text.h"
#include "publishing/core/mirrors/mirrors_ini.h"
#include "shell/core/commands/site_address.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

//                               target apply  upload close  cancel account preview grid   stage
constexpr UploadWindowParts kIdle{true, false, true, true, false, true, false, true, 4};
constexpr UploadWindowParts kEdited{true, true, true, true, false, true, false, true, 4};
constexpr UploadWindowParts kUploading{false, false, false, false, true, false, false, false, 4};
constexpr UploadWindowParts kFinished{false, false, false, true, false, false, true, false, 4};

std::string IndexerAddress(std::string address) {
  if (!address.ends_with('/')) address += '/';
  return address + "documents/search.php?action=index";
}

}  // namespace

const UploadWindowParts& PartsOf(UploadWindowStage stage) {
  switch (stage) {
    case UploadWindowStage::kListEdited: return kEdited;
    case UploadWindowStage::kUploading: return kUploading;
    case UploadWindowStage::kFinished: return kFinished;
    default: return kIdle;
  }
}

std::vector<std::string> PreviewAddresses(const TWebIni& settings, const std::string& mirrorsText) {
  const std::string site = SiteAddress(settings);
  if (!settings.USESEARCH) return site.empty() ? std::vector<std::string>{} : std::vector<std::string>{site};
  std::vector<std::string> addresses;
  if (!site.empty()) addresses.push_back(IndexerAddress(site));
  for (const std::string& name : MirrorNames(mirrorsText)) {
    const std::string block = MirrorBlock(mirrorsText, name);
    const std::string url = MirrorValue(block, "SITEURL");
    if (ParseBoolExpr(MirrorValue(block, "FTPINCLUDE")) && !url.empty()) addresses.push_back(IndexerAddress(url));
  }
  return addresses;
}

}  // namespace vlm
