// The fixture for the online services: the game's modules and commands, and a server whose answers the test writes.
#pragma once

#include "app/game_parts.h"
#include "data/models/data_manager.h"
#include "data/models/device_data.h"
#include "engine/net/http.h"
#include "framework/commands/command_binder.h"
#include "framework/engine/app_engine.h"
#include "framework/logging/logger_helper.h"
#include "monetization/ads/req_ads_command.h"
#include "online/data_sync_manager.h"
#include "online/sync_commands.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"
#include "ui/windows/ui_keys.h"

namespace pemmle {

// The server here is a fault hook on Http: it looks up each request's URL in a table the test
// fills, and it keeps every body that was sent. The table and the log belong to the fixture, so
// both outlast a restart of the game.
class OnlineTest : public EngineTest {
protected:
    OnlineTest() {
        InstallGameParts();
        Http::SetFaults([this](const HttpRequest& request) {
            // The body is logged before the answer is chosen, so a refused request counts as sent
            // too. A URL with no answer is refused; one with an answer gets it for every request
            // until the test replaces it.
            sent[request.url].push_back(request.body);
            return answers.contains(request.url) ? answers[request.url] : HttpFault{.refuse = true};
        });
        DataManager::DeviceData().DeviceId = "here";
        Start();
    }

    /// Also after a restart, which only tears down.
    void Start() {
        using CommandBinder::AddBinding;
        // The root carries Boot, so the engine is updated along with the scene's own frames.
        SceneObject& root = SceneObject::Create("Boot");
        root.Add<Boot>();
        AppEngine::Init(root, &DataSyncManager::Init);
        AddBinding<Restart>(GameEvent::AppRestart);
        AddBinding<AppLoginCommand>(GameEvent::Login);
        AddBinding<ReqGiftCommand>(GameEvent::RequestGift);
        AddBinding<ReqAdsCommand>(GameEvent::RequestAds);
        AddBinding<ButtonClickSyncCommand>(GameEvent::RequestSync);
        AddBinding<FbLoginSyncCommand>(GameEvent::FbLoginSync);
        AddBinding<NormalSyncCommand>(GameEvent::NormalSync);
        AddBinding<UploadUserDataCommand>(GameEvent::UploadUserData);
        Frames(kSettleFrames);
    }

    void Answer(URLSetting::Endpoint endpoint, std::string body, double delay = 0) {
        answers[endpoint()] = {.delay = delay, .status = 200, .body = std::move(body)};
    }

    /// Runs the command, and has the server answer it so.
    void Exchange(GameEvent command, URLSetting::Endpoint endpoint, std::string body) {
        Answer(endpoint, std::move(body));
        // The answer has to be in place before this, or the request would be refused.
        CommandBinder::DispatchBinding(command);
        Frames(kSettleFrames);
    }

    /// The bodies of the requests so far.
    const std::vector<std::string>& Sent(URLSetting::Endpoint endpoint) { return sent[endpoint()]; }

    // Enough frames for a command, its undelayed answer and the window that follows.
    static constexpr int kSettleFrames = 6;

private:
    class Boot : public Component {
        void Update() override { AppEngine::Update(); }
        double StillFor() const override { return AppEngine::StillFor(); }
    };

    // Nothing is started again here: a test that restarts must run some frames and then call Start
    // itself.
    struct Restart : ICommand {
        void Execute() override {
            AppEngine::Destroy();
            Destroy(AppEngine::RootDisplay());
        }
    };

    std::map<std::string, HttpFault> answers;
    std::map<std::string, std::vector<std::string>> sent;
};

}  // namespace pemmle
