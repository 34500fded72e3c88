// Stage two of a build and the end of a build: the snapshot composed into the
// template, the publish tail, and the progress window's close.
#pragma once
#include <string>

#include "foundation/core/text/dates/datetime.h"

namespace vlm {

class BuildProgress;
class TWebIni;

// Composes the site from a snapshot of the page table (a copy of the table's
// file, else of its rows). True when not cancelled; then REFRESHALL and
// REFRESHMENUS are cleared. Hands out the pictures processed and the time taken.
bool RenderSite(TWebIni& settings, int& processedCount, TDateTime& elapsed);

// Opens the progress of a build (shown in the main window's page area) and
// closes it; every build that opened it closes it exactly once.
BuildProgress& OpenBuildProgress(const std::string& caption);
void CloseBuildProgress();

}  // namespace vlm
