/*
 * Keeps the two program-wide state numbers as plain ints. Setters store what they get without
 * checking it.
 */
#include "site/core/project/program_state.h"

namespace vlm {
namespace {

int appState = kNoProjectBound;
int projectStage = kStageStarting;

}  // namespace

int AppState() { return appState; }
void SetAppState(int state) { appState = state; }

int ProjectStage() { return projectStage; }
void SetProjectStage(int stage) { projectStage = stage; }

}  // namespace vlm
