// Support files of templates copied into the generated site: the timeline
// scripts, the login template's pictures and the pictures a style sheet names.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// The shared timeline/<TIMELINE_SCHEMA>/ folder into web/vlm_data/timeline/,
// unless the copy there is current (same timeline.css size).
void CopyTimelineFiles(const TWebIni& settings, const std::string& projectFolder);

// Each picture of the login template's [LOGIN_IMAGES] block into
// web/extimages/scripts/. Names that are not single file names are skipped.
void CopyLoginImages(const TWebIni& settings, const std::string& projectFolder);

// Every web picture a style sheet names in url(…) into TargetFolder; a
// customisable title picture ("cti_…") comes from the user's ".usr" copy
// when there is one. Only pictures inside the project's template/ and
// template_user/ folders or the shared template folder are copied, so a
// style sheet cannot publish other files of the disk.
void CopyStyleImages(const std::string& styleSheet, const std::string& targetFolder, const std::string& projectFolder,
                     const std::string& programFolder);

}  // namespace vlm
