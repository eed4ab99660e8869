// A counted lock on the player's touches, for the tile game's pages and sequences.
#pragma once

#include "framework/runtime/singleton.h"

namespace pemmle {

class InputLockManager : public MonoSingleton<InputLockManager> {
public:
    /// These come in pairs. Within one routine, prefer an `InputLock`.
    void Lock();
    void UnLock();
    bool IsLocked() const { return mLockTimes > 0; }

protected:
    void OnCreate() override;

private:
    void Count(int change, std::string_view what);

    Ref<SceneObject> mLockPanel;
    int mLockTimes = 0;
};

/// Holds one count of the lock for as long as it exists, so a routine that is cut short still gives it back.
class InputLock {
public:
    InputLock();
    ~InputLock();
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

private:
    Ref<InputLockManager> manager;
};

}  // namespace pemmle
