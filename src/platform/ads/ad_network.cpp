#include "platform/ads/ad_network.h"

#include "engine/core/enum_names.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/draw/text.h"
#include "engine/input/pointer_events.h"
#include "engine/layout/fields.h"
#include "engine/layout/layout.h"
#include "engine/loop.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/slider.h"
#include "platform/reporting/event_params.h"

namespace pemmle {
namespace {

constexpr std::array kKinds{AdKind::rewardVideo, AdKind::interstitial, AdKind::banner};
constexpr std::array kEcpms{"12.5", "6", "0.4"};

class AdCard;

struct Network {
    bool started = false;
    std::map<std::string, std::string> unitIds;
    AdNetwork::Listener listener;
    Ref<AdCard> card;
    Ref<SceneObject> banner;
} network;

void Send(std::string name, AdKind kind) {
    std::string json = ParamsToJson({{"adType", EnumName(kind)},
                                     {"platform", "StandIn"},
                                     {"id", network.unitIds[EnumName(kind)]},
                                     {"videoId", kind == AdKind::rewardVideo ? "placeholder" : ""}});
    // On the next frame, as a real network says it when it happens: what the game does on hearing it is the act, as
    // paying for the video's end is.
    Loop::PostAct(Unowned([name = std::move(name), json = std::move(json)] { network.listener(name, json); }));
}

void LoadNext(AdKind kind) {
    if (AdNetwork::IsReady(kind)) Send("onAdLoaded", kind);
}

/// A full-screen advert is another app in front of the game: the game hears that it has gone to the background and its
/// sound pauses, so that what it does next waits for the advert to close. The card itself goes on meanwhile.
void CoverGame(bool covered) {
    Loop::SetCovered(covered);
}

/// Above every scene, and not the game's to destroy when it restarts.
SceneObject& ShowAboveGame(std::string_view layout) {
    SceneObject& object = Instantiate(Assets::Load<Layout>(layout));
    Scenes::KeepAcrossScenes(object);
    return object;
}

/// A full-screen card. One with a progress bar is a video, which ends by itself and then pays.
class AdCard : public Component {
public:
    void Describe(Fields& fields) override {
        fields("progress", progress);
        fields("seconds", seconds);
        fields.Handler("Close", this, &AdCard::Close);
    }

    void Close() {
        if (Object().IsBeingDestroyed()) return;
        Destroy(Object());
        if (!kind) return;
        CoverGame(false);
        Send("onAdClosed", *kind);
        LoadNext(*kind);
    }

    /// None for the test tool.
    std::optional<AdKind> kind;

private:
    void OnCreate() override { Object().Get<InputShield>()->onBack.Add({this, &AdCard::Close}); }
    /// However the card goes, it covers the game no longer.
    void OnDestroy() override {
        if (kind) CoverGame(false);
    }

    void Update() override {
        if (!progress) return;
        watched += Time::UnscaledDelta();
        progress->SetValue(watched / seconds);
        if (watched < seconds) return;
        Send("onUserEarnedReward", AdKind::rewardVideo);
        Close();
    }

    Ref<Slider> progress;
    float seconds = 3;
    float watched = 0;
};
PEMMLE_COMPONENT(AdCard);

bool IsCardShowing() {
    return network.card && network.card->IsRunning();
}

}  // namespace

void AdNetwork::Start(std::map<std::string, std::string> unitIds, Listener listener) {
    network.started = true;
    network.unitIds = std::move(unitIds);
    network.listener = std::move(listener);
    for (AdKind kind : kKinds) LoadNext(kind);
}

bool AdNetwork::IsReady(AdKind) {
    return network.started && Http::IsReachable() && Settings::GetBool("adverts.fill", true);
}

void AdNetwork::Show(AdKind kind) {
    if (kind == AdKind::banner) {
        if (network.banner || !IsReady(kind)) return;
        network.banner = ShowAboveGame("StandInBanner");
    } else if (IsCardShowing() || !IsReady(kind) || Settings::GetBool("adverts.failToShow")) {
        return Send("onAdFailedToDisplay", kind);
    } else {
        network.card = ShowAboveGame(kind == AdKind::rewardVideo ? "StandInVideo" : "StandInAdvert").Get<AdCard>();
        network.card->kind = kind;
        CoverGame(true);
    }
    Send("onAdDisplayed", kind);
}

void AdNetwork::HideBanner() {
    Destroy(std::exchange(network.banner, nullptr));
}

std::string AdNetwork::Ecpm(AdKind kind) {
    return network.started ? kEcpms.at(static_cast<std::size_t>(kind)) : "";
}

void AdNetwork::ShowTestTool() {
    if (IsCardShowing()) return;
    std::string status;
    for (AdKind kind : kKinds) {
        status += fmt::format("{}: {}\n", network.unitIds[EnumName(kind)], IsReady(kind) ? "ready" : "no fill");
    }
    network.card = ShowAboveGame("StandInAdvert").Get<AdCard>();
    network.card->Object().Find("Explanation")->Get<Text>()->SetText(std::string(Trim(status)));
}

}  // namespace pemmle
