#include "framework/utils/comm_util.h"

#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "framework/runtime/timer.h"

namespace pemmle {
namespace {

/// The characters that make way for the ellipsis.
constexpr int kEllipsisRoom = 3;

/// How many characters fit, of a text that as a whole does not.
int VisibleCharacters(Text& label, const std::string& value) {
    int fitting = 0;
    int tooMany = static_cast<int>(DecodeUtf8(value).size());
    while (tooMany - fitting > 1) {
        int count = (fitting + tooMany) / 2;
        label.SetText(FirstCharacters(value, count));
        (label.Overflows() ? tooMany : fitting) = count;
    }
    return fitting;
}

}  // namespace

PEMMLE_COMPONENT(DlayDestroy);

void CommUtil::SetActive(Ref<Component> component, bool active) {
    if (component) component->Object().SetActive(active);
}

void CommUtil::SetParentActive(Ref<Component> component, bool active) {
    if (component && component->Object().Parent()) component->Object().Parent()->SetActive(active);
}

void CExtension::SetText(Ref<SceneObject> object, std::string value) {
    if (Text* label = object ? object->First<Text>() : nullptr) label->SetText(std::move(value));
}

void MethodExtention::SetTextWithEllipsis(Text& label, const std::string& value) {
    label.SetText(value);
    if (value.empty() || !label.Overflows()) return;
    int kept = std::max(VisibleCharacters(label, value) - kEllipsisRoom, 0);
    label.SetText(FirstCharacters(value, kept) + "…");
}

void DlayDestroy::Describe(Fields& fields) {
    fields("dlayTime", dlayTime);
}

void DlayDestroy::OnStart() {
    Timer::Schedule(this, dlayTime, [this] { Destroy(Object()); });
}

void DlayDestroy::OnDisable() {
    Destroy(Object());
}

}  // namespace pemmle
