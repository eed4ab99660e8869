// One reward in a list of rewards.
#pragma once

#include "engine/draw/text.h"

namespace pemmle {

class GiftItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// With `fitSize` the label takes a standard size and is as tall as its text.
    void SetText(std::string_view number, bool fitSize);

private:
    Ref<Text> giftNum;
    std::string giftTitle;  ///< goes before the number
};

}  // namespace pemmle
