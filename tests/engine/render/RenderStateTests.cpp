/*
 * Covers render state kept at three levels: colours per mesh renderer, shader floats and fog per
 * process, and playback per particle effect with its children. The tests set state through one
 * object or static call and read it back through another to see how far a change reaches. The
 * engine fixture supplies the objects and a log, which also shows which reads count as errors.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "support/EngineFixture.h"

TEST_F(EngineTest, MaterialColourPropertiesBelongToEachRenderer) {
    auto* first = E().CreateObject("a")->AddComponent<eng::MeshRenderer>();
    auto* second = E().CreateObject("b")->AddComponent<eng::MeshRenderer>();
    const eng::Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
    first->SetColor("_BlinkColor", black);
    second->SetColor("_BlinkColor", black);
    // Both renderers hold black before this write, so a colour store shared between them would
    // turn the second one white too.
    first->SetColor("_BlinkColor", white);
    EXPECT_EQ(first->GetColor("_BlinkColor"), white);
    EXPECT_EQ(second->GetColor("_BlinkColor"), black);
    EXPECT_TRUE(first->HasProperty("_BlinkColor"));
    EXPECT_FALSE(first->HasProperty("_Color"));
    EXPECT_TRUE(log.Lines().empty());

    // Reading a missing property yields a default Color and logs one error, whereas the
    // HasProperty query above logged nothing.
    EXPECT_EQ(first->GetColor("_Color"), eng::Color{});
    EXPECT_EQ(log.Texts(eng::LogLevel::Error), std::vector<std::string>{"Material has no colour property _Color"});
    EXPECT_FALSE(first->HasProperty("_Color"));  // reading does not create it
}

TEST_F(EngineTest, GlobalShaderFloatsAndFogAreProcessWide) {
    EXPECT_EQ(eng::Shader::GetGlobalFloat("_Curvature"), 0.0f);  // never set
    eng::Shader::SetGlobalFloat("_Curvature", -0.00168f);
    eng::Shader::SetGlobalFloat("_Other", 2.0f);
    // Writing _Curvature again after _Other shows that the last value wins and that the two names
    // do not disturb each other.
    eng::Shader::SetGlobalFloat("_Curvature", -0.001f);
    EXPECT_EQ(eng::Shader::GetGlobalFloat("_Curvature"), -0.001f);
    EXPECT_EQ(eng::Shader::GetGlobalFloat("_Other"), 2.0f);
    EXPECT_FALSE(eng::RenderSettings::fog());
    eng::RenderSettings::SetFog(true);
    EXPECT_TRUE(eng::RenderSettings::fog());
}

TEST_F(EngineTest, ParticleEffectPlaysStopsAndClearsWithItsChildren) {
    auto* root = E().CreateObject("effect");
    auto* child = E().CreateObject("spark", &root->transform());
    child->SetActive(false);  // inactive children are reached too
    auto* parent = root->AddComponent<eng::ParticleEffect>();
    auto* spark = child->AddComponent<eng::ParticleEffect>();

    // Passing false limits the call to this effect; the default used below includes the children.
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(spark->isPlaying());
    parent->Play();
    EXPECT_TRUE(spark->isPlaying() && spark->isEmitting() && spark->HasParticles());

    parent->Stop();  // emission stops, shown particles stay
    EXPECT_FALSE(parent->isPlaying() || spark->isPlaying() || spark->isEmitting());
    EXPECT_TRUE(parent->HasParticles() && spark->HasParticles());
    // Clearing the parent alone leaves the spark's particles, which separates this from the
    // default call.
    parent->Clear(false);
    EXPECT_FALSE(parent->HasParticles());
    EXPECT_TRUE(spark->HasParticles());

    // The parent was just emptied, so both effects are played again to have particles for the
    // clearing stop to remove.
    parent->Play();
    parent->Stop(true, eng::ParticleEffect::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->isPlaying() || parent->HasParticles() || spark->isPlaying() || spark->HasParticles());
}
