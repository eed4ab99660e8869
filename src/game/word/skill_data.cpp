/*
 * Changes the stored counts of hints and works out what hints cost. The three ways to add share
 * one helper, which stores first and then tells the listeners. Prices start from stored values,
 * and the discount of a running sale is applied to the specific hint alone. The sales themselves
 * are kept by `propSaleManager`; adding one here also announces it.
 */
#include "game/word/skill_data.h"

#include "data/config/sheets.h"
#include "engine/core/math.h"
#include "framework/events/global_events.h"

namespace pemmle {
namespace {

void AddCount(PrefData<int>& held, int count, NamedEvent<> added) {
    if (count <= 0) return;
    held += count;
    EventDispatcher::TriggerEvent(added);
}

}  // namespace

void SkillData::AddNormalHintCount(int count) {
    AddCount(NormalHintRemainCount, count, GlobalEvents::AddNormalHintCount);
}

void SkillData::AddSpecificHintCount(int count) {
    AddCount(SpecificHintRemainCount, count, GlobalEvents::AddSpecificHintCount);
}

void SkillData::AddMultiHintCount(int count) {
    // Comes before the count, so that listeners to the event find the hint unlocked. A count of 0
    // must not unlock it.
    if (count > 0) UnlockMultiHint();
    AddCount(MultiHintRemainCount, count, GlobalEvents::AddMultiHintCount);
}

void SkillData::RemoveMultiHintCount(int count) {
    MultiHintRemainCount += -count;
    // Any removal ends a running subscription count. Both values are stored before the event, so
    // that its listeners read the new begin time.
    if (SubscriptionMultiHintCount() <= 0) return;
    SubscriptionMultiHintCount = 0;
    SubscriptionMultiHintBeginTime = Time::LocalNow();
    EventDispatcher::TriggerEvent(GlobalEvents::SubscriptionBeginTimer);
}

int SkillData::OriginalCost(PropType type) {
    const auto& row = Sheets::kHintA->First();
    // The type's number is the index, so the columns have to stay in the order of `PropType`; `at`
    // throws on a number past the third.
    return std::array{row.Hint1, row.Hint2, row.Hint3}.at(static_cast<std::size_t>(type));
}

int SkillData::Cost(PropType type) {
    if (type == PropType::specificHint) return SpecificHintCost();
    return type == PropType::normalHint ? NormalHintCost() : MultiHintCost();
}

int SkillData::SpecificHintCost() {
    if (!IsSpecificHintHalfTime()) return specificHintCost();
    // Rounded to the nearest coin: 48 at a factor of 0.7 is 33.6 and costs 34.
    return RoundToInt(static_cast<float>(specificHintCost()) * GetDiscount(PropType::specificHint));
}

int SkillData::UseCountCostValue(PropType type) {
    if (type != PropType::specificHint || !IsSpecificHintHalfTime()) return Cost(type);
    const float discount = GetDiscount(type);
    // Takes the discount back out: 60 at 0.5 is charged as 30, and 30 / 0.5 gives 60 again. A
    // factor of 0 cannot be divided by, so the stored price stands in.
    return discount > 0 ? static_cast<int>(static_cast<float>(Cost(type)) / discount) : specificHintCost();
}

int SkillData::PropTotalcoin() {
    return NormalHintRemainCount() * NormalHintCost() + SpecificHintRemainCount() * SpecificHintCost() +
           MultiHintRemainCount() * MultiHintCost();
}

void SkillData::AddSpecificHintSale(float discount, int minutes) {
    propSaleManager.AddPropSale(PropType::specificHint, discount, minutes);
    EventDispatcher::TriggerEvent(GlobalEvents::AddSpecificHintHalfTime);
}

void SkillData::AddMultiHintSale(float discount, int minutes) {
    propSaleManager.AddPropSale(PropType::multiHint, discount, minutes);
    EventDispatcher::TriggerEvent(GlobalEvents::AddMultiHintHalfTime);
}

}  // namespace pemmle
