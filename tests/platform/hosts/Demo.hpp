#pragma once

#include "platform/audio/Sound.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/MouseEvent.hpp"
#include "platform/text/TextField.hpp"
#include "support/Art.hpp"
#include "support/Sounds.hpp"

namespace platform {

/// A small program of packed art, to be run on either host: a click on the button beeps and slides a
/// green block to `GOAL`, and there is a field to type in.
class Demo : public Object {
public:
    static constexpr Point BUTTON{100, 100};
    static constexpr Point FIELD{100, 220};
    static constexpr Point GOAL{650, 450};
    static constexpr std::uint32_t GREEN = 0x00FF00;

    explicit Demo(Stage& stage) {
        stage.addChild(mArt);
        mArt->clip("button").addEventListener(MouseEvent::CLICK, this, [this] {
            mArt->playFrom(2);
            mBeep.play()->addEventListener(Event::SOUND_COMPLETE, this, [this] { ++beeps; });
        });
    }

    bool hasArrived() const { return mArt->currentFrameLabel() == "there"; }
    std::string typed() const { return mArt->child<TextField>("name").text(); }

    int beeps = 0;

private:
    Ref<MovieClip> mArt = tests::makeArt("Demo", R"(
        <symbol name="Demo">
          <label name="here" frame="1" hold="true"/>
          <label name="there" frame="20" hold="true"/>
          <clip name="button">
            <drawing box="50 50 100 100"><circle cx="100" cy="100" r="50" fill="#f80"/></drawing>
          </clip>
          <text name="name" x="50" y="200" width="300" height="40" size="24" input="true"/>
          <drawing box="0 400 100 100">
            <key frame="here" x="0"/>
            <key frame="there" x="600"/>
            <rect y="400" width="100" height="100" fill="#0f0"/>
          </drawing>
        </symbol>)");
    Sound mBeep{"beep", tests::toneFile(200)};
};

} // namespace platform
