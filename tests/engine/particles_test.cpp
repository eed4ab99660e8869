/*
 * Checks how many particles an effect emits, how it ends, and how it starts and stops the effects
 * below it.
 */
#include "engine/motion/particles.h"

#include "support/engine_test.h"

namespace pemmle {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, EmitsItsBurstAndRateThenRemovesItself) {
    Ref<Particles> effect = Build(R"(<object name="Puff">
        <Particles burst="5" rate="21" duration="0.5" lifetime="1" afterwards="Destroy"/></object>)")
                                .Get<Particles>();
    Pass(0.8f);
    // The burst of 5 plus 21 * 0.5 = 10.5, of which 10 are whole. With a lifetime of 1 none has
    // died yet at 0.8.
    EXPECT_EQ(effect->Live().size(), 15u);
    Pass(effect->TotalTime());
    EXPECT_FALSE(effect);
}

TEST_F(ParticlesTest, StopsWithThoseBelowItAndLetsTheRestFade) {
    SceneObject& root = Build(R"(<object name="Fire"><Particles playOnEnable="false"/>
        <object name="Smoke"><Particles playOnEnable="false" loop="true" rate="900" limit="20"/></object></object>)");
    Ref<Particles> fire = root.Get<Particles>();
    EXPECT_FALSE(fire->IsPlaying());
    fire->Play();
    Pass(0.5f);
    // Playing the parent started Smoke too. At 900 a second it would have emitted about 450 by
    // now, but for its limit.
    EXPECT_EQ(root.Child(0).Get<Particles>()->Live().size(), 20u);
    fire->Stop();
    // Stopping ends the emission only; the effect counts as playing until its last particles are
    // gone.
    EXPECT_TRUE(fire->IsPlaying());
    Pass(1.1f);
    EXPECT_FALSE(fire->IsPlaying());
}

}  // namespace
}  // namespace pemmle
