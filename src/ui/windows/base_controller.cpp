// For a scene that has no controller of its own: it plays the home music, and keeps the preferences safe on disk.
#include "engine/layout/fields.h"
#include "engine/storage/prefs.h"
#include "framework/commands/command_channel.h"

namespace pemmle {
namespace {

class BaseController : public Component {
protected:
    void OnStart() override {
        Prefs::Commit();
        PlayBGM("home.ogg");
    }
    void OnPause(bool) override { Prefs::Commit(); }
};

}  // namespace

PEMMLE_COMPONENT(BaseController);

}  // namespace pemmle
