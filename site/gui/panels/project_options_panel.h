// The "Project Settings" page's project options: the site address, the XML
// sitemap switch and the favicon with its size.
#pragma once
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vlm {

struct ProjectOptionsState;

class ProjectOptionsPanel : public QWidget {
  Q_OBJECT
 public:
  explicit ProjectOptionsPanel(QWidget* parent = nullptr);
  // A favicon that no reader can show is deleted, so the next build writes
  // a new one; without an icon reader the file is left alone.
  void Fill(const ProjectOptionsState& state);

  QLineEdit* ed_SiteUrl;
  QCheckBox* chb_xmlSitemap;
  QLabel* ima_favicon;
  QComboBox* cmb_icosize;
};

}  // namespace vlm
