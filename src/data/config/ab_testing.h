// Players are split in two ways that have nothing to do with each other: into user groups by their device's id, and
// into test groups by a stored random number.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"
#include "framework/commands/command_binder.h"

namespace pemmle {

struct RepLoginPacket;

enum class UserGroup { None, UserA, UserB };
enum class GroupType { Default, GroupA, GroupB };

namespace ABGroupData {

pemmle::UserGroup GroupOfId(std::string_view userId);
/// This device's; worked out once in a run.
pemmle::UserGroup UserGroup();

}  // namespace ABGroupData

class ABTestingData {
public:
    /// The random numbers lie below this.
    static constexpr int kRandRange = 100;

    void Initialize();

    /// -1 until it is first drawn. The lower half is group A.
    PrefData<int> RandId{PrefKeys::ABTestingRandId, -1};
    /// A second number, which is sent with the login.
    PrefData<int> AcRandId{PrefKeys::AcRandId};
    /// The reply to the login, once there is one.
    std::shared_ptr<RepLoginPacket> ZellRegisterData;

    bool IsHasABTestingKey() const;
    GroupType GType() const;
    /// "A", "B", or "Old" before the first draw.
    std::string GroupAB() const;
};

/// Draws the test group at each start until the first level is passed, and has it reported once for each install.
class ABTestingCommand : public ICommand {
public:
    void Execute() override;

    /// Raised with `GroupAB()` the first time that the group is known, for the report of it.
    static inline Signal<const std::string&> groupKnown;
};

}  // namespace pemmle
