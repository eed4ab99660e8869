// How `DataManager` holds one model.
#pragma once

#include <concepts>
#include <memory>

#include "engine/core/deferred.h"
#include "engine/core/ref.h"

namespace pemmle {

enum class ModelLife { UntilRestart, WholeRun };

namespace detail {
/// Has `DataManager::Clear` call `drop`, and keep what it answers in memory until the frame is over.
void DropAtRestart(std::shared_ptr<void> (*drop)());
}  // namespace detail

/// Calling it gives the one `Model`. The first call makes it, and runs its `Initialize` if it has one; that may in turn
/// ask for the model, and gets the instance that is being set up. `Model` need only be complete where it is asked for.
template <class Model, ModelLife Life = ModelLife::UntilRestart>
class ModelSlot {
public:
    Model& operator()() const {
        if (!instance) Create();
        return *instance;
    }

    /// Whether the model has been made.
    bool Exists() const { return instance != nullptr; }

private:
    struct Held : Model {
        /// Silences the model's listeners and handles ahead of its destructor.
        void Retire() {
            if constexpr (std::derived_from<Model, Tracked>) this->Expire();
        }
    };

    static void Create() {
        // A model reads its save as it is made, and settles what an earlier start left to settle. Whenever it is first
        // asked for, even by a routine, that is an act of the start's and no deferred store.
        const Deferred::Act act("ModelMade");
        instance = std::make_shared<Held>();
        if constexpr (Life == ModelLife::UntilRestart) detail::DropAtRestart(&Drop);
        if constexpr (requires(Model & model) { model.Initialize(); }) instance->Initialize();
    }

    static std::shared_ptr<void> Drop() {
        static_cast<Held&>(*instance).Retire();
        return std::move(instance);
    }

    static inline std::shared_ptr<Model> instance;
};

}  // namespace pemmle
