// The reusable objects of a play scene: cells, pan letters, and the pictures and effects that cells put on.
//
//     Ref<SceneObject> effect = ObjectPool::instance->MultiHintEffectPool.Allocate();   // then activate it
//     ObjectPool::instance->MultiHintEffectPool.Recycle(effect);
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/runtime/simple_object_pool.h"

namespace pemmle {

class Cell;
class PanLetter;

/// What is recycled waits, inactive, under this object. The table in the source file names each pool's template.
class ObjectPool : public Component {
public:
    using Pool = SimpleObjectPool<Ref<SceneObject>>;

    /// Empty outside the play scenes.
    static inline Ref<ObjectPool> instance;

    void InitPool();

    SimpleObjectPool<Ref<Cell>> cellPool;
    SimpleObjectPool<Ref<PanLetter>> panLetterPool;
    Pool CellAnswerImagePool, CellCoinImagePool, LastWordImagePool, RepeatAnswerImagePool;
    Pool HintFlyTrailEffectPool, HintDownEffectPool;
    Pool SpecificNormalEffectPool, SpecificHintEffectPool, SpecificHintDownEffectPool;
    Pool MultiHintEffectPool, MultiHintDownEffectPool;
    /// The boxes that found cells turn over, for light and for dark boards.
    Pool Cell_WPool, Cell_BPool;
    /// An extra word flying to its counter, and the toast that says why one did not count.
    Pool bonusGameObjectPool, toppanelPool;

protected:
    void OnCreate() override { instance = this; }

private:
    template <class T>
    SimpleObjectPool<Ref<T>> MakePool(const char* address, int count);
};

}  // namespace pemmle
