/*
 * Plays generated tones and shipped recordings through the runtime's mixer and checks what is
 * heard, where each channel stands and when it completes. Time passes only when a test runs or
 * listens to the host, or mixes samples itself, so positions and completions can be worked out to
 * the millisecond. The fixture's completion counter is shared by channels and streams, so its
 * checks depend on the order of the steps in a test.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "platform/audio/Mixer.hpp"
#include "platform/audio/SoundStream.hpp"
#include "platform/io/Files.hpp"
#include "platform/io/Url.hpp"
#include "support/Errors.hpp"
#include "support/Sounds.hpp"
#include "support/TestRuntime.hpp"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using tests::peakOf;
using tests::toneFile;

class Sounds : public tests::RuntimeTest {
protected:
    // Returns the channel it was given, so that it can be wrapped around a call of play(). The
    // channel must not be null.
    Ref<SoundChannel> counted(Ref<SoundChannel> channel) {
        channel->addEventListener(Event::SOUND_COMPLETE, this, [this] { ++completions; });
        return channel;
    }

    static std::string shipped(const char* name) {
        return readFile(tests::sourceFolder() / "content/audio" / name);
    }

    int completions = 0;
};

TEST_F(Sounds, LoopsHaveNoGapAtAnySampleRate) {
    for (const int rate : {22'050, 44'100, 48'000}) {
        // A whole number of waves, so that the loop is one unbroken tone.
        const auto channel = Sound("tone", toneFile(100, 440, rate)).play(0, 2'147'483'647);
        // The tone lasts 100 ms, or 44 waves at 440 Hz, so 450 ms of listening crosses the join
        // four times.
        const auto heard = host.listen(450);
        double worst = 0;
        for (std::size_t i = 4; i < heard.size(); ++i) {
            // The expected wave is computed at the mixer's rate whatever the file's rate, so
            // errors of resampling and a slip in phase at a join both show up as distance from it.
            const double tone = 0.5 * std::sin(2 * std::numbers::pi * 440 * i / Mixer::RATE);
            worst = std::max(worst, std::abs(heard[i].right - tone));
        }
        EXPECT_LT(worst, 0.001) << rate;
        channel->stop();
    }
}

TEST_F(Sounds, CompressedSoundsRepeatSampleForSample) {
    for (const char* name : {"game_drone.mp3", "Sfx.sound/electric.ogg"}) {
        Sound sound(name, shipped(name));
        sound.play(0, 1);
        std::vector<Sample> first(4096);
        std::vector<Sample> second(4096);
        // Together with `first` this fills exactly one pass, the length being in milliseconds, so
        // `second` starts on the first sample of the repeat.
        std::vector<Sample> between(std::lround(sound.length() * Mixer::RATE / 1000) - first.size());
        for (auto* samples : {&first, &between, &second}) runtime.mixer().mix(*samples);

        EXPECT_GT(peakOf(first), 0.01) << name;
        // The end of the pass must still be audible; silence left there by the decoder would be a
        // gap in the loop.
        EXPECT_GT(peakOf(std::span(between).last(200)), 0.001) << name;
        for (std::size_t i = 0; i < first.size(); ++i)
            ASSERT_NEAR(first[i].left, second[i].left, 1e-4) << name << i;
        runtime.mixer().stopAll();
    }
}

TEST_F(Sounds, ALoopRepeatsFromTheStartPositionAndCompletesOnceHeardOrNot) {
    Sound sound("tone", toneFile(1000));
    EXPECT_EQ(sound.length(), 1000);
    // Two passes from 400 to 1000 make 1200 ms. After 300 ms the position is 700; after 700 ms the
    // first pass has used 600, so the second stands at 500. At 1180 ms nothing has completed, at
    // 1220 ms it has.
    const auto channel = counted(sound.play(400, 1));
    host.runFor(300);
    EXPECT_NEAR(channel->position(), 700, 0.1);
    EXPECT_NEAR(peakOf(host.listen(400)), 0.5, 0.01);
    EXPECT_NEAR(channel->position(), 500, 0.1);
    host.runFor(480);
    EXPECT_EQ(completions, 0);
    host.runFor(40);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(peakOf(host.listen(100)), 0);

    // A start past the end leaves nothing to repeat, so even the largest loop count must complete
    // at once instead of running on silently.
    counted(sound.play(5000, 2'147'483'647));
    host.runFrames(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(Sounds, AStoppedSoundFreesItsChannelAndNeverCompletes) {
    Sound sound("tone", toneFile(100));
    std::vector<Ref<SoundChannel>> channels;
    while (const auto channel = sound.play()) channels.push_back(counted(channel));
    // play() returns null once no channel is free, which is what ended the loop above.
    ASSERT_EQ(channels.size(), Mixer::CHANNELS);
    host.runFor(50);
    channels[0]->stop();
    EXPECT_TRUE(sound.play());
    // All end in one turn; the first to be told stops the others.
    channels[1]->addEventListener(Event::SOUND_COMPLETE, this, [&] { runtime.mixer().stopAll(); });
    // Only channels[1] gets to count its completion, since its second listener stops the rest
    // before they are told. channels[0] was stopped by hand and keeps the position it had then.
    host.runFor(1000);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(channels[0]->position(), 50, 0.1);
}

TEST_F(Sounds, TransformsMultiplyAndLoudMixesAreLimited) {
    // Panned fully left, then with its left output sent to the right: as a global transform it
    // moves a left-only channel to the right side.
    SoundTransform swapped(1, -1);
    std::swap(swapped.leftToLeft, swapped.leftToRight);
    // The tone peaks at 0.5, so two half volumes give 0.5 * 0.5 * 0.5 = 0.125. In the last case
    // the sides would reach 2 and 4; both are scaled down by 4, which keeps their balance.
    const struct {
        SoundTransform channel, global;
        double left, right;
    } cases[] = {
        {SoundTransform(0.5), SoundTransform(0.5), 0.125, 0.125},
        {SoundTransform(1, 0.5), SoundTransform(), 0.25, 0.5},
        {SoundTransform(1, -1), swapped, 0, 0.5},
        {SoundTransform(1.5), SoundTransform(0), 0, 0},
        {SoundTransform(NAN), SoundTransform(), 0, 0},
        {SoundTransform(1.5), SoundTransform(), 0.75, 0.75},
        {SoundTransform(8, 0.5), SoundTransform(), 0.5, 1},
    };
    const auto channel = Sound("tone", toneFile(1000)).play();
    for (const auto& [own, global, left, right] : cases) {
        channel->setSoundTransform(own);
        runtime.mixer().setSoundTransform(global);
        const auto heard = host.listen(50);
        EXPECT_NEAR(std::ranges::max(heard, {}, &Sample::left).left, left, 0.001);
        EXPECT_NEAR(std::ranges::max(heard, {}, &Sample::right).right, right, 0.001);
    }
}

TEST_F(Sounds, DamageIsAnErrorThatNamesTheFile) {
    // No bytes, bytes of no known format, and a well-formed file without samples.
    for (const std::string& bytes : {std::string(), std::string(500, 'x'), toneFile(0)})
        EXPECT_THAT(tests::errorOf([&] { Sound("pop.ogg", bytes).play(); }), HasSubstr("\"pop.ogg\""));

    folder.write("noise.mp3", "no sound");
    Sound loaded;
    loaded.load({"noise.mp3"});
    // A sound that loads by itself has no caller to throw to: play() gives null, and the error
    // surfaces as an uncaught one when the host runs.
    EXPECT_FALSE(loaded.play());
    EXPECT_THAT(uncaughtErrorsOf([&] { host.runFor(0); }), ElementsAre(HasSubstr("\"noise.mp3\"")));

    // The start of the file is good, so the failure comes while playing. It must be reported once,
    // not once for each of the 100 repeats, and the channel must still complete.
    counted(Sound("cut.mp3", shipped("game_drone.mp3").substr(0, 8000)).play(0, 100));
    EXPECT_THAT(uncaughtErrorsOf([&] { host.listen(3000); }), ElementsAre(HasSubstr("\"cut.mp3\"")));
    EXPECT_EQ(completions, 1);
}

TEST_F(Sounds, AStreamSeeksPausesAndReportsItsEndOrItsFailure) {
    std::string failure;
    SoundStream stream;
    stream.addEventListener(Event::COMPLETE, this, [&] { ++completions; });
    stream.addEventListener(ErrorEvent::IO_ERROR, this, [&](ErrorEvent& event) { failure = event.text; });

    stream.play(fileUrl(folder.write("talk.wav", toneFile(3000))));
    // Seconds here, unlike the milliseconds of the host. Hearing 500 ms brings the stream to 2.5,
    // the pause holds it there, and the remaining 500 ms end within the 550 that follow.
    stream.seek(2);
    EXPECT_GT(peakOf(host.listen(500)), 0.4);
    stream.pause();
    EXPECT_EQ(peakOf(host.listen(1000)), 0);
    EXPECT_NEAR(stream.time(), 2.5, 0.001);
    stream.resume();
    host.runFor(550);
    EXPECT_EQ(completions, 1);

    stream.play("missing.wav");
    host.runFor(100);
    EXPECT_THAT(failure, HasSubstr("missing.wav"));
    // A stream that fails must not also report that it completed.
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace platform
