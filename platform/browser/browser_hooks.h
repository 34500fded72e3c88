// What the owner of a browser view hears from the page it shows. Every hook
// is optional; a missing navigation hook allows everything.
#pragma once
#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <functional>

namespace vlm::browser {

enum class NavigationKind { kLink, kTyped, kFormSubmitted, kBackForward, kReload, kRedirect, kOther };

struct BrowserHooks {
  // Before each navigation; false cancels it.
  std::function<bool(const QUrl& url, NavigationKind kind, bool mainFrame)> navigation;
  std::function<void(const QString& message)> console;
  // The page's context menu was asked for at a screen position; the
  // browser's own menu never shows.
  std::function<void(const QPoint& globalPosition)> contextMenu;
  // A form the owner takes over was submitted: the page's address, the
  // form's action address and its fields url-encoded.
  std::function<void(const QUrl& pageUrl, const QUrl& actionUrl, const QByteArray& body)> formPost;
};

// The forms the owner takes over: POST forms whose action names one of
// these files (compared without case), or that hold a field with this value.
struct PostTargets {
  QStringList actionFiles;
  QList<QPair<QString, QString>> fields;
};

}  // namespace vlm::browser
