// Decides, as a level starts, whether the current offer's window opens.
#pragma once

#include "framework/commands/command_binder.h"

namespace pemmle {

struct RepGiftData;

/// What the pop-up rules ask about the player.
struct SalePopupFacts {
    int unlockedLevel = 0;
    int popupsToday = 0;
    int levelsCompletedToday = 0;
    bool lastCallShown = false;
};

enum class SalePopupReason {
    None,
    LevelCount,  ///< every `PL` levels of the day
    LastCall,    ///< once, when no more than `PT` seconds are left
};

SalePopupReason ReasonForSalePopup(const RepGiftData& offer, const SalePopupFacts& facts);

class SalePopupCommand : public ICommand {
public:
    void Execute() override;
    void Release() override { m_RemainTimePop = false; }

private:
    bool m_RemainTimePop = false;
};

}  // namespace pemmle
