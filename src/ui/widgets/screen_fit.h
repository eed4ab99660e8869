// Components that adapt a layout to the shape of the screen. Anchors do most of that work; these are for the rest.
//
//     <UIFit hasBannerConfig="true">
//       <normalBanner><change what="localposition" by="0 150"/></normalBanner>
//     </UIFit>
#pragma once

#include "engine/layout/fields.h"

namespace pemmle {

enum class ScreenType { None, Pad, Normal, FullScree, SomeiOSDevice };
enum class CanvasScalerFit { ignore, zero, zero_point_five, one };
/// `Top` and `Left` move the upper right corner, `Bottom` and `Right` the lower left one. Those four add up at every
/// fit, so keep them off whatever reacts to the banner.
enum class ScreenFitValue { none, localposition, scale, Top, Bottom, Left, Right };

ScreenType ScreenTypeOf(Vec2 pixels, std::string_view deviceModel);

struct ScreenFitChild {
    void Describe(Fields& fields);

    ScreenFitValue screenfitvalue = ScreenFitValue::none;
    Vec2 targetvalue;
};

/// The changes for one kind of screen.
struct ScreenFit {
    void Describe(Fields& fields);
    /// `origin` is the element's place from its anchors as the layout has it. Unlike its local position, that does not
    /// change with the size of its parent, which may not have been fitted to the window yet.
    void Fit(SceneObject& element, Vec2 origin) const;

    CanvasScalerFit canvasScaler = CanvasScalerFit::ignore;
    std::vector<ScreenFitChild> screenFitChilds;
};

/// The frame rate that a scene is made for. It only records the wish: the start-up settings set the game's rate.
class FrameRateAdapter : public Component {
public:
    enum class Frame { low = 30, high = 60 };

    void Describe(Fields& fields) override;
    Frame WantedRate() const { return frameRate; }

private:
    Frame frameRate = Frame::low;
};

template <>
inline constexpr int kEnumNameLimit<FrameRateAdapter::Frame> = 61;

/// Applies the entry for this screen as it is made, and again when the banner comes or goes.
class UIFit : public Component {
public:
    void Describe(Fields& fields) override;

    static ScreenType GetScreenType();
    void FitScreen();
    bool HasBanner() const { return hasBanner; }
    void SetHasBanner(bool value);

protected:
    void OnCreate() override;

private:
    ScreenFit pad, fullscreen, someiOSDevice;
    ScreenFit normalBanner, padBanner, fullscreenBanner, someiOSDeviceBanner;
    bool hasBannerConfig = false;  ///< whether it reacts to the banner at all

    bool hasBanner = false;
    Vec2 originLocalPosition;
};

}  // namespace pemmle
