// Parts for a scene that makes up a board of its own. The shipped play scenes need none of them.
#pragma once

#include <deque>
#include <vector>

#include "engine/layout/layout.h"
#include "framework/runtime/simple_object_pool.h"

namespace pemmle {

class Animator;
class Cell;

/// Marks a cell that is revealed from the start.
class PreCell : public Component {
public:
    void Init(Cell& cell);

    Ref<Cell> AttachedCell;
};

/// Keeps a few spare markers.
class ItemPool : public Component {
public:
    static constexpr std::size_t PrecellListCount = 5;

    void Describe(Fields& fields) override;

    Ref<PreCell> GetPreCell();
    void ReturnPreCell(Ref<PreCell> precell);

    Asset<Layout> preCellPrefab;

private:
    std::deque<Ref<PreCell>> idle;
};

/// Cells without the rest of an `ObjectPool`.
class CellPool : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Cell> GetCell();
    /// A new, inactive cell under this object.
    Ref<Cell> InitCell();
    void DeleteUnUsedCell();

    std::vector<Ref<Cell>> unUsedCellList;

protected:
    void OnCreate() override;

private:
    Asset<Layout> cellPrefab;
    SimpleObjectPool<Ref<Cell>> pool;
};

class HintItem : public Component {};

/// The hint items that are still on the board.
class MidItemJudgment : public Component {
public:
    void RemoveHintItem(Ref<HintItem> hintItem) { std::erase(hintItems, hintItem); }

    std::vector<Ref<HintItem>> hintItems;
};

/// Handlers for a scene's buttons and clips.
class MonoUtils : public Component {
public:
    static inline Ref<MonoUtils> instance;

    void Describe(Fields& fields) override;

    void StartHint();
    void PlayButtonSound();

protected:
    void OnCreate() override { instance = this; }

private:
    Ref<Animator> hintTransform;
};

}  // namespace pemmle
