// Objects of the program offered to a page's scripts: the channel is set on
// the page and qwebchannel.js runs before the page's own scripts in the
// world given, so `new QWebChannel(qt.webChannelTransport, …)` works there.
// Scripts of other worlds do not see `qt`.
#pragma once
#include <QWebEngineScript>

class QWebChannel;
class QWebEnginePage;

namespace vlm {

// False when Qt's qwebchannel.js could not be read.
bool AttachWebChannel(QWebEnginePage& page, QWebChannel& channel, quint32 worldId = QWebEngineScript::MainWorld);

}  // namespace vlm
