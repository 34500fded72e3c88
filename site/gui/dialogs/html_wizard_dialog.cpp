/*
 * Runs a local HTML page in an embedded browser and takes one result string back from it. The
 * constructor prepares the wizard files, fills the host object and connects it to the page through
 * a web channel; the caller then has to call Navigate to load anything. Calls from the page's
 * scripts become signals that end the dialog, but only while the page's address passes
 * IsWizardPage, the same test that decides which navigations load.
 */
#include "site/gui/dialogs/html_wizard_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineView>

#include "foundation/core/ports/url_opener.h"
#include "foundation/core/web/product_links.h"
#include "platform/browser/browser_page.h"
#include "platform/browser/web_channel.h"
#include "site/core/project/create/wizard_files.h"
#include "site/core/settings/language_table.h"

namespace vlm {
namespace {

// The table's names as a page shows them: "German", which the settings take as they take "german".
QStringList LanguageNames() {
  QStringList names;
  for (const TLangItem& row : LanguageTable()) {
    QString name = QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
    // The test guards name[0]; an empty name stays in the list as an empty entry.
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    names << name;
  }
  return names;
}

}  // namespace

Tfrm_htmlWizard::Tfrm_htmlWizard(QWidget* parent) : QDialog(parent) {
  setObjectName("frm_htmlWizard");
  setWindowTitle("New Site");
  resize(900, 640);
  PrepareWizardFiles();

  // The host's properties are CONSTANT and have no change signal, so they are filled before the
  // host is registered; the page would not hear of a later change.
  host = new WizardHost(this);
  host->setObjectName("wizardHost");
  host->prefs = QString::fromStdString(BuildWizardPrefs());
  host->languages = LanguageNames();
  // "template/style|picture address|dark or light" for the page's cards.
  for (const WizardTemplateChoice& choice : WizardTemplateChoices())
    host->templates << QString::fromStdString(choice.design) + "|" +
                           (choice.picture.empty()
                                ? QString()
                                : QUrl::fromLocalFile(QString::fromStdString(choice.picture)).toString()) +
                           "|" + (choice.dark ? "dark" : "light");
  host->helpUrl = QString::fromStdString(HelpPageUrl(0));
  connect(host, &WizardHost::finishRequested, this, &Tfrm_htmlWizard::Finish);
  connect(host, &WizardHost::cancelRequested, this, [this] {
    if (IsWizardPage(page_->url())) reject();
  });

  webbrowser_wizard = new QWebEngineView(this);
  webbrowser_wizard->setObjectName("webbrowser_wizard");
  page_ = new BrowserPage(webbrowser_wizard);
  page_->SetNavigationHook(
      [this](const QUrl& url, QWebEnginePage::NavigationType, bool) { return DecideNavigation(url); });
  webbrowser_wizard->setPage(page_);
  channel_ = new QWebChannel(this);
  channel_->registerObject("wizardHost", host);
  AttachWebChannel(*page_, *channel_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(webbrowser_wizard);
}

void Tfrm_htmlWizard::Navigate() {
  // The name is joined without a separator, so WizardFolder() has to end in a slash.
  page_->load(QUrl::fromLocalFile(QString::fromStdString(WizardFolder() + "vlm-wizard.html")));
}

bool Tfrm_htmlWizard::IsWizardPage(const QUrl& url) {
  if (!url.isLocalFile()) return false;
  const QString folder = QDir(QString::fromStdString(WizardFolder())).canonicalPath();
  const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
  // Canonical paths are empty for missing files, which therefore fail. The added slash keeps
  // neighbours out: with the folder "/v/wizard", the file "/v/wizard2/a.html" does not match.
  return !folder.isEmpty() && !file.isEmpty() && file.startsWith(folder + "/");
}

// The wizard's own pages stay; web addresses open in the user's browser, and
// nothing else loads here.
bool Tfrm_htmlWizard::DecideNavigation(const QUrl& url) {
  if (IsWizardPage(url)) return true;
  const std::string address = url.toString().toStdString();
  if (IsWebAddress(address)) urlOpener().OpenUrl(address);
  // Refuses the load here even when the address was just opened outside.
  return false;
}

void Tfrm_htmlWizard::Finish(const QString& result) {
  if (!IsWizardPage(page_->url())) return;
  // Stored before accept(), because the caller reads Result() once the dialog has ended.
  result_ = result;
  accept();
}

}  // namespace vlm
