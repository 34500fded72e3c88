// The values editor: named texts edited as an HTML form in the embedded
// browser, either one language's interface labels (EditLabelSet) or a
// special page's feed settings (EditFeedSettings). OK answers the form's
// values as a pair list, Cancel the initial values.
#pragma once
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "properties/core/preview_frame/preview_page.h"
#include "specialpages/core/settings_panel/values_form.h"

class QComboBox;
class QPushButton;

namespace vlm::browser {
class BrowserView;
}

namespace vlm::sp_panel {

struct LabelSetEdit {
  std::string presetFile;    // "calendar.ini" ...
  std::string labelSetFile;  // "cal_lang_set.txt", ".txt.uni" in UTF-8 projects
  std::string keysSection;   // "keys" or "keys_user" ...
  std::string extraKeys;     // "name|" each
  std::string caption;
  std::string initialValues;
  int languageIndex = 0;  // 1-based
  int charset = -1;       // the texts' charset; -1 for UTF-8
};
std::string EditLabelSet(const LabelSetEdit& edit, QWidget* parent = nullptr);

struct FeedSettingsEdit {
  std::string presetName;      // "rss", "podcastrss"
  std::string definitionFile;  // a path
  std::string caption;
  std::string initialValues;
  int charset = -1;
};
std::string EditFeedSettings(const FeedSettingsEdit& edit, QWidget* parent = nullptr);

class ValuesEditorDialog : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  ValuesEditorDialog(const std::string& projectFolder, QWidget* parent = nullptr);

  // What the form is built from; Caption is the window's and the page's.
  void Setup(ValuesFormInput form, std::string presetFile, std::string userPresetFile, std::string caption,
             int charset);
  void BuildForm(const std::string& initialValues, const std::string& extraKeys);
  // The form's values arrived (the browser's form post).
  void ReceiveValues(const std::string& body);

  const std::string& Result() const { return result_; }
  const std::string& PageFile() const { return pageFile_.path(); }

  browser::BrowserView* chrome;
  QComboBox* cmb_Presets;
  QPushButton* Button3;  // "Default Settings"
  QPushButton* btn_saveAsPreset;

 protected:
  void FormShow() override;

 private:
  void SubmitForm();
  void LoadPresets();
  void ChoosePreset(int index);

  std::string projectFolder_;
  props::PreviewFileGuard pageFile_;
  ValuesFormInput form_;
  std::string presetFile_, userPresetFile_, caption_;
  int charset_ = -1;
  bool pendingPreset_ = false, pendingOk_ = false;
  std::string result_;
};

}  // namespace vlm::sp_panel
