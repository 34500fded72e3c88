/*
 * Runs the properties commands for layout blocks. Each public function hands EditBlockAtCaret the
 * tag texts it accepts and a lambda that shows the dialog, dresses a clone of the table and
 * returns the new parameter text. EditBlockAtCaret finds the table and its tag, and swaps the
 * clone in only when the lambda returned a text. The lambda sees the page's own table as const, so
 * a cancelled dialog leaves nothing to roll back.
 */
#include "commands/core/blocks/block_properties.h"

#include "commands/core/tables/table_properties.h"
#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "properties/core/blocks/accordion_block_params.h"
#include "properties/core/blocks/div_editor_look.h"
#include "properties/core/blocks/scroller_editor_look.h"
#include "properties/core/blocks/tab_editor_look.h"
#include "properties/core/blocks/ul_block_params.h"

namespace vlm {
namespace {

// Answers the new parameter text and changes the copy's look, or nothing on Cancel.
using BlockEdit = std::function<std::optional<std::string>(const richdoc::Table& table, const std::string& tag,
                                                           richdoc::Table& copy)>;

// The block at the caret whose tag holds one of the kinds, changed as `edit`
// says in one undo step.
bool EditBlockAtCaret(editor::IEditor& editor, std::initializer_list<std::string_view> kinds, const BlockEdit& edit,
                      bool outer = false) {
  // With outer set, the editor's command table is used instead of the table right at the caret;
  // the list command needs this to reach the list from a table nested in one of its cells.
  const std::optional<editor::Position> at = outer ? editor.CommandTable() : editor.TableAtCaret();
  const richdoc::Table* table = at ? TableAtPosition(editor, *at) : nullptr;
  const std::string tag = at ? editor.ItemTag(*at).value_or("") : "";
  bool known = false;
  // One kind found anywhere in the tag is enough. "type=tab" does not occur in "type=vtab", nor
  // "type=ul" in "type=hul", so the tabs command must name both of its kinds and the list command
  // does not pick up accordions.
  for (std::string_view kind : kinds) known = known || tag.find(kind) != std::string::npos;
  if (!table || !known) return false;
  std::unique_ptr<richdoc::Table> copy = table->Clone();
  const std::optional<std::string> params = edit(*table, tag, *copy);
  if (!params) return false;
  // Opened only after the dialog has answered, so Cancel adds no undo step; the guard lives until
  // the return and so covers both the table and the tag.
  editor::UndoGroupGuard group(editor, "block properties");
  editor.ReplaceTable(*at, std::move(copy));
  // An empty parameter text clears the tag instead of storing a bare "%&".
  editor.SetItemTag(*at, params->empty() ? "" : richdoc::ParamsToItemTag("%" + *params + "&"));
  return true;
}

// The parameter text of a list or accordion: the tag without its leading
// "%" and closing "&".
std::string ParamsOfBlockTag(const std::string& tag) {
  // For "%type=ul&a=1&" from is 1 and to is 11, which leaves "type=ul&a=1". For "%&" to ends up
  // before from, and the answer is empty.
  const size_t from = tag.find_first_not_of('%');
  const size_t to = tag.find_last_not_of('&');
  return from == std::string::npos || to < from ? "" : tag.substr(from, to - from + 1);
}

}  // namespace

bool EditDivProperties(editor::IEditor& editor, const DivParamsAsker& ask) {
  // Calling an empty std::function would throw, so a missing asker counts as nothing edited.
  if (!ask) return false;
  return EditBlockAtCaret(
      editor, {"type=div"},
      [&ask](const richdoc::Table& table, const std::string& tag, richdoc::Table& copy) -> std::optional<std::string> {
        const std::optional<props::DivBlockParams> params = ask(table, tag);
        if (!params) return std::nullopt;
        props::ApplyDivEditorLook(copy, *params);
        return params->Build({});
      });
}

bool EditTabsProperties(editor::IEditor& editor, const TabsAsker& ask) {
  if (!ask) return false;
  return EditBlockAtCaret(
      editor, {"type=tab", "type=vtab"},
      [&ask](const richdoc::Table& table, const std::string& tag, richdoc::Table& copy) -> std::optional<std::string> {
        const std::optional<TabsChoice> choice = ask(table, tag);
        if (!choice) return std::nullopt;
        // Width and page height go only into the table's look; the tag gets what the parameters
        // build.
        props::ApplyTabEditorLook(copy, choice->params, choice->width, choice->pageHeight);
        return choice->params.Build(false);
      });
}

bool EditListProperties(editor::IEditor& editor, const ListAsker& ask) {
  if (!ask) return false;
  return EditBlockAtCaret(
      editor, {"type=ul"},
      [&ask](const richdoc::Table& table, const std::string& tag, richdoc::Table& copy) -> std::optional<std::string> {
        std::optional<std::string> result = ask(table, ParamsOfBlockTag(tag));
        // A missing text passes through as Cancel, while an empty one still counts as an answer
        // and is applied.
        if (result) props::ApplyUlEditorLook(copy, *result);
        return result;
      },
      true);
}

bool EditScrollerProperties(editor::IEditor& editor, const ScrollerAsker& ask) {
  if (!ask) return false;
  return EditBlockAtCaret(
      editor, {"type=scr"},
      [&ask](const richdoc::Table& table, const std::string& tag, richdoc::Table& copy) -> std::optional<std::string> {
        const std::optional<props::ScrollerBlockParams> params = ask(table, tag);
        if (!params) return std::nullopt;
        props::ApplyScrollerEditorLook(copy, *params);
        return params->Build(false);
      });
}

bool EditAccordionProperties(editor::IEditor& editor, const ListAsker& ask) {
  if (!ask) return false;
  return EditBlockAtCaret(
      editor, {"type=hul"},
      [&ask](const richdoc::Table& table, const std::string& tag, richdoc::Table& copy) -> std::optional<std::string> {
        std::optional<std::string> result = ask(table, ParamsOfBlockTag(tag));
        if (result) props::ApplyAccordionEditorLook(copy, *result);
        return result;
      });
}

}  // namespace vlm
