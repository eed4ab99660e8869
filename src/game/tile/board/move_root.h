// The slot bar of the normal mode: its frame, and saving and restoring the tiles in it.
#pragma once

#include "engine/scene/component.h"

namespace pemmle {

class UITileGame;

class MoveRoot : public Component {
public:
    static constexpr int HANDS_BLOCK_NUM = 7;

    void Describe(Fields& fields) override;

    void LoadSelectBlockArchive();
    void SaveSelectBlockArchive() const;
    /// Closes the gaps between equal tiles.
    void RefreshGroupOffset();

    /// The frame, and the parent of the tiles in it.
    Ref<SceneObject> trans_selected, trans_selectedBlocks;

protected:
    void OnStart() override { SetAreaRect(); }

private:
    void SetAreaRect();
    UITileGame& Page() const;

    /// The parent of the marks of the empty slots.
    Ref<SceneObject> trans_selectedLine;
};

}  // namespace pemmle
