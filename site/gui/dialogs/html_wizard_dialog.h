// The new-site wizard: the program's wizard page (wizard/vlm-wizard.html) in
// an embedded browser filling the dialog. The page reads its preferences,
// the languages and the templates from the host object and ends the dialog
// through it; only a page inside the wizard folder can do that.
#pragma once
#include <QDialog>
#include <QStringList>

class QWebChannel;
class QWebEngineView;

namespace vlm {

class BrowserPage;

// What the page's scripts reach as "wizardHost".
class WizardHost : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString prefs MEMBER prefs CONSTANT)
  Q_PROPERTY(QStringList languages MEMBER languages CONSTANT)
  Q_PROPERTY(QStringList templates MEMBER templates CONSTANT)
  Q_PROPERTY(QString helpUrl MEMBER helpUrl CONSTANT)

 public:
  using QObject::QObject;
  QString prefs, helpUrl;
  QStringList languages, templates;

 signals:
  void finishRequested(const QString& result);
  void cancelRequested();

 public slots:
  void finish(const QString& result) { emit finishRequested(result); }
  void cancel() { emit cancelRequested(); }
};

class Tfrm_htmlWizard : public QDialog {
  Q_OBJECT

 public:
  // Unpacks the wizard when due and gathers what the page is offered.
  explicit Tfrm_htmlWizard(QWidget* parent = nullptr);

  // Loads the wizard's start page.
  void Navigate();
  // The page's answer ("key=value&…"), empty until it finished.
  const QString& Result() const { return result_; }
  // True for a file inside the program's wizard folder (links resolved).
  static bool IsWizardPage(const QUrl& url);

 private:
  QWebEngineView* webbrowser_wizard;
  WizardHost* host;

  bool DecideNavigation(const QUrl& url);
  void Finish(const QString& result);

  BrowserPage* page_;
  QWebChannel* channel_;
  QString result_;
};

}  // namespace vlm
