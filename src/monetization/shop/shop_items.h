// The purchasable entries of the shop and of the promotion windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "game/word/ruby_fly_command.h"

namespace pemmle {

class ShopBaseDialog;
struct IapProductConfig_Data;
struct OfferReport;

/// How many per cent more a product gives, as "50%", or nothing when its text is not a positive number. The text of a
/// timed offer comes from the server.
std::optional<std::string> PercentMoreText(std::string_view percentMore);

/// The coins and the three kinds of hint that a product grants. What it has none of is hidden.
class ProductContents : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const IapProductConfig_Data& product);

private:
    /// Each has a text below it for the count.
    Ref<SceneObject> GoCoin, GoHint1, GoHint2, GoHint3;
};

/// Shows one product, and buys it when the first button below it is pressed. Once that is bought, its coins fly and
/// the success window opens.
class ShopBaseItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// `product` is a row of the sheet. Without a dialog, buying shows no loading indicator and leaves it to the store
    /// to notice that the device is offline.
    void Bind(IapProductConfig_Data& product, Ref<ShopBaseDialog> dialog);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Fills in whichever of the optional parts the layout has.
    virtual void Initialize();
    virtual void BuyProduct();
    virtual void ReportData();
    /// The `PayType` of a purchase made here.
    virtual const char* Source() const = 0;

    Ref<Button> BuyButton() const { return Object().GetInChildren<Button>(Include::Inactive); }
    OfferReport PlainReport() const;

    /// Null until the item is bound.
    IapProductConfig_Data* IapItem = nullptr;
    Ref<SceneObject> ImgParent;  ///< optional: one picture for each `ImageType`

private:
    void OnPurchaseSucceed(const IapProductConfig_Data& item);
    void OnPurchaseFailed();
    void PlayCoinAnimation(const IapProductConfig_Data& item);

    Ref<ShopBaseDialog> Dialog;
    Ref<Text> TextPrice;
    RubyType flyCoinType = RubyType::single;

    // Optional.
    Ref<Text> TextTitle, TextOriginalPrice;
    Ref<ProductContents> contents;
    Ref<SceneObject> flyCoinPosition;
};

}  // namespace pemmle
