/*
 * Makes the shared "Root" object on first use, and again once it is gone.
 */
#include "framework/runtime/singleton.h"

namespace pemmle {

SceneObject& SingletonRoot() {
    static Ref<SceneObject> root;
    if (!root) {
        root = SceneObject::Create("Root");
        AppEngine::AddDontGameObject(*root);
    }
    return *root;
}

}  // namespace pemmle
