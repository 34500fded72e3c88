// A shop added with "New Page" in the running program, on a project that
// keeps its data in MySQL, and built: served by PHP's built-in server, the
// administrator's items are listed, a basket of two items is ordered, the
// order is in the database and the owner and the buyer get a mail. A shop
// whose owner adds an online provider in its Payment dialog hands its
// orders to that provider.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/project_settings.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/command_output.h"
#include "platform/testing/mariadb_server.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "program/gui/run_vellomar.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "site/gui/dialogs/new_page_dialog.h"
#include "specialpages/gui/payment/payment_dialog.h"
#include "program/tests/site/dialogs/new_page_steps.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// The name and password go into the project's settings and later into the login post, so both uses
// must take them from here.
constexpr const char* kShopAdmin = "admin";
constexpr const char* kShopAdminPassword = "harbour admin";

// The project's settings as its owner leaves them: data kept in Database,
// the owner's address for the orders, a site administrator.
void SetUpShopProject(const std::string& project, const testing::MariaDbDatabase& database) {
  // The settings are added to the end of the existing file, which must happen before RunVellomar
  // opens the project.
  std::string ini = LoadTextFile(project + "web.ini");
  ini += "DEF_EMAIL=owner@example.com\r\n";
  ini += testing::SiteAdministratorSettings(kShopAdmin, kShopAdminPassword);
  // The prefix given here starts the names of the shop's tables, so the query on the order lines
  // has to begin with vlm_ as well.
  ini += testing::MySqlProjectSettings(database, "vlm_");
  SaveTextFile(project + "web.ini", ini);
}

// The shop's own pages are templates its script fills in: their section
// tags never reach a visitor, whose answers are checked one by one.
bool IsShopTemplate(const std::string& path) { return Contains(LoadTextFile(path), "<SHOP>"); }

// Every page of the built site that tidy refuses, and every script php -l refuses.
std::string BuiltSiteFaults(const std::string& web) {
  // Faults are collected, not asserted one by one, so a failing comparison with the empty string
  // shows all of them with their paths. An empty result means that nothing was refused.
  std::string faults;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(web)) {
    const std::string path = entry.path().string(), extension = entry.path().extension().string();
    // Scripts ending in .vlm.php are left out here and, not being .html, are not given to tidy
    // either.
    if (extension == ".php" && !path.ends_with(".vlm.php")) {
      const testing::CommandResult lint = testing::RunCommand("php -l '" + path + "'");
      // An empty file passes php -l, so a size of zero counts as a fault of its own.
      if (lint.exitCode != 0 || entry.file_size() == 0) faults += path + ": " + lint.output + "\n";
    } else if (extension == ".html" && !IsShopTemplate(path)) {
      const testing::CommandResult tidy = testing::RunCommand("tidy -e -q '" + path + "'");
      // Exit code 2 means errors; a page with warnings only is accepted.
      if (tidy.exitCode >= 2) faults += path + ": " + tidy.output + "\n";
    }
  }
  return faults;
}

// The shop is added and built in the running program, with its id and address kept for later. The
// administrator then logs in on the served site and stores two items, which a buyer with a
// separate cookie jar puts in the basket and orders. The result is read back from the database and
// from the file that collects the mails.
TEST(ShopPageGui, AShopAddedWithNewPageOnAMySqlProjectTakesAnOrder) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  // The same object supplies the project's MySQL settings and, at the end, the name of the
  // database to query, so the test reads the one the shop wrote to.
  const testing::MariaDbDatabase database = testing::MariaDbServer::Shared().CreateDatabase();
  SetUpShopProject(project, database);
  std::string script;  // the shop's address on the site
  int shopId = 0;

  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    // The dialog is modal: it is filled in once its own event loop runs.
    // Any other question it raises (a notice) is closed unanswered.
    auto* answerDialogs = new QTimer(&window);
    // This timer is not stopped after the first dialog: it keeps running through the build, so a
    // notice raised there is closed too and cannot block the test.
    QObject::connect(answerDialogs, &QTimer::timeout, [] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      if (auto* dialog = qobject_cast<Tfrm_web_newpage*>(modal)) testing::AddInNewPage(*dialog, "Shop", "Parts");
      if (modal->isVisible()) modal->close();  // a failed step must not leave the program waiting
    });
    answerDialogs->start(20);
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    // Returns once the New Page dialog has closed; the dataset is read only after that.
    window.findChild<QAction*>("action_file_add")->trigger();
    Dataset& pages = dm().tabWeb;
    ASSERT_EQ(pages.FieldByName("W_PAGETYPE").AsInteger(), 181) << "the new shop is current";
    shopId = pages.FieldByName("W_ID").AsInteger();
    // Worked out while the shop is the current record, and kept because the address is needed
    // after the program has ended.
    script = GetPageScriptFolder(pages, true) + GetPageLinkFileName(pages, &dm().tabWeb_clone);
    window.Action("actBuild")->trigger();
    // Only stopped after the build, which may still raise a notice.
    answerDialogs->stop();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  ASSERT_TRUE(std::filesystem::exists(project + "web/" + script)) << script;
  EXPECT_EQ(BuiltSiteFaults(project + "web/"), "");

  const std::string mails = program.root.path() + "mails.txt";
  // Each mail sent by PHP is appended to one file, so the owner's and the buyer's can both be
  // found there.
  testing::PhpServer server(project + "web/", "", {.settings = {"sendmail_path=cat >> '" + mails + "'"}});
  const std::string lister = std::to_string(shopId), shop = "/" + script;
  // Fetches the form with the same browser, takes the token from it and adds it to the fields
  // before posting. The fields are passed by value, so the caller's list stays as it was. Form and
  // action are separate because the page that shows a form may post to another address.
  auto post = [](const testing::SiteBrowser& browser, const std::string& form, const std::string& action,
                 testing::FormFields fields) {
    fields.push_back({"csrf", testing::CsrfTokenIn(browser.Get(form).body)});
    return browser.Post(action, fields);
  };

  testing::SiteBrowser admin(server.Url(""), program.root.path() + "admin-jar");
  post(admin, "/documents/centraladmin.php", "/documents/centraladmin.php?action=login",
       {{"username", kShopAdmin}, {"password", kShopAdminPassword}});
  const std::string items = "/documents/centraladmin.php?lister=" + lister;
  // The order matters: in the new table the Tube becomes item 1 and the Saddle item 2, and the
  // buyer's posts refer to them by these numbers.
  for (const testing::FormFields& item :
       {testing::FormFields{{"code", "T1"}, {"name", "Tube"}, {"price", "4.5"}, {"stock", "3"}, {"publish", "1"}},
        testing::FormFields{{"code", "S1"}, {"name", "Saddle"}, {"price", "29.9"}, {"stock", "1"}, {"publish", "1"}}}) {
    testing::FormFields fields = item;
    // An empty id asks for a new item, not a change to a stored one.
    fields.insert(fields.end(), {{"ca_do", "lister_save"}, {"lister", lister}, {"id", ""}});
    EXPECT_TRUE(Contains(post(admin, items, items, fields).body, "The item is stored.")) << "administration";
  }

  testing::SiteBrowser buyer(server.Url(""), program.root.path() + "buyer-jar");
  const std::string list = buyer.Get(shop).body;
  EXPECT_TRUE(Contains(list, "Tube") && Contains(list, "Saddle")) << list;
  EXPECT_EQ(testing::AnswerTidyErrors(list), "");
  post(buyer, shop, shop + "?action=add", {{"id", "1"}, {"quantity", "2"}});
  // No quantity is sent here, and the order line for S1 must then show 1.
  post(buyer, shop, shop + "?action=add", {{"id", "2"}});
  const std::string checkout = shop + "?action=checkout";
  // The token comes from the checkout page, while the post goes to the order action.
  const testing::HttpAnswer ordered = post(buyer, checkout, shop + "?action=order",
                                           {{"name", "Ann Rider"},
                                            {"email", "ann@example.com"},
                                            {"address", "Dock 4"},
                                            {"city", "Porthaven"},
                                            {"ec_PaymentMethod", "bankwire"}});
  EXPECT_EQ(ordered.status, 303) << ordered.body;
  // The table's name holds the shop's page id, so shop 41 would use vlm_shop41_order_lines. Query
  // gives columns split by tabs and one row per line: two of T1, then one of S1, in the order they
  // went into the basket.
  EXPECT_EQ(testing::MariaDbServer::Shared().Query(
                "SELECT code, quantity FROM vlm_shop" + lister + "_order_lines ORDER BY id", database.name),
            "T1\t2\nS1\t1\n");
  const std::string sent = LoadTextFile(mails);
  EXPECT_TRUE(Contains(sent, "To: ann@example.com")) << sent;
  EXPECT_TRUE(Contains(sent, "To: owner@example.com"));
  EXPECT_TRUE(Contains(sent, "Dock 4")) << "the owner learns where to send it";
}

// In the Payment dialog of the shop's settings: Add the shipped online
// provider, give the owner's account and switch its notification on.
void AddOnlineProvider(sp_panel::PaymentDialog* dialog, QObject* owner) {
  // The Add button opens an input dialog and waits for it, so the answer has to come from a second
  // timer started before the click. The timer that handles the other dialogs leaves input dialogs
  // alone.
  auto* choose = new QTimer(owner);
  QObject::connect(choose, &QTimer::timeout, [choose] {
    auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (ask == nullptr) return;
    // Stopped before answering, so the choice is made once.
    choose->stop();
    ask->setTextValue("paypal");
    ask->accept();
  });
  choose->start(20);
  dialog->btn_addnew->click();

  // A failed assertion leaves only this function. The payment dialog is then still open, and the
  // calling timer closes it so the program can go on.
  ASSERT_EQ(dialog->cmb_payment_id->currentText(), "paypal");
  QTableWidget* rows = dialog->vld_values;
  bool account = false;
  // Column 0 holds a setting's name and column 1 its value. A cell without an item gives null, so
  // both are tested before use; if no row is named business, account stays false and the check
  // below reports it.
  for (int row = 0; row < rows->rowCount(); ++row)
    if (rows->item(row, 0) != nullptr && rows->item(row, 0)->text() == "business" && rows->item(row, 1) != nullptr) {
      rows->item(row, 1)->setText("shop@example.com");
      account = true;
    }
  EXPECT_TRUE(account) << "the provider's account is a row of its control string";
  // Clicked only when off, since a click on a ticked box would switch the notification off again.
  // A click also runs the handlers that setChecked alone would not.
  if (!dialog->chb_usecallback->isChecked()) dialog->chb_usecallback->click();
  dialog->btn_Ok->click();
}

// The shop is added as in the test above, but its Payment dialog is also opened from the ribbon
// before the build. The buyer's order must then lead to a payment form holding what was entered in
// that dialog. Nothing is sent to the provider; only the form's address and fields are checked.
TEST(ShopPageGui, AnOnlineProviderAddedInThePaymentDialogTakesTheShopsOrders) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  // The payment dialog offers the providers the program ships.
  std::filesystem::create_directories(program.App() + "plugins");
  // A link is enough, as the providers only have to be found there. The plugins folder is created
  // first because making a link does not create its parent, and both must exist before the program
  // starts.
  std::filesystem::create_directory_symlink(testing::BuiltProgramFolder() + "plugins/payment",
                                            program.App() + "plugins/payment");
  const testing::MariaDbDatabase database = testing::MariaDbServer::Shared().CreateDatabase();
  SetUpShopProject(project, database);
  std::string script;
  int shopId = 0;

  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    auto* answerDialogs = new QTimer(&window);
    // One timer serves both the New Page and the Payment dialog, whichever is modal at the tick.
    // The window is captured to own the extra timer made in AddOnlineProvider.
    QObject::connect(answerDialogs, &QTimer::timeout, [&window] {
      QWidget* modal = QApplication::activeModalWidget();
      // Without this exception the last line of the handler could close the provider's choice
      // before its own timer has answered it.
      if (modal == nullptr || qobject_cast<QInputDialog*>(modal) != nullptr) return;  // the provider's choice
      if (auto* dialog = qobject_cast<Tfrm_web_newpage*>(modal)) testing::AddInNewPage(*dialog, "Shop", "Parts");
      if (auto* dialog = qobject_cast<sp_panel::PaymentDialog*>(modal)) AddOnlineProvider(dialog, &window);
      if (modal->isVisible()) modal->close();  // a failed step must not leave the program waiting
    });
    answerDialogs->start(20);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    window.findChild<QAction*>("action_file_add")->trigger();
    Dataset& pages = dm().tabWeb;
    ASSERT_EQ(pages.FieldByName("W_PAGETYPE").AsInteger(), 181) << "the new shop is current";
    shopId = pages.FieldByName("W_ID").AsInteger();
    script = GetPageScriptFolder(pages, true) + GetPageLinkFileName(pages, &dm().tabWeb_clone);
    // Gives the ribbon a chance to react to the new current page before its shop tab is looked up.
    QApplication::processEvents();
    QWidget* tab = window.Ribbon().Page("Shop Settings");
    ASSERT_NE(tab, nullptr);
    auto* payment = tab->findChild<QAbstractButton*>("btn_shopsetup_controlstring");
    ASSERT_NE(payment, nullptr);
    // Returns after the timer has filled in and closed the Payment dialog, so the provider is set
    // before the build begins.
    payment->click();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    window.Action("actBuild")->trigger();
    answerDialogs->stop();
    QApplication::processEvents();
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  ASSERT_TRUE(std::filesystem::exists(project + "web/" + script)) << script;
  EXPECT_EQ(BuiltSiteFaults(project + "web/"), "");

  testing::PhpServer server(project + "web/");
  const std::string lister = std::to_string(shopId), shop = "/" + script;
  // Every post needs a token from a page the same browser has fetched, so the helper gets the form
  // first and adds its token to its own copy of the fields.
  auto post = [](const testing::SiteBrowser& browser, const std::string& form, const std::string& action,
                 testing::FormFields fields) {
    fields.push_back({"csrf", testing::CsrfTokenIn(browser.Get(form).body)});
    return browser.Post(action, fields);
  };
  testing::SiteBrowser admin(server.Url(""), program.root.path() + "admin-jar");
  post(admin, "/documents/centraladmin.php", "/documents/centraladmin.php?action=login",
       {{"username", kShopAdmin}, {"password", kShopAdminPassword}});
  const std::string items = "/documents/centraladmin.php?lister=" + lister;
  // The only item in a new shop, so the buyer can order it as id 1.
  post(admin, items, items,
       {{"code", "T1"},
        {"name", "Tube"},
        {"price", "4.5"},
        {"publish", "1"},
        {"ca_do", "lister_save"},
        {"lister", lister},
        {"id", ""}});

  testing::SiteBrowser buyer(server.Url(""), program.root.path() + "buyer-jar");
  post(buyer, shop, shop + "?action=add", {{"id", "1"}, {"quantity", "2"}});
  const std::string checkout = shop + "?action=checkout";
  // The provider must be offered at the checkout before it can be named as the payment method in
  // the order.
  EXPECT_TRUE(Contains(buyer.Get(checkout).body, "<option value=\"paypal\">PayPal</option>"));
  const testing::HttpAnswer ordered = post(buyer, checkout, shop + "?action=order",
                                           {{"name", "Ann Rider"},
                                            {"email", "ann@example.com"},
                                            {"address", "Dock 4"},
                                            {"city", "Porthaven"},
                                            {"ec_PaymentMethod", "paypal"}});
  // An online order is not finished here: the answer sends the buyer on to the payment step, which
  // the same browser then opens so that its cookies still point to the order.
  EXPECT_TRUE(Contains(ordered.location, "?action=payment")) << ordered.body;
  const std::string form = buyer.Get(shop + "?action=payment").body;
  EXPECT_TRUE(Contains(form, "action=\"https://www.paypal.com/cgi-bin/webscr\"")) << form;
  // The account is the one typed in the dialog. The price 4.5 becomes 4.50 and stays the price of
  // one piece, with the quantity 2 in its own field, not a total of 9.00. The notification address
  // comes from the box ticked in the dialog; only its beginning is compared, because the rest
  // depends on where the test server runs.
  for (const char* field : {"name=\"business\" value=\"shop@example.com\"", "name=\"amount_1\" value=\"4.50\"",
                            "name=\"quantity_1\" value=\"2\"", "name=\"notify_url\" value=\"http"})
    EXPECT_TRUE(Contains(form, field)) << field << "\n" << form;
  EXPECT_EQ(testing::AnswerTidyErrors(form), "");
}

}  // namespace
}  // namespace vlm
