// A panel of the test scene that sends the data SDK one sample of each thing that it takes.
#include <imgui/imgui.h>

#include "analytics/datasdk/bvd_sdk.h"
#include "debug/debug_gui.h"
#include "engine/layout/fields.h"

namespace pemmle {
namespace {

using namespace BVDSdk;

// Shared by the new user sample and the AppsFlyer event, so a change here alters both.
const EventParams kSamplePlayer{{"level", "10"},    {"levelnow", "9"},  {"leftcoin", "100"}, {"playerid", "a100000001"},
                                {"lefthint1", "1"}, {"lefthint2", "2"}, {"lefthint3", "3"}};

// The flag fills both `isTest` and `isScalp`; the two purchase buttons send the same values
// otherwise.
void SamplePurchase(bool isTest) {
    logEventPurchase({.channel = "google",
                      .itemid = "pemmle.test",
                      .usdPrice = 499,
                      .price = 499,
                      .currency = "USD",
                      .isTest = isTest,
                      .isScalp = isTest},
                     EventParams{});
}

// Type 0 leaves the ad and level ids empty, and types above 0 fill them: 1 sends "type-1" with
// "adid" and "levelid". The values are given by position, so their order must follow the SDK's
// declaration.
void SampleAd(int type, const char* key, const char* value) {
    trackAd({fmt::format("type-{}", type), "adtype", "entryid", type > 0 ? "adid" : "", "adplatform", "positionid",
             type > 0 ? "levelid" : "", "userlevel", "toplevelid", 100, 101, 102},
            EventParams{{key, value}});
}

// The two level buttons differ only in these three arguments; entering a level passes an empty
// activity.
void SampleLevel(const char* type, const char* activity, const EventParams& custom) {
    trackLevel({type, "levelid", "userlevel", activity, 5, "Normal", "result", "source", "a", 10, "toplevelid", 4511685,
                666865, 333},
               custom);
}

// `key` names the first custom parameter, so the custom data of a purchase and of a use can be
// told apart. The other three parameters are the same for both.
void SampleProduct(const char* type, const char* group, const char* key) {
    trackProduct({type, "proptype", "propid", "", 2, 3, "", "levelid", "userlevel", "uniqueid", "source", group,
                  "toplevelid", "inlevel"},
                 EventParams{{key, "5210045"}, {"userid", "5214301"}, {"ip", "192.0.2.1"}, {"pannel", "1"}});
}

void SampleLogin() {
    // "key1" carries an optional that holds nothing, which covers the case of a parameter without
    // a value.
    logEventLogin({"in", "google", "nameLogin", 500151451, 55652124, "", "userlevel-10", 122, 123, 124},
                  EventParams{{"userId", "5210045"}, {"key1", std::optional<std::string>()}});
}

void NextOnlineTimeParams() {
    static int onlineTimeParamsValue = 1;
    // Counts up before use, so the first press sends "level" as 2 along with the key "level22",
    // and the second sends 3 with "level23". Each press therefore brings a key not sent before,
    // and the count lasts for the whole run.
    int value = ++onlineTimeParamsValue;
    setOnlineTimeParams({{"level", value}, {fmt::format("level2{}", value), "startlevel"}});
}

// `send` is a plain function pointer, so the lambdas in the table cannot capture anything.
struct Sample {
    const char* label;
    void (*send)();
};

// The order here is the order on screen, from left to right and then down: 24 samples make eight
// rows of three. Each label is also the button's ImGui ID and must be unique in the window.
constexpr Sample kSamples[] = {
    {"初始化接口", [] { init(); }},
    {"正式支付上报", [] { SamplePurchase(false); }},
    {"归因数据存储到BI", [] { sendAttributeData("appsflyer", R"({"af_status":"Organic"})"); }},
    {"登录事件", &SampleLogin},
    {"设置TAG",
     [] {
         setTags({"cc", "ace", "accd"});
     }},
    {"注册事件", [] { logEventRegister("facebook", ""); }},
    {"测试支付事件", [] { SamplePurchase(true); }},
    {"完成新手引导",
     [] {
         logEventCompletedTutorial({"1", "2", "facebook", "levelid-1", "", "a", 3, "newUser"},
                                   EventParams{{"time", "5000"}});
     }},
    {"自定义事件",
     [] {
         logCustomEvent("name", "name", EventParams{{"p1", "message"}, {"p2", "1"}, {"p3", "teststr"}});
     }},
    {"添加in/out附加参数", &NextOnlineTimeParams},
    {"激励入口展示", [] { SampleAd(0, "adDisplayEvent", "s16888"); }},
    {"激励入口点击", [] { SampleAd(1, "adClickEvent", "rul5555"); }},
    {"激励广告展示", [] { SampleAd(2, "adDisplayEvent", "url16777"); }},
    {"激励领奖", [] { SampleAd(5, "adClickEvent", "urld666"); }},
    {"加载完成",
     [] {
         trackEventLoading(true, EventParams{{"trackEventLoading", "urld666"}});
     }},
    {"登录关卡",
     [] {
         SampleLevel("levelIn", "", {{"trackLevelIn", "rul5555"}, {"trackLevelIn2", "rul5dfd555"}});
     }},
    {"完成关卡",
     [] {
         SampleLevel("LevelDone", "activityid", {{"trackLevelDone", "999"}, {"trackLevelDone2", "rul5dfd888555"}});
     }},
    {"道具购买", [] { SampleProduct("Get", "a", "trackPropPurchase"); }},
    {"道具使用", [] { SampleProduct("consume", "b", "trackPropUse"); }},
    {"获取设备信息",
     [] { getDeviceInfo([](std::optional<std::string> json) { Log::Info("deviceInfoJson={}", json.value_or("")); }); }},
    {"新增用户", [] { sendNewUserEvent(kSamplePlayer); }},
    {"获取归因数据", [] { Log::Info("{}", getAttributeWithChannel(AttributeChannel::AppsFlyer)); }},
    {"上报ccpa",
     [] {
         trackCCPA(true, EventParams{{"yourCustomKey", "yourCustomVal"}});
     }},
    {"发送appsflyer event", [] { logAppsFlyerCustomEvent("TEST_EVENT", kSamplePlayer); }},
};

class DemoGui : public GuiWindow {
public:
    DemoGui() : GuiWindow("Data SDK") {}

    // `Show` is private and reached through the name "ShowDemo", so whatever refers to that name
    // must change along with it.
    void Describe(Fields& fields) override { fields.Handler("ShowDemo", this, &DemoGui::Show); }

    void Lay() override {
        constexpr int kColumns = 3;
        constexpr float kButtonHeight = 80;
        // Takes the two gaps between three columns off before dividing: 740 wide with a spacing of
        // 8 gives (740 - 16) / 3, about 241. It is worked out anew each frame, so the buttons
        // follow the window's size.
        float width = (ImGui::GetContentRegionAvail().x - (kColumns - 1) * ImGui::GetStyle().ItemSpacing.x) / kColumns;
        for (int column = 0; const Sample& sample : kSamples) {
            // Columns 0, 3, 6 and so on start a new row; the others stay on the line of the button
            // before.
            if (column++ % kColumns != 0) ImGui::SameLine();
            ActionButton(sample.label, sample.send, {width, kButtonHeight});
        }
        // The checkbox writes straight into `toggleValue`, and the SDK is told only in the frame
        // in which it changes.
        if (ImGui::Checkbox("agree private policy", &toggleValue)) {
            Log::Info("agree private policy is {}", toggleValue);
            setUserIsAgreePrivatePolicy(toggleValue);
        }
    }

private:
    // Runs whether or not the window is ever shown, so the SDK is set up as soon as the component
    // starts. The first button calls `init` again on top of this.
    void OnStart() override {
        setOnlineTimeParams({{"level", "1"}, {"scene", "test"}, {"source", "demo"}});
        init();
        setOnAttributeListener([](const std::string& json) { Log::Info(" || attr={}", json); });
        setHttpCallback([](int code, const std::string&, const std::string&) {
            // Only 200 counts as success; a 204 is logged as FAILED.
            Log::Info("HTTP {}.", code == 200 ? "SUCCESS" : "FAILED");
        });
        // Asked once. From here on only the checkbox changes the value, so consent altered
        // elsewhere does not show in the window.
        toggleValue = isUserAgreePrivatePolicy();
        Log::Info(" private policy is agreed ? {}", toggleValue);
    }

    void Show() { visible = true; }

    bool toggleValue = false;
};
PEMMLE_COMPONENT(DemoGui);

}  // namespace
}  // namespace pemmle
