/*
 * Fills the pools of a play scene, each with a pair of functions that make a new item and put a
 * used one away. `InitPool` has to run before anything is allocated; `InitState` calls it ahead of
 * the first level.
 */
#include "game/word/object_pool.h"

#include "data/assets/res_mgr.h"
#include "engine/layout/layout.h"
#include "game/word/cell.h"
#include "game/word/pan.h"

namespace pemmle {
namespace {

struct PoolRow {
    // A pointer to a member, so that one loop in `InitPool` can assign every plain pool.
    ObjectPool::Pool ObjectPool::*pool;
    const char* address;
    int initialCount;
};

constexpr PoolRow kPools[]{
    {&ObjectPool::CellAnswerImagePool, "CellAnswerImage.prefab", 15},
    {&ObjectPool::CellCoinImagePool, "CellCoinImage.prefab", 1},
    {&ObjectPool::LastWordImagePool, "LastWordImage.prefab", 0},
    {&ObjectPool::RepeatAnswerImagePool, "RepeatAnswerImage.prefab", 7},
    {&ObjectPool::HintFlyTrailEffectPool, "HintTrail.prefab", 2},
    {&ObjectPool::HintDownEffectPool, "HintLanding.prefab", 2},
    {&ObjectPool::SpecificNormalEffectPool, "SelectableMark.prefab", 2},
    {&ObjectPool::SpecificHintEffectPool, "HintTrail.prefab", 2},
    {&ObjectPool::SpecificHintDownEffectPool, "HintLanding.prefab", 2},
    {&ObjectPool::MultiHintEffectPool, "MultiHintEffect.prefab", 1},
    {&ObjectPool::MultiHintDownEffectPool, "HintLanding.prefab", 2},
    {&ObjectPool::bonusGameObjectPool, "BonusWord.prefab", 0},
    {&ObjectPool::toppanelPool, "BonusToast.prefab", 0},
    {&ObjectPool::Cell_BPool, "Cell_B.prefab", 7},
    {&ObjectPool::Cell_WPool, "Cell_W.prefab", 7},
};

}  // namespace

PEMMLE_COMPONENT(ObjectPool);

template <class T>
SimpleObjectPool<Ref<T>> ObjectPool::MakePool(const char* address, int count) {
    // Plain pools hand out the object itself; the others hand out a component on it, and reach the
    // object through that component.
    constexpr bool kIsPlain = std::is_same_v<T, SceneObject>;
    auto putAway = [this](SceneObject& object) {
        object.SetActive(false);
        object.SetParent(Object());
    };
    auto make = [this, address, putAway]() -> Ref<T> {
        SceneObject& object = Instantiate(ResMgr::LoadAssetSync<Layout>(address), Object());
        // New items are put away like recycled ones, so whoever allocates one gets it inactive and
        // has to activate it.
        putAway(object);
        if constexpr (kIsPlain) {
            return object;
        } else {
            return object.Get<T>();
        }
    };
    // Only hides and reparents. Text, colours and running tweens stay as they were, which is why
    // `PanLetter::Reset` clears them on the next use.
    auto reset = [putAway](Ref<T> item) {
        if constexpr (kIsPlain) {
            putAway(*item);
        } else {
            putAway(item->Object());
        }
    };
    return {{this, make}, {this, reset}, count};
}

void ObjectPool::InitPool() {
    cellPool = MakePool<Cell>("Cell.prefab", 5);
    panLetterPool = MakePool<PanLetter>("PanLetter.prefab", 3);
    for (const PoolRow& row : kPools) this->*row.pool = MakePool<SceneObject>(row.address, row.initialCount);
}

}  // namespace pemmle
