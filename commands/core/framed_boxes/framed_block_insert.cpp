/*
 * Creates a box in the editor and brings a preset's border images into the project.
 * InsertFramedBlock cuts the selection into a separate document first, inserts the table, and then
 * fills its cell from that document. CopyBoxImages works on files alone and uses the numbered
 * names that the box conversion of the build looks for.
 */
#include "commands/core/framed_boxes/framed_block_insert.h"

#include "commands/core/framed_boxes/table_block_preset.h"
#include "commands/core/tables/table_inserts.h"
#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/safe_path.h"

namespace vlm {

std::string NewFramedBlockTag(int borderType, const std::string& borderName) {
  std::string params = "%customborder=TRUE&caption=&bordertype=" + std::to_string(borderType);
  if (borderType > 2) params += "&bordername=" + borderName;
  return richdoc::ParamsToItemTag(params);
}

std::optional<editor::Position> InsertFramedBlock(editor::IEditor& editor, int borderType,
                                                  const std::string& borderName) {
  // Declared first so that its scope covers every edit below, the merge included.
  editor::UndoGroupGuard group(editor, "insert table block");
  // A single selected cell has equal edges and needs no merge.
  if (const auto cells = editor.SelectedCells(); cells && (cells->bottom > cells->top || cells->right > cells->left))
    editor.MergeSelectedCells();
  const richdoc::Document moved = editor.HasSelection() ? editor.CutSelection() : richdoc::Document();
  const std::optional<editor::Position> table = InsertGridTable(editor, 0, 0);
  if (!table) return std::nullopt;
  editor.SetItemTag(*table, NewFramedBlockTag(borderType, borderName));
  if (moved.count() > 0) editor.InsertFragmentIntoCell(*table, 0, 0, moved, editor::LinkOrigin::Command);
  editor.SelectCells(*table, 0, 0, 0, 0);
  return table;
}

void CopyBoxImages(const std::string& presetName, const std::string& presetText, const std::string& templatesFolder,
                   const std::string& projectFolder) {
  const TableBlockPreset preset = ReadTableBlockPreset(presetText);
  if (preset.xm3 || !IsSingleEntryName(presetName)) return;
  // Both names come from the preset text and become parts of a path, so each must be a single
  // entry name.
  if (!IsSingleEntryName(preset.templateName) || !IsSingleEntryName(preset.style)) return;
  const std::string images = templatesFolder + preset.templateName + "/" + preset.style + "/images/";
  // Type 0 gives "t1". ReadTableBlockPreset does not limit the type, so a number outside 0 to 2
  // can arrive here and gets no prefix.
  const std::string prefix = preset.type >= 0 && preset.type <= 2 ? "t" + std::to_string(preset.type + 1) : "";
  const std::string target = projectFolder + "framed_tables/";
  EnsureFolder(target);
  // Sources count from 0 and targets from 1, so a preset "Blue" ends with "Blue_9.gif".
  for (int slice = 0; slice < 9; ++slice)
    CopyFileTo(images + prefix + kBoxSliceSources[slice] + ".gif",
               target + presetName + "_" + std::to_string(slice + 1) + ".gif");
}

}  // namespace vlm
