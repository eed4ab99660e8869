// The cards that sell: an item buys with the first button below it, so no other button may come before that one.
#include "engine/widgets/button.h"
#include "monetization/shop/shop_dialog.h"
#include "monetization/shop/shop_items.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using ShopCards = EngineTest;

TEST_F(ShopCards, BuyWithTheirFirstButtonAndHideTheOfferSlotsThatAreNotFilled) {
    SceneObject& shelf = Build(R"(<object active="false"/>)");
    int items = 0;
    for (const AssetFile& file : Assets::List<Layout>()) {
        if (file.Read().find("Item ") == std::string::npos) continue;
        SceneObject& card = Clone(*Assets::Load<Layout>(file.name)->root, shelf);
        for (const Ref<ShopBaseItem>& item : card.GetAllInChildren<ShopBaseItem>(Include::Inactive)) {
            ++items;
            Ref<Button> first = item->Object().GetInChildren<Button>(Include::Inactive);
            ASSERT_TRUE(first) << file.name;
            EXPECT_EQ(first->Object().Name(), "Buy") << file.name << " " << item->Object().Name();
            // The shop fills in and shows the slots that it has offers for.
            if (file.name == "New_Shop400_Limited_Time_Item") EXPECT_FALSE(item->Object().ActiveSelf());
        }
    }
    EXPECT_GE(items, 8);
}

TEST_F(ShopCards, APurchaseLocksTheCloseButtonForTheWholeTimeAgainAlsoWhileTheShopIsCovered) {
    SceneObject& window = Build(R"(<object><ShopDialog CloseButton="Close"/><object name="Close"><Button/></object>
        </object>)");
    ShopDialog& shop = *window.Get<ShopDialog>();
    const Button& close = *window.Find("Close")->Get<Button>();

    shop.CloseInteractable();
    Pass(3);
    shop.CloseInteractable();  // the next purchase, before the first lock has run out
    Pass(3);
    EXPECT_FALSE(close.interactable);
    window.SetActive(false);  // another window covers the shop
    Pass(2.5f);
    EXPECT_TRUE(close.interactable);
}

TEST(ShopTexts, APercentageShowsOnlyWhenItIsAPositiveNumber) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"50", "50%"},      {" 80 ", "80%"},       {"12.5", "12.5%"},     {"0", std::nullopt},   {"-5", std::nullopt},
        {"", std::nullopt}, {"abc", std::nullopt}, {"50%", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(PercentMoreText(text), shown) << '"' << text << '"';
}

}  // namespace
}  // namespace pemmle
