// The visual form in a build: its marker becomes the form block that the
// form converter turns into a working form, inside a container sized by the
// form's width, with the layout the builder stored in the project's forms/
// folder, its head scripts and its theme's style block.
#pragma once
#include <string>

namespace vlm {

class PluginGenerators;

struct VisualFormOutput {
  std::string html;
  std::string scripts;  // the layout's head scripts
  std::string css;      // the theme as a style element, "" without one
};

VisualFormOutput GenerateVisualFormPlugin(const std::string& marker, const std::string& projectFolder, int pageType);

// Registers the generator for the kind "visualforms".
void AddVisualFormsGenerator(PluginGenerators& generators);

}  // namespace vlm
