/*
 * Plays short tones through a simulated host and checks what is found, heard and reported. The
 * fixture packs tones of different lengths under partly equal names, so that the length of a sound
 * tells which source it came from. SoundManager tests cover the lookup, the volumes, clips and
 * streams; SoundThread tests cover a single voice that replaces, pauses and loops what it plays.
 * Time passes only when a test runs or listens to the host. Completions from the voice and from
 * watched handles go into one shared counter.
 */
#include "brax/PackedFolderTest.hpp"
#include "brax/audio/NetSoundStream.hpp"
#include "brax/audio/SoundManager.hpp"
#include "brax/audio/SoundThread.hpp"
#include "brax/content/loaders/SoundBankLoader.hpp"
#include "brax/content/loaders/SoundLoader.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "support/Art.hpp"
#include "support/Sounds.hpp"

using namespace brax;
using platform::Event;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using tests::errorOf;
using tests::toneFile;

namespace {

class Beep : public platform::Sound {
public:
    static void describe(ClassBuilder<Beep>& type) { type.name("test.sounds::Beep"); }
    Beep() : Sound("beep", toneFile(70)) {}
};

class SoundTest : public tests::PackedFolderTest {
protected:
    SoundTest() {
        // "click" lies in both banks and "pop" in a bank and in the plain content, each with its
        // own length, so a change in the search order shows up as another number.
        sources.write("audio/A.sound/click.wav", toneFile(100));
        sources.write("audio/B.sound/click.wav", toneFile(200));
        sources.write("audio/B.sound/pop.wav", toneFile(300));
        sources.write("pop.wav", toneFile(400));
        sources.write("audio/music.wav", toneFile(1000));
        mountAndLoad();
        voice.onSoundComplete.addDelegate(this, [this] { ++completions; });
    }

    // Listening also lets the host's time run on, so a call moves the playing sounds forward
    // besides measuring them.
    double loudness() { return tests::peakOf(host.listen(20)); }

    static Ref<platform::MovieClip> clipOf(int frames) {
        // The first frame lies before "start" and "stop" is the last frame. With three frames the
        // two labels are neighbours, the case that counts as a mere trigger.
        return tests::makeArt("Jingle", fmt::format(R"(<symbol name="Jingle" frames="{0}">
            <label name="start" frame="2"/><label name="stop" frame="{0}"/></symbol>)",
                                                    frames));
    }

    static Ref<NetSoundStream> streamOf(const std::string& url) {
        const auto loader = make<SoundLoader>(url, 0, &SoundFormat::OTHER);
        loader->load();
        // This holds for a file that does not exist as well: a stream counts as loaded at once and
        // fails later, when it is played.
        EXPECT_TRUE(loader->isLoaded());
        return loader->data().as<NetSoundStream>();
    }

    void countCompletionsOf(const PlaybackHandle& handle) {
        handle.events().addEventListener(Event::SOUND_COMPLETE, this, [this] { ++completions; });
    }

    SoundThread voice;
    int completions = 0;
};

using SoundManagerTest = SoundTest;
using SoundThreadTest = SoundTest;

} // namespace

TEST_F(SoundManagerTest, LooksInTheBanksInOrderThenAmongTheClassesThenInTheContent) {
    const auto lengthOf = [](const Value& id) { return std::lround(SoundManager::getSound(id).length()); };
    // Bank A comes before bank B, hence 100 and not 200. "pop" gives the 300 of bank B, not the
    // 400 of the content, which takes the file itself to reach.
    EXPECT_EQ(lengthOf("click"), 100);
    EXPECT_EQ(lengthOf("pop"), 300);
    EXPECT_EQ(lengthOf("audio/music"), 1000);
    EXPECT_EQ(lengthOf(file("content/pop.wav")), 400);
    EXPECT_EQ(lengthOf(platform::classOf<Beep>()), 70);
    // A sound given in place of an id comes back as it is.
    EXPECT_EQ(SoundManager::getSound("click"), SoundManager::getSound(SoundManager::getSound("click")));

    {
        SoundManager::addSoundPrefix("test.sounds");
        const platform::ScopeExit restore([] { SoundManager::removeSoundPrefix("test.sounds"); });
        EXPECT_FALSE(SoundManager::hasSound("Beep"));
        // The prefix alone is not enough; the search among the program's classes must be switched
        // on too. After the block the switch is still on, but without the prefix the short name
        // finds nothing again.
        SoundManager::sSearchCurrentDomain = true;
        EXPECT_EQ(lengthOf("Beep"), 70);
    }
    EXPECT_FALSE(SoundManager::hasSound("Beep"));
}

TEST_F(SoundManagerTest, TellsOfSoundsThatPlayAndOfThoseThatCannot) {
    std::vector<std::string> played;
    SoundManager::onPlay.addDelegate(
        this, [&](const std::string& id, const SoundTransform&) { played.push_back(id); });
    SoundManager::play("click");
    voice.play("audio/music");
    // "audio" is a folder, so the lookup finds something that is no sound. play() then warns and
    // returns an empty handle, while getSound() throws. An id that matches nothing, or a value of
    // the wrong type, makes play() throw as well.
    EXPECT_FALSE(SoundManager::play("audio"));
    EXPECT_THAT(played, ElementsAre("click", "audio/music"));
    EXPECT_THAT(log.lines, ElementsAre("2 [SOUND] Missing sound audio"));

    EXPECT_TRUE(SoundManager::hasSound("click"));
    EXPECT_FALSE(SoundManager::hasSound("audio"));
    EXPECT_EQ(errorOf([] { SoundManager::getSound("audio"); }), "Assertion failed. Sound is null");
    EXPECT_FALSE(SoundManager::hasSound(7));
    EXPECT_EQ(errorOf([] { SoundManager::play("bang"); }),
              "Assertion failed. No matching file found for bang");
    EXPECT_EQ(errorOf([] { SoundManager::play(7); }), "sound is wrong type");
}

TEST_F(SoundManagerTest, TheGlobalVolumeLiesOverEachSoundsOwn) {
    const PlaybackHandle handle = [] {
        // The default is taken over when the sound starts, so it can be restored before the handle
        // is used.
        SoundManager::setDefaultSoundTransform(SoundTransform(0.5));
        const platform::ScopeExit restore([] { SoundManager::setDefaultSoundTransform(SoundTransform()); });
        return SoundManager::play("audio/music");
    }();
    // The tone peaks at 0.5 at full volume, and the sound's own 0.5 halves that to 0.25.
    EXPECT_NEAR(loudness(), 0.25, 0.01);
    SoundManager::setVolume(0);
    // The first stretch after the change is thrown away; silence is asked only of the next one.
    loudness();
    EXPECT_EQ(loudness(), 0);
    EXPECT_EQ(handle.soundTransform().volume, 0.5);
}

TEST_F(SoundManagerTest, ABankThatIsUnloadedOrFailsFallsSilentAndLeavesTheLookup) {
    SoundManager::play("click");
    file("content/audio/A.sound")->unload();
    EXPECT_THAT(runtime.mixer().playing(), IsEmpty());
    // With bank A gone, the same id falls through to the tone of 200 ms in bank B.
    EXPECT_NEAR(SoundManager::getSound("click").length(), 200, 1);

    const auto loader = make<SoundBankLoader>("missing.sound");
    loader->load();
    const Weak<SoundBank> bank = loader->data().as<SoundBank>();
    // The loader is still alive here, so neither it nor the lookup may hold on to the failed bank.
    host.runFor(0);
    EXPECT_TRUE(bank.expired());
}

TEST_F(SoundManagerTest, AClipPlaysFromStartToStopUnlessItIsOnlyATrigger) {
    const auto clip = clipOf(6);
    SoundManager::play(clip, SoundTransform(0.5));
    EXPECT_EQ(clip->currentFrameLabel(), "start");
    host.runFrames(7);
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_EQ(clip->soundTransform.volume, 0.5);

    const PlaybackHandle whole = SoundManager::play(clip);
    const auto trigger = clipOf(3);
    const PlaybackHandle triggered = SoundManager::play(trigger);
    countCompletionsOf(whole);
    countCompletionsOf(triggered);
    // The whole clip reports its end and makes the single completion. The trigger is left standing
    // on "start" and reports nothing.
    host.runFrames(20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(trigger->currentFrameLabel(), "start");
}

TEST_F(SoundManagerTest, AStreamSeeksOnceAndLoopsFromItsBeginning) {
    const auto stream = streamOf("content/audio/music.wav");
    // The stream starts at 0.5 s and repeats once. The first pass plays 0.5 s and the second the
    // full second, 1.5 s together. After 200 ms and the pause 1.3 s remain: 1200 ms are too few,
    // 200 more are enough. A repeat from 0.5 would have ended after 0.8 s.
    const auto channel = stream->play(0.5, 1);
    countCompletionsOf(PlaybackHandle(channel));
    host.runFor(200);
    channel->pause();
    host.runFor(5000);
    EXPECT_NEAR(channel->position(), 0.7, 0.02);
    channel->resume();
    host.runFor(1200);
    EXPECT_EQ(completions, 0);
    host.runFor(200);
    EXPECT_EQ(completions, 1);

    SoundManager::play(stream);
    EXPECT_GT(loudness(), 0.4);
}

TEST_F(SoundManagerTest, AStreamThatCannotBePlayedDiesQuietly) {
    const auto channel = streamOf("missing.wav")->play();
    // One turn of the host is enough for the failure to arrive. The calls on the dead channel must
    // then do nothing.
    host.runFor(0);
    EXPECT_FALSE(channel->isPlaying());
    channel->pause();
    channel->resume();
    channel->stop();
}

TEST_F(SoundThreadTest, ReportsOnlyAPlayThatEndsByItself) {
    EXPECT_EQ(errorOf([&] { voice.play(); }), "Assertion failed. Sound is null");
    voice.play("pop");
    host.runFor(200);
    // An empty id plays the last sound again, here from 100 ms on. That leaves 200 of its 300 ms:
    // still playing after 150, over after 250. The play it replaces is cut off and not counted.
    voice.play({}, false, 100);
    EXPECT_EQ(runtime.mixer().playing().size(), 1u);
    host.runFor(150);
    EXPECT_TRUE(voice.isPlaying());
    host.runFor(100);
    EXPECT_TRUE(voice.isStopped());
    voice.play();
    voice.stop();
    // After a stop there is nothing to pause, so resume() must not bring the sound back.
    voice.pause();
    voice.resume();
    host.runFor(500);
    EXPECT_TRUE(voice.isStopped());
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundThreadTest, ChangesToItsTransformApplyAtOnceAndLast) {
    const auto shared = make<SoundTransform>(0);
    voice.play("audio/music", false, 0, shared);
    EXPECT_EQ(loudness(), 0);
    voice.setVolume(1);
    voice.setPosition(-1);
    EXPECT_NEAR(loudness(), 0.5, 0.01);
    // The voice writes into the transform it was given instead of a copy, and the next play
    // without one uses that object again.
    EXPECT_EQ(*shared, SoundTransform(1, -1));
    voice.play("click");
    EXPECT_EQ(runtime.mixer().playing().at(0)->soundTransform(), *shared);
}

TEST_F(SoundThreadTest, AResumedLoopPlaysItsRestAndThenStartsOver) {
    voice.play("audio/music", true);
    host.runFor(2600);
    voice.pause();
    EXPECT_EQ(loudness(), 0);
    voice.resume();
    // 2600 ms into a loop of 1000 is 600 ms into the third pass. Another 500 cross the end and
    // reach 100, so the new pass begins at 0 and not at the point of the resume.
    EXPECT_NEAR(voice.playhead(), 600, 20);
    host.runFor(500);
    EXPECT_NEAR(voice.playhead(), 100, 40);
    host.runFor(5000);
    // Several passes have gone by with one completion, so a looped sound does not report each
    // pass, unlike the looped clip in the next test.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(voice.isPlaying());
}

TEST_F(SoundThreadTest, ALoopOverAClipReportsEveryPass) {
    voice.play(clipOf(6), true);
    host.runFrames(13);
    // Four steps lead from frame 2 to frame 6, so passes end after 4, 8 and 12 frames.
    EXPECT_EQ(completions, 3);
    voice.dispose();
    host.runFrames(13);
    EXPECT_EQ(completions, 3);
}

TEST_F(SoundThreadTest, WithoutAFreeChannelItCompletesAtOnceAndWarns) {
    // No host time passes in this loop, so no click ends and frees its channel before they run
    // out.
    while (SoundManager::play("click")) {
    }
    voice.play("pop", true);
    EXPECT_TRUE(voice.isStopped());
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(log.lines, ElementsAre(StartsWith("2 [SOUND] Failed to play sound.")));

    // What a subscriber starts in that moment is not lost.
    voice.onSoundComplete.removeDelegate(this);
    // The clip is started from inside the failing play(). The outer call must not clear away the
    // new playback when it returns to its own work.
    voice.onSoundComplete.addDelegate(this, [this] { voice.play(clipOf(6)); });
    voice.play();
    EXPECT_TRUE(voice.isPlaying());
}
