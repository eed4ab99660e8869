/*
 * Counts requests to block touches and shows a panel while the count is above zero; InputLock ties
 * one request to its own lifetime.
 */
#include "ui/dialogs/input_lock_manager.h"

#include "engine/core/time.h"
#include "engine/layout/layout.h"

namespace pemmle {

PEMMLE_COMPONENT(InputLockManager);

void InputLockManager::OnCreate() {
    MonoSingleton::OnCreate();
    mLockPanel = Instantiate(Assets::Load<Layout>("InputLockPanel.prefab"), Object());
}

void InputLockManager::Lock() {
    Count(1, "Lock");
}

void InputLockManager::UnLock() {
    Count(-1, "Unlock");
}

void InputLockManager::Count(int change, std::string_view what) {
    mLockTimes += change;
    Log::Info("--- {} --- FrameCount: {}  Lock Count: {}", what, Time::Frame(), mLockTimes);
    // After two Lock calls and one UnLock the count is 1, so the panel stays.
    if (mLockPanel) mLockPanel->SetActive(IsLocked());
}

InputLock::InputLock() : manager(InputLockManager::Instance()) {
    manager->Lock();
}

InputLock::~InputLock() {
    // The manager may be gone before the lock is.
    if (InputLockManager* held = manager.Get()) held->UnLock();
}

}  // namespace pemmle
