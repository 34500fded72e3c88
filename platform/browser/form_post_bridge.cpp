/*
 * Takes chosen form posts out of a web page and hands them to the owner's formPost hook instead of
 * letting them load. A script injected into each new document compares submitted forms with the
 * targets, cancels the ones that match and sends their action and url-encoded fields over a web
 * channel to post(), which checks them and calls the hook. The targets are written into the
 * script's source, so SetTargets replaces the whole script, and a page already loaded keeps the
 * old targets until its next load. Only string fields are sent; file contents are left out.
 */
#include "platform/browser/form_post_bridge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "platform/browser/web_channel.h"

namespace vlm::browser {
namespace {

// SetTargets finds the old hook by this name to remove it, so the name must differ from the
// shim's.
constexpr const char* kHookName = "vlmSubmitHook";
constexpr const char* kShimName = "vlmSubmitShim";
// More than any form of ours sends; anything larger is not a form post of ours.
constexpr qsizetype kMaxBody = 64 * 1024 * 1024;

// Runs in the application world: the page's own submit handlers run first,
// and a post they cancelled stays cancelled.
constexpr const char* kSubmitHook = R"JS(
(function () {
  var targets = %TARGETS%;
  var bridge = null, waiting = [];
  new QWebChannel(qt.webChannelTransport, function (channel) {
    bridge = channel.objects.vlmFormBridge;
    waiting.forEach(function (args) { bridge.post(args[0], args[1]); });
    waiting = [];
  });
  function fileOf(action) {
    return action.split('?')[0].split('#')[0].split('/').pop().toLowerCase();
  }
  function taken(form) {
    if ((form.getAttribute('method') || '').toLowerCase() !== 'post') return false;
    if (targets.files.indexOf(fileOf(form.getAttribute('action') || '')) >= 0) return true;
    for (var i = 0; i < targets.fields.length; i++) {
      var field = form.elements.namedItem(targets.fields[i][0]);
      if (field && field.value === targets.fields[i][1]) return true;
    }
    return false;
  }
  window.addEventListener('submit', function (event) {
    var form = event.target;
    if (event.defaultPrevented || !(form instanceof HTMLFormElement) || !taken(form)) return;
    event.preventDefault();
    var data = new FormData(form);
    var submitter = event.submitter;
    if (submitter && submitter.name) {
      if (submitter.type === 'image') {
        data.append(submitter.name + '.x', '0');
        data.append(submitter.name + '.y', '0');
      } else {
        data.append(submitter.name, submitter.value);
      }
    }
    var body = new URLSearchParams();
    data.forEach(function (value, key) { if (typeof value === 'string') body.append(key, value); });
    var action = new URL(form.getAttribute('action') || '', document.baseURI).href;
    if (bridge) bridge.post(action, body.toString()); else waiting.push([action, body.toString()]);
  }, false);
})();
)JS";

// A script calling form.submit() fires no submit event, so the hook would miss it; requestSubmit()
// does fire one. The shim sends POST forms that way and leaves others to the original method.
// Unlike submit(), requestSubmit() also runs the form's validation and the page's submit handlers.
constexpr const char* kSubmitShim = R"JS(
(function () {
  var submit = HTMLFormElement.prototype.submit;
  HTMLFormElement.prototype.submit = function () {
    if ((this.getAttribute('method') || '').toLowerCase() === 'post' && this.requestSubmit) this.requestSubmit();
    else submit.call(this);
  };
})();
)JS";

QWebEngineScript MakeScript(const char* name, const QString& source, quint32 world) {
  QWebEngineScript script;
  script.setName(name);
  script.setSourceCode(source);
  script.setWorldId(world);
  // Running at document creation puts the shim in place before the page's own scripts can call
  // submit().
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setRunsOnSubFrames(false);  // as the channel's own script
  return script;
}

void RemoveScript(QWebEngineScriptCollection& scripts, const char* name) {
  // The find call returns a separate list, so removing scripts inside the loop does not disturb
  // it.
  for (const QWebEngineScript& script : scripts.find(name)) scripts.remove(script);
}

}  // namespace

// The page is the parent and deletes the bridge. The hooks are kept by reference, so hooks the
// owner sets later take effect, but the owner's object must outlive the page.
FormPostBridge::FormPostBridge(QWebEnginePage& page, const BrowserHooks& hooks)
    : QObject(&page), page_(page), hooks_(hooks) {
  auto* channel = new QWebChannel(this);
  // The hook script looks the object up under this exact name in channel.objects.
  channel->registerObject("vlmFormBridge", this);
  AttachWebChannel(page_, *channel, QWebEngineScript::ApplicationWorld);
  // The shim has to run in the main world, because the page's scripts see only that world's form
  // prototype.
  page_.scripts().insert(MakeScript(kShimName, kSubmitShim, QWebEngineScript::MainWorld));
  // Installs the hook with empty lists, which match no form, until the owner names its targets.
  SetTargets({});
}

void FormPostBridge::SetTargets(const PostTargets& targets) {
  QJsonArray files, fields;
  // The script lower-cases the action's file name, so the targets must be lower-cased too; field
  // values are compared exactly.
  for (const QString& file : targets.actionFiles) files.append(file.toLower());
  for (const auto& [name, value] : targets.fields) fields.append(QJsonArray{name, value});
  QJsonObject object{{"files", files}, {"fields", fields}};
  QString hook = QString::fromUtf8(kSubmitHook);
  // JSON is also a valid script literal: a file Save.php and a field op with value add become
  // {"fields":[["op","add"]],"files":["save.php"]}.
  hook.replace("%TARGETS%", QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
  RemoveScript(page_.scripts(), kHookName);
  page_.scripts().insert(MakeScript(kHookName, hook, QWebEngineScript::ApplicationWorld));
}

void FormPostBridge::post(const QString& actionUrl, const QString& body) {
  const QUrl action(actionUrl, QUrl::StrictMode);
  // The script has already cancelled the browser's own submission, so a post dropped here is not
  // sent anywhere else.
  if (!hooks_.formPost || !action.isValid() || body.size() > kMaxBody) return;  // malformed: dropped
  hooks_.formPost(page_.url(), action, body.toUtf8());
}

}  // namespace vlm::browser
