// Buying props for money: the shop with the large packs, its button, and the page with the pack of one prop.
#include "data/config/constant_data.h"
#include "data/storage/u_player_prefs.h"
#include "data/text/language_manager.h"
#include "engine/draw/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "events/activity/activity_manager.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/app_engine.h"
#include "framework/events/event_key.h"
#include "framework/events/global_events.h"
#include "framework/utils/x_utils.h"
#include "game/tile/flow/tile_config_data.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/tile_game_open_manager.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/pages/page_steps.h"
#include "game/tile/props/prop_root.h"
#include "game/tile/props/tile_prop_manager.h"
#include "game/tile/props/tile_prop_video.h"
#include "monetization/store/purchaser_manager.h"
#include "online/url_setting.h"
#include "ui/pages/page_manager.h"
#include "ui/widgets/ui_count_down.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr char kCountedActivityKey[] = "TileActivityId";
constexpr char kEndedText[] = "00:00:00";
constexpr int kRemainingText = 95020;

/// How often a product can still be bought is stored under its id.
int RemainingPurchases(const std::string& productId) {
    // A product without a stored entry has all MaxPackNum purchases left.
    return UPlayerPrefs::GetInt(productId, TilePropManager::MaxPackNum);
}

/// The counts start over with each activity.
void RefreshPackNum() {
    const int activity = TileGameManager::Instance().EventId();
    // With nothing stored the read gives -1, so a first visit under any other id goes on to fill
    // the counts.
    if (UPlayerPrefs::GetInt(kCountedActivityKey, -1) == activity) return;
    UPlayerPrefs::SetInt(kCountedActivityKey, activity);
    for (const TileShopConfig_Data& row : TileConfigData::TileShopConfigList().dataList) {
        UPlayerPrefs::SetInt(row.ProductID, TilePropManager::MaxPackNum);
    }
}

/// Null until the store has answered, and for a product that it does not know.
const DataShopItem* FindShopItem(auto isWanted) {
    const std::vector<DataShopItem>& items = AppEngine::SPurchaserManager->tileShopData();
    auto found = std::ranges::find_if(items, isWanted);
    return found == items.end() ? nullptr : &*found;
}

std::string PriceOf(const DataShopItem& item) {
    // Without a product from the store, or without its currency code, the configured price stands
    // with a dollar sign: 4.99 gives $4.99.
    if (!item.product || item.product->isoCurrencyCode.empty()) return fmt::format("${}", item.config->Price);
    return fmt::format("{}{}", XUtils::GetCurrencySymbol(item.product->isoCurrencyCode), item.product->localizedPrice);
}

void CountDownToActivityEnd(UICountDown& countDown, Action<> onOver = {}) {
    countDown.Show(TileGameManager::Instance().EndDateTime(), std::move(onOver), /*isDayHourFormat=*/false, kEndedText);
}

void RecordPurchase(const DataShopItem& item) {
    const TileGameManager& game = TileGameManager::Instance();
    const std::string& id = item.config->ProductID;
    // Three left become two; the cards show this only once they are built again.
    UPlayerPrefs::SetInt(id, RemainingPurchases(id) - 1);
    // The count is set anew, not added to, so two purchases in a row leave the same value as one.
    UPlayerPrefs::SetInt(
        TileKeys::TimeScaleRemaining,
        XUtils::TryParseInt(ConstantData::GetConstantData(ConstantID::E_TileGameBuyPropTimeScaleCount)));
    // For event 12, level index 7 and product abc, the two labels read Tile-12-7-Shop-abc and
    // TileShop_abc.
    TilePageSteps::ReportRewards(item.listProps,
                                 fmt::format("Tile-{}-{}-Shop-{}", game.EventId(), game.PlayingLevelIndex(), id),
                                 game.TileScene, "TileShop_" + id);
}

/// The card of a pack. Its layout has a cell for each item under "PropRoot"; spare ones are hidden.
class UITileShopItem final : public UIShopItem {
public:
    UITileShopItem(SceneObject& view, BuyHandler buyHandler, const DataShopItem& item)
        : UIShopItem(view, std::move(buyHandler), item) {
        SetLabel("BuyBtn/Price", PriceOf(item));
        SetLabel("RemindText", LocalLanguage::Item(kRemainingText, RemainingPurchases(item.config->ProductID)));
        for (std::size_t i = 0; const Ref<SceneObject>& cell : view.Find("PropRoot")->Children()) {
            // The index moves on only for cells that are filled. With two items and four cells it
            // stops at 2, which hides the other two; items beyond the last cell are not drawn.
            cell->SetActive(i < item.listProps.size());
            if (!cell->ActiveSelf()) continue;
            const auto [id, count] = item.listProps[i++];
            cell->Find("Icon")->Get<Image>()->sprite = TileConfigData::GetTileProp(id);
            cell->Find("Count")->Get<Text>()->SetText(std::to_string(count));
        }
    }

    void SetLabel(std::string_view path, std::string text) { root->Find(path)->Get<Text>()->SetText(std::move(text)); }
};

}  // namespace

/// What both pages share: cards of packs, and the way from a tap on one to the reward page. The store grants.
class TilePackPage : public PageBase {
public:
    void Describe(Fields& fields) override {
        PageBase::Describe(fields);
        fields("countDown", countDown);
        fields("packItemObj", packItemObj);
        fields("lockPanel", lockPanel);
        // The pointer names a virtual method, so a tap reaches the override of the page that is
        // open.
        fields.Handler("ClickCloseBtn", this, &TilePackPage::ClickCloseBtn);
    }

protected:
    void OnBeginOpen(bool) override {
        lockPanel->SetActive(false);
        CountDownToActivityEnd(*countDown);
        ShowCards();
    }

    // Called with the old cards already gone, on opening and again after a purchase. An override
    // adds its cards with AddCard and must cope with being run repeatedly.
    virtual void ShowPacks() = 0;

    virtual void ClickCloseBtn() {
        PlaySFX("panel_close.wav");
        Close();
    }

    // The reference leads to a card owned by `items`, and holds until ShowCards next empties that
    // list.
    UITileShopItem& AddCard(const DataShopItem& item) {
        SceneObject& view = Clone(*packItemObj, packItemObj->Parent());
        view.SetName(item.config->ProductID);
        view.SetActive(true);
        UIShopItem::BuyHandler buy{this, [this, item](const std::string&) { BuyProduct(item); }};
        return *items.emplace_back(std::make_unique<UITileShopItem>(view, buy, item));
    }

private:
    void ShowCards() {
        for (const auto& card : std::exchange(items, {})) card->Destroy();
        ShowPacks();
    }

    // A purchase passes three gates: none running, a network, and purchases left. The lock panel
    // doubles as the mark of a running purchase, so while it shows, further taps are turned away.
    void BuyProduct(const DataShopItem& item) {
        if (lockPanel->ActiveSelf()) return Log::Info("Purchase in progress!");
        if (NetworkCheckUtility::NotReachable()) return UIManager::ShowMessage("There is no networking.");
        if (RemainingPurchases(item.config->ProductID) <= 0) {
            return UIManager::ShowMessage("The purchase is not available.");
        }
        // The lock goes up before the store is called; in the other order, a store that answered
        // at once would leave the page covered.
        lockPanel->SetActive(true);
        lockPanel->MoveToFront();
        // The callback carries its own copy of the item, because ShowCards replaces the tapped
        // card before the item is used for the last time.
        AppEngine::SPurchaserManager->BuyProductId(
            *item.config, {this, [this, item](const StoreProduct* bought) { BuyFinishCallback(item, bought); }});
        EventDispatcher::TriggerEvent(GlobalEvents::HideBanner);
    }

    void BuyFinishCallback(const DataShopItem& item, const StoreProduct* bought) {
        lockPanel->SetActive(false);
        // A null product means no purchase: nothing is counted and the cards stay, but the page
        // takes taps again.
        if (!bought) return Log::Error("BuyFinishCallback is null");
        // The count has to drop before ShowCards reads it.
        RecordPurchase(item);
        ShowCards();  // with the purchases that are left
        TilePageSteps::ShowGranted(item.listProps, PropFrom::Shop);
    }

    Ref<UICountDown> countDown;
    /// The card to copy, and what covers the page while a purchase runs.
    Ref<SceneObject> packItemObj, lockPanel;
    std::vector<std::unique_ptr<UITileShopItem>> items;
};

// Offers the large packs in the order in which the configuration lists them. The flip clock is
// held from opening until the close button is tapped.
class UITilePropShop final : public TilePackPage {
public:
    void Describe(Fields& fields) override {
        TilePackPage::Describe(fields);
        fields("scroll", scroll);
    }

private:
    static constexpr int kFirstValuePercent = 300;
    static constexpr int kValueStep = 50;
    static constexpr int kRowsInView = 3;

    /// A flip level must not run out of time behind the shop.
    static void HoldFlipClock(bool hold) {
        if (TileGameManager::Instance().PlayMode() != TilePlayMode::kFlip) return;
        EventDispatcher::TriggerEvent(hold ? EventKey::E_TileGameTimeFreeze : EventKey::E_TileGameContinue);
    }

    void OnBeginOpen(bool isBack) override {
        EventDispatcher::TriggerEvent(GlobalEvents::HideBanner);
        HoldFlipClock(true);
        // Must come before the base class builds the cards, which print the counts.
        RefreshPackNum();
        TilePackPage::OnBeginOpen(isBack);
    }

    void ShowPacks() override {
        int rows = 0;
        for (const TileShopConfig_Data* row : TileConfigData::GetTileBigShopPackConfigs()) {
            const DataShopItem* item = FindShopItem([row](const DataShopItem& each) { return each.config == row; });
            if (!item) continue;
            // The first card reads 300%, the second 350%. Only cards that are shown count, so a
            // pack the store lacks leaves no gap: if the second is skipped, the third gets 350%.
            AddCard(*item).SetLabel("Discount/Value", fmt::format("{}%", kFirstValuePercent + kValueStep * rows++));
        }
        // Scrolling starts with the fourth card.
        scroll->vertical = rows > kRowsInView;
    }

    void ClickCloseBtn() override {
        HoldFlipClock(false);
        TilePackPage::ClickCloseBtn();
    }

    Ref<ScrollView> scroll;
};

/// Sells the prop at `buyAddress`. A player who turns it down may be offered one for a video.
class UITilePropPack final : public TilePackPage {
    void ShowPacks() override {
        propId = TilePropManager::GetID(TilePropManager::Instance().buyAddress);
        // Takes the first item whose leading prop is the wanted one; the test for an empty list
        // has to come before front(). With no match the page has no card, and OnClosed offers no
        // video.
        itemData = FindShopItem([this](const DataShopItem& each) {
            return !each.listProps.empty() && each.listProps.front().Id == propId;
        });
        if (itemData) AddCard(*itemData);
    }

    void ClickCloseBtn() override {
        // Set here and not in OnClosed, so that closing in another way brings no video offer.
        turnedDown = true;
        // Lets go of the clock, which the prop bar stops for a flip prop before it opens this
        // page.
        EventDispatcher::TriggerEvent(EventKey::E_TileGameContinue);
        TilePackPage::ClickCloseBtn();
    }

    void OnClosed() override {
        // The exchange clears the mark even when no offer follows, so it does not carry over to
        // the next closing.
        if (std::exchange(turnedDown, false) && itemData && TilePropVideo::IsOnOffer(propId)) {
            PageManager::Instance().OpenUI(TilePages::WatchAds, *itemData);
        }
    }

    int propId = 0;
    const DataShopItem* itemData = nullptr;
    bool turnedDown = false;
};

/// The shop's button. Once the activity is over it only works in a level that is still being played.
class UITileShopEntry final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("entry", entry);
        fields("countDown", countDown);
        fields("ani", ani);
    }

private:
    void OnCreate() override {
        entry->onClick.Add({this, &UITileShopEntry::OnClick});
        TileGameManager::Instance().EnterTileUI.Add({this, &UITileShopEntry::Animation});
        ActivityManager::Instance().AddCloseActivityEvents(ActivityType::TileGame,
                                                           {this, &UITileShopEntry::CloseActivity});
    }

    void OnEnable() override { CountDownToActivityEnd(*countDown, {this, &UITileShopEntry::CheckEntryState}); }

    void Animation() { ani->SetTrigger("SaoGuang"); }

    // The label is set to the ended text here, without waiting for the countdown to run out.
    void CloseActivity(int /*eventId*/) {
        CheckEntryState();
        countDown->CodeSetEndTimeText(kEndedText);
    }

    // Inside a level page the first test holds, so the button stays usable whatever
    // CanShowEntrance would answer.
    void CheckEntryState() { entry->interactable = PlayPage() || TileGameOpenManager::Instance().CanShowEntrance(); }

    void OnClick() {
        // In a level the shop stays shut while the magnet is armed or a prop holds the clock.
        // Elsewhere there is no page, and the check falls away.
        if (Ref<UITileGame> page = PlayPage(); page && page->propRoot->IsUsingProp()) return;
        ani->SetTrigger("Tan");
        PageManager::Instance().OpenUI(TilePages::PropShop);
    }

    Ref<UITileGame> PlayPage() const { return Object().GetInParents<UITileGame>(); }

    Ref<Button> entry;
    Ref<UICountDown> countDown;
    Ref<Animator> ani;
};

PEMMLE_COMPONENT(UITilePropShop);
PEMMLE_COMPONENT(UITilePropPack);
PEMMLE_COMPONENT(UITileShopEntry);

}  // namespace pemmle
