/*
 * Maps each upload window stage to a constant table of visible or enabled parts, and builds the
 * preview or indexer addresses from the site settings and the mirrors text.
 */
#include "publishing/core/window/upload_window_state.h"

#include "foundation/core/text/numbers/number_text.h"
#include "publishing/core/mirrors/mirrors_ini.h"
#include "shell/core/commands/site_address.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Parts a table does not name keep their false default, so a newly added part stays off until it
// is set here.
constexpr UploadWindowParts kIdle{.targetArea = true,
                                  .uploadButton = true,
                                  .closeEnabled = true,
                                  .changeAccount = true,
                                  .grid = true,
                                  .projectStage = 4};
constexpr UploadWindowParts kEdited{.targetArea = true,
                                    .applyButton = true,
                                    .uploadButton = true,
                                    .closeEnabled = true,
                                    .changeAccount = true,
                                    .grid = true,
                                    .projectStage = 4};
constexpr UploadWindowParts kUploading{.cancelButton = true, .projectStage = 4};
constexpr UploadWindowParts kFinished{.closeEnabled = true, .previewButton = true, .projectStage = 4};

// The slash is added only when missing: "a" and "a/" both become
// "a/documents/search.php?action=index".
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
    // Covers kIdle and values without a case, so the caller gets a reference to a lasting constant
    // either way.
    default: return kIdle;
  }
}

std::vector<std::string> PreviewAddresses(const TWebIni& settings, const std::string& mirrorsText) {
  const std::string site = SiteAddress(settings);
  // With search off there is nothing to index, so mirrors are not looked at.
  if (!settings.USESEARCH) return site.empty() ? std::vector<std::string>{} : std::vector<std::string>{site};
  std::vector<std::string> addresses;
  if (!site.empty()) addresses.push_back(IndexerAddress(site));
  for (const std::string& name : MirrorNames(mirrorsText)) {
    const std::string block = MirrorBlock(mirrorsText, name);
    const std::string url = MirrorValue(block, "SITEURL");
    // A mirror needs both a true FTPINCLUDE and a SITEURL; the main site, if it has an address,
    // stays first.
    if (ParseBoolExpr(MirrorValue(block, "FTPINCLUDE")) && !url.empty()) addresses.push_back(IndexerAddress(url));
  }
  return addresses;
}

}  // namespace vlm
