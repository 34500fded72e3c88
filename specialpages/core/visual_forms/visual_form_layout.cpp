/*
 * Finds, starts, loads and saves the file that holds a form's layout, named by the form's number.
 * The path helper is shared by all of these, and it appends "forms/" directly, so the project
 * folder must end with its separator.
 */
#include "specialpages/core/visual_forms/visual_form_layout.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/files/folders/folders.h"
#include "specialpages/core/forms_plugin/forms_settings.h"

namespace vlm {

std::string VisualFormLayoutFile(const std::string& projectFolder, int number) {
  return projectFolder + "forms/" + std::to_string(number) + ".html";
}

std::string LoadVisualFormLayout(const std::string& projectFolder, int number) {
  std::string layout = LoadTextFile(VisualFormLayoutFile(projectFolder, number));
  // A file that reads as empty counts as missing, so a layout saved empty comes back as the
  // preset.
  if (layout.empty()) layout = LoadTextFile(ProgramFolder() + "presets/reservation.html");
  return layout;
}

std::string VisualFormTemplateName(int kind, bool inArea) {
  // A login form has one template, in an area or not; kinds not named here get the request
  // template.
  if (kind == kLoginForm) return "login.html";
  if (kind == kNewsletterForm) return inArea ? "newsletter_area.html" : "newsletter.html";
  return inArea ? "request_area.html" : "request.html";
}

bool StartVisualFormLayout(const std::string& projectFolder, int kind, bool inArea, int number) {
  // The folder has to exist before the copy.
  MakeFolder(projectFolder + "forms/");
  return CopyFileTo(ProgramFolder() + "plugins/" + VisualFormTemplateName(kind, inArea),
                    VisualFormLayoutFile(projectFolder, number));
}

std::string SaveVisualFormLayout(const std::string& projectFolder, int number, const std::string& layout) {
  const std::string file = VisualFormLayoutFile(projectFolder, number);
  // A failure in making the folder or in writing becomes a message with the path and the reason.
  try {
    MakeFolder(projectFolder + "forms/");
    SaveTextFile(file, layout);
  } catch (const std::exception& e) {
    return "The form layout could not be written to " + file + ": " + e.what();
  }
  return {};
}

}  // namespace vlm
