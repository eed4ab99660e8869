// What leaves the game for the desktop, and the prompts that ask to send notifications.
#include "platform/device/device.h"

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/settings.h"
#include "engine/storage/files.h"
#include "framework/events/global_events.h"
#include "online/local_notification.h"
#include "online/online_test.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using Desktop = OnlineTest;

TEST_F(Desktop, TheOpenerGetsOnlyWebAddressesAndNoShellReadsThem) {
    const TempFolder folder;
    // The script writes each argument followed by a bar, which makes the limits of the arguments
    // visible. It renames the finished file into place, so the loop that waits for it cannot read
    // half of it.
    Files::Write(folder / "opener", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.seen\"\n");
    std::filesystem::permissions(folder / "opener", std::filesystem::perms::owner_all);
    Settings::Overlay({{"device", {{"opener", (folder / "opener").string()}}}});
    int started = 0;
    Device::Opened().Add({this, [&](const std::string& address) {
                              ++started;
                              Device::StartDesktopOpener(address);
                          }});

    // A shell would split this at the space and the semicolon and run what is in the brackets. It
    // has to arrive as one argument, unchanged.
    const std::string address = "https://pemmle.example/a b;$(true)";
    for (const std::string& each : {std::string("--help"), std::string("file:///etc"), address}) Device::Open(each);
    // The opener runs as a process of its own, so the test waits for its file, for about ten
    // seconds at most.
    for (int i = 0; i < 1000 && !Files::Exists(folder / "opener.seen"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Files::Read(folder / "opener.seen"), address + "|");
}

// With 14 sign-ins the prompt is due at 1 and 2, and then at the multiples of seven, 7 and 14.
TEST_F(Desktop, NotificationsAreOfferedAfterTwoSignInsAndEverySeventh) {
    SceneObject::Create("Home").Add(FindComponentFactory("PushLogic"));
    LocalNotification::SetSwitchedOff(true);
    Frames();

    std::vector<int> offeredAt;
    for (int count = 1; count <= 14; ++count) {
        EventDispatcher::TriggerEvent(GlobalEvents::SignFinished);
        Frames(kSettleFrames);
        if (UIManager::GetUI(UIKeys::PushDialog)) offeredAt.push_back(count);
        // Each round has to start without the dialog, or one left open would be counted again at
        // the next sign-in.
        UIManager::CloseAllUI(false);
        Frames(kSettleFrames);
    }
    EXPECT_THAT(offeredAt, testing::ElementsAre(1, 2, 7, 14));
}

}  // namespace
}  // namespace pemmle
