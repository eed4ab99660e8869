/*
 * Keeps the gift's state in stored flags plus one in memory, and derives it in Current, where
 * settled outranks the others, so a settled gift cannot be granted or claimed again.
 */
#include "online/login_gift.h"

#include <utility>

namespace pemmle {

LoginGift::State LoginGift::Current() const {
    if (settled()) return State::Settled;
    if (!granted()) return State::None;
    return afterChoice ? State::AfterChoice : State::Granted;
}

bool LoginGift::Grant() {
    if (IsSettled()) return false;
    granted = true;
    return true;
}

void LoginGift::GrantAfterChoice() {
    if (IsSettled()) return;
    granted = true;
    afterChoice = true;
}

bool LoginGift::EndChoice() {
    // The flag is cleared first, even for a settled gift, so a second call answers false.
    return std::exchange(afterChoice, false) && !IsSettled();
}

bool LoginGift::Claim() {
    if (IsSettled()) return false;
    settled = true;
    granted = false;
    afterChoice = false;
    return true;
}

bool LoginGift::BeginClaim(const std::string& id) {
    if (Current() != State::Granted || !OpenClaim().empty()) return false;
    claim = id;
    return true;
}

void LoginGift::Forgo() {
    settled = true;
    granted = false;
    afterChoice = false;
}

}  // namespace pemmle
