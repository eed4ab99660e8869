// The undo prop, and the recall area's part of the save.
#pragma once

namespace pemmle {

// TODO(game/tile/props)
class Withdraw {
public:
    void DoAction(int /*withdrawCount*/) {}
    void SaveWithdrawArchive() const {}
};

}  // namespace pemmle
