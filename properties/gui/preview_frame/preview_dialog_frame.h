// The frame of the settings dialogs that preview their values in the
// embedded browser: the preview file (deleted when the dialog goes, also
// when a member throws), links in the preview as the dialog's commands, the
// colour capture started by Ctrl + mouse-up on a colour field, typed colour
// codes shown in the swatch, the presets bar, the background picture and
// generator of a background panel, the panels' refresh policies and Help.
//
// A member sets its objectName, builds its controls into panelMain and
// gives the two operations every member has: StoreItem (the controls into
// its working copy of the current item) and ShowItem (the item into the
// controls, then the preview page again).
#pragma once
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/gui/dialogs/default_dialog.h"
#include "properties/core/preview_frame/preview_commands.h"
#include "properties/core/preview_frame/preview_page.h"
#include "properties/gui/preview_frame/background_sources.h"

class QAction;
class QLineEdit;
class QMouseEvent;

namespace vlm {
class PresetBar;
}
namespace vlm::browser {
class BrowserView;
}

namespace vlm::props {

class PixelSource;
class TBackgroundGroup;
class TSettingsGroup;

// The texts of a style dialog's add and delete commands.
struct StyleListTexts {
  std::string deleteQuestion;
  std::string addPrompt;
  std::string nameMissing;
  std::string nameTaken;
};

class PreviewDialogFrame : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  PreviewDialogFrame(PreviewDialogKind kind, const std::string& projectFolder, QWidget* parent = nullptr);
  ~PreviewDialogFrame() override;

  browser::BrowserView* chrome;
  QAction* Action1;  // "Help"

  const std::string& PreviewFile() const { return previewFile_.path(); }
  bool Capturing() const { return !captureTarget_.isNull(); }
  // nullptr: the screen.
  void SetPixelSource(PixelSource* source);
  // What a navigation of the preview does; false cancels it.
  bool BeforeBrowse(const std::string& url);

  bool Editing() const { return editing_; }
  int CurrentItem() const { return currentItem_; }

 protected:
  virtual void StoreItem() {}
  virtual void ShowItem() {}
  // A command link of the preview; the style dialogs' commands run by default.
  virtual void RunCommand(const PreviewCommand& command);
  // Where a capture's colour goes, and what follows when it was fixed.
  virtual QLineEdit* CaptureTarget(int kind, int tag);
  virtual void CaptureFinished(int kind, int tag) {}
  // The element a live-patching panel restyles ("." + its name).
  virtual std::string LivePatchSelector() const { return {}; }

  void StoreAndRefresh();
  // Writes the page as the preview file and shows it.
  void ShowPreviewPage(const std::string& html);

  // Ctrl + mouse-up starts a capture into the field; typing six characters
  // recolours its swatch.
  void WatchColourField(QLineEdit* field, int kind, int tag = 0);

  // The presets bar of a preset file of the program's presets folder;
  // pictures a preset names travel through mediaFolder.
  PresetBar* AddPresetBar(QWidget* parent, const std::string& presetFile, const std::string& mediaFolder,
                          std::function<std::string()> current, std::function<void(const std::string&)> load);

  // A picture chosen, scaled and cropped, copied into the project's folders
  // (relative to the project folder) and named in the panel as urlPrefix +
  // its file name; then store and refresh.
  void ChooseBackgroundPicture(TBackgroundGroup& panel, const std::vector<std::string>& folders,
                               const std::string& urlPrefix);
  // The generator on the panel; fieldAfterwards makes its answer relative
  // to the page; then store and refresh.
  void RunBackgroundGenerator(TBackgroundGroup& panel, const std::string& kind, bool nameOnly,
                              const std::string& defaultFile,
                              const std::function<std::string(const std::string&)>& fieldAfterwards);

  void SetHelpEntry(long long entry);

  // The style dialogs' list commands: close, edit, delete and add.
  void SetStyleListTexts(StyleListTexts texts) { styleTexts_ = std::move(texts); }
  virtual int ItemOfNumber(int number) const { return number; }
  virtual void ShowSettingsSide(bool shown) {}
  virtual void DeleteItem(const PreviewCommand& command) {}
  virtual void AddItem(const std::string& name) {}
  // The names written into the last preview page, each followed by "|".
  std::string namesList;

  bool editing_ = false;
  int currentItem_ = 0;
  std::string projectFolder_;

  void FormShow() override;
  void FormClose() override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RunStyleListCommand(const PreviewCommand& command);
  void StartCapture(QLineEdit* target, int kind, int tag);
  void TrackCapture(const QPoint& globalPosition);
  void EndCapture();

  PreviewDialogKind kind_;
  PreviewFileGuard previewFile_;
  std::unique_ptr<PixelSource> screen_;
  PixelSource* pixels_;
  QPointer<QLineEdit> captureTarget_;
  int captureKind_ = 0;
  int captureTag_ = 0;
  std::map<const QLineEdit*, std::pair<int, int>> colourFields_;
  StyleListTexts styleTexts_;
  long long helpEntry_ = 0;
};

}  // namespace vlm::props
