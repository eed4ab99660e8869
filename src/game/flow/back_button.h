// The way home from a word level. The piece `HomeButton` puts one in the top left corner of a scene.
#pragma once

#include "engine/scene/component.h"

namespace pemmle {

/// The back key presses it too. Both are ignored from a level's last word until its rewards have been taken; then the
/// win panel may lead home through `Leave`. Outside the level scenes a press only takes the button away.
class BackButton : public Component {
public:
    /// False until the first return home of a run, which never shows an advert.
    static inline bool ShowInterstitial = false;

    void Describe(Fields& fields) override;
    void OnClick();
    /// Goes home from whatever the level is doing.
    void Leave();

protected:
    void OnStart() override;

private:
    bool onBackPressed();
};

}  // namespace pemmle
