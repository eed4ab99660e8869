/*
 * Sorts players into a user group by the first character of the device id, and into a test group
 * by a stored number. Until the command has stored that number, the test group is Default. The
 * command draws first and raises its signal afterwards, so listeners get "A" or "B".
 */
#include "data/config/ab_testing.h"

#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "engine/core/random.h"
#include "platform/device/device.h"

namespace pemmle {

UserGroup ABGroupData::GroupOfId(std::string_view userId) {
    // '/' comes just before '0' in ASCII: "3f" gives UserB, while "9a", "c4" and an empty id give
    // UserA.
    bool startsLow = !userId.empty() && userId.front() >= '/' && userId.front() <= '8';
    return startsLow ? UserGroup::UserB : UserGroup::UserA;
}

UserGroup ABGroupData::UserGroup() {
    static const auto group = GroupOfId(Device::Id());
    return group;
}

void ABTestingData::Initialize() {
    if (!UPlayerPrefs::HasKey(PrefKeys::AcRandId)) AcRandId = Random::Range(0, kRandRange);
}

bool ABTestingData::IsHasABTestingKey() const {
    return UPlayerPrefs::HasKey(PrefKeys::ABTestingRandId);
}

GroupType ABTestingData::GType() const {
    // Must come first: the unset value -1 would otherwise pass the test below as group A. Of the
    // drawn numbers, 49 is still A and 50 is B.
    if (!IsHasABTestingKey()) return GroupType::Default;
    return RandId() < kRandRange / 2 ? GroupType::GroupA : GroupType::GroupB;
}

std::string ABTestingData::GroupAB() const {
    if (GType() == GroupType::Default) return "Old";
    return GType() == GroupType::GroupA ? "A" : "B";
}

void ABTestingCommand::Execute() {
    ABTestingData& testing = DataManager::ABTestingData();
    if (DataHelper::IsNewPlayer() || !testing.IsHasABTestingKey() || testing.RandId() >= ABTestingData::kRandRange) {
        testing.RandId = Random::Range(0, ABTestingData::kRandRange);
    }

    auto& reported = DataManager::PlayerData().ReportBiAbtab;
    if (reported()) return;
    // Set before the signal, so a listener that runs the command again stops at the check above.
    reported = true;
    groupKnown(testing.GroupAB());
}

}  // namespace pemmle
