// Small components that only layouts name: they change how a label or a picture looks, or keep an object moving.
#include "engine/core/time.h"
#include "engine/draw/text.h"
#include "engine/input/pointer_events.h"
#include "engine/layout/layout.h"
#include "engine/widgets/slider.h"
#include "framework/utils/comm_util.h"

namespace pemmle {
namespace {

/// Cuts the label's own text short where it does not fit.
class EllipsisText : public Component {
protected:
    void OnStart() override {
        Text& label = *Object().Get<Text>();
        MethodExtension::SetTextWithEllipsis(label, std::string(label.GetText()));
    }
};

/// Widens the gaps between the label's letters.
class TextSpacing : public Component {
public:
    void Describe(Fields& fields) override { fields("textSpacing", textSpacing); }

protected:
    void OnEnable() override {
        if (!Object().Get<Text>()) Log::Error("Missing Text component");
        Apply(textSpacing);
    }
    void OnDisable() override { Apply(0); }

private:
    void Apply(float spacing) const {
        if (Ref<Text> label = Object().Get<Text>()) label->letterSpacing = spacing;
    }

    float textSpacing = 1;
};

/// Frosted glass. The renderer cannot blur what lies behind, so this is a milky veil with a soft edge.
class GlassImage : public Graphic {
public:
    void Describe(Fields& fields) override {
        Graphic::Describe(fields);
        fields("blurSize", blurSize);
        fields("vibrancy", vibrancy);
        fields("hui", hui);
    }

    void Draw(Painter& painter) override {
        constexpr float kVeilPerBlur = 0.2f;
        Color veil = Lerp(color, Colors::kSlate, Clamp01(hui));
        float opacity = Clamp01(blurSize * kVeilPerBlur) * (1 - Clamp01(vibrancy));
        painter.DrawBox(painter.Area(), veil.WithAlpha(color.a * opacity), {.softness = blurSize});
    }

private:
    float blurSize = 3;
    float vibrancy = 0.2f;  ///< how much of the colour behind comes through
    float hui = 0.2f;       ///< how grey the glass is
};

/// Draws nothing, and catches the pointer.
class AlphaImage : public Graphic {
public:
    AlphaImage() { raycastTarget = true; }
};

/// Lets a layout offer the drags on a picture to its owner.
class ImageDragComponent : public DragEvents {};

/// Turns its object anticlockwise.
class Rotate : public Component {
public:
    void Describe(Fields& fields) override { fields("degreesPerSecond", degreesPerSecond); }

protected:
    void Update() override {
        Object().SetRotation(std::fmod(Object().Rotation() + degreesPerSecond * Time::Delta(), 360.0f));
    }

private:
    float degreesPerSecond = 45;
};

// ---- A curved ruler under a scrolled strip: its ticks, its bar and the bar's handle. In units of a 720 x 1280 canvas.

float ArcHeight(float x) {
    constexpr float kRadius = 2400;
    constexpr float kLowestPoint = -155;
    return kRadius + kLowestPoint - std::sqrt(std::max(kRadius * kRadius - x * x, 0.0f));
}

class MarksCtrl : public Component {
public:
    void Describe(Fields& fields) override {
        fields("content", content);
        fields("markPrefab", markPrefab);
        fields("width", width);
    }

protected:
    void OnStart() override {
        for (int i = 0; i < kMarks; ++i) marks.emplace_back(Instantiate(markPrefab, Object()));
    }

    void Update() override {
        constexpr float kCentring = 0.515f;
        constexpr float kReach = 0.55f;
        const float step = std::floor(width / kMarks);
        const float scrolled = content->AnchoredPosition().x;
        const float slack = content->Size().x + scrolled - width;

        float x = (step - width) * kCentring + std::fmod(scrolled, step);
        for (const auto& mark : marks) {
            int number = static_cast<int>(std::floor((x - scrolled) / step));
            bool offRuler = number < 1 || (slack < 0 && x > width * kReach + slack);
            float shownAt = offRuler ? kParked : x;
            mark->SetHeight(number % 10 == 1 ? kLongMark : kShortMark);
            mark->SetAnchoredPosition({shownAt, ArcHeight(shownAt) - kShortMark});
            x += step;
        }
    }

private:
    static constexpr int kMarks = 25;
    static constexpr float kLongMark = 50;
    static constexpr float kShortMark = 20;
    static constexpr float kParked = -999;

    Ref<SceneObject> content;
    Asset<Layout> markPrefab;
    float width = 1100;
    std::vector<Ref<SceneObject>> marks;
};

class SliderCtrl : public Component {
public:
    void Describe(Fields& fields) override { fields("content", content); }

protected:
    void Update() override {
        constexpr float kInset = 70;
        Object().Place().anchoredPosition.x = content->AnchoredPosition().x + kInset;
    }

private:
    Ref<SceneObject> content;
};

class HandleArea : public Component {
public:
    void Describe(Fields& fields) override { fields("silder", slider); }

protected:
    void Update() override {
        float x = slider->Object().AnchoredPosition().x + slider->Object().Size().x * slider->Value();
        Object().SetAnchoredPosition({x, ArcHeight(x)});
    }

private:
    Ref<Slider> slider;
};

}  // namespace

PEMMLE_COMPONENT(EllipsisText);
PEMMLE_COMPONENT(TextSpacing);
PEMMLE_COMPONENT(GlassImage);
PEMMLE_COMPONENT(AlphaImage);
PEMMLE_COMPONENT(ImageDragComponent);
PEMMLE_COMPONENT(Rotate);
PEMMLE_COMPONENT(MarksCtrl);
PEMMLE_COMPONENT(SliderCtrl);
PEMMLE_COMPONENT(HandleArea);

}  // namespace pemmle
