// Filling the script of a shop or lister group from the page's settings.
#pragma once
#include <string>
#include <vector>

#include "site/core/pages/page_types.h"

namespace vlm {

struct CurrencySeparators {
  std::string thousands, decimal;
};
// By the page setting CURRENCY_FORMAT.
CurrencySeparators GetCurrencySeparators(const std::string& pageSettings);

// The shared lister script and style, and for shops the payment modules,
// copied unless the copy in the site has the same size.
void InstallListerScripts(int pageType, const std::string& dataFolder, const std::string& documentsFolder);
// The shared scripts of a shop's online payment: the module framework and
// one module per provider.
std::vector<std::string> ShopModuleScripts();

// The group's field list (of the linked page when LINKEDID is set), with the
// fields older versions lacked inserted before "publish".
std::string ListerFieldsOf(const std::string& pageSettings, int pageType);

// The page settings as the script's placeholders read them.
class ListerScriptSettings {
 public:
  explicit ListerScriptSettings(std::string pageSettings);
  std::string Value(const std::string& name, const std::string& defaultValue) const;
  bool Flag(const std::string& name, const std::string& defaultValue) const;
  // Every "%NAME%" (any case) becomes the setting, decoded.
  void Setting(std::string& script, const std::string& name, const std::string& defaultValue, bool lower = false,
               bool jsDecode = false) const;
  // Every "%NAME%" becomes the first field of the setting, decoded.
  void FirstField(std::string& script, const std::string& name, const std::string& defaultValue) const;
  // A payment string given without its provider key gets the provider's.
  void Checkout(std::string& script, const std::string& name) const;

 private:
  std::string settings;
};

// Who a shop or catalog asks to log in: nobody, every visitor, or (a shop
// protected at checkout) who checks out and orders.
enum class ListerLogin { kNone, kEverything, kCheckout };

struct ListerScriptInput {
  int pageType = page_type::kCatalog;
  int pageId = 0;
  std::string pageSettings;
  std::string ownLink, pageName;    // the main page's script and frame
  std::string frames;               // "'part'=>'file'" of each sub-page's frame, "," between
  std::string submenuLine;          // the template's line of a sub-menu entry
  std::string socialComments;       // the comment box of Facebook Comments, "" when off
  std::string title, description;   // W_WAPPAGE and W_METADESCRIPTION of the record
  std::string fields;               // ListerFieldsOf
  std::string ownerMail, fromMail;  // the project's addresses, for a shop that names none
  bool rightToLeft = false;
  ListerLogin login = ListerLogin::kNone;
};

// The shared lister script with the page's settings put in.
std::string FillListerScript(const std::string& source, const ListerScriptInput& input);

}  // namespace vlm
