// The items for timed offers, gift packs and the novice pack, and the windows that pop up to sell one.
#include "analytics/eventlog/report_data_manager.h"
#include "data/config/ab_testing.h"
#include "data/models/data_manager.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "framework/runtime/loom.h"
#include "framework/utils/date_time.h"
#include "game/flow/currency_balance.h"
#include "monetization/ads/rep_ads_data.h"
#include "monetization/shop/ads_on_sale_icon_ctrl.h"
#include "monetization/shop/shop_dialog.h"
#include "monetization/shop/shop_items.h"
#include "monetization/store/iap_data.h"
#include "online/rep_gift_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

/// On each whole second, when the offers' seconds and the other countdowns tick, until the owner of `tick` is gone
/// or the routine is stopped.
Routine EverySecond(Action<> tick) {
    while (tick) {
        co_await WholeSeconds();
        tick();
    }
}

bool IsExpired(const RepGiftData& offer) {
    return offer.Time == 0 || offer.Time == RepGiftData::kWithdrawn;
}

/// The label is on a badge, which goes when there is nothing to say.
void ShowPercentMore(Text& label, const IapProductConfig_Data& product) {
    auto percent = PercentMoreText(product.PercentMore);
    label.SetText(percent.value_or(""));
    label.Object().Parent()->SetActive(percent.has_value());
}

/// A timed offer, which it finds in the server's list by its product.
class PromotionItem : public ShopBaseItem {
public:
    void Describe(Fields& fields) override {
        ShopBaseItem::Describe(fields);
        fields("TextPercentMore", TextPercentMore);
        fields("TextClock", TextClock);
        fields("imgMask", imgMask);
        fields("soldImg", soldImg);
        fields("IsShop", IsShop);
    }

protected:
    void OnEnable() override {
        ShopBaseItem::OnEnable();
        UpdateClock();
        StartRoutine(EverySecond({this, &PromotionItem::UpdateClock}));
    }

    void OnDisable() override {
        if (m_giftData && m_giftData->Time <= 0) CommandBinder::DispatchBinding(GameEvent::RequestGift);
        m_giftData = nullptr;
        ShopBaseItem::OnDisable();
    }

    void Initialize() override {
        ShopBaseItem::Initialize();
        ShowPercentMore(*TextPercentMore, *IapItem);
        UpdateClock();
    }

    void BuyProduct() override {
        const RepGiftData* offer = GiftData();
        if (offer && IsExpired(*offer)) UIManager::ShowMessage("Shop Item Expired!");
        if (!offer || offer->Time <= 0) return;
        IapItem->RemainTime = offer->Time;
        IapItem->GiftId = offer->GiftId;
        ShopBaseItem::BuyProduct();
    }

    void ReportData() override {
        OfferReport report = PlainReport();
        report.campaign = m_giftData->Belong;
        report.storeId = m_giftData->StoreId;
        report.offerId = std::to_string(m_giftData->GiftId);
        report.remainTime = std::to_string(m_giftData->Time);
        if (!IsShop) return ReportDataManager::PromotionShopItemButtonClick(report);
        ReportDataManager::ShopItemButtonClick(report);
        ReportDataManager::ShopSaleItemButtonClick(report);
    }

    const char* Source() const override { return IsShop ? PayType::ShopLimitsaleType : PayType::DialoglimitsaleType; }

private:
    /// Kept once found, because an offer leaves the list when its time is up.
    const RepGiftData* GiftData() {
        for (const auto& offer : DataManager::GiftDatas()) {
            if (!m_giftData && IapItem && offer->Config && offer->Config->Id == IapItem->ProductID) m_giftData = offer;
        }
        return m_giftData.get();
    }

    void UpdateClock() {
        const RepGiftData* offer = GiftData();
        if (!offer) return;
        bool bought = offer->Time == RepGiftData::kBought;
        bool over = bought || IsExpired(*offer);
        TextClock->SetText(IsExpired(*offer) ? "EXPIRED" : HoursClock(std::chrono::seconds(offer->Time)));
        TextClock->Object().SetActive(!bought);
        BuyButton()->interactable = !over;
        if (imgMask) imgMask->SetActive(over);
        if (soldImg) soldImg->SetActive(bought);
    }

    Ref<Text> TextPercentMore, TextClock;
    Ref<SceneObject> imgMask, soldImg;  ///< optional
    bool IsShop = false;
    std::shared_ptr<RepGiftData> m_giftData;
};

/// The current offer, in the older shop, with its time left. It asks for a new list when it goes after the offer has
/// run out.
class PromotionItemAToD : public ShopBaseItem {
public:
    void Describe(Fields& fields) override {
        ShopBaseItem::Describe(fields);
        fields("TextPercentMore", TextPercentMore);
        fields("TextClock", TextClock);
        fields("IsShop", IsShop);
    }

protected:
    void OnDisable() override {
        clock.Stop();
        const RepGiftData* offer = DataManager::GiftData.get();
        if (offer && offer->Time <= 0) CommandBinder::DispatchBinding(GameEvent::RequestGift);
        ShopBaseItem::OnDisable();
    }

    void Initialize() override {
        ShopBaseItem::Initialize();
        if (TextPercentMore) ShowPercentMore(*TextPercentMore, *IapItem);
        if (!TextClock) return;
        UpdateClock();
        // The card may be bound before it is shown, so the clock does not belong to its own routines.
        clock.Stop();
        clock = Loom::Current()->StartRoutine(EverySecond({this, &PromotionItemAToD::UpdateClock}));
    }

    void BuyProduct() override {
        const RepGiftData* offer = DataManager::GiftData.get();
        if (!offer) return;
        IapItem->RemainTime = offer->Time;
        IapItem->GiftId = offer->GiftId;
        ShopBaseItem::BuyProduct();
    }

    void ReportData() override {
        const RepGiftData* offer = DataManager::GiftData.get();
        OfferReport report = PlainReport();
        report.campaign = offer->Belong;
        report.storeId = offer->StoreId;
        report.offerId = std::to_string(offer->GiftId);
        report.remainTime = std::to_string(offer->Time);
        if (!IsShop) return ReportDataManager::PromotionShopItemButtonClick(report);
        ReportDataManager::ShopItemButtonClick(report);
        ReportDataManager::ShopSaleItemButtonClick(report);
    }

    const char* Source() const override { return IsShop ? PayType::ShopLimitsaleType : PayType::DialoglimitsaleType; }

    bool IsShop = false;

private:
    void UpdateClock() {
        const RepGiftData* offer = DataManager::GiftData.get();
        if (!offer) return;
        TextClock->SetText(fmt::format("LIMITED  TIME:      {}", HoursClock(std::chrono::seconds(offer->Time))));
    }

    Ref<Text> TextPercentMore;  ///< optional
    Ref<Text> TextClock;        ///< optional
    RoutineHandle clock;
};

/// The novice pack, in the older shop, with the time left of the current offer.
class PromotionNoviceItemAToD : public PromotionItemAToD {
protected:
    const char* Source() const override { return IsShop ? PayType::ShopgreenhandType : PayType::DialogGreenhandType; }
};

/// A gift pack: always in the shop, until it is bought.
class PromotionNormalItem : public ShopBaseItem {
public:
    void Describe(Fields& fields) override {
        ShopBaseItem::Describe(fields);
        fields("TextMore", TextMore);
    }

protected:
    void Initialize() override {
        // A row without a picture of its own keeps the first, and says so to whoever shows it next.
        if (ImgParent && (IapItem->ImageType < 0 || IapItem->ImageType >= ImgParent->ChildCount())) {
            IapItem->ImageType = 0;
        }
        ShopBaseItem::Initialize();
        ShowPercentMore(*TextMore, *IapItem);
    }

    void ReportData() override {
        ShopBaseItem::ReportData();
        OfferReport report = PlainReport();
        report.storeId = DataManager::ABTestingData().GroupAB();
        ReportDataManager::ShopSaleItemButtonClick(report);
    }

    const char* Source() const override { return PayType::ResidentType; }

private:
    Ref<Text> TextMore;
};

class PromotionNoviceItem : public ShopBaseItem {
public:
    void Describe(Fields& fields) override {
        ShopBaseItem::Describe(fields);
        fields("IsShop", IsShop);
    }

protected:
    const char* Source() const override { return IsShop ? PayType::ShopgreenhandType : PayType::DialogGreenhandType; }

private:
    bool IsShop = false;
};

/// Sells the current offer. It leaves by flying into the coin button, to show where the offer can be found again.
class PromotionDialog : public ShopBaseDialog {
public:
    void Describe(Fields& fields) override {
        ShopBaseDialog::Describe(fields);
        fields("EffectObject", EffectObject);
        fields("Mask", Mask);
        fields("Content", Content);
    }

protected:
    void OnOpen() override {
        ShopBaseDialog::OnOpen();
        ShowOffer(DataManager::GiftData.get());
        if (EffectObject) EffectObject->SetActive(true);
    }

    void OnClose() override {
        ShopBaseDialog::OnClose();
        if (EffectObject) EffectObject->SetActive(false);
    }

    virtual void ShowOffer(const RepGiftData* offer) {
        auto* product = offer && offer->Config ? IapData::GetProductDataById(offer->Config->Id) : nullptr;
        if (!product) return;
        product->ProductCoins = offer->Config->Coin;
        product->ProductHint1 = offer->Config->Hint1;
        product->ProductHint2 = offer->Config->Hint2;
        product->ProductHint3 = offer->Config->Hint3;
        product->PercentMore = offer->Config->More;
        product->IapType = offer->Type;
        Sell(*product);
        ReportPopup(DataManager::AdsData().Belong, *offer, *product);
    }

    void Sell(IapProductConfig_Data& product) {
        Object().GetInChildren<ShopBaseItem>(Include::Inactive)->Bind(product, nullptr);
    }

    static void ReportPopup(const std::string& campaign, const RepGiftData& offer,
                            const IapProductConfig_Data& product) {
        ReportDataManager::PromotionShopDialogPopup({.campaign = campaign,
                                                     .productId = product.ProductID,
                                                     .storeId = offer.StoreId,
                                                     .offerId = std::to_string(offer.GiftId)});
    }

    Routine ExitAnim() override {
        if (Mask) Mask->SetActive(false);
        auto display = Scenes::FindOfType<CurrencyBalance>();
        const Vec2 target = display ? display->Object().WorldPosition() : Object().WorldPosition();
        Tween::Move(Content, target, kFlightTime).Ease(Ease::InCubic);
        co_await Seconds(kFlightTime - kLandingTime);
        if (Ref<AdsOnSaleIconCtrl> coinButton = AdsOnSaleIconCtrl::instance()) {
            coinButton->TriggerRubyAni(RubyAniType::PromoUp);
        }
        co_await Seconds(kLandingTime);
        ExitSuccess();
    }

private:
    static constexpr float kFlightTime = 0.5f;
    static constexpr float kLandingTime = 0.1f;

    /// The dimming, which goes at once, and what flies into the coin display.
    Ref<SceneObject> Mask, Content;
    /// A decoration that plays while the window is open. Optional.
    Ref<SceneObject> EffectObject;
};

class PromotionNoviceDialog : public PromotionDialog {
protected:
    void ShowOffer(const RepGiftData* offer) override {
        auto* product = IapData::GetNoviceProductData();
        if (!product) return;
        Sell(*product);
        if (offer) ReportPopup(offer->Belong, *offer, *product);
    }
};

}  // namespace

PEMMLE_COMPONENT(PromotionItem);
PEMMLE_COMPONENT(PromotionItemAToD);
PEMMLE_COMPONENT(PromotionNoviceItemAToD);
PEMMLE_COMPONENT(PromotionNormalItem);
PEMMLE_COMPONENT(PromotionNoviceItem);
PEMMLE_COMPONENT(PromotionDialog);
PEMMLE_COMPONENT(PromotionNoviceDialog);

}  // namespace pemmle
