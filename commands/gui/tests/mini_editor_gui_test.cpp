// The mini editor in a host dialog, as the forms, hidden layer, randomizer
// and mobile page dialogs embed it: its tool bar waits for the first mouse
// press, and bold, a list and a table row each reach the document as one
// undo step that undo takes back whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "commands/gui/editor_commands.h"
#include "commands/gui/mini_editor/mini_editor.h"
#include "commands/gui/mini_editor/mini_editor_menu.h"
#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "shell/gui/page_editor/formatting_toolbar.h"

namespace vlm {
namespace {

constexpr char kMiniContent[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<vdoc version="1">
<styles>
<textstyle StyleName="Normal"/>
<textstyle StyleName="Normal" Style="B"/>
<textstyle StyleName="Normal" Style="I"/>
<textstyle StyleName="Normal" Style="BI"/>
<parastyle/>
<liststyle>
<level ListType="3" LeftIndent="24" FirstIndent="-16"/>
<level ListType="3" LeftIndent="48" FirstIndent="-16"/>
</liststyle>
</styles>
<text>first words</text>
<text>second line</text>
<table tag="%border=1&amp;" width="200" border="1">
<row>
<cell><text>a1</text></cell>
<cell><text>b1</text></cell>
</row>
</table>
</vdoc>
)";

// A dialog that puts the mini editor's panel on its page and loads it.
class MiniEditorHost : public QDialog {
 public:
  MiniEditorHost() {
    richdoc::Document doc;
    const richdoc::VdocResult loaded = richdoc::LoadVdoc(kMiniContent, doc, "mini.vdoc");
    auto sheet = std::make_shared<richdoc::StyleSheet>(*loaded.styles);
    doc.SetStyles(sheet);
    form = std::make_unique<Tfrm_minieditor>(sheet);
    auto* page = new QVBoxLayout(this);
    page->addWidget(form->panel_minieditor);
    form->mini_richview->setEnabled(true);
    form->Editor().SetDocument(std::move(doc));
    resize(900, 500);
    show();
    QApplication::processEvents();
  }
  ~MiniEditorHost() override { form.reset(); }

  editor::EditorCore& Editor() { return form->Editor(); }
  std::string Stored() const { return richdoc::SaveVdoc(form->Editor().document()); }
  QAction* MenuEntry(const QString& menu, const QString& entry) {
    auto* popup = form->mini_richview->findChild<MiniEditorMenu*>("pop_minieditor");
    for (QMenu* sub : popup->findChildren<QMenu*>())
      if (sub->title() == menu)
        for (QAction* action : sub->actions())
          if (action->text() == entry) return action;
    return nullptr;
  }
  int ItemStarting(const std::string& text) {
    const richdoc::Document& doc = Editor().document();
    for (int i = 0; i < doc.count(); ++i)
      if (doc.item(i).text.starts_with(text)) return i;
    return -1;
  }
  // One command: the document changed, and one undo brings back Before.
  void ExpectOneUndoStep(const std::string& before, const char* what) {
    const std::string after = Stored();
    EXPECT_NE(after, before) << what << " changed nothing";
    ASSERT_TRUE(Editor().CanUndo()) << what;
    Editor().Undo();
    EXPECT_EQ(Stored(), before) << what << " took more than one undo step";
    ASSERT_TRUE(Editor().Redo()) << what;
    EXPECT_EQ(Stored(), after) << what << " redone";
  }

  std::unique_ptr<Tfrm_minieditor> form;
};

TEST(MiniEditorGui, AHostEmbedsItsPanelAndItsCommandsEachMakeOneUndoStep) {
  testing::GuiApplication();
  EditorCommands commands;
  setEditorCommandPort(&commands);
  MiniEditorHost host;
  QWidget* tools = host.form->panel_tools;
  EXPECT_TRUE(host.form->panel_minieditor->isVisible());
  EXPECT_FALSE(tools->isEnabled()) << "before the first press";
  QTest::mouseClick(host.form->mini_richview->viewport(), Qt::LeftButton, {}, QPoint(30, 12));
  EXPECT_TRUE(tools->isEnabled());

  // Bold on the selected first word.
  editor::EditorCore& editor = host.Editor();
  ASSERT_TRUE(editor.SetSelection({{}, 0, 0}, {{}, 0, 5}));
  std::string before = host.Stored();
  tools->findChild<QToolButton*>("tb_bold")->click();
  EXPECT_TRUE(editor.document().styles()->Text(editor.document().item(0).textStyle).bold);
  host.ExpectOneUndoStep(before, "bold");

  // The second line becomes a list, and its level goes up from the menu.
  ASSERT_TRUE(editor.SetCaret({{}, host.ItemStarting("second"), 2}));
  before = host.Stored();
  tools->findChild<QToolButton*>("tb_bullet")->click();
  EXPECT_TRUE(editor.IsInList());
  host.ExpectOneUndoStep(before, "bullet list");
  host.form->UpdateContextMenu();
  QAction* deeper = host.MenuEntry("Lists", "Increase list level");
  ASSERT_NE(deeper, nullptr);
  before = host.Stored();
  deeper->trigger();
  host.ExpectOneUndoStep(before, "list level");

  // A row is added to the table at the caret.
  const int table = editor.document().count() - 1;
  ASSERT_TRUE(editor.SetCaret({{{table, 0, 0}}, 0, 1}));
  host.form->UpdateContextMenu();
  QAction* insertRow = host.MenuEntry("Table", "Insert Row");
  ASSERT_NE(insertRow, nullptr);
  EXPECT_TRUE(qobject_cast<QMenu*>(insertRow->parent())->menuAction()->isVisible()) << "a plain table's menu";
  before = host.Stored();
  insertRow->trigger();
  EXPECT_EQ(editor.document().item(table).table->rowCount(), 2);
  host.ExpectOneUndoStep(before, "insert row");
  setEditorCommandPort(nullptr);
}

// The Widgets button drops down the widgets bar; the widgets of a
// randomizer entry, a hidden layer or an editable area offer no randomizer
// and no hidden layer: they cannot hold one another. A choice closes the bar.
TEST(MiniEditorGui, TheWidgetsBarOffersNoNestedLayersInLayerContent) {
  testing::GuiApplication();
  testing::RecordingSink messages;
  for (const bool layerHost : {false, true}) {
    SCOPED_TRACE(layerHost ? "layer content" : "page content");
    Tfrm_minieditor form(nullptr);
    form.LayerContentHost = layerHost;
    form.panel_tools->setEnabled(true);  // as after a click into the text
    auto* widgets = form.panel_minieditor->findChild<QToolButton*>("tb_widgets");
    ASSERT_NE(widgets, nullptr);
    widgets->click();
    QPointer<QWidget> bar = widgets->findChild<QWidget*>("web_moreplugins_frm");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    QStringList captions;
    for (QToolButton* button : bar->findChild<QToolBar*>()->findChildren<QToolButton*>())
      if (button->objectName().startsWith("btn_")) captions << button->text();
    EXPECT_EQ(captions.join("|").toStdString(),
              "RSS Parser|Inline Frame|Marquee|Google Maps|Poll|Google AdSense|Social Bookmarks|Randomizer|"
              "ZidiveZivuz|Drop-Down|Font Image|Hidden Div|Flash Object|Flash Audio|Audio List|YouTube Video|"
              "Audio/Video|Embed Media|"
              "Sitemap|Roll-Over|Forms|Facebook");
    for (const char* name : {"btn_randomizer", "btn_hiddendiv"})
      EXPECT_EQ(bar->findChild<QToolButton*>(name)->isEnabled(), !layerHost) << name;
    EXPECT_TRUE(bar->findChild<QToolButton*>("btn_sitemap")->isEnabled());

    bar->findChild<QToolButton*>("btn_zidivezivuz")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bar.isNull()) << "a choice closes the bar";
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back().text, "The banner maker is not part of this program.");
  }
}

}  // namespace
}  // namespace vlm
