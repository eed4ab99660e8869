// The device's in-app purchase service. Every answer comes on a later frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"

namespace pemmle {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// A product as the game registers it. A real store has its own titles and prices; the stand-in takes these.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    std::string dollarPrice;
};

struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    float localizedPrice = 0;
    std::string localizedPriceString{};
    std::string localizedTitle{};
    std::string isoCurrencyCode{};
    /// Both are empty until it is bought.
    std::string receipt{};
    std::string transactionID{};
};

struct StoreListener {
    Action<> onInitialized;
    Action<InitializationFailureReason, std::string> onInitializeFailed;
    /// A purchase was paid for. It counts as finished when this returns; until then every start delivers it again.
    Action<const StoreProduct&> processPurchase;
    Action<const StoreProduct&, PurchaseFailureReason> onPurchaseFailed;
};

class Store {
public:
    virtual ~Store() = default;

    /// The store of this device.
    static Store& Current();

    /// Replaces the products and the listener of an earlier call.
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;
    /// No answer comes after this. What was paid for and not delivered waits for the next `Initialize`.
    virtual void Disconnect() = 0;
    /// Null for an id that the store does not know, and until it has initialised.
    virtual const StoreProduct* WithID(std::string_view id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    /// Finishes the product's open transaction without delivering it.
    virtual void ConfirmPendingPurchase(const std::string& id) = 0;
};

}  // namespace pemmle
