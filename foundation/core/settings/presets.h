// The preset store: named parameter texts that fill a property dialog in one
// step, kept per dialog in a text file of the program's "presets/" folder.
//
// A preset file holds the block "[TEMPLATES]" with the preset names, one a
// line, and one block "[name]" … "[END]" per preset whose content is the
// dialog's parameter text (opaque here). Block names are found without
// regard to case. Beside it may lie a second, shipped file (by default the
// same name with ".def" for ".ini") whose names are listed first and whose
// blocks serve names the main file lacks; the store never writes it.
//
// Pictures that a preset text names are copied into "presets/media/" when the
// preset is saved and back into the dialog's media folder when it is loaded,
// so a preset carries its pictures from project to project.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

// The framing lines of the presets combo box of a dialog.
inline constexpr std::string_view kSelectPresetLine = "select preset...";
inline constexpr std::string_view kManagePresetsLine = "... Manage Presets";
// What LoadPreset returns after the preset manager closed with OK / Cancel.
inline constexpr std::string_view kManageReset = "MANAGE:RESET";
inline constexpr std::string_view kManageCancel = "MANAGE:CANCEL";

// ProgramFolder() + "presets/".
std::string PresetsFolder();

struct PresetListOptions {
  bool listOnly = false;      // the names alone, without the select and manage lines
  bool withBlocks = false;    // every listed preset's block appended
  bool noSecondFile = false;  // the user's second file is not read
  std::string secondFile;     // "" means the ".def" twin
};

// The preset names as CRLF text. Unless listOnly, framed by kSelectPresetLine
// and, when the main file lists names the second file lacks (or, without a
// second file, lists any), kManagePresetsLine. userCount becomes one less
// than the number of names of an existing second file (0 for one or none)
// and is left alone otherwise. withBlocks appends "******presets******" and
// every listed preset's block with its markers, each followed by CRLF.
// When both files list "default" (and it is not the main list's first
// line), the main file loses that line and its "[default]" block for good.
std::string LoadPresetList(const std::string& presetFile, int& userCount, const PresetListOptions& options = {});

// The preset's parameter text (trimmed; the second file's block when the main
// file has none; "" for an unknown name), after copying the pictures it names
// from "presets/media/" into mediaFolder. The name kManagePresetsLine (any
// case) opens the preset manager instead and returns kManageReset or
// kManageCancel.
std::string LoadPreset(const std::string& presetFile, const std::string& presetName, const std::string& mediaFolder,
                       const std::string& secondFile = "");

// Asks for a name (offering the existing ones) and saves the preset under it;
// the name, or "" when the user gave none.
std::string SavePresetAs(const std::string& presetFile, const std::string& paramText, const std::string& mediaFolder,
                         bool keepBlanks = false);

// Adds or replaces the preset's block in the main file and lists its name
// once, then copies the pictures the text names from mediaFolder into
// "presets/media/". Blanks of the name become "_" unless keepBlanks. Returns
// presetName unchanged. Throws FileError when the file cannot be written.
std::string SavePreset(const std::string& presetName, const std::string& presetFile, const std::string& paramText,
                       const std::string& mediaFolder, bool keepBlanks = false);

// The trimmed names of a preset file's text, in list order.
std::vector<std::string> PresetNames(std::string_view fileText);

// The preset manager's edit: the blocks of the names marked for removal go
// (the first of each), and, when any was marked, the list keeps only the
// unmarked names in their order. Unchanged when none is marked.
struct PresetChoice {
  std::string name;
  bool remove = false;
};
std::string RemovePresets(std::string_view fileText, const std::vector<PresetChoice>& choices);

// The two steps that open a window; the GUI installs them. Without them the
// manager counts as cancelled and no name is ever given.
struct PresetDialogs {
  // Shows the preset manager on a preset file; true when it closed with OK.
  std::function<bool(const std::string& presetFilePath)> managePresets;
  // Asks for a new preset's name, offering the existing names (CRLF text).
  std::function<std::string(const std::string& title, const std::string& names)> askPresetName;
};
void SetPresetDialogs(PresetDialogs dialogs);
const PresetDialogs& CurrentPresetDialogs();

}  // namespace vlm
