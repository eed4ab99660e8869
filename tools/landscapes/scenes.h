// The landscapes themselves: one for each world of the map, and those behind the events.
#pragma once

#include <span>
#include <string_view>

#include "painter.h"

namespace pemmle::landscapes {

struct World {
    std::string_view name;  ///< As the map shows it.
    std::string_view stem;  ///< Its pictures are "<stem>_<light>.svg".
    void (*paint)(Painter&);
    Colour dayPan;      ///< Behind white letters, so it must not be pale.
    Colour eveningPan;  ///< The same at dusk and at night.
};

struct EventPicture {
    std::string_view stem;
    void (*paint)(Painter&);
    Light light;
};

std::span<const World> Worlds();
std::span<const EventPicture> EventPictures();

}  // namespace pemmle::landscapes
