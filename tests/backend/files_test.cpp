// The files that the backend serves as they lie.
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "backend_test.h"

namespace pemmle::backend {
namespace {

using Files = BackendTest;

TEST_F(Files, ABundleThatCannotBeOpenedIsNoEmptyBundle) {
    std::filesystem::create_directories(folder / "bundles");
    std::ofstream(folder / "bundles" / "words", std::ios::binary) << "the bundle's bytes";
    const Request bundle{.method = Method::Get, .path = "/downloads/Android/words"};
    ASSERT_EQ(service.Answer(bundle).body, "the bundle's bytes");

    // Every descriptor below the limit is taken, as when connections have taken the rest.
    const int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    const rlimit none{static_cast<rlim_t>(lowestFree), usual.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
    const Reply unopened = service.Answer(bundle);
    setrlimit(RLIMIT_NOFILE, &usual);

    EXPECT_EQ(unopened.status, Status::kServerError) << unopened.body.size() << " bytes";
    // Not for want of its data, which would say so.
    EXPECT_EQ(unopened.body, "");
    EXPECT_EQ(service.Answer(bundle).body, "the bundle's bytes");
}

}  // namespace
}  // namespace pemmle::backend
