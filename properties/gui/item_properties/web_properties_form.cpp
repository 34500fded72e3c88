// The form-field and image-scale modes of the item properties dialog.
#include "properties/gui/item_properties/form_field_tab.h"
#include "properties/gui/item_properties/image_scale_tab.h"
#include "properties/gui/item_properties/web_properties_dialog.h"

namespace vlm::props {

// The tab is filled before ShowOnly brings it up, so the page appears with its values in place.
// ShowOnly also hides the tab bar, which leaves the user no way to switch to another page.
void Tweb_properties_frm::LoadFormField(const FormFieldView& view, const PageTextEncoding& encoding,
                                        const RequestListEntries& requestList) {
  tab_formobject = new FormFieldTab(pageControl_main);
  tab_formobject->Load(view, encoding, requestList);
  ShowOnly(tab_formobject, "Field");
  setWindowTitle("Field properties");
}

// Same order as LoadFormField: create, fill, show. The page type goes to the tab together with the
// settings.
void Tweb_properties_frm::LoadImageScale(const ImageScaleSettings& settings, int pageType) {
  tab_imagescale = new ImageScaleTab(pageControl_main);
  tab_imagescale->Load(settings, pageType);
  ShowOnly(tab_imagescale, "Image Scale");
  setWindowTitle("Image Scale Settings");
}

}  // namespace vlm::props
