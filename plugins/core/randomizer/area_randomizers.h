// Template areas: the "<!--%area(name,width,height)%-->" markers of the
// template's pages, each filled by the randomizer of that name, whose
// settings live in randomizer/<name>.ini.
#pragma once
#include <string>
#include <vector>

#include "foundation/core/colours/colours.h"

namespace vlm {

class TWebIni;

struct TemplateArea {
  std::string name, width, height;  // width and height as the template wrote them ("300px")
};

// The areas of the template folder's pages, in file and marker order; a
// marker repeated within one page counts once.
std::vector<TemplateArea> CollectTemplateAreas(const std::string& templateFolder);

// The area an area's Edit button posted ("areaname=…&width=…&height=…").
TemplateArea ReadAreaRequest(const std::string& postBody);

// randomizer/<area>.ini of the project.
std::string AreaSettingsFile(const std::string& projectFolder, const std::string& area);

// An identifier the randomizer editor treats as a template area's.
bool IsAreaRandomizerName(const std::string& identifier);

// The entry editor's background for an area: an "area0…" area drops down
// in the template's mega menu, so it shows that box's background (the
// .megamenu rule of the template's style sheet); any other area the page
// editor's colour.
TColor AreaEditorColour(const std::string& projectFolder, const std::string& area, TColor editorColour);

// Exports every entry of the area's randomizer again from its document and
// rewrites its entries file and settings (after a template switch).
void RegenerateAreaRandomizer(TWebIni& settings, const TemplateArea& area);
// RegenerateAreaRandomizer for every area of the project's template that
// has settings.
void UpdateAreaRandomizers(TWebIni& settings);

}  // namespace vlm
