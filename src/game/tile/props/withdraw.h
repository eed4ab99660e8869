// The undo prop, and the recall area that it fills: five stacks above the slot bar.
#pragma once

namespace pemmle {

class UITileGame;

class Withdraw {
public:
    /// Brings a saved recall area back.
    explicit Withdraw(UITileGame& page);

    /// Parks up to that many tiles from the end of the bar. With an empty bar nothing is spent.
    void DoAction(int withdrawCount);
    /// After the stacks have changed: each tile covers the one under it, and glides to where it now belongs.
    void Restack();
    void SaveWithdrawArchive() const;

private:
    void LoadWithdrawArchive();

    UITileGame& uiTileGame;
};

}  // namespace pemmle
