// The pointing guides of a screen take turns. One shows, with its hand and its bubble, once no window has been open for
// a moment; the others wait in the order in which they asked, so that none lies over the button or the text that
// another points at. A guide that stays until the player uses what it points at waits behind those that a tap sends
// away, which would otherwise never have their turn.
//
//     GuideQueue::Ask(this, [this] { guide->Show(); });   // runs now, or when the guide's turn comes
//     GuideQueue::Done(*this);                            // the player has seen it
//
// A turn also ends when its host is destroyed or hides itself. A screen without a `GuideQueue` shows each guide at
// once.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace pemmle {

class GuideQueue : public Component {
public:
    enum class Lasting { UntilTapped, UntilUsed };

    /// Shows a guide of `host` when its turn comes. A host that has asked already is not queued twice.
    template <class Host, class F>
    static void Ask(Host* host, F show, Lasting lasting = Lasting::UntilTapped) {
        Ask(Ref<Component>(host), Action<>(host, std::move(show)), lasting);
    }
    static void Ask(Ref<Component> host, Action<> show, Lasting lasting = Lasting::UntilTapped);
    /// Ends the turn of `host`, or takes it out of the queue.
    static void Done(const Component& host);

    /// Whether a guide shows that goes with a tap. One that stays until the player uses what it points at does not
    /// hold the screen's pop-ups back, which would otherwise wait for it forever.
    static bool ShowingUntilTapped();

    /// Still until the screen has been quiet long enough for the next guide.
    double StillFor() const override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Turn {
        Ref<Component> host;
        Action<> show;
        Lasting lasting;
    };

    bool Has(const Component& host) const;
    void ShowNext();

    std::vector<Turn> waiting;
    Ref<Component> showing;
    Lasting showingLasting = Lasting::UntilTapped;
    float quietTime = 0;
};

}  // namespace pemmle
