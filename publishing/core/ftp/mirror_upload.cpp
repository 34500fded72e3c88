// Uploading to every included mirror with its own account, history and
// server list. A mirror with its own site address gets a "sitemap.xml"
// naming that address, sent from a rewritten copy: the web folder's file
// keeps its bytes and its time.
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "publishing/core/mirrors/mirrors_ini.h"
#include "publishing/core/upload/upload_session.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

std::string WithFinalSlash(std::string url) {
  if (!url.empty() && url.back() != '/') url += '/';
  return url;
}

}  // namespace

void UploadSession::UploadToMirrors() {
  const std::string siteUrl = WithFinalSlash(Trim(settings().COMPANYURL));
  if (cancelled_ || mirrorsText.empty()) return;
  for (const std::string& name : MirrorNames(mirrorsText)) {
    if (cancelled_) break;
    const std::string block = MirrorBlock(mirrorsText, name);
    if (!ParseBoolExpr(MirrorValue(block, "FTPINCLUDE"))) continue;
    PrepareTarget(name, block, false);
    view_.ShowStatus(kPanelStep, "Upload");
    bool allowed = true;
    if (cleanUpOrphans) {
      view_.ShowInfo("Cleaning mirror: " + name + " ...");
      allowed = CleanUpOrphans(name);
    }
    view_.ShowInfo("Uploading to mirror: " + name + " ...");
    const std::string mirrorUrl = WithFinalSlash(Trim(MirrorValue(block, "SITEURL")));
    const std::string copy = projectFolder_ + name + "_sitemap.xml.tmp";
    localCopies_.clear();
    if (!mirrorUrl.empty() && !siteUrl.empty()) {
      try {
        const std::string sitemap =
            IsFile(webFolder_ + "sitemap.xml") ? LoadBinaryFile(webFolder_ + "sitemap.xml") : "";
        if (!sitemap.empty()) {
          WriteFileAtomic(copy, ReplaceAll(sitemap, siteUrl, mirrorUrl));
          localCopies_["sitemap.xml"] = copy;
        }
      } catch (const FileError& e) {
        Log(e.what());
      }
    }
    if (allowed) UploadFiles(name);
    localCopies_.clear();
    std::remove(copy.c_str());
  }
}

}  // namespace vlm
