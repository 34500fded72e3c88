/*
 * Edits whether the current page needs a log-in and carries the choice to the pages that belong to
 * it. LoadProtection has to run before the dialog is shown, because it sets the page type and id
 * the other methods rely on. StoreProtection posts the record first, then clears files of the
 * former state, updates the tree and walks the belonging pages. That walk moves the table's
 * cursor, which is brought back to the page before the result is read.
 */
#include "commands/gui/pagedialogs/page_protection_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/core/pagedialogs/page_protection.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset.h"
#include "shell/core/ribbon/ribbon_context.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/pages/protection/companion_protection.h"
#include "site/core/pages/protection/stale_protection_file.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

constexpr const char* kCheckoutLoginKey = "PROTECT_ONLY_CHECKOUT";

}  // namespace

// Builds the widgets only; the choices in the box and the page's values come with LoadProtection.
Tdlg_pageprotection::Tdlg_pageprotection(Dataset& pages, QWidget* parent) : TfrmDefaultDialog(parent), pages_(pages) {
  setObjectName("dlg_pageprotection");
  setWindowTitle("Page Protection");
  auto* column = new QVBoxLayout(panelMain);
  column->setContentsMargins(4, 4, 4, 4);
  cb_protection = Named(new QComboBox(panelMain), "cb_protection");
  column->addWidget(cb_protection);
  lbl_explanation = Named(new QLabel(panelMain), "lbl_explanation");
  lbl_explanation->setWordWrap(true);
  column->addWidget(lbl_explanation, 1);
  chb_checkoutlogin = Named(new QCheckBox("Log-in on checkout", panelMain), "chb_checkoutlogin");
  column->addWidget(chb_checkoutlogin);
  chb_floatoff = Named(new QCheckBox("Suppress Float Login", panelMain), "chb_floatoff");
  column->addWidget(chb_floatoff);
  resize(std::max(width(), fontMetrics().averageCharWidth() * 80), std::max(height(), fontMetrics().height() * 12));
  // activated is raised by the user's choice and not by setCurrentIndex, so LoadProtection calls
  // both methods itself.
  connect(cb_protection, &QComboBox::activated, this, [this] {
    ShowExplanation();
    EnableCheckoutLogin();
  });
  connect(btn_Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The switch matters only with a log-in template set and a table that has its column; loading and
// storing ask the same question, so a missing column is not touched.
bool Tdlg_pageprotection::FloatLoginApplies() const {
  return WebIni() && !WebIni()->TEMPLATE_LOGIN_TEMPLATE.empty() && pages_.HasField("W_FLOATOFF");
}

void Tdlg_pageprotection::LoadProtection(int pageType, int pageId, bool protectable) {
  pageType_ = pageType;
  pageId_ = pageId;
  const ProtectionChoices choices = ProtectionChoicesFor(pageType);
  // Entry 0 is unprotected and entry 1 protected, and the other methods test for index 1.
  cb_protection->clear();
  cb_protection->addItems(
      {QString::fromStdString(choices.unprotectedText), QString::fromStdString(choices.protectedText)});
  cb_protection->setCurrentIndex(OptionalTrue(pages_, "W_PROTECT") ? 1 : 0);
  if (protectable)
    chb_checkoutlogin->setChecked(
        ParseBoolExpr(pageSettingsStore().ReadPageSetting(pageId, kCheckoutLoginKey, "false")));
  cb_protection->setEnabled(protectable);
  lbl_explanation->setVisible(protectable);
  chb_checkoutlogin->setVisible(pageType == page_type::kShop);
  EnableCheckoutLogin();
  // Has to follow EnableCheckoutLogin, which would switch the box on for a protected shop page.
  if (!protectable) chb_checkoutlogin->setEnabled(false);
  chb_floatoff->setVisible(FloatLoginApplies());
  if (FloatLoginApplies()) chb_floatoff->setChecked(OptionalTrue(pages_, "W_FLOATOFF"));
  ShowExplanation();
}

void Tdlg_pageprotection::ShowExplanation() {
  lbl_explanation->setText(
      QString::fromStdString(ProtectionExplanation(pageType_, cb_protection->currentIndex() == 1)));
}

void Tdlg_pageprotection::EnableCheckoutLogin() {
  // The check-out log-in can be chosen on a shop page set to protected; elsewhere the box is
  // greyed.
  chb_checkoutlogin->setEnabled(pageType_ == page_type::kShop && cb_protection->currentIndex() == 1);
}

// With protectable false the protection and check-out setting stay as they are, and just the float
// switch is stored where it applies.
bool Tdlg_pageprotection::StoreProtection(bool protectable) {
  if (!IsEditing(pages_)) pages_.Edit();
  bool changed = false;
  if (protectable) {
    // The check-out setting is kept with the others: only when the user says OK.
    if (pageType_ == page_type::kShop)
      pageSettingsStore().WritePageSettings(pageId_, {kCheckoutLoginKey},
                                            {chb_checkoutlogin->isChecked() ? "TRUE" : "FALSE"});
    // Read before the field is overwritten, as the menu refresh and file removal depend on the
    // difference.
    const bool wasProtected = OptionalTrue(pages_, "W_PROTECT");
    const bool nowProtected = cb_protection->currentIndex() == 1;
    pages_.FieldByName("W_PROTECT").SetBoolean(nowProtected);
    // Unprotecting a page also empties its Icon field, except for the page types under admin
    // control.
    if (!nowProtected && !IsAdminControlledPageType(pageType_) && pages_.HasField("Icon"))
      pages_.FieldByName("Icon").Clear();
    changed = nowProtected != wasProtected;
  }
  if (FloatLoginApplies()) pages_.FieldByName("W_FLOATOFF").SetBoolean(chb_floatoff->isChecked());
  // Posted before the steps below, which read the record and move the cursor to other pages.
  pages_.Post();
  if (changed) {
    if (WebIni()) WebIni()->RequestMenuRefresh();
    RemoveStaleProtectionFile();
  }
  // Also when the page kept its protection: companions and entries an older
  // project left public take it now.
  if (protectable) PassProtectionToBelongingPages();
  // The cursor is back on this page by now, so this is its own stored protection.
  return OptionalTrue(pages_, "W_PROTECT");
}

// The vlm:: prefix is needed because this method hides the free function of the same name. The
// tree icon is updated even when there are no project settings.
void Tdlg_pageprotection::RemoveStaleProtectionFile() {
  if (WebIni() && vlm::RemoveStaleProtectionFile(pages_).needsPhpName)
    ShowMessage(kProtectedPageNeedsPhp, kIconWarning);
  ShowProtectionInTree();
}

void Tdlg_pageprotection::PassProtectionToBelongingPages() {
  // The page editor stays on the page instead of following the walk.
  const ControlsDisabledScope quiet(pages_);
  // The list of ids is complete before the first move, so moving the cursor inside the loop does
  // not disturb it; an id that cannot be located is skipped.
  for (const int belongingId : GiveBelongingPagesTheirPageProtection(pages_)) {
    if (!LocatePage(pages_, belongingId)) continue;
    vlm::RemoveStaleProtectionFile(pages_);
    ShowProtectionInTree();
  }
  // Back to the page of the dialog, which StoreProtection reads next.
  LocatePage(pages_, pageId_);
}

// Works on whichever record the cursor stands on, so the walk can use it for each belonging page.
void Tdlg_pageprotection::ShowProtectionInTree() {
  if (TWeb_Tree* tree = MainWebTree())
    tree->SetPageIcon(
        PageIdOf(pages_),
        GetPageTypeIcon(PageTypeOf(pages_), !IsPageHiddenInMenu(pages_), OptionalTrue(pages_, "W_PROTECT")),
        IsPageArchived(pages_));
}

// No value means cancelled or no project bound, which callers must tell apart from false, an
// unprotected page.
std::optional<bool> EditPageProtection(QWidget* owner, int pageType, int pageId, bool protectable) {
  if (!RibbonProjectBound()) return std::nullopt;
  Tdlg_pageprotection dialog(CurrentPageTable(), owner);
  dialog.LoadProtection(pageType, pageId, protectable);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.StoreProtection(protectable);
}

}  // namespace vlm
