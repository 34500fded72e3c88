/*
 * Reads Qt's qwebchannel.js from the resources and has it run at document creation in the given
 * world, in the main frame only, then sets the channel there. A failed read leaves the page as it
 * was.
 */
#include "platform/browser/web_channel.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScriptCollection>

namespace vlm {

bool AttachWebChannel(QWebEnginePage& page, QWebChannel& channel, quint32 worldId) {
  QFile source(":/qtwebchannel/qwebchannel.js");
  if (!source.open(QIODevice::ReadOnly)) return false;
  QWebEngineScript script;
  script.setName("qwebchannel");
  script.setSourceCode(QString::fromUtf8(source.readAll()));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(worldId);
  script.setRunsOnSubFrames(false);
  page.scripts().insert(script);
  page.setWebChannel(&channel, worldId);
  return true;
}

}  // namespace vlm
