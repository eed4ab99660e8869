#include "ui/widgets/screen_fit.h"

#include "engine/draw/canvas.h"
#include "framework/events/global_events.h"
#include "framework/utils/x_utils.h"
#include "monetization/ads/ad_manager.h"
#include "online/platform_util.h"

namespace pemmle {
namespace {

constexpr std::array<std::string_view, 7> kNotchedModels{"iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2",
                                                         "iPhone11,6", "iPhone12,1", "iPhone11,4"};
constexpr std::array<Vec2, 3> kNotchedScreens{{{1125, 2436}, {1242, 2688}, {828, 1792}}};
constexpr float kTallestPad = 1.6f;
constexpr float kTallestNormal = 1.85f;

void MoveUp(const Ref<SceneObject>& element, float distance) {
    if (element) element->Place().anchoredPosition.y += distance;
}

/// Enlarges an element that, with the canvas matched along `axis`, falls short of the screen on the other.
void CoverScreen(SceneObject& element, int axis) {
    float pixels = element.Size()[1 - axis] * Screen::Size()[axis] / Screen::kReferenceSize[axis];
    float needed = Screen::Size()[1 - axis];
    if (pixels > 0 && pixels < needed) element.SetScale(needed / pixels);
}

/// Moves parts of the home and play screens clear of the notch of one particular screen.
class IphoneXScaler : public Component {
public:
    void Describe(Fields& fields) override {
        for (std::size_t i = 0; i < kShifts.size(); ++i) fields(kShifts[i].first, elements[i]);
    }

protected:
    void OnStart() override {
        if (Screen::Size() != kNotchedScreens[0]) return;
        for (std::size_t i = 0; i < kShifts.size(); ++i) {
            for (const auto& element : elements[i]) MoveUp(element, kShifts[i].second);
        }
    }

private:
    static constexpr auto kShifts = std::to_array<std::pair<const char*, float>>({
        {"hint", 180},
        {"shuffe", -180},
        {"setting", 75},
        {"ShopButtonLimitSaleTransform", -75},
        {"WordRegionTransform", -162},
        {"HomeScoreTransform", 21},
        {"RemoveAdsGuideTransform", 210},
        {"uptrans", -75},
        {"downtrans", 90},
        {"downtransmore", 165},
        {"rightandleftbutton", 105},
        {"TipsTransforms", -120},
        {"DailyScoreTransform", 90},
        {"RewordVideoTransform", 240},
    });

    std::array<std::vector<Ref<SceneObject>>, kShifts.size()> elements;
};

/// Moves its element out from under a notch.
class AdjustUIForSpecialResolution : public Component {
public:
    void Describe(Fields& fields) override { fields("YDirectionDistance", yDirectionDistance); }

protected:
    void OnStart() override {
        if (XUtils::IsIphoneX()) MoveUp(Object(), yDirectionDistance);
    }

private:
    float yDirectionDistance = -75;
};

/// On a notched screen, takes the top margin off the play screen and its tutorials.
class PlaySceneAdapt : public Component {
public:
    void Describe(Fields& fields) override {
        fields("adjustUI", adjustUI);
        fields("userGuid", userGuide);
    }

protected:
    void OnStart() override {
        if (!XUtils::IsIphoneX()) return;
        for (const auto& element : {adjustUI, userGuide}) {
            if (element) element->SetOffsets(element->OffsetMin(), {element->OffsetMax().x, 0});
        }
    }

private:
    Ref<SceneObject> adjustUI, userGuide;
};

/// Makes a landscape cover the window, whatever the window's shape. One that follows the edges of its canvas already
/// does, and is left alone; one laid out at a phone's size grows until neither side falls short. Canvases here fit
/// the reference inside the window, so the width can fall short as well as the height.
class BackgroundAdapter : public Component {
public:
    void Adapter() {
        const Rect rect = Object().WorldRect();
        const Vec2 corner = Screen::WorldToScreen(rect.max) - Screen::WorldToScreen(rect.min);
        const Vec2 pixels{std::abs(corner.x), std::abs(corner.y)};
        if (pixels.x <= 0 || pixels.y <= 0) return;
        const float growth = std::max(Screen::Size().x / pixels.x, Screen::Size().y / pixels.y);
        if (growth > 1 + kTolerance) Object().SetScale(Object().Scale() * growth);
    }

protected:
    /// Its canvas has been fitted to the window by then.
    void OnStart() override { Adapter(); }

private:
    static constexpr float kTolerance = 0.001f;
};

/// The same along whichever side its canvas does not match.
class GeometricScaling : public Component {
protected:
    void OnStart() override {
        Ref<Canvas> canvas = Object().GetInParents<Canvas>();
        std::optional<float> match = canvas ? canvas->match : std::nullopt;
        if (match == 0.0f || match == 1.0f) {
            CoverScreen(Object(), static_cast<int>(*match));
        } else {
            Object().SetScale(1);
        }
    }
};

/// Places its element at fractions of the parent's width and height.
class PercentPosition : public Component {
public:
    void Describe(Fields& fields) override {
        fields("horizontal", horizontal);
        fields("vertical", vertical);
        fields("position", position);
    }

protected:
    void OnStart() override {
        if (!Object().Parent()) return;
        Vec2 wanted = Object().Parent()->Size() * (position - Vec2{0.5f, 0.5f});
        if (horizontal) Object().Place().anchoredPosition.x = wanted.x;
        if (vertical) Object().Place().anchoredPosition.y = wanted.y;
    }

private:
    bool horizontal = false;
    bool vertical = false;
    Vec2 position;
};

}  // namespace

PEMMLE_COMPONENT(UIFit);
PEMMLE_COMPONENT(IphoneXScaler);
PEMMLE_COMPONENT(AdjustUIForSpecialResolution);
PEMMLE_COMPONENT(PlaySceneAdapt);
PEMMLE_COMPONENT(BackgroundAdapter);
PEMMLE_COMPONENT(GeometricScaling);
PEMMLE_COMPONENT_NAMED(PercentPosition, "PercentPositon");
PEMMLE_COMPONENT(FrameRateAdapter);

void FrameRateAdapter::Describe(Fields& fields) {
    fields("frameRate", frameRate);
}

ScreenType ScreenTypeOf(Vec2 pixels, std::string_view deviceModel) {
    if (std::ranges::count(kNotchedModels, deviceModel) > 0 || std::ranges::count(kNotchedScreens, pixels) > 0) {
        return ScreenType::SomeiOSDevice;
    }
    float tallness = pixels.y / pixels.x;
    if (tallness <= kTallestPad) return ScreenType::Pad;
    return tallness <= kTallestNormal ? ScreenType::Normal : ScreenType::FullScree;
}

void ScreenFitChild::Describe(Fields& fields) {
    fields("what", screenfitvalue);
    fields("by", targetvalue);
}

void ScreenFit::Describe(Fields& fields) {
    fields("canvasScaler", canvasScaler);
    fields("change", screenFitChilds);
}

void ScreenFit::Fit(SceneObject& element, Vec2 origin) const {
    if (Ref<Canvas> canvas = element.Get<Canvas>(); canvas && canvasScaler != CanvasScalerFit::ignore) {
        constexpr std::array kMatches{0.0f, 0.5f, 1.0f};
        canvas->match = kMatches.at(static_cast<int>(canvasScaler) - 1);
        canvas->Fit();
    }
    for (const auto& [what, value] : screenFitChilds) {
        switch (what) {
            case ScreenFitValue::localposition: element.SetAnchoredPosition(origin + value); break;
            case ScreenFitValue::scale: element.SetScale(value); break;
            case ScreenFitValue::Top:
            case ScreenFitValue::Left: element.SetOffsets(element.OffsetMin(), element.OffsetMax() + value); break;
            case ScreenFitValue::Bottom:
            case ScreenFitValue::Right: element.SetOffsets(element.OffsetMin() + value, element.OffsetMax()); break;
            case ScreenFitValue::none: break;
        }
    }
}

void UIFit::Describe(Fields& fields) {
    fields("pad", pad);
    fields("fullscreen", fullscreen);
    fields("someiOSDevice", someiOSDevice);
    fields("normalBanner", normalBanner);
    fields("padBanner", padBanner);
    fields("fullscreenBanner", fullscreenBanner);
    fields("someiOSDeviceBanner", someiOSDeviceBanner);
    fields("hasBannerConfig", hasBannerConfig);
}

ScreenType UIFit::GetScreenType() {
    return ScreenTypeOf(Screen::Size(), PlatformUtil::GetDeviceModel());
}

// Before anything starts: the play scene lays out its board from the region's size as it starts.
void UIFit::OnCreate() {
    originLocalPosition = Object().AnchoredPosition();
    hasBanner = AdManager::IsBannerAvailable();
    FitScreen();
    EventDispatcher::AddEventListener(GlobalEvents::BannerAppeared, {this, [this] { SetHasBanner(true); }});
    EventDispatcher::AddEventListener(GlobalEvents::BannerDisappeared, {this, [this] { SetHasBanner(false); }});
}

void UIFit::SetHasBanner(bool value) {
    if (std::exchange(hasBanner, value) != value && hasBannerConfig) FitScreen();
}

void UIFit::FitScreen() {
    auto apply = [this](const ScreenFit& plain, const ScreenFit& withBanner) {
        (hasBanner && hasBannerConfig ? withBanner : plain).Fit(Object(), originLocalPosition);
    };
    switch (GetScreenType()) {
        case ScreenType::Pad: return apply(pad, padBanner);
        case ScreenType::FullScree: return apply(fullscreen, fullscreenBanner);
        case ScreenType::SomeiOSDevice: return apply(someiOSDevice, someiOSDeviceBanner);
        default: return apply({}, normalBanner);
    }
}

}  // namespace pemmle
