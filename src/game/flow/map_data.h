// The worlds of the map.
#pragma once

#include "data/config/const.h"
#include "data/config/sheets.h"

namespace pemmle {

class MapData {
public:
    void Initilize() {}  // TODO(game/flow)

    int WorldCount() const { return static_cast<int>(Sheets::kMap->dataList.size()) / Const::NUM_SUBWORLD; }
};

}  // namespace pemmle
