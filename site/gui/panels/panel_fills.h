// The project panels and actions of a main window filled for the open
// project: each panel is found in the window by its object name, so a
// window without one simply shows nothing of it.
#pragma once

class QWidget;

namespace vlm {

struct MenuOptionsState;
struct ProjectOptionsState;

// The Language Settings page for language Index (1 = the first).
void ShowLanguageSettingsIn(QWidget& window, int languageIndex);
void ShowMenuOptionsIn(QWidget& window, const MenuOptionsState& state);
void ShowProjectOptionsIn(QWidget& window, const ProjectOptionsState& state);
// What the page header list selects now; -1 without the panel.
int PageHeaderItemIn(const QWidget& window);
// The page and tree actions for the main tree's selection and the current page.
void UpdateTreeActionsIn(QWidget& window);

}  // namespace vlm
