// A visual form's layout on disk: the builder's HTML in the project's
// forms/<number>.html, started from a layout template of the program's
// plugins folder; the program's presets/reservation.html stands in for a
// missing or empty one.
#pragma once
#include <string>

namespace vlm {

std::string VisualFormLayoutFile(const std::string& projectFolder, int number);
// The stored layout, or the stand-in.
std::string LoadVisualFormLayout(const std::string& projectFolder, int number);
// The template a new form of Kind starts from ("request.html",
// "request_area.html", "newsletter.html", "newsletter_area.html", "login.html").
std::string VisualFormTemplateName(int kind, bool inArea);
// Copies the kind's template to the form's file; false when it is missing.
bool StartVisualFormLayout(const std::string& projectFolder, int kind, bool inArea, int number);
// Writes the layout the builder saved; the failure's message, "" on success.
std::string SaveVisualFormLayout(const std::string& projectFolder, int number, const std::string& layout);

}  // namespace vlm
