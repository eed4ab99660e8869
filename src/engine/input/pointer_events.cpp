#include "engine/input/pointer_events.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace pemmle {
namespace {

std::vector<InputShield*>& Shields() {
    static auto& shields = *new std::vector<InputShield*>;  // outlives the scene at exit
    return shields;
}

/// One stroke of the back key must not reach a second shield when the first is lowered by it.
std::int64_t frameOfLastBack = -1;

}  // namespace

PEMMLE_COMPONENT(PointerEvents);
PEMMLE_COMPONENT(DragEvents);
PEMMLE_COMPONENT(Blocker);
PEMMLE_COMPONENT(InputShield);

void InputShield::OnEnable() {
    raisedInFrame = Time::Frame();
    Shields().push_back(this);
    Input::RaiseShield();
}

void InputShield::Update() {
    if (!Input::Unshielded().Has(Key::Back) || Shields().back() != this) return;
    if (Time::Frame() == raisedInFrame || Time::Frame() == frameOfLastBack) return;
    frameOfLastBack = Time::Frame();
    onBack();
}

void InputShield::OnDisable() {
    std::erase(Shields(), this);
    Input::LowerShield();
}

}  // namespace pemmle
