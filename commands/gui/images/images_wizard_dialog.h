// "Images ": the images wizard (TImageFactory_fast). The user picks pictures
// from a folder, orders them, gives each a caption, link and rotation,
// chooses what they become and their sizes, effects, frame and watermark,
// and Finish produces them into the project's temp images folder.
#pragma once
#include <QDialog>
#include <string>
#include <vector>

#include "commands/core/images/images_wizard_port.h"
#include "imaging/core/factory/factory_effects.h"
#include "imaging/core/factory/image_factory_settings.h"
#include "imaging/core/images/image_captions_list.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QToolButton;
class QTreeView;

namespace vlm {

class TImageFactory_fast : public QDialog {
  Q_OBJECT

 public:
  TImageFactory_fast(const ImagesWizardRequest& request, QWidget* parent = nullptr);
  ~TImageFactory_fast() override;

  // After Finish: the settings string and the selection list's lines.
  const std::string& SettingsString() const { return settingsString_; }
  const std::vector<std::string>& SelectionLines() const { return selectionLines_; }
  // The selected pictures in their order.
  std::vector<std::string> SelectedFiles() const;
  std::string CurrentFolder() const { return folder_; }
  int Mode() const { return mode_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Keeps the left panel's width and the EXIF panel's share of its height.
  void done(int result) override;

 private:
  QWidget* BuildSelectPage();
  void RestorePanelSizes();
  QWidget* BuildSizePage();
  QWidget* BuildStylesPage();
  QGroupBox* BuildEffectGroup(const char* title, bool thumbs);
  QGroupBox* BuildSlideEffectPanel(QWidget* parent);
  QHBoxLayout* BuildBackgroundBox(QWidget* parent);
  void BrowseSlideshowPicture();
  void LoadPresets();
  void ChoosePreset(int index);
  void ShowSettings();
  void ApplyModeSetup();
  void SetMode(int mode);
  void LoadFolder(const std::string& folder);
  // Scrolls the folder tree to the current folder's name, down and sideways.
  void ShowCurrentFolder();
  // Shows it again as the file system fills the tree in.
  void KeepCurrentFolderInSight();
  void FileChecked(QListWidgetItem* item);
  // Row: where the picture goes in the selection; -1 at its end.
  void AddSelected(const std::string& file, int row = -1);
  void RemoveSelected(const std::string& file);
  void SetCurrent(const std::string& file);
  void StoreCaptionAndLink();
  void EditSelectedImage();
  void GetFromPhotoPicker();
  void EditFrame();
  void EditWatermarkSettings();
  void SaveAsPreset();
  void UpdateHint();
  void UpdatePreviews();
  void StoreSizes();
  void Finish();

  std::string project_;
  ImagesWizardRequest request_;
  TIFIni settings_;
  ImageCaptionsList captions_;
  int mode_ = 1;
  bool slideshowFamily_ = false;
  std::string folder_;
  bool currentFolderInSight_ = false;  // before the folder model's last change of layout
  std::string current_;
  ChromaPair thumbEffect_, popupEffect_;
  std::string settingsString_;
  std::vector<std::string> selectionLines_;

  QTabWidget* pages_;
  QFileSystemModel* folderModel_;
  QTreeView* folderTree_;
  QListWidget* files_;
  QListWidget* selected_;
  QSplitter* panelSplit_;  // the folder and EXIF panel, the file list, the selection
  QSplitter* exifSplit_;   // the folder tree over the EXIF panel
  QSlider* thumbSize_;
  QComboBox* rotation_;
  QLineEdit* caption_;
  QLineEdit* url_;
  QLabel* countLabel_;
  QGroupBox* thumbGroup_;
  QGroupBox* popupGroup_;
  QLabel* thumbPreview_;
  QLabel* popupPreview_;
  QSpinBox *thumbW_, *thumbH_, *popupW_, *popupH_;
  QCheckBox *thumbOriginal_, *popupOriginal_;
  std::vector<QAbstractButton*> thumbEffects_, popupEffects_;
  QComboBox* scaleMode_;
  QComboBox* popupType_;
  QComboBox* thumbOutput_;
  QSpinBox* columns_;
  QLabel* backgroundLabel_;
  QPushButton* browsePicture_ = nullptr;
  std::string slideshowPicture_;  // Slideshow III's picture, "" for the shared one
  QLineEdit* background_;
  QComboBox* tablePreset_;
  QToolButton* modeButton_;
  QToolButton* frameButton_;
  QToolButton* watermarkButton_;
  QCheckBox *autorun_, *newSlideshow_, *useCaptions_, *controls_, *shareThumb_;
  QCheckBox *posTop_, *posLeft_, *posBottom_, *posRight_;
  QGroupBox* slideEffectPanel_;
  QComboBox *effect_, *easing_;
  QSpinBox *effectDuration_, *slideDelay_;
  QCheckBox* threeD_;
  QListWidget* boxStyles_;
  QComboBox* presets_;
  QProgressBar* progress_;
  QLabel* hint_;
  QPushButton* finish_;
};

// Runs the wizard for the images plugin (see ImagesWizardPort).
class ImagesWizardWindow : public ImagesWizardPort {
 public:
  std::string RunImagesWizard(const ImagesWizardRequest& request) override;
};

}  // namespace vlm
