// The bullet and horizontal rule modes of the item properties dialog.
#include <QComboBox>
#include <QSpinBox>

#include "properties/gui/item_properties/bullet_rule_tabs.h"
#include "properties/gui/item_properties/web_properties_dialog.h"

namespace vlm::props {

// Each loader makes its mode's tab, has ShowOnly put it in place and then fills it from the
// caller's values.
void Tweb_properties_frm::LoadBullet(int align, int hspace, int vspace) {
  tab_bullet = new BulletTab(pageControl_main);
  ShowOnly(tab_bullet, "Bullet");
  // An alignment outside the list, such as -1, selects the first entry.
  tab_bullet->cmb_bulletalignment->setCurrentIndex(
      align >= 0 && align < tab_bullet->cmb_bulletalignment->count() ? align : 0);
  tab_bullet->ud_hspaceBUllet->setValue(hspace);
  tab_bullet->ud_vspaceBUllet->setValue(vspace);
}

void Tweb_properties_frm::LoadHorizontalRule(std::uint32_t colour, int lineWidth, int width, bool percent, int align,
                                             const QString& style) {
  tab_break = new RuleTab(pageControl_main);
  ShowOnly(tab_break, "Horizontal Rule");
  // The values go on as they came; unlike the bullet's alignment, none is checked here.
  tab_break->Load(colour, lineWidth, width, percent, align, style);
}

}  // namespace vlm::props
