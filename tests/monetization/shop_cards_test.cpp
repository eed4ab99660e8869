// The cards that sell: an item buys with the first button below it, so no other button may come before that one.
#include "data/config/shop_rows.h"
#include "engine/widgets/button.h"
#include "monetization/shop/shop_dialog.h"
#include "monetization/shop/shop_items.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using ShopCards = EngineTest;

TEST_F(ShopCards, BuyWithTheirFirstButtonAndHideTheOfferSlotsThatAreNotFilled) {
    // The cards are cloned under an inactive parent, so they are never active in the scene. That
    // is why the searches below have to include inactive objects.
    SceneObject& shelf = Build(R"(<object active="false"/>)");
    int items = 0;
    for (const AssetFile& file : Assets::List<Layout>()) {
        // Layouts are picked by their text, before any is loaded. A match is only a hint: a card
        // without a ShopBaseItem just adds nothing to the count.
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
    // Without a lower bound the test would pass with nothing checked if the text filter stopped
    // matching.
    EXPECT_GE(items, 8);
}

// The second call starts the lock anew. At 6 seconds, 3 after the second call, the button is still
// locked, and at 8.5 seconds it is free.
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
    // The lock runs out while the window is inactive, so its countdown must not depend on the
    // window being active. Otherwise the button would stay locked.
    window.SetActive(false);  // another window covers the shop
    Pass(2.5f);
    EXPECT_TRUE(close.interactable);
}

TEST_F(ShopCards, AGiftPackWithoutAPictureOfItsOwnShowsTheFirstAndWritesThatBackToItsRow) {
    SceneObject& shelf = Build(R"(<object active="false"/>)");
    SceneObject& card = Clone(*Assets::Load<Layout>("NormalPromotionBuyItem")->root, shelf);
    ShopBaseItem& item = *card.GetInChildren<ShopBaseItem>(Include::Inactive);
    SceneObject& pictures = *card.Find("Pictures");
    ASSERT_EQ(pictures.ChildCount(), 2);
    // With two pictures only 0 and 1 are valid. Anything below or above, such as -1, 2 or 9,
    // becomes 0.
    for (auto [stored, shown] :
         {std::pair{-1, 0}, std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 0}, std::pair{9, 0}}) {
        IapProductConfig_Data row;
        row.ImageType = stored;
        // Both pictures are hidden first, so that one seen afterwards can only have been shown by
        // Bind.
        for (int i = 0; i < pictures.ChildCount(); ++i) pictures.Child(i).SetActive(false);
        item.Bind(row, nullptr);
        EXPECT_EQ(row.ImageType, shown) << stored;
        EXPECT_TRUE(pictures.Child(shown).ActiveSelf()) << stored;
    }
}

TEST(ShopTexts, APercentageShowsOnlyWhenItIsAPositiveNumber) {
    // The whole text must be a number, apart from spaces around it, so a percent sign that is
    // already there is refused. The words nan and inf need their own cases, as the usual number
    // parsers accept them.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"50", "50%"},      {" 80 ", "80%"},       {"12.5", "12.5%"},     {"0", std::nullopt},   {"-5", std::nullopt},
        {"", std::nullopt}, {"abc", std::nullopt}, {"50%", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(PercentMoreText(text), shown) << '"' << text << '"';
}

}  // namespace
}  // namespace pemmle
