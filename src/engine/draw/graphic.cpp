/*
 * Passes the two plain fields of a graphic to `Fields` by name.
 */
#include "engine/draw/graphic.h"

#include "engine/layout/fields.h"

namespace pemmle {

PEMMLE_COMPONENT(Graphic);

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("raycastTarget", raycastTarget);
}

}  // namespace pemmle
