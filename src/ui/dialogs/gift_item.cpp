/*
 * Writes a reward's title and number into one label and can reset the label's size to suit.
 */
#include "ui/dialogs/gift_item.h"

#include "engine/layout/fields.h"

namespace pemmle {

PEMMLE_COMPONENT(GiftItem);

void GiftItem::Describe(Fields& fields) {
    fields("giftNum", giftNum);
    fields("gifttittle", giftTitle);
}

void GiftItem::SetText(std::string_view number, bool fitSize) {
    constexpr float kStandardSize = 50;
    giftNum->SetText(fmt::format("{}{}", giftTitle, number));
    if (!fitSize) return;
    giftNum->size = kStandardSize;
    giftNum->Object().SetScale(1);
    // Has to follow the change of size, on which the preferred height depends.
    giftNum->Object().SetHeight(giftNum->PreferredHeight());
}

}  // namespace pemmle
