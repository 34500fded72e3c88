// The "Project Settings" page's favicon: its preview, the size list and the
// Browse and Remove buttons (the ribbon binds the buttons).
#pragma once
#include <QWidget>
#include <string>

class QComboBox;
class QLabel;
class QMouseEvent;
class QPushButton;

namespace vlm {

struct ProjectOptionsState;

class FaviconPanel : public QWidget {
  Q_OBJECT
 public:
  explicit FaviconPanel(QWidget* parent = nullptr);
  // A favicon that no reader can show is deleted, so the next build writes
  // a new one; without an icon reader the file is left alone.
  void Fill(const ProjectOptionsState& state);
  // The preview shows the picture; one that does not load hides it, and
  // Remove is enabled only while there is a favicon to remove.
  void ShowPicture(const std::string& pictureFile);

  QLabel* ima_favicon;
  QComboBox* cmb_icosize;
  QPushButton* btnFavIcoon;
  QPushButton* Button5;

 protected:
  // A click on the preview browses for another picture.
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace vlm
