/*
 * Uploads to the current target, then to the other one even when the first run failed, and finally
 * puts UPLOADTODIR back.
 */
#include "publishing/core/window/upload_both.h"

#include "publishing/core/upload/upload_session.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

bool UploadToBothTargets(UploadSession& session) {
  const bool local = WebIni()->UPLOADTODIR;
  const bool first = session.Upload(local);
  session.SelectLocalTarget(!local);
  const bool second = session.Upload(!local);
  WebIni()->UPLOADTODIR = local;
  return first && second;
}

}  // namespace vlm
