// Tutorials that walk the player through a few windows, one window a step, keeping their step in the store.
//
// A guide registers itself once with the step that it has reached. A feature then asks `Check` at the moments when
// one of the guide's steps may come, and `Finish` when the player has done what that step asks.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "data/storage/pref_data.h"

namespace pemmle {

class BaseGuide {
public:
    virtual ~BaseGuide() = default;

    /// The lowest unlocked level at which the guide may run.
    virtual int UnlockLevel() const = 0;
    /// The step that the player has reached.
    virtual IntPrefData& Index() = 0;
    /// The window of each step.
    virtual std::vector<std::string> Views() const = 0;
    /// Whether a step may show just now.
    virtual bool Check(int /*index*/) { return true; }
    /// After a step has been done.
    virtual void Finish(int /*index*/) {}

    /// While the window of a step is open.
    bool isChecking = false;
};

/// The stored step of a guide, under "<name>_CurIndex".
class BaseGuideData {
public:
    explicit BaseGuideData(std::string_view guideName) : CurIndex(std::string(guideName) + "_CurIndex") {}

    IntPrefData CurIndex;
};

class GuideMgr {
public:
    /// Registers a new T, unless the player is past its last step or one is registered already.
    template <class T, class... Args>
    static void TryAddGuideToDic(int maxIndex, const IntPrefData& curIndex, Args&&... args) {
        if (curIndex() >= maxIndex || Find(typeid(T))) return;
        dic().emplace(typeid(T), std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// Opens the window of the first of `indexes` that is the guide's step and may show. False if none is.
    template <class T>
    static bool Check(std::span<const int> indexes) {
        return Check(typeid(T), indexes);
    }
    template <class T>
    static bool Check(std::initializer_list<int> indexes) {
        return Check(typeid(T), {indexes.begin(), indexes.size()});
    }

    /// Moves the guide past `index`, if that is its step, and with `closeUI` closes the step's window.
    template <class T>
    static void Finish(int index, bool closeUI) {
        Finish(typeid(T), index, closeUI);
    }

    template <class T>
    static BaseGuide* Find() {
        return Find(typeid(T));
    }

    /// Forgets every guide.
    static void Clear() { dic().clear(); }

private:
    static std::map<std::type_index, std::unique_ptr<BaseGuide>>& dic();
    static BaseGuide* Find(std::type_index type);
    static bool Check(std::type_index type, std::span<const int> indexes);
    static void Finish(std::type_index type, int index, bool closeUI);
};

}  // namespace pemmle
