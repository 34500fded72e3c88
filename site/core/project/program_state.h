// The two program-wide state numbers that the site model and the main window
// test: whether a project is bound to the window and what the program is
// doing with projects right now.
#pragma once

namespace vlm {

// AppState: 0 while no project is bound, 9 while one is.
constexpr int kNoProjectBound = 0;
constexpr int kProjectBound = 9;
int AppState();
void SetAppState(int state);

// ProjectStage: 0 main window just created, 1 a project open and in normal
// use, 2 a project being created, switched or opened from the project
// manager, 3 closing (or the first open failed), 4 the upload window running.
enum ProjectStageValue : int {
  kStageStarting = 0,
  kStageNormal = 1,
  kStageSwitching = 2,
  kStageClosing = 3,
  kStageUploading = 4,
};
int ProjectStage();
void SetProjectStage(int stage);

}  // namespace vlm
