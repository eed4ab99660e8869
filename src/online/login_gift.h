// The account's gift for signing in, from the answer that grants it to the tap that claims it. This is the one place
// that keeps where it stands: the server's answers, the sign-in's wait and the gift's window each make one move, which
// stores the new state in the frame of that act.
//
//     None ──Grant──▶ Granted ──Claim──▶ Settled
//       └──GrantAfterChoice──▶ AfterChoice ──EndChoice──▶ Granted
//     any state but Settled ──Forgo──▶ Settled
//
// The server pays each account's gift once, so the tap on Claim asks it first: `BeginClaim` stores the claim's id, the
// server's answer makes the move (Claim when it pays, Forgo when the account has had the gift) and `EndClaim` forgets
// the id. Without an answer the gift is paid all the same, and the id is kept until the claim reaches the server.
#pragma once

#include <string>

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

namespace pemmle {

class LoginGift {
public:
    enum class State {
        /// Not granted on this install.
        None,
        /// Granted, and offered at every start until it is claimed.
        Granted,
        /// Granted, but held back until the player has chosen between the cloud's game and this one, since taking the
        /// cloud's would replace the coins. Only the choice is not stored: a new start has none open, and offers the
        /// gift as granted.
        AfterChoice,
        /// Claimed here, or the account has had it already: it is never offered again, and every synchronisation
        /// tells the server so.
        Settled,
    };

    State Current() const;
    bool IsSettled() const { return Current() == State::Settled; }

    /// The server's answer, or a sign-in that got none, grants it. False when it is settled.
    bool Grant();
    /// Granted with a cloud copy that the player is to choose about first.
    void GrantAfterChoice();
    /// The choice is over. True when it held the gift back, which is then to be offered.
    bool EndChoice();
    /// The tap on Claim. True when the gift is to be paid, in this frame, by the caller.
    bool Claim();
    /// The server says that the account has had its gift, so none is due here.
    void Forgo();

    /// The id of the claim that was sent and whose answer has not been read; empty when there is none.
    std::string OpenClaim() const { return claim(); }
    /// The tap on Claim, which stores `id` for the claim that it sends. False unless the gift is granted and no claim
    /// is open.
    bool BeginClaim(const std::string& id);
    /// The server has heard the open claim.
    void EndClaim() { claim.Delete(); }

private:
    /// "GetFacebookLoginGift": settled.
    BoolPrefData settled{PrefKeys::FbLoginGiftClaimed};
    /// "FBPendingLoginGift": granted and not yet claimed.
    BoolPrefData granted{PrefKeys::FbLoginGiftPending};
    /// "FBLoginGiftClaim": the open claim's id.
    StringPrefData claim{PrefKeys::FbLoginGiftClaim};
    bool afterChoice = false;
};

}  // namespace pemmle
