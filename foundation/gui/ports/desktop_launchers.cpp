/*
 * Hands the core's requests to open a URL or start a program to Qt for as long as a
 * DesktopLaunchers object lives; Installed holds both adapters and the slots that register them.
 */
#include "foundation/gui/ports/desktop_launchers.h"

#include <QDesktopServices>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "foundation/core/ports/port_slot.h"
#include "foundation/core/ports/process_starter.h"
#include "foundation/core/ports/url_opener.h"

namespace vlm {
namespace {

class DesktopUrlOpener final : public UrlOpener {
 public:
  bool OpenUrl(const std::string& url) override {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::TolerantMode));
  }
};

class DetachedProcessStarter final : public ProcessStarter {
 public:
  bool StartDetached(const std::string& program, const std::vector<std::string>& arguments) override {
    QStringList args;
    for (const auto& a : arguments) args << QString::fromStdString(a);
    // The arguments go as a list, so one with spaces stays one argument without quoting. True
    // means that the process started, not that it succeeded.
    return QProcess::startDetached(QString::fromStdString(program), args);
  }
};

}  // namespace

// The adapters stand above their slots and so outlive them on destruction.
struct DesktopLaunchers::Installed {
  DesktopUrlOpener opener;
  DetachedProcessStarter starter;
  ScopedPort<UrlOpener> openerSlot{setUrlOpener, opener};
  ScopedPort<ProcessStarter> starterSlot{setProcessStarter, starter};
};

DesktopLaunchers::DesktopLaunchers() : installed_(std::make_unique<Installed>()) {}
DesktopLaunchers::~DesktopLaunchers() = default;

}  // namespace vlm
