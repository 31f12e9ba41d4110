/*
 * Plays effects and music through AudioManage and inspects the live audio sources for what sounds
 * and how loudly. Each test starts from an empty scene with the music stopped, on a small set of
 * clips and a table that names them.
 */
#include "frame/audio.h"

#include "engine/engine.h"
#include "support/game_fixture.h"

namespace ostrel {
namespace {

class Audio : public GameTest {
protected:
    void SetUp() override {
        writeAsset("sounds/index.txt", "pop 0.25\nwaltz 60\njig 60\n");
        writeTable("DataGameAudio", "pop|pop\nsame_pop|pop\nbg_music_level|waltz\nbg_music_game1|jig");
        relaunch();
        enterEmptyScene();
        AudioManage::StopAllMg();
    }

    static std::vector<Ref<AudioSource>> playing() {
        std::vector<Ref<AudioSource>> sources = findLive<AudioSource>();
        std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source->playing(); });
        return sources;
    }

    static int burst() {
        int started = 0;
        // The two names share one clip, so alternating them shows that the limit of eight counts
        // by clip and not by name.
        for (int i = 0; i < 12; ++i)
            started += AudioManage::Play3DME(i % 2 == 0 ? "pop" : "same_pop") ? 1 : 0;
        return started;
    }
};

TEST_F(Audio, AClipStartsEightTimesASecondWhicheverWayTheClockMoves) {
    EXPECT_EQ(burst(), 8);
    drive("wait 1");
    EXPECT_EQ(findLive<AudioSource>().size(), 1U);  // only the music's is left
    EXPECT_EQ(burst(), 8);
    // With the clock an hour back, the limit must not wait for the old time to come round again.
    drive("skip -3600");
    EXPECT_EQ(burst(), 8);
}

TEST_F(Audio, AReusedEffectNeverOverlapsItself) {
    AudioManage::Play2DME("pop");
    drive("wait 0.2");
    AudioManage::PlayME("pop");
    EXPECT_EQ(playing().size(), 1U);
    // The clip lasts 0.25 s. Started again at 0.2 s it sounds until 0.45 s, so one source is still
    // playing at 0.4 s.
    drive("wait 0.2");
    EXPECT_EQ(playing().size(), 1U);
    AudioManage::StopAllME();
    EXPECT_TRUE(playing().empty());
}

TEST_F(Audio, NewMusicFadesInTwiceAsFastAsTheSameMusic) {
    AudioManage::BG_PlayGame();
    drive("wait 0.9");
    const Ref<AudioSource> music = playing().at(0);
    EXPECT_EQ(music->clip()->name, "jig");
    EXPECT_NEAR(music->volume(), 0.32f, 1e-4);

    AudioManage::BG_PlayGame();
    drive("wait 0.75");
    // Half of 0.32 after 0.75 s means about 1.5 s for the whole fade, where new music was at full
    // volume within 0.9 s.
    EXPECT_NEAR(music->volume(), 0.16f, 0.021f);
    drive("wait 2");
    EXPECT_NEAR(music->volume(), 0.32f, 1e-4);

    AudioManage::StopLerp(*music);
    drive("wait 0.6");
    EXPECT_TRUE(playing().empty());
}

TEST_F(Audio, TheSwitchesSilenceItButMusicIsRemembered) {
    AudioManage::orMusic(false);
    AudioManage::orMusicEffect(false);
    // Asked for while music is off, the level's tune stays silent but is the one PlayCurrentMg
    // starts later.
    AudioManage::BG_PlayLevel();
    AudioManage::Play2DME("pop");
    EXPECT_EQ(burst(), 0);
    EXPECT_TRUE(playing().empty());

    AudioManage::orMusic(true);
    AudioManage::PlayCurrentMg();
    EXPECT_EQ(playing().at(0)->clip()->name, "waltz");
}

}  // namespace
}  // namespace ostrel
