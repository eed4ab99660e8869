// Cover pages that wait for their full page to be alone on screen.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace pemmle {

struct OpenTask {
    static constexpr int kConfiguredPriority = -1;

    std::string pageName;
    std::any openParams{};
    /// The full page over which it opens. Empty: the current one.
    std::string wantRootFullPageName{};
    /// Lower opens first.
    int priority = kConfiguredPriority;
};

class PageQueue {
public:
    /// False when that page is waiting already, for whichever full page.
    bool Add(OpenTask task);
    void Remove(std::string_view pageName);

    bool HasAnyFor(std::string_view root) const;
    /// The most urgent of those that wait for `root`, and of equals the oldest. There must be one.
    OpenTask TakeNext(std::string_view root);

private:
    /// Most urgent first.
    std::vector<OpenTask> tasks;
};

}  // namespace pemmle
