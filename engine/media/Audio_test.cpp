/*
 * Checks clip loading, source timing and mixer lookup through their public calls, using files
 * registered in memory and ticks of a chosen length. Wav builds a small sound file for the
 * resource loader to read. The timing test uses a one-second clip, so positions in seconds are
 * easy to follow by hand.
 */
#include "engine/media/Audio.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

Bytes Wav(int channels, int rate, int frames) {
    auto le = [](Bytes& b, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    Bytes b{'R', 'I', 'F', 'F'};
    uint32_t data = frames * channels * 2;
    // The 36 covers what lies between this size field and the samples: 4 bytes for WAVE, 24 for
    // the format chunk and 8 for the data chunk's header.
    le(b, 36 + data, 4);
    for (char c : std::string("WAVEfmt ")) b.push_back(c);
    le(b, 16, 4);
    le(b, 1, 2);
    le(b, channels, 2);
    le(b, rate, 4);
    le(b, rate * channels * 2, 4);
    le(b, channels * 2, 2);
    le(b, 16, 2);
    for (char c : std::string("data")) b.push_back(c);
    le(b, data, 4);
    // The samples are zeros, as the reader uses their total size and not their values.
    b.resize(b.size() + data);
    return b;
}

class AudioTest : public Testing::EngineFixture {};

TEST_F(AudioTest, ClipsReadTheirFormatFromHeadersOrDescriptors) {
    Resources::AddFile("Media/Sound/click.wav", Wav(2, 8000, 4000));
    Resources::AddFile("Media/Sound/bgm.clip.json", R"({"length":2.5,"channels":1,"frequency":1000})");
    // These twelve bytes pass the signature test but hold no chunk, so the load fails and logs the
    // one error counted below.
    Resources::AddFile("Media/Sound/bad.wav", "RIFF....WAVE");
    AudioClip* click = Resources::Load<AudioClip>("Media/Sound/click");
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->length(), 0.5f);
    EXPECT_EQ(click->channels(), 2);
    EXPECT_EQ(click->frequency(), 8000);
    AudioClip* bgm = Resources::Load<AudioClip>("Media/Sound/bgm");
    ASSERT_NE(bgm, nullptr);
    EXPECT_FLOAT_EQ(bgm->length(), 2.5f);
    EXPECT_EQ(Resources::Load<AudioClip>("Media/Sound/bad"), nullptr);
    EXPECT_EQ(log().ErrorCount(), 1u);
}

TEST_F(AudioTest, SourcesPlayInUnscaledTimeTimesPitchAndStopAtTheEnd) {
    AudioClip* clip = AudioClip::Create("c", 1000, 1, 1000);
    auto* src = SceneObject::Create("S")->AddComponent<AudioSource>();
    src->SetClip(clip);
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    Time::SetTimeScale(0);  // frozen game time does not stop sound
    // The sign of the pitch is dropped, so 0.25 s at -2 moves the clip 0.5 s forward.
    src->SetPitch(-2);
    Tick(0.25f);
    EXPECT_NEAR(src->time(), 0.5f, 1e-5);
    src->Pause();
    Tick(0.25f);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.5f, 1e-5);
    src->UnPause();
    // 0.3 s at double speed would reach 1.1, past the end at 1 s, so the source stops and its time
    // returns to 0.
    Tick(0.3f);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0);

    src->SetLoop(true);
    src->SetPitch(1);
    src->Play();
    // The fourth tick reaches 1.0 and wraps to 0, and the fifth leaves 0.25.
    for (int i = 0; i < 5; ++i) Tick(0.25f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.25f, 1e-4);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    // The two explicit Play calls count; UnPause and the loop wrap do not. Play on awake added
    // nothing, because the clip was set after the component was created.
    EXPECT_EQ(src->playCount(), 2);

    auto* empty = SceneObject::Create("E")->AddComponent<AudioSource>();
    empty->Play();
    EXPECT_FALSE(empty->isPlaying());
}

TEST_F(AudioTest, MixerGroupsMatchBySubPathInTreeOrder) {
    Resources::AddFile("Media/Mixer.mixer.json", R"({"root":{"name":"Master","children":[
        {"name":"Bgm"},{"name":"UI"},{"name":"Skill","children":[{"name":"Hit"}]},{"name":"BOSS_Skill"}]},
        "parameters":{"BgmVolume":0}})");
    AudioMixer* mixer = Resources::Load<AudioMixer>("Media/Mixer");
    ASSERT_NE(mixer, nullptr);
    auto paths = [](const std::vector<AudioMixerGroup*>& gs) {
        std::vector<std::string> out;
        for (auto* g : gs) out.push_back(g->path());
        return out;
    };
    EXPECT_EQ(paths(mixer->FindMatchingGroups("Master/Bgm")), std::vector<std::string>{"Master/Bgm"});
    // Hit matches through its parent's name in the path, and precedes BOSS_Skill because a subtree
    // is kept together.
    EXPECT_EQ(paths(mixer->FindMatchingGroups("Skill")),
              (std::vector<std::string>{"Master/Skill", "Master/Skill/Hit", "Master/BOSS_Skill"}));
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 6u);
    EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());
    float v = 1;
    EXPECT_TRUE(mixer->SetFloat("BgmVolume", -80));
    EXPECT_TRUE(mixer->GetFloat("BgmVolume", v));
    EXPECT_FLOAT_EQ(v, -80);
    EXPECT_FALSE(mixer->SetFloat("Nope", 1));
    EXPECT_TRUE(mixer->ClearFloat("BgmVolume"));
    mixer->GetFloat("BgmVolume", v);
    EXPECT_FLOAT_EQ(v, 0);

    AudioMixer bad;
    std::string error;
    // A number in place of a name stops the read, and the message carries the path down to the
    // array index.
    EXPECT_FALSE(bad.Read(nlohmann::json::parse(R"({"root":{"name":"Master","children":[{"name":5}]}})"), error));
    EXPECT_EQ(error, "root.children[0].name: expected a string");
}

}  // namespace
}  // namespace Engine
