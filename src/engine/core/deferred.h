// Code that runs later than the act that set it going, and the stores that it must not make.
//
// What a player holds (coins, hints, scores, the marks of what is still to be paid) is stored in the frame of the act
// that earns or spends it: the tap, the swipe, the video's end, the server's answer. A routine that resumes, a timer, a
// tween's or an animation's callback and work posted to the next frame run later, and a close in between loses what
// only they would store; they show what a player holds, and never store it. The engine marks them with
// `Deferred::Later`, and the writers of what a player holds call `Deferred::CheckStore`, which throws inside them while
// the guard is on: in debug builds, in the driver and in the tests.
//
// Which stored keys hold what a player has is said where each key is declared, with `Deferred::HeldKeys`.
//
//     const Deferred::HeldKeys held{kCoinsKey};   // beside the key's declaration
//     const Deferred::Act act("VideoEnd");        // this callback is the act itself, as a stand-in video's end is
//     const Deferred::Owed owed("ComboPoints");   // a store that still waits, listed in scripts/deferred-owed
//
// Outside the engine and the platform, scripts/check-deferred holds every act to scripts/deferred-acts, where each is
// listed with the reason why that callback is the act.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pemmle::Deferred {

/// What a store in deferred code throws.
struct StoreRefused : std::logic_error {
    using std::logic_error::logic_error;
};

/// Turns the guard on or off for the whole program. On at the start of a debug build, off in a release build.
void Guard(bool on);
bool Guarding();

/// While it lives, the code of this thread runs later than its act. `what` names it in a refusal, such as "a tween's
/// callback"; `describe`, when given, names it better from `subject` and is called only for a refusal.
class Later {
public:
    explicit Later(const char* what, std::string (*describe)(const void* subject) = nullptr,
                   const void* subject = nullptr);
    ~Later();
    Later(const Later&) = delete;
    Later& operator=(const Later&) = delete;
};

/// Lets the deferred code that runs it store, until it ends or up to the code's next wait, whichever comes first: a
/// mark in a routine holds for the stretch of it that runs in one frame.
class Allowance {
public:
    Allowance(const Allowance&) = delete;
    Allowance& operator=(const Allowance&) = delete;

protected:
    Allowance();
    ~Allowance();

private:
    std::size_t depth = 0;  ///< of the deferred code that it lets store; 0 outside any
    std::uint64_t serial = 0;
};

/// Deferred code that is the act itself: the end of a stand-in's video, its store's answer to a purchase. It is
/// marked where that callback comes from, never where it is heard. `name` is a word that says which act it is; outside
/// the engine and the platform, scripts/check-deferred holds the markers to the list in scripts/deferred-acts.
class Act : Allowance {
public:
    explicit Act(const char* /*name*/) {}
};

/// A store that has not yet moved to its act. `name` is a word that says what is stored; scripts/check-deferred holds
/// the markers to the list in scripts/deferred-owed, which may only shrink.
class Owed : Allowance {
public:
    explicit Owed(const char* /*name*/) {}
};

/// Marks the stored keys that hold what a player has or is owed, where they are declared: only an act stores them.
/// Made before `main`, as the variable of a header or a source file, so that every key is marked before it is stored.
class HeldKeys {
public:
    HeldKeys(std::initializer_list<std::string_view> keys);
};

/// Whether `key` was marked by `HeldKeys`.
bool IsHeld(std::string_view key);

/// Every key that is marked, in order.
std::vector<std::string> AllHeld();

/// True inside deferred code that no act or owed store lets store.
bool Inside();

/// Throws `StoreRefused`, naming `what` and the deferred code, when the guard is on and `Inside()`.
void CheckStore(std::string_view what);

}  // namespace pemmle::Deferred
