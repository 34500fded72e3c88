// The forms widget in a build: its marker becomes the form block that the
// form converter turns into a working form, inside a container division
// sized by the widget's settings, with the layout the forms dialog stored in
// the project's forms/ folder.
#pragma once
#include <string>

namespace vlm {

class PluginGenerators;

struct FormsWidgetOutput {
  std::string html;
  std::string css;  // the "<style>" block of the stored layout's head, "" when none
  int widgetId = 0;
};

FormsWidgetOutput GenerateFormsPlugin(const std::string& marker, const std::string& projectFolder);

// Registers the generator for the kind "forms"; it also draws the layout's
// picture buttons that the page's folder lacks.
void AddFormsGenerator(PluginGenerators& generators);

}  // namespace vlm
