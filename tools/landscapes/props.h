// The things that stand in a landscape. A prop is drawn 100 units tall, its foot at the origin, y up.
#pragma once

#include <vector>

#include "svg.h"

namespace pemmle::landscapes {

struct Piece {
    Colour colour;
    std::vector<Shape> shapes;
    bool isLamp = false;  ///< Shines in the evening.
};

using Prop = std::vector<Piece>;

Prop Pine(Colour needles);
Prop SnowyPine();
Prop RoundTree(Colour leaves);
Prop FruitTree(Colour leaves, Colour fruit);
Prop Cypress(Colour leaves);
Prop Palm(Colour leaves);
Prop Acacia();
Prop Cactus();
Prop Bamboo(Colour stalk);
Prop Fern(Colour leaves);
Prop Bush(Colour leaves);
Prop Flower(Colour petals);
Prop Rock(Colour stone);
Prop Mesa(Colour stone, double halfWidth);
Prop Crag(Colour stone);
Prop Iceberg();
Prop Pyramid();

Prop House(Colour walls, Colour roof);
Prop TownHouse(Colour walls);
Prop Lighthouse();
Prop Windmill();
Prop Pagoda();
Prop Castle();
Prop Tent();
Prop Sailboat(Colour sail);
Prop Balloon(Colour cloth, Colour stripe);

Prop Giraffe();
Prop Camel();
Prop Penguin();
Prop Butterfly(Colour wings);

}  // namespace pemmle::landscapes
