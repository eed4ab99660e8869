// The stand-in for the social network. It asks for a name on a card above the game, and the same name is the same
// account everywhere. The settings "social.failLogin" and "social.failProfile" make it fail.
#include <fmt/ranges.h>

#include "engine/core/crypto.h"
#include "engine/core/settings.h"
#include "engine/input/pointer_events.h"
#include "engine/layout/layout.h"
#include "engine/loop.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "platform/reporting/event_params.h"
#include "platform/social/social_network.h"

namespace pemmle {
namespace {

constexpr char kAccountKey[] = "social.account";
constexpr char kGrantedKey[] = "social.permissions";
constexpr std::size_t kIdLength = 16;

class LoginCard : public Component {
public:
    void Describe(Fields& fields) override {
        fields("name", name);
        fields("confirm", confirm);
        fields("shield", shield);
        fields.Handler("Answer", this, &LoginCard::Answer);
    }

    /// Answers the name, or the empty text when the player cancels.
    void Ask(Action<const std::string&> answered) {
        onAnswer = std::move(answered);
        shield->onBack.Add({this, [this] { Answer(false); }});
        name->onSubmit.Add({this, [this](const std::string&) { confirm->Click(); }});
        name->onValueChanged.Add(
            {this, [this](const std::string& typed) { confirm->interactable = !Trim(typed).empty(); }});
        // No change is heard before the first keystroke, so the button has to start disabled.
        confirm->interactable = false;
        name->Focus();
    }

private:
    // The callback leaves the field before it runs, so one card gives at most one answer. A name
    // of nothing but spaces is trimmed to the empty text and counts as a cancel.
    void Answer(bool confirmed) {
        Destroy(Object());
        std::exchange(onAnswer, {})(std::string(confirmed ? Trim(name->GetText()) : ""));
    }

    Ref<InputField> name;
    Ref<Button> confirm;
    Ref<InputShield> shield;
    Action<const std::string&> onAnswer;
};
PEMMLE_COMPONENT(LoginCard);

// Holds no account in its own fields: the name and the granted permissions live in the
// preferences, and the id and the profile are derived from the name at each call.
class LocalSocialNetwork : public SocialNetwork, public Tracked {
public:
    bool IsInitialized() const override { return initialized; }

    void Init(Action<> done) override {
        Loop::PostAct({this, [this, done] {
                           // Set before `done` runs, so that the callback already sees
                           // IsInitialized answer true.
                           initialized = true;
                           done();
                       }});
    }

    bool IsLoggedIn() const override { return !Name().empty(); }
    // The first 16 of the 32 hex digits of the name's MD5. Lower case comes first, so Anna and
    // anna have the same id.
    std::string UserId() const override {
        return IsLoggedIn() ? Crypto::Md5Hex(ToLower(Name())).substr(0, kIdLength) : "";
    }

    // A cancel leaves an earlier account in place and ends with an empty error, so the caller has
    // to ask IsLoggedIn. The network and the failure setting are checked once a name is given, and
    // the name is stored before the answer is posted.
    void LogIn(const std::vector<std::string>& permissions, Completion done) override {
        if (card) return Later(done, {.error = "A sign-in is under way."});
        card = Instantiate<LoginCard>(Assets::Load<Layout>("LoginCard"));
        // Only the card's answer calls `done`, so a scene change must not take the card away.
        Scenes::KeepAcrossScenes(card->Object());
        card->Ask({this, [this, permissions, done](const std::string& name) {
                       card = nullptr;
                       const std::string error = name.empty() ? "" : Failure("social.failLogin");
                       if (!name.empty() && error.empty()) Admit(name, permissions);
                       Later(done, {.error = error});
                   }});
    }

    // Compares whole words: with "email friends" stored, "mail" is not granted.
    bool HasPermission(const std::string& permission) const override {
        return std::ranges::count(SplitWords(Prefs::GetString(kGrantedKey)), permission) > 0;
    }

    void LogOut() override {
        // Permissions left behind would make HasPermission answer true with nobody signed in.
        for (const char* key : {kAccountKey, kGrantedKey}) Prefs::DeleteKey(key);
    }

    void Get(const std::string& query, Completion done) override {
        std::string error = Failure("social.failProfile");
        // Replaces an error from Failure. Only the start of the query is read, so the fields it
        // asks for do not change the answer.
        if (!IsLoggedIn() || !query.starts_with("/me")) error = "There is no such profile.";
        Later(done, {.error = error, .json = error.empty() ? Profile() : ""});
    }

private:
    static std::string Name() { return Prefs::GetString(kAccountKey); }

    static void Admit(const std::string& name, const std::vector<std::string>& permissions) {
        Prefs::SetString(kAccountKey, name);
        Prefs::SetString(kGrantedKey, fmt::to_string(fmt::join(permissions, " ")));
    }

    static std::string Failure(std::string_view setting) {
        if (!Http::IsReachable()) return "There is no network.";
        return Settings::GetBool(setting) ? "The settings ask for this failure." : "";
    }

    // The act holds copies of both, since the results that callers pass are temporaries and gone
    // by the time it runs.
    static void Later(const Completion& done, const SocialResult& result) {
        Loop::PostAct(Unowned([done, result] { done(result); }));
    }

    std::string Profile() const {
        std::string texts = ParamsToJson({{"id", UserId()}, {"name", Name()}});
        // Drops the closing brace so that the picture can join the object: {"id":"1"} becomes
        // {"id":"1","picture":{"data":{"url":"..."}}}. Doubled braces in the format print single
        // ones.
        texts.pop_back();
        const std::string picture = fmt::format("{}/social/picture/{}.png", Settings::Launch().serverUrl, UserId());
        return fmt::format(R"({},"picture":{{"data":{}}}}})", texts, ParamsToJson({{"url", picture}}));
    }

    bool initialized = false;
    Ref<LoginCard> card;
};

}  // namespace

SocialNetwork& SocialNetwork::Current() {
    static LocalSocialNetwork network;
    return network;
}

}  // namespace pemmle
