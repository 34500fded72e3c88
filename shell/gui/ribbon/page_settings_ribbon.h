// The controls of the "Page Settings" and "Project Settings" ribbon pages
// that edit the current page and the site address: they show what the page
// table's events hand them and write through the ribbon's core commands.
#pragma once
#include <QObject>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace vlm {

class MainWindow;
class PageMenuHtmlGroup;

class PageSettingsRibbon : public QObject {
  Q_OBJECT
 public:
  explicit PageSettingsRibbon(MainWindow& window);

  // What the site model shows of the current page.
  void ShowFileName(const std::string& fileName);
  void ShowPageFolder(const std::string& folder);
  void ShowSitemapSettings(int frequencyItem, int priorityItem);
  void ShowPageFlagStates(bool hiddenInMenu, bool templateHidden, bool archived);
  void ShowHiddenInMenuCaption(const std::string& caption, bool templateButtonEnabled);
  void ShowPageProtection(bool isProtected);
  void ShowPageTexts();
  void ShowSpecialPageSettings(int pageType);
  void EnablePageSettings(bool enabled);
  // Refills the folder box from the project's web folders.
  void FillFolders();
  // The template shows menu HTML beside its menu items.
  void EnablePageMenuHtml(bool enabled);
  // The site address box of the Project Settings page, as the project shows it.
  void ShowProjectUrl(const std::string& url);

 protected:
  // The file-name box's key filter.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTitleGroup(QWidget* page);
  void BuildFileGroup(QWidget* page);
  void BuildKeywordsGroup(QWidget* page);
  void BuildMoreGroup(QWidget* page);
  void BuildVisibilityGroup(QWidget* page);
  void BuildProjectUrlGroup(QWidget* page);
  QLineEdit* TextBox(QWidget* group, const char* objectName, const char* column, const QString& placeholder);
  void StoreText(const char* column, const QString& text);
  void ApplyFileName();
  void ProjectUrlEdited();
  void StoreSitemapChoices();
  // The current page's text and its word counts into the project's temp/ folder.
  void WriteWordStatistics();

  MainWindow& window_;
  PageMenuHtmlGroup* menuHtml_ = nullptr;
  bool showing_ = false;  // controls are being filled, not edited
  QLineEdit* fileName_ = nullptr;
  QLineEdit* keywords_ = nullptr;
  QPushButton* applyFileName_ = nullptr;
  QComboBox* folder_ = nullptr;
  QComboBox* frequency_ = nullptr;
  QComboBox* priority_ = nullptr;
  QAction* hiddenInMenu_ = nullptr;
  QAction* hiddenInSitemap_ = nullptr;
  QAction* hiddenInSearch_ = nullptr;
  QAction* archive_ = nullptr;
  QToolButton* templateHidden_ = nullptr;
  QToolButton* protection_ = nullptr;
  QLineEdit* siteUrl_ = nullptr;
  QLabel* urlWarning_ = nullptr;
  QAbstractButton* sitemapButton_ = nullptr;
  std::vector<QWidget*> metaBoxes_;
  std::vector<std::pair<QLineEdit*, const char*>> texts_;
};

}  // namespace vlm
