/*
 * Hands out markers and cells for a board and answers two scene events with a hint animation and a
 * click. A marker goes from `GetPreCell` to `Init`, which ties it to a cell, and comes back
 * through `ReturnPreCell`. Cells are made inactive and switched on as `GetCell` hands them out.
 */
#include "game/word/board_parts.h"

#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "framework/commands/command_channel.h"
#include "game/word/cell.h"

namespace pemmle {

PEMMLE_COMPONENT(PreCell);
PEMMLE_COMPONENT(ItemPool);
PEMMLE_COMPONENT(CellPool);
PEMMLE_COMPONENT(HintItem);
PEMMLE_COMPONENT(MidItemJudgment);
PEMMLE_COMPONENT(MonoUtils);

// Links marker and cell both ways, then centres the marker on the cell as its child.
void PreCell::Init(Cell& cell) {
    AttachedCell = cell;
    cell.preCell = this;
    cell.ShowText();
    Object().SetParent(cell.Object());
    Object().SetLocalPosition({});
    Object().SetActive(true);
}

void ItemPool::Describe(Fields& fields) {
    fields("preCellPrefab", preCellPrefab);
}

Ref<PreCell> ItemPool::GetPreCell() {
    if (idle.empty()) idle.push_back(Instantiate(preCellPrefab, Object()).Get<PreCell>());
    Ref<PreCell> marker = idle.front();
    idle.pop_front();
    marker->Object().SetActive(true);
    return marker;
}

void ItemPool::ReturnPreCell(Ref<PreCell> precell) {
    // With five markers idle, a sixth one returned is destroyed instead of kept.
    if (idle.size() >= PrecellListCount) return Destroy(precell->Object());
    precell->Object().SetActive(false);
    // Takes the marker off its cell, so that it no longer shares that object's fate.
    precell->Object().SetParent(Object());
    idle.push_back(precell);
}

void CellPool::Describe(Fields& fields) {
    fields("cellPrefab", cellPrefab);
}

void CellPool::OnCreate() {
    constexpr int kReadyCells = 100;
    pool = {{this, &CellPool::InitCell}, {}, kReadyCells};
}

Ref<Cell> CellPool::InitCell() {
    SceneObject& cell = Instantiate(cellPrefab, Object());
    cell.SetActive(false);
    return cell.Get<Cell>();
}

Ref<Cell> CellPool::GetCell() {
    Ref<Cell> cell = pool.Allocate();
    cell->Object().SetActive(true);
    return cell;
}

void CellPool::DeleteUnUsedCell() {
    // The list is emptied before the loop; entries whose cell is already gone are skipped.
    for (const Ref<Cell>& cell : std::exchange(unUsedCellList, {})) {
        if (cell) Destroy(cell->Object());
    }
}

void MonoUtils::Describe(Fields& fields) {
    fields("hintTransform", hintTransform);
    fields.Handler("StartHint", this, &MonoUtils::StartHint);
    fields.Handler("PlayButtonSound", this, &MonoUtils::PlayButtonSound);
}

void MonoUtils::StartHint() {
    hintTransform->SetTrigger("Hint");
}

void MonoUtils::PlayButtonSound() {
    PlaySFX("btn_normal.wav");
}

}  // namespace pemmle
