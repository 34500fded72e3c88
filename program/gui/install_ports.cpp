/*
 * Connects the program's dialogs and windows to the ports through which other layers ask for them,
 * in two stages. BasePorts takes no window: it starts the build services, then puts the trash,
 * picture chooser, page view and editor command services into their slots. WindowPorts takes the
 * main window, builds the services that work on it, sets them in their slots and then has the
 * ribbon's parts placed. Both keep their objects in an Installed struct, where an object is
 * declared before the slot that refers to it, so teardown releases the slot first.
 */
#include "program/gui/install_ports.h"

#include <optional>

#include "commands/gui/editor_commands.h"
#include "commands/gui/links/broken_links_window.h"
#include "commands/gui/lists/list_styles_dialog.h"
#include "commands/gui/mobile/mobile_pages_style.h"
#include "commands/gui/mobile/mobile_page_dialog.h"
#include "commands/gui/pagedialogs/advanced_page_settings_dialog.h"
#include "commands/gui/pagedialogs/keywords_dialog.h"
#include "commands/gui/pagedialogs/page_protection_dialog.h"
#include "commands/gui/replace/site_replace_dialog.h"
#include "commands/gui/search/site_search_window.h"
#include "commands/gui/blocks/block_ribbon.h"
#include "commands/gui/blocks/preset_menus.h"
#include "commands/gui/images/images_ribbon.h"
#include "commands/gui/images/images_wizard_dialog.h"
#include "commands/gui/pagefiles/page_files_ribbon.h"
#include "commands/gui/purehtml/pure_html_services.h"
#include "commands/gui/tables/table_ribbon.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/gui/ports/desktop_launchers.h"
#include "foundation/gui/ports/gui_ports.h"
#include "imaging/gui/factory/factory_dialog_services.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/install/plugin_ports.h"
#include "program/core/build_time_services.h"
#include "plugins/gui/background/background_generator_port.h"
#include "plugins/gui/notes/project_notes_window.h"
#include "plugins/gui/randomizer/area_editor_services.h"
#include "plugins/gui/widgets/html_code_menu.h"
#include "plugins/gui/widgets/widget_editors.h"
#include "properties/gui/html_editors/mini_html_entry.h"
#include "properties/gui/page/page_background_dialog.h"
#include "publishing/gui/publishing_ui.h"
#include "shell/gui/binding/shell_binder.h"
#include "shell/gui/binding/shell_build_services.h"
#include "shell/gui/binding/shell_tree.h"
#include "shell/gui/page_editor/editor_window_ports.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/page_editor/link_commands.h"
#include "shell/gui/page_editor/page_content_commands.h"
#include "shell/gui/page_editor/widgets_bar.h"
#include "shell/gui/pageview/page_view_widget.h"
#include "shell/gui/pageview/shell_page_view.h"
#include "shell/gui/ribbon/page_settings_ribbon.h"
#include "shell/gui/ribbon/settings_panel_binder.h"
#include "shell/gui/ribbon/template_ribbon.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "shell/gui/window/shell_window_port.h"
#include "shell/gui/window/site_dialogs_host.h"
#include "program/gui/special_settings_tab.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/gui/desktop_picture_chooser.h"
#include "site/gui/desktop_trash.h"
#include "site/gui/dialogs/project_dialogs.h"
#include "site/gui/optimization_dialog.h"
#include "specialpages/gui/forms/forms_dialog.h"
#include "specialpages/gui/visual_forms/visual_forms_dialog.h"
#include "specialpages/gui/palette/fields_palette.h"
#include "shell/core/page_editor/palette_port.h"
#include "templates/core/apply/sample_sites.h"
#include "templates/core/store/template_store.h"
#include "templates/gui/page_template/page_template_form.h"
#include "templates/gui/styles/template_style_managers.h"
#include "templates/gui/template_editor/template_editor_services.h"
#include "templates/gui/template_editor/template_editor_window.h"

namespace vlm {

// Member order is the install order and, reversed, the teardown order. Moving a slot above its
// object would hand out a reference to something not yet built, and on the way down leave the slot
// pointing at something already destroyed.
struct BasePorts::Installed {
  explicit Installed(const BuildTimeChoices& choices) : buildTime(choices) {}
  // First: the window's own services below chain on the build's.
  BuildTimeServices buildTime;
  std::optional<GuiPorts> dialogs;
  std::optional<DesktopLaunchers> launchers;
  DesktopTrash desktopTrash;
  // Optional because it is filled in the constructor body, after the chosen dialogs and launchers.
  // It still stands below desktopTrash, so it goes before the object it refers to.
  std::optional<ScopedPort<TrashPort>> trashSlot;
  DesktopPictureChooser pictureChooser;  // a file dialog, as real as the program's other dialogs
  ScopedPort<PictureChooser> pictureChooserSlot{setPictureChooser, pictureChooser};
  // The page view services form a chain by declaration order. pureHtml is given whatever
  // pageViewServices() returns now; its slot then installs it, so the same call for areaEditor
  // below returns pureHtml. Swapping the two pairs would reverse who is asked first.
  PureHtmlPageServices pureHtml{pageViewServices()};
  ScopedPort<PageViewServices> pureHtmlSlot{setPageViewServices, pureHtml};
  AreaEditorServices areaEditor{pageViewServices()};
  ScopedPort<PageViewServices> areaEditorSlot{setPageViewServices, areaEditor};
  EditorCommands editorCommands;
  ScopedPort<EditorCommandPort> editorCommandsSlot{setEditorCommandPort, editorCommands};
  ImagesWizardWindow imagesWizardWindow;
  ScopedPort<ImagesWizardPort> imagesWizardSlot{setImagesWizard, imagesWizardWindow};
};

namespace {

// Dialog previews show the page editor's colour, as the user sees the page.
std::string EditorColour() {
  // Looked up on each call, since BasePorts hands over the function and not a colour, so no editor
  // need exist when it is constructed. Both a missing editor and an editor without a colour end as
  // clNone, which gives "" and so the default colour.
  PageEditorHost* editor = MainPageEditor();
  const TColor colour = editor ? editor->View().BackgroundColour() : clNone;
  return colour == clNone ? std::string() : ColorToHtml(colour);
}

}  // namespace

// Only the colour is chosen here, so leaveOut stays empty and the plugins are installed. The body
// relies on that: it dereferences Plugins() unchecked, and that is null when the plugins are left
// out.
BasePorts::BasePorts(const PortChoices& choices)
    : installed_(std::make_unique<Installed>(BuildTimeChoices{.editorColour = EditorColour})) {
  if (choices.desktopDialogs) installed_->dialogs.emplace();
  if (choices.desktopLaunchers) installed_->launchers.emplace();
  installed_->trashSlot.emplace(setTrash, installed_->desktopTrash);
  // Has to follow the construction of buildTime, which installs the image factory's build
  // services; in the other order those would come last.
  InstallImageFactoryDialogs();  // in place of the build's, which opens no dialog
  InstallBackgroundGenerator();
  props::InstallMiniHtmlEditor();
  // Real dialogs, like the program's others.
  PluginEditors& editors = installed_->buildTime.Plugins()->Editors();
  AddWidgetEditors(editors);
  editors.Add("forms", EditFormsPlugin);
  editors.Add("visualforms", EditVisualFormPlugin);
}

// Defined here because destroying the Installed object needs its complete type.
BasePorts::~BasePorts() = default;

namespace {

// The main window's answers, with the project notes offered for saving
// before a project closes.
class ProgramWindowPort : public EditorWindowPort {
 public:
  using EditorWindowPort::EditorWindowPort;
  void CheckProjectNotes() override { ConfirmProjectNotesSaved(); }
  // A special page's settings are saved into the project they belong to,
  // while its settings and page table are still there.
  void CloseProjectWindows() override {
    CloseSpecialPageSettings();
    CloseTemplateEditor();
  }
  // The palette is reached through its port at call time, so this class holds no pointer to it and
  // can be built before InstallFieldsPalette runs.
  void LoadFieldsPalette(int pageType, int pageId, int linkedType) override {
    palettePort().PageChanged(pageType, pageId, linkedType);
  }
};

// The ribbon's answers: the site tools of the command layer and template editing's own.
class ProgramRibbonServices : public TemplateEditingRibbonServices {
 public:
  // The window is kept by reference and serves as parent for the dialogs below, so it must outlive
  // this object.
  explicit ProgramRibbonServices(MainWindow& window)
      : TemplateEditingRibbonServices(&window), window_(window), specialSettings_(window) {}
  // The vlm:: prefix is needed wherever the free function shares the method's name: inside the
  // class the plain name finds the method, which hides the free function and takes other
  // arguments.
  void ShowSiteSearch() override { vlm::ShowSiteSearch(&window_); }
  void ShowReplaceDialog() override { vlm::ShowSiteReplace(&window_); }
  void ShowKeywordsDialog() override { vlm::ShowKeywordsDialog(&window_); }
  void OpenMobilePageEditor() override { EditMobilePage(&window_); }
  void ShowAdvancedPageSettings() override { vlm::ShowAdvancedPageSettings(&window_); }
  std::optional<bool> EditPageProtection(const PageProtectionRequest& request) override {
    return vlm::EditPageProtection(&window_, request.pageType, request.pageId, request.settingsProtected);
  }
  std::optional<std::string> EditPageBackground(const PageBackgroundRequest& request) override {
    return props::EditPageBackground(&window_, request.bodyTag, request.folder, request.pageId);
  }
  // Load, Save and Close all work on the one specialSettings_ tab, so the last two take no page:
  // they concern whatever was loaded last.
  void LoadSpecialPageSettings(int pageType, int pageId, const std::string& fileName, const std::string& folder,
                               int languageIndex, int charset) override {
    specialSettings_.Load(pageType, pageId, fileName, folder, languageIndex, charset);
  }
  bool SaveSpecialPageSettings() override { return specialSettings_.Save(); }
  void CloseSpecialPageSettings() override { specialSettings_.Close(); }
  std::string EditLabelSet(const LabelSetRequest& request) override { return EditLabelSetInUtf8(request, &window_); }

 private:
  MainWindow& window_;
  SpecialSettingsTab specialSettings_;
};

// The template editing's style dialogs and the command layer's list styles.
class ProgramStyleManagers : public TemplateStyleManagers {
 public:
  explicit ProgramStyleManagers(QWidget* window) : TemplateStyleManagers(window), window_(window) {}
  bool ShowListStyles(TWebIni& settings) override { return ShowListStylesDialog(settings, window_); }

 private:
  QWidget* window_;
};

}  // namespace

// The objects come first, in the order they need each other: windowPort, binder and buildServices
// are given pageView and editorHost, so these two stand above them. The initialiser list follows
// the declarations, and the slots are filled only after every object exists. On the way down the
// slots are released before any of the objects go.
struct WindowPorts::Installed {
  explicit Installed(MainWindow& window)
      : editorHost(window),
        pageView(window),
        windowPort(window, pageView, editorHost),
        tree(window.TreeHost()),
        binder(window, pageView, editorHost),
        buildServices(window, pageView, editorHost),
        publishingUi(&window),
        ribbonServices(window),
        styleManagers(&window),
        optimizationConfirmer(&window) {
    // Done in the body because both the page view and the editor host must be built by then. The
    // host is declared first, so it outlives the page view that was given its editor.
    pageView.View().SetEditor(&editorHost.View());  // the editor lies over the shown page
  }
  PageEditorHost editorHost;
  ShellPageView pageView;
  ProgramWindowPort windowPort;
  ShellProjectTree tree;
  EditorProjectBinder binder;
  EditorBuildServices buildServices;
  PublishingUi publishingUi;
  ProgramRibbonServices ribbonServices;
  ProgramStyleManagers styleManagers;
  // Where the project asks for it, the files an optimisation would delete are shown first.
  OptimizationDialogConfirmer optimizationConfirmer;
  ScopedPort<MainWindowPort> windowSlot{setMainWindowPort, windowPort};
  ScopedPort<PageViewPort> pageViewSlot{setPageViewPort, pageView};
  ScopedPort<ProjectTreePort> treeSlot{setProjectTree, tree};
  ScopedPort<ProjectBinder> binderSlot{setProjectBinder, binder};
  ScopedPort<BuildServices> buildSlot{setBuildServices, buildServices};
  ScopedPort<PublishingWindows> publishingSlot{setPublishingWindows, publishingUi};
  ScopedPort<RibbonServices> ribbonSlot{setRibbonServices, ribbonServices};
  ScopedPort<StyleManagerDialogs> styleManagersSlot{setStyleManagerDialogs, styleManagers};
  // Stays null unless desktop dialogs were chosen. As the last member it is destroyed first, while
  // the window's services are still in their slots.
  std::unique_ptr<ProjectDialogPorts> projectDialogs;
};

// Called only when desktop dialogs are chosen; otherwise this code neither enables actNewProject
// nor gives actManageProjects a handler. The caller must keep the returned object, since dropping
// it destroys the project dialogs' ports at once.
std::unique_ptr<ProjectDialogPorts> InstallProjectCommands(MainWindow& window) {
  window.EnableCommand("actNewProject");
  window.SetCommandHandler("actManageProjects", [&window] { RunManageProjects(&window); });
  return InstallProjectDialogs(&window);
}

WindowPorts::WindowPorts(MainWindow& window, const PortChoices& choices)
    : installed_(std::make_unique<Installed>(window)) {
  InstallSiteDialogs(window);
  // A plain setter and not a scoped slot, so nothing resets it by itself; the destructor has to.
  SetPageFrameFormFactory(MakePageTemplateForm);
  // The ribbon's own controls bind to the panels just placed (all owned by the window).
  installed_->windowPort.SetPageSettings(new PageSettingsRibbon(window));
  new SettingsPanelBinder(window);
  new TemplateRibbon(window);
  InstallWidgetsBar(window);
  InstallFieldsPalette(window);
  InstallLinkCommands(window);
  InstallPageContentCommands(window);
  InstallTableRibbon(window);
  InstallImagesRibbon(window);
  InstallPageFilesRibbon(window);
  InstallBlockButtons(window);
  InstallPresetMenus(window);
  InstallHtmlCodeMenu(window);
  // The handlers here test the program's state when the command is run, not when it is installed.
  // Without a bound project the command silently does nothing.
  window.SetCommandHandler("actBrokenLinks", [&window] {
    if (AppState() != kProjectBound) return;
    // A page record still being edited is posted before the window opens; the other way round, the
    // window would open with that change still pending.
    PostIfEditing(dm().tabWeb);
    ShowBrokenLinks(&window);
  });
  window.SetCommandHandler("actMobilePages", [&window] {
    if (AppState() == kProjectBound) ShowMobilePagesStyle(&window);
  });
  // The style of all mobile pages sits beside the current page's mobile version.
  if (auto* mobile = window.Ribbon().Page("Page Settings")->findChild<RibbonGroup*>("group_Mobile"))
    mobile->AddAction(window.Action("actMobilePages"));
  // Project() is tested as well as the state, because the name and folder are read through its
  // pointer on the next line.
  window.SetCommandHandler("actProjectNotes", [&window] {
    if (AppState() != kProjectBound || Project() == nullptr) return;
    ShowProjectNotes(&window, Project()->name, Project()->folder);
  });
  // Needs no window, so nothing is captured. The command's visibility is decided once, below, from
  // whether the list file exists at that moment; a file added later does not make it appear while
  // this window setup lasts.
  window.SetCommandHandler("actBatchTemplates", [] {
    if (AppState() == kProjectBound) BuildTemplateSampleSites();
  });
  // Its key works only where the program folder lists templates to build.
  window.Action("actBatchTemplates")->setVisible(IsFile(TemplateStoreFolder() + "webtemplates_batch.txt"));
  if (choices.desktopDialogs) installed_->projectDialogs = InstallProjectCommands(window);
  // Must stay the last step. A part that adds its controls after this call would put them into a
  // group already judged empty and hidden.
  window.Ribbon().HideEmptyGroups();  // every part has placed its controls
}

// The factory is cleared before the members are destroyed, as a destructor's body runs first.
// Installed then comes apart from the project dialogs back to the editor host.
WindowPorts::~WindowPorts() { SetPageFrameFormFactory({}); }

}  // namespace vlm
