// The "Project Settings" page's project options: the site address and the
// XML sitemap switch (the favicon has a panel of its own).
#pragma once
#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace vlm {

struct ProjectOptionsState;

class ProjectOptionsPanel : public QWidget {
  Q_OBJECT
 public:
  explicit ProjectOptionsPanel(QWidget* parent = nullptr);
  void Fill(const ProjectOptionsState& state);

  QLineEdit* ed_SiteUrl;
  QCheckBox* chb_xmlSitemap;
};

}  // namespace vlm
