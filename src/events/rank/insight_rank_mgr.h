// Talks to the rank service.
#pragma once

namespace pemmle {

// TODO(events)
namespace InsightRankMgr {
inline void Init() {}
inline void UploadScore() {}
}  // namespace InsightRankMgr

}  // namespace pemmle
