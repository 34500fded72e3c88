// The pictures a preset's parameter text names, carried between a dialog's
// media folder and the presets' own "presets/media/" folder.
//
// Picture names come from preset texts, which users share, so a name is used
// only when it stays inside both folders: no absolute path, no drive letter
// and no ".." part. Other names are skipped silently, like missing files.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// PresetsFolder() + "media/".
std::string PresetMediaFolder();

// Loading a preset: copies every named picture present in the presets' media
// folder into mediaFolder (created when missing, files overwritten).
void RestorePresetMedia(std::string_view paramText, const std::string& mediaFolder);

// Saving a preset: copies every named picture present in mediaFolder into the
// presets' media folder.
void StorePresetMedia(std::string_view paramText, const std::string& mediaFolder);

}  // namespace vlm
