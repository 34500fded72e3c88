// The settings dialog's panels built from the layout rows, and the fields
// moved between the widgets and the model by object name: a check box holds
// "TRUE"/"FALSE", a line edit or editable choice its text, a choice its item
// index (or, for an on/off pair, "TRUE"/"FALSE"), the folder list its
// checked names each followed by "|".
#pragma once

class QWidget;

namespace vlm {

class ProjectSettingsModel;

// The widgets of one panel, named after their rows, in a new widget.
QWidget* BuildSettingsPanel(int panel, QWidget* parent);

// A row's widget shown or hidden together with its caption.
void ShowSettingsRow(QWidget* field, bool visible);

void LoadSettingsWidgets(QWidget& root, const ProjectSettingsModel& model);
void StoreSettingsWidgets(const QWidget& root, ProjectSettingsModel& model);

}  // namespace vlm
