// The stand-in for the store. It sells whatever the game registers, asks on a sheet above the game, and charges
// nothing.
//
// Settings make it fail: "store.failStart" and "store.failPurchase" name a reason, and "store.unavailable" a product.
#include <map>

#include "engine/core/enum_names.h"
#include "engine/core/settings.h"
#include "engine/draw/text.h"
#include "engine/input/pointer_events.h"
#include "engine/layout/fields.h"
#include "engine/layout/layout.h"
#include "engine/loop.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "platform/store/store.h"

namespace pemmle {
namespace {

constexpr char kSheetLayout[] = "StoreSheet";
constexpr char kCountKey[] = "store.transactions";

/// Holds the id of a product's paid and undelivered transaction. It is a preference so that finishing a transaction
/// reaches the disk in the same commit as what the game granted for it.
std::string UnfinishedKey(std::string_view productId) {
    return fmt::format("store.unfinished.{}", productId);
}

std::string NewTransactionId() {
    int count = Prefs::GetInt(kCountKey) + 1;
    Prefs::SetInt(kCountKey, count);
    return fmt::format("local-{}-{}", Time::UtcNow().time_since_epoch().count(), count);
}

template <class Reason>
std::optional<Reason> FailureAskedFor(std::string_view setting) {
    return ParseEnum<Reason>(Settings::GetString(setting));
}

/// Asks the player to confirm a purchase. The back key cancels.
class StoreSheet : public Component {
public:
    void Describe(Fields& fields) override {
        fields("title", title);
        fields("price", price);
        fields("shield", shield);
        fields.Handler("Answer", this, &StoreSheet::Answer);
    }

    void Ask(const StoreProduct& product, Action<bool> answered) {
        title->SetText(product.localizedTitle);
        price->SetText(product.localizedPriceString);
        onAnswer = std::move(answered);
        shield->onBack.Add({this, [this] { Answer(false); }});
    }

private:
    void Answer(bool confirmed) {
        Destroy(Object());
        std::exchange(onAnswer, {})(confirmed);
    }

    Ref<Text> title, price;
    Ref<InputShield> shield;
    Action<bool> onAnswer;
};

PEMMLE_COMPONENT(StoreSheet);

class LocalStore : public Store {
public:
    void Initialize(std::vector<ProductDefinition> definitions, StoreListener newListener) override {
        Disconnect();
        listener = std::move(newListener);
        Later([this, definitions = std::move(definitions)] { Start(definitions); });
    }

    void Disconnect() override {
        connection = std::make_unique<Tracked>();
        products.clear();
        Destroy(std::exchange(sheet, nullptr));
    }

    const StoreProduct* WithID(std::string_view id) const override {
        auto found = products.find(id);
        return found == products.end() ? nullptr : &found->second;
    }

    void InitiatePurchase(const std::string& id) override {
        const StoreProduct* product = WithID(id);
        if (!product || !product->availableToPurchase) return Fail(id, PurchaseFailureReason::ProductUnavailable);
        if (sheet || Prefs::HasKey(UnfinishedKey(id))) return Fail(id, PurchaseFailureReason::ExistingPurchasePending);

        auto& question = Instantiate<StoreSheet>(Assets::Load<Layout>(kSheetLayout));
        sheet = question.Object();
        Scenes::KeepAcrossScenes(*sheet);
        question.Ask(*product, {connection.get(), [this, id](bool confirmed) { OnAnswer(id, confirmed); }});
    }

    void ConfirmPendingPurchase(const std::string& id) override { Prefs::DeleteKey(UnfinishedKey(id)); }

private:
    /// On the next frame, unless the game has disconnected by then. What the store says, as a real one says it when it
    /// happens, is the act: the answer to a purchase is what pays it.
    void Later(std::function<void()> work) { Loop::PostAct({connection.get(), std::move(work)}); }

    void Start(const std::vector<ProductDefinition>& definitions) {
        if (auto reason = FailureAskedFor<InitializationFailureReason>("store.failStart")) {
            return listener.onInitializeFailed(*reason, "The settings ask for this failure.");
        }
        for (const ProductDefinition& definition : definitions) Stock(definition);
        listener.onInitialized();
        for (const auto& [id, product] : products) {
            if (Prefs::HasKey(UnfinishedKey(id))) DeliverLater(id);
        }
    }

    void Stock(const ProductDefinition& definition) {
        float price = ParseNumber<float>(definition.dollarPrice).value_or(0);
        products[definition.id] = {
            .id = definition.id,
            .type = definition.type,
            .availableToPurchase = definition.id != Settings::GetString("store.unavailable"),
            .localizedPrice = price,
            .localizedPriceString = fmt::format("${:.2f}", price),
            .localizedTitle = definition.title,
            .isoCurrencyCode = "USD",
        };
    }

    void OnAnswer(const std::string& id, bool confirmed) {
        sheet = nullptr;
        if (!confirmed) return Fail(id, PurchaseFailureReason::UserCancelled);
        if (!Http::IsReachable()) return Fail(id, PurchaseFailureReason::PurchasingUnavailable);
        if (auto reason = FailureAskedFor<PurchaseFailureReason>("store.failPurchase")) return Fail(id, *reason);

        Prefs::SetString(UnfinishedKey(id), NewTransactionId());
        DeliverLater(id);
    }

    void DeliverLater(const std::string& id) {
        Later([this, id] {
            if (!listener.processPurchase || !Prefs::HasKey(UnfinishedKey(id))) return;
            StoreProduct bought = products.at(id);
            bought.transactionID = Prefs::GetString(UnfinishedKey(id));
            bought.receipt =
                fmt::format(R"({{"Store":"local","TransactionID":"{}","Payload":""}})", bought.transactionID);
            // Finished even when the listener throws, which it may do after it has granted the product.
            Guarded([&] { listener.processPurchase(bought); });
            ConfirmPendingPurchase(id);
        });
    }

    void Fail(const std::string& id, PurchaseFailureReason reason) {
        const StoreProduct* known = WithID(id);
        StoreProduct product = known ? *known : StoreProduct{.id = id};
        Later([this, product, reason] { listener.onPurchaseFailed(product, reason); });
    }

    /// Owns the answers that are on their way, so that replacing it drops them.
    std::unique_ptr<Tracked> connection = std::make_unique<Tracked>();
    StoreListener listener;
    std::map<std::string, StoreProduct, std::less<>> products;
    Ref<SceneObject> sheet;
};

}  // namespace

Store& Store::Current() {
    static LocalStore store;
    return store;
}

}  // namespace pemmle
