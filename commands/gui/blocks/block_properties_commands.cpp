// The block properties commands of the page editor's host: a div box opens
// "Div Properties"; the other kinds say they are not in this version yet.
#include <QApplication>

#include "commands/core/blocks/block_properties.h"
#include "commands/gui/editor_commands.h"
#include "foundation/core/ports/not_built.h"
#include "properties/gui/blocks/div_properties_dialog.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

void EditorCommands::EditBlockProperties(editor::IEditor &editor,
                                         const std::string &kind) {
  if (kind != "div") {
    EditorCommandPort::EditBlockProperties(editor, kind);
    return;
  }
  TWebIni *settings = WebIni();
  EditDivProperties(
      editor,
      [settings](const richdoc::Table &table, const std::string &tag)
          -> std::optional<props::DivBlockParams> {
        props::Tfrm_divProperties dialog(QApplication::activeWindow());
        dialog.SetEncoding(0, !settings || settings->UNICODE2);
        dialog.NextDivId = [settings] {
          return settings ? settings->DIVID++ : 1;
        };
        dialog.LoadBlock(table, tag);
        if (dialog.exec() != QDialog::Accepted)
          return std::nullopt;
        return dialog.Result();
      });
}

} // namespace vlm
